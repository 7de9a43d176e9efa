/*
 * Builds dialogue portraits from JSON files, plays expressions on them and checks the resulting
 * animation name, offset and loop state. The files are looked up from the working folder that the
 * fixture prepares, so a test writes its JSON before it constructs the character. Animation time
 * moves only through explicit update calls, which lets the tests name exact frames.
 */
#include <gtest/gtest.h>

#include "cutscenes/DialogueCharacter.h"
#include "cutscenes/DialogueFixture.h"
#include "runtime/ScriptException.h"

namespace {

using cutscenes::DialogueCharacter;

// Three expressions on the player's sheet: an ordinary one with distinct offsets, one whose
// talking form is its idle form, and one that leaves out its talking offsets.
const char* kTester = R"({
  "image": "BF_Dialogue", "dialogue_pos": "left", "no_antialiasing": true, "position": [10, 20], "scale": 1,
  "animations": [
    {"anim": "talk", "loop_name": "bf talk talk", "loop_offsets": [3, 4], "idle_name": "bf talk idle", "idle_offsets": [5, 6]},
    {"anim": "still", "loop_name": "bf happy idle", "loop_offsets": [1, 1], "idle_name": "bf happy idle", "idle_offsets": [7, 8]},
    {"anim": "sparse", "loop_name": "bf worried talk", "idle_name": "bf worried idle", "idle_offsets": [2]}
  ]
})";

class DialogueCharacterTest : public DialogueTest {
protected:
    // The const_cast lets tests pass a const reference although animation() is called on a mutable
    // character; only the name is read.
    std::string current(const DialogueCharacter& c) const { return const_cast<DialogueCharacter&>(c).animation().get_name(); }
};

TEST_F(DialogueCharacterTest, PlaysTalkingAndIdleFormsWithTheirOffsets) {
    write("mods/images/dialogue/tester.json", kTester);
    auto c = runtime::make<DialogueCharacter>(0, 0, std::string("tester"));
    EXPECT_EQ(c->dialogueAnimations->size(), 3u);
    EXPECT_FALSE(c->antialiasing);

    // The "still" row shows which offsets win: its loop_name equals its idle_name, so asking for
    // talking plays still-IDLE at 7, 8 and the listed 1, 1 goes unused. In the last row
    // idle_offsets is [2], so x is 2 and y counts as 0.
    const struct {
        const char* expression;
        bool idle;
        const char* played;
        double ox, oy;
        bool loop;
    } cases[] = {
        {"talk", false, "talk", 3, 4, true},
        {"talk", true, "talk-IDLE", 5, 6, false},
        {"still", false, "still-IDLE", 7, 8, false},  // no talking form of its own
        {"sparse", false, "sparse", 0, 0, true},      // missing offsets count as 0
        {"sparse", true, "sparse-IDLE", 2, 0, false},
    };
    // One character runs through the rows in order, so each call must replace what the last one
    // left: "sparse" talking has to end at 0, 0 although the row before it set 7, 8.
    for (const auto& t : cases) {
        SCOPED_TRACE(std::string(t.expression) + (t.idle ? " idle" : " talking"));
        c->playAnim(std::string(t.expression), t.idle);
        EXPECT_EQ(current(*c), t.played);
        EXPECT_EQ(c->offset().x, t.ox);
        EXPECT_EQ(c->offset().y, t.oy);
        EXPECT_EQ(c->animationIsLoop(), t.loop);
    }
}

