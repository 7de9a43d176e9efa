#include <filesystem>
#include <fstream>

#include "../flixel/GameFixture.h"
#include "animatlas/AtlasSprite.h"
#include "backend/Conductor.h"
#include "flixel/FlxCamera.h"
#include "flixel/math/FlxPoint.h"
#include "objects/Character.h"
#include "runtime/Access.h"
#include "runtime/JsonReader.h"

using objects::Character;

namespace {

// Runs from the repository root, where the game's assets live.
class CharacterTest : public GameTest {
protected:
    void SetUp() override {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(LUMEN_SOURCE_DIR);
        GameTest::SetUp();
        // At 100 bpm a beat lasts 0.6 s and a step a quarter of that, 0.15 s; the hold times in
        // the tests below are worked out from this.
        backend::Conductor::set_bpm(100);
    }
    void TearDown() override {
        GameTest::TearDown();
        std::filesystem::current_path(previous);
    }
    // Advances in fixed sixtieths of a second. The small margin stops rounding from adding a step:
    // run(c, 1.0 / 60) makes exactly one update, and 0.1 s makes six.
    void run(Character& c, double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) c.update(1.0 / 60);
    }
    std::filesystem::path previous;
};

}  // namespace

TEST_F(CharacterTest, LoadsItsFileAndDances) {
    auto bf = runtime::make<Character>(0, 0, "bf", true);
    EXPECT_EQ(bf->curCharacter, "bf");
    EXPECT_TRUE(bf->hasMissAnimations);
    EXPECT_FALSE(bf->danceIdle);
    EXPECT_EQ(bf->danceEveryNumBeats, 2);
    EXPECT_EQ(bf->getAnimationName(), "idle");
    EXPECT_EQ(bf->get_alpha(), 1);
    auto gf = runtime::make<Character>(0, 0, "gf");
    // A character with a left and right dance pair moves on each beat, while one with a single
    // idle waits two.
    EXPECT_TRUE(gf->danceIdle);
    EXPECT_EQ(gf->danceEveryNumBeats, 1);
    gf->dance();
    std::string first = gf->getAnimationName();
    gf->dance();
    EXPECT_NE(gf->getAnimationName(), first);  // alternates left and right
}

TEST_F(CharacterTest, OpponentSingsHoldsAndReturnsToTheDance) {
    auto dad = runtime::make<Character>(0, 0, "dad");
    // Set here so that the limit does not depend on the character's file: 0.6 s falls short of it
    // and 0.7 s is past it.
    dad->singDuration = 4;
    dad->playAnim("singLEFT", true);
    run(*dad, 0.6);
    EXPECT_EQ(dad->getAnimationName(), "singLEFT");
    run(*dad, 0.1);  // 1.1 x 4 steps at 100 bpm is 0.66 s
    // rfind with position 0 only matches at the start, so this means "the name does not begin with
    // sing".
    EXPECT_NE(dad->getAnimationName().rfind("sing", 0), 0u);
    EXPECT_EQ(dad->holdTimer, 0);
}

TEST_F(CharacterTest, PlayerHoldTimerResetsOutsideSingPoses) {
    auto bf = runtime::make<Character>(0, 0, "bf", true);
    bf->playAnim("singUP", true);
    // Two seconds is well past the hold limit that sends an opponent back to dancing, yet the
    // player's pose stays and the timer keeps adding up.
    run(*bf, 2);
    EXPECT_EQ(bf->getAnimationName(), "singUP");  // the play screen decides for the player
    EXPECT_GT(bf->holdTimer, 1.9);
    bf->playAnim("idle", true);
    // A single update outside a sing pose is enough to clear the two seconds gathered above.
    run(*bf, 1.0 / 60);
    EXPECT_EQ(bf->holdTimer, 0);
}

TEST_F(CharacterTest, MissPoseHandsBackToTheDanceOnItsLastFrame) {
    auto bf = runtime::make<Character>(0, 0, "bf", true);
    bf->playAnim("singLEFTmiss", true);
    run(*bf, 3);
    EXPECT_EQ(bf->getAnimationName(), "idle");
    // The idle pose has ended too, so the handover must not leave it looping.
    EXPECT_TRUE(bf->isAnimationFinished());
}

TEST_F(CharacterTest, HeyEndsWithItsTimerAtThePlaybackRate) {
    auto bf = runtime::make<Character>(0, 0, "bf", true);
    bf->playAnim("hey", true);
    bf->specialAnim = true;
    bf->heyTimer = 0.6;
    // Asked for at once, while the flag is set, so the request has to be ignored rather than cut
    // the pose short.
    bf->dance();
    EXPECT_EQ(bf->getAnimationName(), "hey");  // the dance waits for the special animation
    // 39 updates; the 0.6 s timer runs out after about 36, which clears the flag and lets the idle
    // pose in.
    run(*bf, 0.65);
    EXPECT_FALSE(bf->specialAnim);
    EXPECT_EQ(bf->getAnimationName(), "idle");
}

TEST_F(CharacterTest, MissingFileFallsBackToTheDefaultAsADarkFigure) {
    auto ghost = runtime::make<Character>(0, 0, "nobody-at-all");
    // The requested name is kept even though another character's data was loaded.
    EXPECT_EQ(ghost->curCharacter, "nobody-at-all");
    EXPECT_EQ(ghost->get_color() & 0xFFFFFF, 0);
    EXPECT_DOUBLE_EQ(ghost->get_alpha(), 0.6);
    EXPECT_EQ(ghost->getAnimationName(), "idle");  // the default character's animations
}

