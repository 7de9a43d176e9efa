// Conversations before and after a song, and video requests.
#include "SmallSong.h"
#include "lumenlua/LuaHookTarget.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/Reflect.h"

using runtime::Dynamic;
using states::PlayState;

namespace {

class Dialogue : public SmallSong {
protected:
    // A song whose script holds the countdown back once, as a script that shows a conversation
    // does, and notes the conversation hooks it gets.
    PlayState& heldBack() {
        // The held flag makes only the first onStartCountdown return Function_Stop. The next
        // attempt passes, which is what lets the tests below see a conversation or a video request
        // start the countdown.
        write("mods/scripts/hold.lua", R"(
            held, log = false, {}
            function onStartCountdown() if not held then held = true return Function_Stop end end
            function onNextDialogue(count) log[#log + 1] = 'onNextDialogue:' .. count end
            function onSkipDialogue(count) log[#log + 1] = 'onSkipDialogue:' .. count end
            function getLog() return log end
        )");
        PlayState& p = startWith("[]");
        // Checks the starting point the tests rely on: without the hold, a later true
        // startedCountdown would prove nothing. A method that returns a value cannot use ASSERT
        // here.
        EXPECT_FALSE(p.startedCountdown);
        return p;
    }
    // Builds the conversation in memory, as an object whose "dialogue" field holds the lines; an
    // empty vector gives a conversation with no lines.
    static Dynamic file(std::vector<Dynamic> lines) {
        auto f = runtime::makeAnon();
        f->set(runtime::Symbol("dialogue"), Dynamic(runtime::makeArray(std::move(lines))));
        return Dynamic(f);
    }
};

}  // namespace

TEST_F(Dialogue, AnEmptyConversationStartsTheCountdownAtOnce) {
    PlayState& p = heldBack();
    p.startDialogue(file({}));
    EXPECT_TRUE(p.startedCountdown);
    EXPECT_TRUE(p.lumenDialogue.isNull());
    EXPECT_FALSE(p.inCutscene);
}

TEST_F(Dialogue, AVideoRequestGoesOnWithTheCountdownInTheSameFrame) {
    PlayState& p = heldBack();
    p.startVideo("intro");
    // No step() comes between the request and this check, so the countdown has to start within
    // startVideo itself.
    EXPECT_TRUE(p.startedCountdown);
}

TEST_F(Dialogue, AfterTheSongsEndAnEmptyConversationEndsTheSong) {
    PlayState& p = heldBack();
    // These two flags put the state past its song by hand, so the empty conversation leads to the
    // song's end instead of the countdown.
    p.startingSong = false;
    p.endingSong = true;
    p.startDialogue(file({}));
    EXPECT_FALSE(p.canPause);
    EXPECT_TRUE(p.transitioning);
}

TEST_F(Dialogue, LineChangesAndSkipsAreCountedAcrossConversations) {
    PlayState& p = heldBack();
    auto* script = p.luaArray->items.at(0).as<lumenlua::LuaHookTarget>();
    p.startNextDialogue();
    p.skipDialogue();
    p.startNextDialogue();
    // A skip reports the count without raising it: the first line change gives 1, the skip repeats
    // 1, and the next line change gives 2.
    EXPECT_EQ(runtime::toString(script->call("getLog", runtime::makeArray())), "[onNextDialogue:1,onSkipDialogue:1,onNextDialogue:2]");
}

TEST_F(Dialogue, AConversationOpensOnTheTopCameraAndItsEndStartsTheCountdown) {
    PlayState& p = heldBack();
    auto line = runtime::makeAnon();
    line->set(runtime::Symbol("portrait"), "bf");
    line->set(runtime::Symbol("text"), "Ready when you are.");
    p.startDialogue(file({Dynamic(line), Dynamic(line)}));
    ASSERT_FALSE(p.lumenDialogue.isNull());
    EXPECT_TRUE(p.inCutscene);
    auto* box = p.lumenDialogue.as<flixel::FlxBasic>();
    EXPECT_TRUE(p.members.end() != std::find_if(p.members.begin(), p.members.end(), [&](const auto& m) { return m.get() == box; }));
    ASSERT_EQ(box->getCameras().size(), 1u);
    EXPECT_EQ(box->getCameras()[0].get(), p.camOther.get());

    // Keeps hold of the first box, since finishing clears lumenDialogue and its callbacks are
    // still called through this value.
    const Dynamic first = p.lumenDialogue;
    p.startDialogue(file({Dynamic(line)}));  // one box at a time
    EXPECT_TRUE(p.lumenDialogue.same(first));

    // Calls the box's own callbacks directly, so no key presses or text timing are involved.
    runtime::call(runtime::Reflect::field(first, "nextDialogueThing"), {});
    EXPECT_EQ(p.dialogueCount, 1);
    runtime::call(runtime::Reflect::field(first, "finishThing"), {});
    EXPECT_TRUE(p.lumenDialogue.isNull());
    EXPECT_TRUE(p.startedCountdown);
}