TEST_F(DialogueCharacterTest, TalkingFormContinuesWhileRunningAndRestartsOnceFinished) {
    auto c = runtime::make<DialogueCharacter>(0, 0, std::string("bf"));
    c->playAnim(std::string("talk"));
    // At 24 frames per second this is the length of one frame, so the position moves from 0 to 1.
    // The second playAnim must then leave it at 1.
    c->update(1.0 / 24);
    const int32_t frame = c->animation().curAnim()->get_curFrame();
    EXPECT_EQ(frame, 1);
    c->playAnim(std::string("talk"));
    EXPECT_EQ(c->animation().curAnim()->get_curFrame(), frame);
    c->update(1);  // four frames at 24 per second: finished, and it does not loop
    EXPECT_TRUE(c->animation().get_finished());
    c->playAnim(std::string("talk"));
    EXPECT_EQ(c->animation().curAnim()->get_curFrame(), 0);
    EXPECT_FALSE(c->animation().get_finished());
}

TEST_F(DialogueCharacterTest, GhostsLoopTheirTalkingForms) {
    auto c = runtime::make<DialogueCharacter>(0, 0, std::string("bf"));
    EXPECT_FALSE(c->animation().getByName("talk")->get_looped());
    c->isGhost = true;
    // The constructor has already added "talk" as not looping, so the animations are added again
    // once the flag is set.
    c->reloadAnimations();
    EXPECT_TRUE(c->animation().getByName("talk")->get_looped());
    EXPECT_TRUE(c->animation().getByName("talk-IDLE")->get_looped());
}

TEST_F(DialogueCharacterTest, UnknownOrMissingExpressionPlaysOneAtRandom) {
    auto c = runtime::make<DialogueCharacter>(0, 0, std::string("bf"));
    // The choice is random, so any of the three names passes. With the idle argument left out, the
    // talking form is expected, hence no -IDLE names.
    for (const std::optional<std::string>& asked : {std::optional<std::string>(), std::optional<std::string>("shouting")}) {
        c->playAnim(asked);
        const std::string played = current(*c);
        EXPECT_TRUE(played == "talk" || played == "happy" || played == "worried") << played;
    }
}

TEST_F(DialogueCharacterTest, FileLookupPrefersModsAndFallsBackToTheDefaultPortrait) {
    write("mods/images/dialogue/bf.json", kTester);
    auto modded = runtime::make<DialogueCharacter>(0, 0, std::string("bf"));
    EXPECT_TRUE(modded->dialogueAnimations->exists(runtime::Dynamic("still")));

    // Removed so that the names below cannot pick up kTester, which has no "worried" expression.
    std::filesystem::remove("mods/images/dialogue/bf.json");
    for (const char* name : {"nobody", "../../../../etc/passwd"}) {
        SCOPED_TRACE(name);
        auto stranger = runtime::make<DialogueCharacter>(0, 0, std::string(name));
        // The requested name is kept even though the default portrait supplied the animations and
        // sheet.
        EXPECT_EQ(stranger->curCharacter, name);
        EXPECT_TRUE(stranger->dialogueAnimations->exists(runtime::Dynamic("worried")));
        EXPECT_GT(stranger->frameWidth, 0);  // the default portrait's sheet
        EXPECT_TRUE(stranger->antialiasing);  // follows the setting
    }
    auto unnamed = runtime::make<DialogueCharacter>();
    EXPECT_EQ(unnamed->curCharacter, "bf");
}

TEST_F(DialogueCharacterTest, BrokenFilesRaiseAndEmptyPortraitsPlayNothing) {
    write("mods/images/dialogue/broken.json", "{\"image\": ");
    EXPECT_THROW(runtime::make<DialogueCharacter>(0, 0, std::string("broken")), runtime::ScriptException);

    write("mods/images/dialogue/blank.json", R"({"image": "BF_Dialogue", "position": [0, 0]})");
    auto blank = runtime::make<DialogueCharacter>(0, 0, std::string("blank"));
    // A nonzero offset is set first, so that the 0 below proves playAnim resets it even when there
    // is nothing to play.
    blank->offset().set(9, 9);
    blank->playAnim(std::string("talk"));
    EXPECT_FALSE(blank->animation().curAnim());
    EXPECT_EQ(blank->offset().x, 0);
    EXPECT_FALSE(blank->animationIsLoop());
}

}  // namespace
