// Conversations before and after a song, and video requests.
#include "SmallSong.h"
#include "lumenlua/LuaUtils.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/Reflect.h"
#include "states/ScriptStandIns.h"

using lumenlua::LuaUtils;
using runtime::Dynamic;
using states::PlayState;

namespace {

class Dialogue : public SmallSong {
protected:
    // A song whose script holds the countdown back, as a script that shows a conversation does.
    PlayState& heldBack() {
        standin::linkLua();
        standin::luaAnswers["onStartCountdown"] = Dynamic(LuaUtils::Function_Stop);
        write("mods/scripts/hold.lua", "-- holds the countdown for a conversation\n");
        PlayState& p = startWith("[]");
        EXPECT_FALSE(p.startedCountdown);
        standin::luaAnswers.clear();
        for (const Dynamic& d : p.luaArray->items) d.as<FakeLua>()->answers.clear();
        return p;
    }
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
    EXPECT_TRUE(p.startedCountdown);
}

TEST_F(Dialogue, AfterTheSongsEndAnEmptyConversationEndsTheSong) {
    PlayState& p = heldBack();
    p.startingSong = false;
    p.endingSong = true;
    p.startDialogue(file({}));
    EXPECT_FALSE(p.canPause);
    EXPECT_TRUE(p.transitioning);
}

TEST_F(Dialogue, LineChangesAndSkipsAreCountedAcrossConversations) {
    PlayState& p = heldBack();
    for (const Dynamic& d : p.luaArray->items) d.as<FakeLua>()->lastArgs = nullptr;
    standin::luaLog.clear();
    auto* script = p.luaArray->items.at(0).as<FakeLua>();
    std::vector<std::string> seen;
    const auto record = [&] { seen.push_back(runtime::toString(Dynamic(script->lastArgs))); };
    p.startNextDialogue();
    record();
    p.skipDialogue();
    record();
    p.startNextDialogue();
    record();
    EXPECT_EQ(standin::luaLog, (HookLog{"mods/scripts/hold.lua:onNextDialogue", "mods/scripts/hold.lua:onSkipDialogue",
                                        "mods/scripts/hold.lua:onNextDialogue"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"[1]", "[1]", "[2]"}));
}

TEST_F(Dialogue, AConversationOpensOnTheHudAndItsEndStartsTheCountdown) {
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
    EXPECT_EQ(box->getCameras()[0].get(), p.camHUD.get());

    const Dynamic first = p.lumenDialogue;
    p.startDialogue(file({Dynamic(line)}));  // one box at a time
    EXPECT_TRUE(p.lumenDialogue.same(first));

    runtime::call(runtime::Reflect::field(first, "nextDialogueThing"), {});
    EXPECT_EQ(p.dialogueCount, 1);
    runtime::call(runtime::Reflect::field(first, "finishThing"), {});
    EXPECT_TRUE(p.lumenDialogue.isNull());
    EXPECT_TRUE(p.startedCountdown);
}
