/*
 * Runs whole conversations through a DialogueBoxLumen and checks its input, bubble, portraits,
 * text, music and closing. Each test opens a box from JSON text, which starts the first line at
 * once, then steps frames and presses RETURN: one press completes a line still being typed, the
 * next moves on or closes the box. Callbacks leave marks in a shared log, so the order of skip,
 * next and finish can be compared. One test reads pixels back from the screen to prove that the
 * letters can be read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "backend/Controls.h"
#include "cutscenes/DialogueBoxLumen.h"
#include "cutscenes/DialogueFixture.h"
#include "flixel/FlxGame.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "objects/AlphaCharacter.h"
#include "objects/TypedAlphabet.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "runtime/Json.h"
#include "runtime/ScriptException.h"

namespace {

using cutscenes::DialogueBoxLumen;

class DialogueBoxTest : public DialogueTest {
protected:
    void SetUp() override {
        DialogueTest::SetUp();
        // The box is driven by pressing RETURN, which depends on the default key bindings and on a
        // Controls instance being in place before a box opens.
        backend::ClientPrefs::loadDefaultKeys();
        backend::Controls::instance = runtime::make<backend::Controls>();
        // A left and a centre speaker on the player's sheet, beside the game's right-hand "bf".
        for (const char* side : {"left", "center"}) {
            // Only dialogue_pos differs between the two files, so a difference in bubble or place
            // comes from the side and not from the artwork.
            write(std::string("mods/images/dialogue/") + side + ".json",
                  std::string(R"({"image": "BF_Dialogue", "dialogue_pos": ")") + side +
                      R"(", "position": [0, 0], "scale": 1, "animations": [
                       {"anim": "talk", "loop_name": "bf talk talk", "loop_offsets": [0, 0], "idle_name": "bf talk idle", "idle_offsets": [0, 0]}]})");
        }
    }
    runtime::Dynamic mark(const std::string& name) {
        return runtime::Dynamic(runtime::makeFunction([this, name](runtime::Args) -> runtime::Dynamic {
            log.push_back(name);
            return {};
        }, 0));
    }
    // The constructor already shows the first line, before the marks are attached, so the log
    // holds only what happens after opening. A box made from an empty list has ended by the time
    // this returns.
    runtime::Ref<DialogueBoxLumen> open(const std::string& json, const std::optional<std::string>& song = std::nullopt) {
        auto box = runtime::make<DialogueBoxLumen>(runtime::Json::parse(json), song);
        box->finishThing = mark("finish");
        box->nextDialogueThing = mark("next");
        box->skipDialogueThing = mark("skip");
        screen->add(box);
        return box;
    }
    // One frame with the key down and one with it up make a single press. Without the release a
    // second call would be no new press.
    void accept() {
        driver->key(KeyCode::RETURN, true);
        driver->step();
        driver->key(KeyCode::RETURN, false);
        driver->step();
    }
    static std::string bubble(const DialogueBoxLumen& b) { return b.box->animation().get_name(); }

    std::vector<std::string> log;
};

const char* kTwoLines = R"({"dialogue": [
  {"portrait": "bf", "expression": "talk", "text": "Hello there", "boxState": "normal", "speed": 0.05},
  {"portrait": "bf", "expression": "happy", "text": "Bye", "boxState": "normal", "speed": 0.05}]})";

TEST_F(DialogueBoxTest, AcceptCompletesThenAdvancesThenCloses) {
    auto box = open(kTwoLines);
    driver->key(KeyCode::RETURN, true);
    driver->step();  // the first update ignores input
    driver->key(KeyCode::RETURN, false);
    driver->step();
    EXPECT_FALSE(box->daText->finishedText);
    // currentText counts the lines started so far, so it is 1 while the first line shows.
    EXPECT_EQ(box->currentText, 1);

    accept();
    EXPECT_TRUE(box->daText->finishedText);
    EXPECT_EQ(log, std::vector<std::string>{"skip"});
    accept();
    EXPECT_EQ(box->currentText, 2);
    EXPECT_EQ(box->daText->get_text(), "Bye");
    EXPECT_EQ(log, (std::vector<std::string>{"skip", "next"}));

    accept();  // the last line still typing: completes it, does not close
    EXPECT_FALSE(box->dialogueEnded);
    accept();
    EXPECT_TRUE(box->dialogueEnded);
    EXPECT_FALSE(box->daText);
    driver->step(150);  // the bubble closes backwards, the veil fades over a second
    // Closing adds no "next", and "finish" comes last, after the bubble and the veil have gone.
    EXPECT_EQ(log, (std::vector<std::string>{"skip", "next", "skip", "finish"}));
    EXPECT_FALSE(box->alive);
    // The closed box lets go of its characters, bubble and veil but is only no longer alive, so
    // its fields can still be read here.
    EXPECT_TRUE(box->arrayCharacters.empty());
    EXPECT_FALSE(box->box);
    EXPECT_FALSE(box->bgFade);
}

TEST_F(DialogueBoxTest, BubbleFollowsTheSpeakerAndTheBoxState) {
    // The speakers are chosen so that each line changes one thing: nothing at first, then the
    // side, then the state, then the position.
    auto box = open(R"({"dialogue": [
      {"portrait": "left", "text": "a", "boxState": "angry"},
      {"portrait": "left", "text": "b", "boxState": "angry"},
      {"portrait": "bf", "text": "c", "boxState": "angry"},
      {"portrait": "bf", "text": "d", "boxState": "shouting"},
      {"portrait": "center", "text": "e", "boxState": "angry"}]})");
    const struct {
        // The offsets go with the animation and the side: the angry bubble has 65 in y for a left
        // speaker and 75 for a right one, so they have to be set again when the bubble changes.
        const char* anim;
        double ox, oy;
        bool mirrored;
    } lines[] = {
        {"angryOpen", 50, 65, true},          // a left speaker: mirrored
        {"angry", 50, 65, true},              // same speaker and type: the bubble runs on
        {"angryOpen", 50, 75, false},         // another speaker opens again
        {"normal", 10, 10, false},            // an unknown state shows "normal"
        {"center-angryOpen", 50, 40, false},  // a centre speaker
    };
    // The first update ignores input, so it is spent here; otherwise the first press would be
    // lost.
    driver->step();
    for (size_t i = 0; i < std::size(lines); ++i) {
        SCOPED_TRACE(i);
        if (i > 0) {
            // The first press completes the line before, the second brings up line i.
            accept();
            accept();
        }
        if (i == 1) driver->step(30);  // the opening has turned into the looping form
        EXPECT_EQ(bubble(*box), lines[i].anim);
        EXPECT_EQ(box->box->offset().x, lines[i].ox);
        EXPECT_EQ(box->box->offset().y, lines[i].oy);
        EXPECT_EQ(box->box->get_flipX(), lines[i].mirrored);
    }
    // The last line also has to turn from its opening into the looping form.
    driver->step(30);
    EXPECT_EQ(bubble(*box), "center-angry");
}

// Where a sprite's scaled frame lands on the screen (scroll factor 0, camera at rest).
struct Rect {
    // Right and bottom are exclusive: the pixel loops run while x < right and y < bottom.
    int32_t left, top, right, bottom;
};
Rect drawnRect(const flixel::FlxSprite& s) {
    // The absolute value keeps the size positive when a sprite is mirrored through a negative
    // scale.
    const double w = s.frameWidth * std::fabs(s.get_scale()->x), h = s.frameHeight * std::fabs(s.get_scale()->y);
    // Scaling works around the middle of the frame, so the edge moves by half the lost width: a
    // frame 100 wide at scale 0.5 draws 50 wide and starts 25 further right.
    const double left = s.x - s.get_offset()->x + (s.frameWidth - w) / 2, top = s.y - s.get_offset()->y + (s.frameHeight - h) / 2;
    // Rounding outwards takes in the pixels that the sprite covers only in part.
    return {static_cast<int32_t>(std::floor(left)), static_cast<int32_t>(std::floor(top)), static_cast<int32_t>(std::ceil(left + w)),
            static_cast<int32_t>(std::ceil(top + h))};
}

// Relative luminance of an 0xAARRGGBB pixel, and the contrast ratio of two of them (1 to 21).
double luminance(uint32_t p) {
    // Each channel is brought back from its sRGB coding to linear light before weighting; the
    // weights add up to 1, so white gives 1 and black 0.
    const auto channel = [p](int shift) {
        const double c = ((p >> shift) & 0xFF) / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
}
double contrast(uint32_t a, uint32_t b) {
    // Taking the larger over the smaller makes the order of the arguments irrelevant; black and
    // white give 1.05 / 0.05 = 21.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// Colours are near when no channel differs by more than 16, so 0x80 and 0x90 pass and 0x80 and
// 0x91 do not. Alpha is ignored, and the casts to int keep the difference from wrapping below
// zero.
bool near(uint32_t a, uint32_t b) {
    for (int shift : {16, 8, 0})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 16) return false;
    return true;
}

// The typed line must be readable where the bubble shows it: every letter lies on the
// bubble's plain fill (not its outline, the veil or the stage) and stands out from it.
TEST_F(DialogueBoxTest, TypedLettersStandOutOnTheBubbleBehindThem) {
    // This text is long enough to fill three rows, so the lower and outer parts of the bubble are
    // tested too.
    const char* kLong = "Quick, jump! The lazy gray fox says: why are we here at night? Because (yes) the band plays one more song.";
    const struct {
        const char *portrait, *boxState, *text;
    } cases[] = {{"bf", "normal", "Hello there, Quick Fox!"}, {"left", "normal", "Hello there, Quick Fox!"},
                 {"center", "normal", "Hello there, Quick Fox!"}, {"bf", "angry", "Hello there, Quick Fox!"},
                 {"left", "angry", "Hello there, Quick Fox!"}, {"center", "angry", "Hello there, Quick Fox!"},
                 {"bf", "normal", kLong}, {"left", "angry", kLong}, {"center", "angry", kLong}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.portrait) + " " + c.boxState + " " + c.text);
        // The parts are joined into JSON as they are, so the texts must hold no quotes or
        // backslashes.
        auto box = open(std::string(R"({"dialogue": [{"portrait": ")") + c.portrait + R"(", "boxState": ")" + c.boxState +
                        R"(", "text": ")" + c.text + R"("}]})");
        driver->step();
        accept();  // the whole line at once
        driver->step(20);  // the bubble has opened
        int32_t w = 0, h = 0;
        const std::vector<uint32_t> withText = driver->game().readPixels(w, h);
        // Only the text is hidden and the screen drawn again without a step, so the two pictures
        // differ just where letters are.
        box->daText->visible = false;
        driver->game().draw();
        const std::vector<uint32_t> behind = driver->game().readPixels(w, h);
        // The pixels lie row by row, w to a row. The lambda copies w, so it has to be made after
        // readPixels has set it.
        const auto at = [w](const std::vector<uint32_t>& px, int32_t x, int32_t y) { return px[static_cast<size_t>(y) * w + x]; };

        const Rect bubble = drawnRect(*box->box);
        // The fill is sampled at the bubble's middle in the picture without text, where no letter
        // can distort it.
        const uint32_t fill = at(behind, (bubble.left + bubble.right) / 2, (bubble.top + bubble.bottom) / 2);
        // Comparing pointers is enough here, as the long cases store kLong itself.
        EXPECT_EQ(box->daText->rows, c.text == kLong ? 3 : 1);
        for (const auto& letter : box->daText->letters) {
            SCOPED_TRACE(letter->character);
            const Rect r = drawnRect(*letter);
            // A letter outside the picture is reported and passed over, because reading its pixels
            // would index past the buffer.
            if (r.left < 0 || r.top < 0 || r.right > w || r.bottom > h) {
                ADD_FAILURE() << "off screen";
                continue;
            }
            // The ratio starts at 1, the least there can be, and keeps the strongest pixel, since
            // much of a letter's rectangle is plain background.
            double best = 1;
            bool onFill = true;
            for (int32_t y = r.top; y < r.bottom; ++y) {
                for (int32_t x = r.left; x < r.right; ++x) {
                    // The whole rectangle has to lie on the fill, not only the inked pixels, so a
                    // letter touching the outline fails.
                    onFill = onFill && near(at(behind, x, y), fill);
                    best = std::max(best, contrast(at(withText, x, y), at(behind, x, y)));
                }
            }
            EXPECT_TRUE(onFill) << "not on the bubble's fill at (" << r.left << ", " << r.top << ")";
            EXPECT_GE(best, 4.5) << "hard to read at (" << r.left << ", " << r.top << ")";
        }
        // Each box goes before the next opens, or the old bubble and text would show up in the
        // next pictures.
        screen->remove(box, true);
        box->destroy();
    }
}

TEST_F(DialogueBoxTest, LineDefaultsSoundsRowsAndTalkingSpeed) {
    auto box = open(R"({"dialogue": [
      {"portrait": "bf", "expression": "talk", "text": "one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen seventeen eighteen nineteen twenty", "speed": 0.1, "sound": "   "},
      {"portrait": "bf", "expression": "talk", "speed": 1.0},
      {"expression": "talk"}]})");
    // The long text needs more than two rows, so it starts at 436 instead of the 460 that the
    // short line below gets.
    EXPECT_GT(box->daText->rows, 2);
    EXPECT_DOUBLE_EQ(box->daText->y, 436);
    // A sound name of blanks counts as none and falls back to the default.
    EXPECT_EQ(box->daText->sound, "dialogue");
    // The mouth follows the typing speed: 0.1 plays at 19.2 frames per second, the slower 1.0
    // further down at 12.
    EXPECT_DOUBLE_EQ(box->arrayCharacters[0]->animation().curAnim()->get_frameRate(), 19.2);
    driver->step();
    accept();
    accept();
    EXPECT_EQ(box->daText->get_text(), " ");  // a missing text types one space
    EXPECT_DOUBLE_EQ(box->arrayCharacters[0]->animation().curAnim()->get_frameRate(), 12);
    EXPECT_DOUBLE_EQ(box->daText->y, 460);
    accept();
    accept();
    EXPECT_EQ(box->lastCharacter, 0);  // no portrait named: the first speaks
    ASSERT_EQ(box->arrayCharacters.size(), 2u);
    EXPECT_EQ(box->arrayCharacters[1]->curCharacter, "bf");  // the unnamed one has the default file
    // This is the whole list in spite of its name; its element 2 is the line that named only an
    // expression.
    const runtime::Dynamic third = box->dialogueList.anonPtr() ? runtime::getField(box->dialogueList, "dialogue") : runtime::Dynamic();
    EXPECT_EQ(runtime::toString(runtime::getField(third.arrayPtr()->get(2), "boxState")), "normal");  // written back
}

TEST_F(DialogueBoxTest, PortraitsWithoutAFileSpeakUnderTheirOwnName) {
    auto box = open(R"({"dialogue": [{"portrait": "stranger", "text": "who?"}, null]})");
    // The null entry brings in no character, so only the stranger is there.
    ASSERT_EQ(box->arrayCharacters.size(), 1u);
    EXPECT_EQ(box->arrayCharacters[0]->curCharacter, "stranger");
    EXPECT_EQ(box->lastCharacter, 0);
    driver->step();
    accept();
    accept();  // the null entry is passed over: the box closes
    EXPECT_TRUE(box->dialogueEnded);
}

TEST_F(DialogueBoxTest, SpeakerSlidesInAndTheOthersWait) {
    auto box = open(R"({"dialogue": [{"portrait": "left", "text": "hi"}, {"portrait": "bf", "text": "yo"}]})");
    // A character is made for each portrait when the box opens, so both are there before the
    // second one speaks.
    const auto& left = *box->arrayCharacters[0];
    const auto& right = *box->arrayCharacters[1];
    EXPECT_DOUBLE_EQ(left.startingPos, DialogueBoxLumen::LEFT_CHAR_X);
    driver->step(30);
    // The comparison is exact: the slide has to stop at startingPos, not just come close to it.
    EXPECT_DOUBLE_EQ(left.x, left.startingPos);
    EXPECT_DOUBLE_EQ(left.get_alpha(), 1);
    EXPECT_DOUBLE_EQ(right.x, right.startingPos + 600);  // off screen to the right
    // A waiting speaker is kept at a tiny alpha, not at 0, so the check names that very value.
    EXPECT_DOUBLE_EQ(right.get_alpha(), 0.00001);
}

TEST_F(DialogueBoxTest, WithoutAFinishCallbackTheBoxStillCloses) {
    auto box = open(R"({"dialogue": []})");
    // Clearing the callback here is early enough: the box has already ended, but finishing happens
    // in the updates that follow.
    box->finishThing = nullptr;
    EXPECT_TRUE(box->dialogueEnded);  // nothing to show
    EXPECT_NO_THROW(driver->step(150));
    EXPECT_FALSE(box->alive);
}

TEST_F(DialogueBoxTest, SongMusicFadesInAndOut) {
    auto box = open(kTwoLines, std::string("menuTheme"));
    auto& music = flixel::FlxG::sound()->music;
    // The music exists as soon as the box is open, before any frame has run.
    ASSERT_TRUE(music);
    driver->step(125);
    EXPECT_DOUBLE_EQ(music->get_volume(), 1);
    // Moving the counter past both lines makes the next advance find nothing left, so the box
    // closes without showing the second line.
    box->currentText = 2;
    accept();
    accept();
    ASSERT_TRUE(box->dialogueEnded);
    // The fade-out begins with the closing and has to reach silence within these frames.
    driver->step(62);
    EXPECT_DOUBLE_EQ(music->get_volume(), 0);
}

TEST_F(DialogueBoxTest, ParsingStaysInTheContentTreesAndNamesTheFault) {
    write("assets/shared/data/talk.json", R"({"dialogue": [{"text": "hi"}]})");
    write("assets/shared/data/broken.json", R"({"dialogue": [)");
    const runtime::Dynamic parsed = DialogueBoxLumen::parseDialogue("assets/shared/data/talk.json");
    EXPECT_TRUE(runtime::getField(parsed, "dialogue").isArray());
    // Four kinds of failure share one outcome: text that breaks off, a file that does not exist, a
    // path that climbs out of the tree, and an absolute path.
    for (const char* path : {"assets/shared/data/broken.json", "assets/shared/data/none.json", "../../etc/passwd", "/etc/passwd"}) {
        SCOPED_TRACE(path);
        try {
            DialogueBoxLumen::parseDialogue(path);
            // This is reached only when parsing returns; an exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const runtime::ScriptException& e) {
            // The message has to name the path as it was passed in, so that a script's author can
            // find the file.
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

}  // namespace
