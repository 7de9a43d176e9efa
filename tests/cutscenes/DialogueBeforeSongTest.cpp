#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cutscenes/DialogueBoxLumen.h"
#include "lumenlua/LuaHookTarget.h"
#include "support/PlayScreenFixture.h"

namespace {

using cutscenes::DialogueBoxLumen;
using states::PlayState;

// What a song's script does to frame the song with a conversation: it holds the countdown
// back once, opens the dialogue box, and hears the dialogue hooks.
class DialogueScript : public lumenlua::LuaHookTarget {
public:
    runtime::Dynamic call(const std::string& func, const runtime::Ref<runtime::ArrayObj>&) override {
        heard.push_back(func);
        if (func == "onStartCountdown" && !allowCountdown) {
            allowCountdown = true;
            PlayState::instance->startDialogue(DialogueBoxLumen::parseDialogue("mods/data/tollgate/dialogue.json"));
            return PlayState::Function_Stop;
        }
        return PlayState::Function_Continue;
    }
    void set(const std::string&, const runtime::Dynamic&) override {}
    void stop() override {}

    bool allowCountdown = false;
    std::vector<std::string> heard;
};

class DialogueBeforeSongTest : public PlayScreenTest {
protected:
    runtime::Ref<PlayState> makePlayScreen() override {
        folder->write("mods/data/tollgate/dialogue.json", R"({"dialogue": [
          {"portrait": "pocklin", "expression": "talk", "text": "You want through? Pay the toll.", "boxState": "normal", "speed": 0.05},
          {"portrait": "bf", "expression": "happy", "text": "Beep!", "boxState": "angry", "speed": 0.05}]})");
        auto play = runtime::make<PlayState>();
        play->luaArray->push(runtime::Dynamic(script));
        return play;
    }
    size_t count(const char* hook) const { return static_cast<size_t>(std::count(script->heard.begin(), script->heard.end(), hook)); }

    runtime::Ref<DialogueScript> script = runtime::make<DialogueScript>();
};

TEST_F(DialogueBeforeSongTest, TheConversationHoldsTheCountdownUntilItIsSkipped) {
    ASSERT_FALSE(play().lumenDialogue.isNull());
    EXPECT_TRUE(play().inCutscene);
    EXPECT_FALSE(play().startedCountdown);
    auto* box = play().lumenDialogue.as<DialogueBoxLumen>();
    ASSERT_TRUE(box);

    tap(KeyCode::SPACE);  // the first line is still typing: complete it
    EXPECT_EQ(count("onSkipDialogue"), 1u);
    tap(KeyCode::SPACE);
    EXPECT_EQ(count("onNextDialogue"), 1u);
    EXPECT_EQ(box->currentText, 2);
    tap(KeyCode::SPACE);
    tap(KeyCode::SPACE);  // the last line complete: the box closes
    EXPECT_TRUE(box->dialogueEnded);
    EXPECT_FALSE(play().startedCountdown);

    step(150);
    EXPECT_TRUE(play().lumenDialogue.isNull());
    EXPECT_TRUE(play().startedCountdown);
    EXPECT_FALSE(play().inCutscene);
    EXPECT_FALSE(box->alive);
    runUntil(100, 300);  // and the song starts
    EXPECT_FALSE(play().startingSong);
}

// The build's stage opens under a black curtain on its top camera; the conversation held
// before the song is seen at once all the same: most of the bubble's pixels are lit.
TEST_F(DialogueBeforeSongTest, TheConversationIsSeenOverTheStagesOpeningCurtain) {
    auto* box = play().lumenDialogue.as<DialogueBoxLumen>();
    ASSERT_TRUE(box);
    step(60);
    ASSERT_TRUE(box->box);
    const flixel::FlxSprite& bubble = *box->box;
    ASSERT_GT(bubble.get_width(), 100);
    int lit = 0, seen = 0;
    for (double fx = 0.2; fx < 0.85; fx += 0.1)
        for (double fy = 0.3; fy < 0.85; fy += 0.1) {
            const uint32_t p = driver->pixel(static_cast<int32_t>(bubble.x + fx * bubble.get_width()), static_cast<int32_t>(bubble.y + fy * bubble.get_height()));
            ++seen;
            lit += (p & 0xFFFFFFu) != 0;
        }
    EXPECT_GT(lit, seen / 2) << lit << " of " << seen << " points of the bubble lit";
}

}  // namespace