TEST_F(CharacterTest, FileFieldsAndTheirFallbacks) {
    auto c = runtime::make<Character>(0, 0, "bf");
    // Loaded over a character that already has its data. The colour list has two entries instead
    // of three and the first offset one instead of two, so both fall back whole instead of being
    // filled up in part.
    auto json = runtime::parseJson(R"({"image": "characters/BOYFRIEND", "healthbar_colors": [10, 20],
        "animations": [{"anim": "a", "name": "x", "offsets": [5]}, {"anim": "b", "name": "y", "fps": 23.9}]})");
    c->loadCharacterFile(json);
    EXPECT_EQ(runtime::toString(c->healthColorArray), "[161,161,161]");
    EXPECT_EQ(runtime::toString(c->animOffsets->get("a")), "[0,0]");
    EXPECT_TRUE(c->animOffsets->exists("b"));
    EXPECT_EQ(c->jsonScale, 1);  // no "scale": full size, not zero
    EXPECT_TRUE(c->get_flipX());  // no "flip_x" differs from either side
    EXPECT_FALSE(c->originalFlipX);
    EXPECT_TRUE(c->animOffsets->exists("idle"));  // kept from the first file
}

TEST_F(CharacterTest, DanceModeChangeRescalesTheBeats) {
    auto c = runtime::make<Character>(0, 0, "bf");
    struct Case {
        int before;
        bool toPair;
        int after;
    } cases[] = {{2, true, 1}, {3, true, 2}, {1, true, 1}, {1, false, 2}};
    for (const Case& k : cases) {
        c->danceEveryNumBeats = k.before;
        // Starts as the opposite of the mode being moved to, since the beats are rescaled only
        // when the mode changes.
        c->danceIdle = !k.toPair;
        if (k.toPair) {
            c->addOffset("danceLeft");
            c->addOffset("danceRight");
        } else {
            c->animOffsets->remove("danceLeft");
        }
        c->recalculateDanceIdle();
        EXPECT_EQ(c->danceEveryNumBeats, k.after) << k.before;
        // Both names are removed so that the next case starts without a pair.
        c->animOffsets->remove("danceLeft");
        c->animOffsets->remove("danceRight");
    }
}

TEST_F(CharacterTest, MascotsGetAWhiteOutline) {
    auto m = runtime::make<Character>(0, 0, "pocklin1");
    EXPECT_EQ(m->outline, 10);
    // Colours are signed 32-bit values, so opaque white needs the cast and is stored as -1.
    EXPECT_EQ(m->outlineColor, static_cast<int32_t>(0xFFFFFFFF));
}

TEST_F(CharacterTest, MissingFileIsDrawnAsAHalfClearBlackFigure) {
    // A white background makes the transparency measurable: black at alpha 0.6 leaves 255 x 0.4 =
    // 102, or 0x66, in each channel.
    flixel::FlxG::camera()->bgColor = static_cast<int32_t>(0xFFFFFFFF);
    auto ghost = runtime::make<Character>(0, 0, "nobody-at-all");
    // A height of 0 keeps the picture's proportions while the width is fitted to the view.
    ghost->setGraphicSize(W, 0);
    ghost->updateHitbox();
    state->add(ghost);
    frame();
    int figure = 0, coloured = 0;
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x) {
            const uint32_t c = at(x, y);
            const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
            coloured += std::abs(r - g) > 3 || std::abs(g - b) > 3;  // black over white stays grey
            figure += near(c, 0xFF666666, 4);  // opaque parts: 40 % of the white shows through
        }
    EXPECT_EQ(coloured, 0);
    EXPECT_GT(figure, 30);
}

TEST_F(CharacterTest, AtlasCharacterPlaysItsSymbolsAndDraws) {
    auto m = runtime::make<Character>(0, 0, "pocklin2");
    ASSERT_TRUE(m->isAnimateAtlas);
    ASSERT_NE(m->atlas, nullptr);
    EXPECT_EQ(m->getAnimationName(), "idle");
    EXPECT_TRUE(m->atlas->anim->isPlaying);
    EXPECT_EQ(*m->atlas->anim->curSymbol()->name, "pocklin2 idle");
    m->playAnim("singLEFT", true);
    EXPECT_EQ(m->getAnimationName(), "singLEFT");
    run(*m, 0.2);
    EXPECT_TRUE(m->isAnimationFinished());
    run(*m, 0.6);  // held past 1.1 x 4 steps: back to the dance
    EXPECT_EQ(m->getAnimationName(), "idle");
    m->set_animPaused(true);
    EXPECT_TRUE(m->get_animPaused());
    // Noted while paused; twelve further updates must not move it.
    const int32_t frame0 = m->atlas->anim->get_curFrame();
    run(*m, 0.2);
    EXPECT_EQ(m->atlas->anim->get_curFrame(), frame0);
    m->set_animPaused(false);
    m->finishAnimation();
    EXPECT_TRUE(m->isAnimationFinished());

    // Drawn small in the view: the character's scale, offset and position move the atlas.
    m->scale().set(0.08, 0.08);
    m->setPosition(10, 4);
    state->add(m);
    frame();
    int body = 0;
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x) body += near(at(x, y), 0xFF6FD3A8, 24);
    EXPECT_GT(body, 40);
    // The local reference keeps the object itself alive, so its cleared atlas can still be
    // checked.
    m->destroy();
    EXPECT_EQ(m->atlas, nullptr);
}
