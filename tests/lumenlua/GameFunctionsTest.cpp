// The Lua functions over the song in play, run by scripts on the game's own song: the
// counters and the rating, health, colour numbers, preloading, the song's flow, the
// characters, the camera effects as they show on screen, and positions of sprites.
#include "backend/Conductor.h"
#include "backend/Paths.h"
#include "backend/PlaySession.h"
#include "flixel/FlxG.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/math/FlxPoint.h"
#include "lumenlua/ScriptedSong.h"
#include "states/MainMenuState.h"
#include "states/StoryMenuState.h"

using runtime::Dynamic;

namespace {

// Leaves its findings in the play screen's variables, where the tests read them: how often the
// rating was worked out, and the last event as name|value1|value2. Its onEndSong answers
// Function_Stop, so a test can end the song and still look at the same screen.
const char* const kWatcher = R"(
    function onRecalculateRating() setVar('recalcs', (getVar('recalcs') or 0) + 1) end
    function onEvent(name, v1, v2) setVar('event', name .. '|' .. v1 .. '|' .. tostring(v2)) end
    function onEndSong() return Function_Stop end
)";

class GameFunctions : public ScriptedSong {
protected:
    // Hides the fixture's start so that the watcher is loaded. A test that needs other scripts
    // calls ScriptedSong::start itself and then has no recalcs or event to read.
    void start() { ScriptedSong::start({{"mods/scripts/watch.lua", kWatcher}}); }
    // Puts "return " in front, so the text must be a Lua expression and not a statement.
    double value(const std::string& call) { return runtime::toFloat(run("return " + call)); }
    // Red, green and blue of the screen's centre.
    std::tuple<int, int, int> centre() {
        // The pixel is packed with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; the
        // top byte is left out.
        const uint32_t p = driver->pixel(640, 360);
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
    }
    // Looks for the text anywhere in a cache key, so part of a path is enough.
    bool trackedImage(const std::string& part) {
        for (const Dynamic& key : backend::Paths::currentTrackedAssets->keys())
            if (runtime::toString(key).find(part) != std::string::npos) return true;
        return false;
    }
    bool trackedSound(const std::string& part) {
        for (const Dynamic& key : backend::Paths::currentTrackedSounds->keys())
            if (runtime::toString(key).find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace

TEST_F(GameFunctions, CountersChangeByWholeNumbersAndEachChangeWorksTheRatingOutAgain) {
    start();
    play().songScore = 100;
    play().songMisses = 0;
    play().songHits = 0;
    // Starting the song may already have run the hook, so the cases count from this value and not
    // from zero.
    const double recalcs = number("recalcs");
    // The rows run in order on the same song, each from the result of the one before. Fractions
    // are cut towards zero: 100 with 2.9 added gives 102, then -3.7 takes off 3 and gives 99. A
    // call without a number counts as 0, so addScore() leaves 99 and setScore() gives 0.
    const struct {
        const char* call;
        int32_t score, misses, hits;
    } cases[] = {
        {"addScore(2.9)", 102, 0, 0}, {"addScore(-3.7)", 99, 0, 0}, {"addScore()", 99, 0, 0},  {"setMisses(4)", 99, 4, 0},
        {"addMisses(1.5)", 99, 5, 0}, {"setHits(-2)", 99, 5, -2},   {"addHits(3)", 99, 5, 1}, {"setScore()", 0, 5, 1},
    };
    int count = 0;
    for (const auto& c : cases) {
        run(c.call);
        ++count;
        EXPECT_EQ(play().songScore, c.score) << c.call;
        EXPECT_EQ(play().songMisses, c.misses) << c.call;
        EXPECT_EQ(play().songHits, c.hits) << c.call;
        // One hook call for each function call, even for addScore(), which changes nothing.
        EXPECT_EQ(number("recalcs"), recalcs + count) << c.call;
        EXPECT_EQ(value("getScore()"), c.score);
        EXPECT_EQ(value("getMisses()"), c.misses);
        EXPECT_EQ(value("getHits()"), c.hits);
    }
    EXPECT_NE(play().scoreTxt->get_text().find("Score: 0 | Misses: 5"), std::string::npos) << play().scoreTxt->get_text();

    // These three write the values straight in, without working the rating out again; the
    // unchanged recalcs below shows it.
    run("setRatingPercent(0.42) setRatingName('Neat') setRatingFC('Clear')");
    EXPECT_DOUBLE_EQ(play().ratingPercent, 0.42);
    EXPECT_EQ(play().ratingName, "Neat");
    EXPECT_EQ(play().ratingFC, "Clear");
    EXPECT_EQ(number("recalcs"), recalcs + count);

    run("setHealth(5)");
    EXPECT_EQ(value("getHealth()"), 5);  // nothing bounds it here
    run("addHealth(-4.5)");
    EXPECT_DOUBLE_EQ(play().get_health(), 0.5);
}

TEST_F(GameFunctions, ColourTextsBecomeSignedArgbNumbers) {
    start();
    // The results are signed 32-bit numbers: opaque red, 0xFFFF0000, is -65536. FlxColor and the
    // two functions above it take a 0x or # prefix or a colour's name, in either case and with
    // spaces around it, but give null for bare digits. getColorFromHex is the reverse and takes
    // only the bare digits.
    const std::pair<const char*, Dynamic> cases[] = {
        {"getColorFromString('0xFF0000')", Dynamic(-65536)},
        {"FlxColor('red')", Dynamic(-65536)},
        {"getColorFromName(' Lime ')", Dynamic(static_cast<int32_t>(0xFF00FF00))},
        {"FlxColor('#80ff0000')", Dynamic(static_cast<int32_t>(0x80FF0000))},
        {"FlxColor('FF0000')", Dynamic()},
        {"FlxColor()", Dynamic()},
        {"getColorFromHex('FF0000')", Dynamic(-65536)},
        {"getColorFromHex('#FF0000')", Dynamic()},
        {"getColorFromHex('red')", Dynamic()},
        {"getColorFromHex()", Dynamic()},
    };
    for (const auto& [call, expected] : cases) {
        const Dynamic got = run("return " + std::string(call));
        // Nulls must agree first; the values are compared only when a number is expected.
        EXPECT_TRUE(got.isNull() == expected.isNull() && (expected.isNull() || runtime::equals(got, expected))) << call << " gave " << runtime::toString(got);
    }
}

TEST_F(GameFunctions, CameraEffectsShowOnScreenWithTolerantColourTexts) {
    start();
    // Half-transparent red over a dark screen would show at about 128, so the bound of 200 holds
    // only if the flash starts at full strength whatever alpha the text has.
    run("cameraFlash('other', '0x80FF0000', 0.5)");
    step();
    auto [r, g, b] = centre();
    EXPECT_GT(r, 200);
    EXPECT_LT(g + b, 40);
    // The red flash is still running, so the last argument has to force the new one. A text that
    // names no colour gives white.
    run("cameraFlash('camOther', 'not a colour', 0.5, true)");
    step();
    std::tie(r, g, b) = centre();
    EXPECT_GT(std::min({r, g, b}), 200);
    // Lets the white flash run out before the fade, or its light would mix into the blue.
    step(40);
    // Bare digits are accepted here, though FlxColor gives null for them.
    run("cameraFade('other', '0000FF', 0.05)");
    step(6);
    std::tie(r, g, b) = centre();
    EXPECT_GT(b, 200) << r << "," << g << "," << b;
    EXPECT_LT(r + g, 40);

    run("cameraShake('game', 0.05, 0.5) cameraShake('HUD', 0.02, 2) cameraShake('other')");
    EXPECT_DOUBLE_EQ(play().camGame->shakeStrength(), 0.05);
    EXPECT_DOUBLE_EQ(play().camGame->shakeTimeLeft(), 0.5);
    EXPECT_DOUBLE_EQ(play().camHUD->shakeStrength(), 0.02);
    EXPECT_EQ(play().camOther->shakeTimeLeft(), 0);  // missing numbers are 0, not the framework's defaults
}

TEST_F(GameFunctions, CharactersAreNamedByEachFunctionsOwnRule) {
    start();
    EXPECT_EQ(value("getCharacterX('Opponent')"), play().dadGroup->x);
    EXPECT_EQ(value("getCharacterY('gf')"), play().gfGroup->y);
    const double gfBefore = play().gf->x;
    run("setCharacterX('girlfriend', getCharacterX('girlfriend') + 40) setCharacterY('anyone', 77)");
    EXPECT_DOUBLE_EQ(play().gf->x, gfBefore + 40);  // the group moves its members
    EXPECT_EQ(play().boyfriendGroup->y, 77);

    // Both are put into a singing pose first, so that a change of animation shows who was told to
    // dance.
    play().boyfriend->playAnim("singLEFT", true);
    play().dad->playAnim("singUP", true);
    // 'opponent' is no name for the dad in this function and falls to the boyfriend, while
    // getCharacterX accepts it.
    run("characterDance('opponent')");
    EXPECT_NE(play().boyfriend->getAnimationName(), "singLEFT");
    EXPECT_EQ(play().dad->getAnimationName(), "singUP");
    // Capitals make no difference here, unlike in cameraSetTarget below.
    run("characterDance('DAD') characterDance('gf')");
    EXPECT_NE(play().dad->getAnimationName(), "singUP");

    // The answer tells whether the camera went to the opponent. Only the exact 'dad' does that;
    // 'DAD' gives false and goes to the player.
    EXPECT_TRUE(runtime::isTrue(run("return cameraSetTarget('dad')")));
    const double towardsOpponent = play().camFollow->x;
    EXPECT_FALSE(runtime::isTrue(run("return cameraSetTarget('DAD')")));
    const double towardsPlayer = play().camFollow->x;
    EXPECT_NE(towardsOpponent, towardsPlayer);
    // Points the camera at the player directly, to prove that the target 'DAD' gave was the
    // player's.
    play().moveCamera(false);
    EXPECT_EQ(play().camFollow->x, towardsPlayer);

    // If the character were already listed, the count of one new entry below would prove nothing.
    ASSERT_FALSE(play().dadMap->exists(Dynamic("dad")));
    const size_t known = play().dadMap->keys().size();
    // 'DAD' and 'dad' mean the same list, and the second call finds the character there, so the
    // list grows by one. 'girlfriend' puts the same character in her own map.
    run("addCharacterToList('dad', 'DAD') addCharacterToList('dad', 'dad') addCharacterToList('dad', 'girlfriend')");
    EXPECT_TRUE(play().dadMap->exists(Dynamic("dad")));
    EXPECT_EQ(play().dadMap->keys().size(), known + 1);
    EXPECT_TRUE(play().gfMap->exists(Dynamic("dad")));
}

TEST_F(GameFunctions, PreloadingKeepsAssetsInTheCaches) {
    start();
    run("precacheImage('go') precacheSound('confirmMenu') precacheMusic('interlude') precacheImage('no-such-image')");
    EXPECT_TRUE(trackedImage("images/go.png"));
    EXPECT_TRUE(trackedSound("confirmMenu"));
    EXPECT_TRUE(trackedSound("interlude"));
    EXPECT_FALSE(trackedImage("no-such-image"));
}

TEST_F(GameFunctions, PositionsOfSpritesAndTheMouse) {
    start();
    const auto& bf = *play().boyfriend;
    EXPECT_DOUBLE_EQ(value("getMidpointX('boyfriend')"), bf.getMidpoint(nullptr)->x);
    EXPECT_DOUBLE_EQ(value("getMidpointY('boyfriend')"), bf.getMidpoint(nullptr)->y);
    EXPECT_DOUBLE_EQ(value("getGraphicMidpointX('dad')"), play().dad->getGraphicMidpoint(nullptr)->x);
    EXPECT_DOUBLE_EQ(value("getScreenPositionY('healthBar.bg', 'hud')"), value("getScreenPositionY('healthBar.bg')"));
    EXPECT_DOUBLE_EQ(value("getScreenPositionX('boyfriend')"), bf.getScreenPosition(nullptr, flixel::FlxG::camera())->x);
    // A path that leads nowhere and an object without a midpoint both give 0 and not nil, so
    // scripts can go on calculating.
    EXPECT_EQ(value("getMidpointX('nothing.at.all')"), 0);
    EXPECT_EQ(value("getMidpointX('camGame')"), 0);
    driver->mouseMove(300, 200);
    // The moved mouse is read by the game in its next frame, so a step must come before the query.
    step();
    EXPECT_EQ(value("getMouseX('hud')"), 300);
    EXPECT_EQ(value("getMouseY('hud')"), 200);
    EXPECT_DOUBLE_EQ(value("getSongPosition()"), backend::Conductor::songPosition);
}

TEST_F(GameFunctions, EventsFireAtOnceAndTheSongEndsWhateverItsHooksSay) {
    start();
    // The number 42 joins into the text as it is. The second value is left out and reaches the
    // hook as an empty text; a nil would have shown as "nil" after the last bar.
    EXPECT_TRUE(runtime::isTrue(run("return triggerEvent('Something', 42)")));
    EXPECT_EQ(text("event"), "Something|42|");
    EXPECT_TRUE(runtime::isTrue(run("return endSong()")));  // the watcher's onEndSong keeps the screen
    EXPECT_TRUE(play().unspawnNotes->items.empty());
    // Flixel's countLiving gives -1 for a group that has no members at all, so both 0 and -1 mean
    // that no note is left.
    EXPECT_LE(play().notes->countLiving(), 0);
}

TEST_F(GameFunctions, TheCountdownStartsWhenAScriptAsks) {
    // The first call finds the global allowed unset, sets it and holds the countdown back. The
    // second call returns nothing, so the countdown asked for by the script goes ahead.
    ScriptedSong::start({{"mods/scripts/hold.lua", "function onStartCountdown() if not allowed then allowed = true return Function_Stop end end"}});
    EXPECT_FALSE(play().startedCountdown);
    EXPECT_TRUE(runtime::isTrue(run("return startCountdown()")));
    EXPECT_TRUE(play().startedCountdown);
}

TEST_F(GameFunctions, RestartingMakesANewPlayScreenAndLeavingGoesToTheMenuOfTheWayIn) {
    start();
    // The reference keeps the old screen alive after the switch, so its fields and address can
    // still be compared.
    const runtime::Ref<states::PlayState> first = states::PlayState::instance;
    using flixel::addons::transition::FlxTransitionableState;
    // Cleared so that a value left by an earlier test can't skip the fade; the skip must come from
    // the argument true.
    FlxTransitionableState::skipNextTransIn = FlxTransitionableState::skipNextTransOut = false;
    EXPECT_TRUE(runtime::isTrue(run("return restartSong(true)")));
    EXPECT_FALSE(first->persistentUpdate);
    step(2);  // no fade: the new screen is there at once
    ASSERT_TRUE(states::PlayState::instance);
    EXPECT_NE(states::PlayState::instance, first);
    step(2);

    // Free play goes first because its round has to bring back a play screen for the story round.
    // The flag set here is all that decides which menu exitSong leads to.
    for (const bool story : {false, true}) {
        backend::PlaySession::isStoryMode = story;
        // Set so that the check below shows leaving the song clears it.
        states::PlayState::chartingMode = true;
        // Holds the screen being left, whose transitioning flag is read after exitSong.
        const runtime::Ref<states::PlayState> playing = states::PlayState::instance;
        EXPECT_TRUE(runtime::isTrue(run("return exitSong(true)")));
        EXPECT_TRUE(playing->transitioning);
        EXPECT_FALSE(states::PlayState::chartingMode);
        step(3);
        flixel::FlxState* now = flixel::FlxG::state().get();
        if (story) EXPECT_TRUE(dynamic_cast<states::StoryMenuState*>(now)) << "story";
        else EXPECT_TRUE(dynamic_cast<states::MainMenuState*>(now)) << "free play";
        if (!story) {
            // Back into a song for the second round.
            PlayHarness::start();
            step(2);
            ASSERT_TRUE(states::PlayState::instance);
        }
    }
}
