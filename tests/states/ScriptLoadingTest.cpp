// Starting scripts by name, finding script-made objects, and the on-screen message list.
#include "SmallSong.h"
#include "backend/Mods.h"
#include "flixel/text/FlxText.h"
#include "tea/ScriptHost.h"

using runtime::Dynamic;
using states::PlayState;

namespace {

// There is no common set-up that starts the screen: several tests must write their files first,
// because starting the screen already runs scripts found in the mods folder.
class ScriptLoading : public SmallSong {
protected:
    // The names come in array order, so comparing the list checks both which scripts run and the
    // order they were started in.
    std::vector<std::string> luaNames() {
        std::vector<std::string> out;
        for (const Dynamic& d : play().luaArray->items) out.push_back(d.as<lumenlua::LuaHookTarget>()->scriptName);
        return out;
    }
};

}  // namespace

TEST_F(ScriptLoading, TheCurrentModsCopyStartsOnceAndAMissingFileStartsNothing) {
    write("mods/scripts/intro.lua", "-- shared by all mods\n");
    write("mods/mine/scripts/intro.lua", "-- this mod's own\n");
    write("mods/mine/characters/bf.lua", "\n");
    PlayState& p = startWith("[]");
    backend::Mods::currentModDirectory = "mine";
    // Drops whatever the start of the screen loaded, so that the names compared at the end come
    // from the calls below alone.
    p.luaArray = runtime::makeArray();
    EXPECT_TRUE(p.startLuasNamed("scripts/intro.lua"));
    // False means that nothing new was started. A script already running and a file that does not
    // exist give the same result.
    EXPECT_FALSE(p.startLuasNamed("scripts/intro.lua"));
    EXPECT_FALSE(p.startLuasNamed("scripts/absent.lua"));
    EXPECT_FALSE(p.startLuasNamed("../outside.lua"));
    p.startCharacterScripts("bf");
    p.startCharacterScripts("bf");
    EXPECT_EQ(luaNames(), (std::vector<std::string>{"mods/mine/scripts/intro.lua", "mods/mine/characters/bf.lua"}));
}

TEST_F(ScriptLoading, ScriptObjectsAreFoundBySpriteThenTextThenVariable) {
    PlayState& p = startWith("[]");
    auto sprite = runtime::make<flixel::FlxSprite>();
    auto text = runtime::make<flixel::text::FlxText>();
    // Each name is held in two places to show which wins: "both" is a sprite and a text, "label" a
    // text and a variable.
    p.modchartSprites->set(Dynamic("both"), Dynamic(sprite));
    p.modchartTexts->set(Dynamic("both"), Dynamic(text));
    p.modchartTexts->set(Dynamic("label"), Dynamic(text));
    p.variables->set(Dynamic("label"), Dynamic(sprite));
    p.variables->set(Dynamic("number"), Dynamic(3));
    EXPECT_EQ(p.getLuaObject("both").get(), sprite.get());
    EXPECT_EQ(p.getLuaObject("label").get(), text.get());
    // With false the texts are left out of the search, so "label" falls through to the variable.
    EXPECT_EQ(p.getLuaObject("label", false).get(), sprite.get());
    // The variable exists but holds a number, so the lookup comes back empty, just as for an
    // unknown name.
    EXPECT_FALSE(p.getLuaObject("number"));
    EXPECT_FALSE(p.getLuaObject("nothing"));
}

TEST_F(ScriptLoading, MessagesStackNewestOnTopAndDeadLinesAreReused) {
    PlayState& p = startWith("[]");
    p.luaDebugGroup->clear();
    p.addTextToDebug("first", static_cast<int32_t>(0xFFFFFFFF));
    p.addTextToDebug("second", static_cast<int32_t>(0xFFFF0000));
    p.addTextToDebug("third", static_cast<int32_t>(0xFF00FF00));
    std::vector<lumenlua::DebugLuaText*> lines;
    for (const auto& m : p.luaDebugGroup->members) lines.push_back(dynamic_cast<lumenlua::DebugLuaText*>(m.get()));
    ASSERT_EQ(lines.size(), 3u);
    // The group keeps the order of creation while the screen shows the reverse: lines[2] is the
    // newest and the highest. With a height of 20 and a top of 40, "second" would sit at 62 and
    // "first" at 84.
    const double h = lines[2]->get_height(), top = lines[2]->y;
    EXPECT_GE(top, 40);  // under the frame counter
    EXPECT_DOUBLE_EQ(lines[1]->y, top + h + 2);
    EXPECT_DOUBLE_EQ(lines[0]->y, top + 2 * (h + 2));
    EXPECT_EQ(static_cast<uint32_t>(lines[1]->get_color()), 0xFFFF0000u);

    // A killed line stays in the group. The next message takes it over, so the group still has
    // three members, and the line moves to the top although it is first in the list.
    lines[0]->kill();
    p.addTextToDebug("fourth", static_cast<int32_t>(0xFFFFFFFF));
    EXPECT_EQ(p.luaDebugGroup->members.size(), 3u);
    EXPECT_EQ(lines[0]->get_text(), "fourth");
    EXPECT_TRUE(lines[0]->alive);
    EXPECT_DOUBLE_EQ(lines[0]->y, top);
    EXPECT_DOUBLE_EQ(lines[0]->disableTime, 6);
}

// The time bar and its text sit at the top in upscroll and at the bottom in downscroll; the
// lines never cross them: neither one shown before the bar was made nor a flood of them.
TEST_F(ScriptLoading, MessagesStayClearOfTheTimeBarInBothScrollDirections) {
    for (bool down : {false, true}) {
        SCOPED_TRACE(down ? "downscroll" : "upscroll");
        // Set before the screen starts, since the time bar is placed while the screen is being
        // built.
        backend::ClientPrefs::data->downScroll = down;
        write("mods/scripts/early.hx", "function onCreate() { throw 'shown before the HUD is made'; }\n");
        PlayState& p = startWith("[]");
        // Borrowed pointers into this round's screen, fetched anew in each round.
        const flixel::FlxObject* timeParts[] = {p.timeBar.get(), p.timeTxt.get()};
        // Returns how many live lines it looked at, so that the callers can tell a clear screen
        // from an empty one.
        auto expectClear = [&](const char* when) {
            int shown = 0;
            for (const auto& m : p.luaDebugGroup->members) {
                auto* line = dynamic_cast<lumenlua::DebugLuaText*>(m.get());
                // Dead lines remain in the group with their old position and must not count.
                if (!line || !line->alive) continue;
                ++shown;
                const double top = line->y, bottom = line->y + line->get_height();
                EXPECT_GE(top, 40) << when << ": " << line->get_text();  // the frame counter's two lines
                // Touching edges are allowed. Against a part at 100..130, a line at 80..100 passes
                // and one at 90..110 fails.
                for (const flixel::FlxObject* part : timeParts)
                    EXPECT_TRUE(bottom <= part->y || top >= part->y + part->get_height())
                        << when << ": " << line->get_text() << " at " << top << ".." << bottom << " crosses " << part->y << ".."
                        << part->y + part->get_height();
            }
            return shown;
        };
        // The one line is the early script's error; startWith has removed the one about the
        // missing music.
        EXPECT_EQ(expectClear("at the start"), 1);
        for (int i = 0; i < 60; ++i)
            p.addTextToDebug("ERROR (onUpdate) - a line long enough to reach across the middle of the screen, " + std::to_string(i),
                             static_cast<int32_t>(0xFFFF0000));
        // Not all 60 need to stay on screen, but keeping clear of the bar must not be achieved by
        // showing hardly any.
        EXPECT_GT(expectClear("after a flood"), 10);
        // Ends this round's screen so the next one is built with the other scroll direction. p and
        // timeParts belong to the old screen and are not used after this.
        driver.reset();
        resetGame();
    }
}

TEST_F(ScriptLoading, HScriptsStartOnceAndFailuresLeaveOneRedLineAndNoScript) {
    write("mods/scripts/fine.hx", "// nothing to do\n");
    write("mods/scripts/broken.hx", "var x = ;\n");
    // The doubled backslash leaves \n in the script's text, so it is the script's own string that
    // holds the line break.
    write("mods/scripts/failing.hx", "function onCreate() { throw 'first line\\nsecond line'; }\n");
    PlayState& p = startWith("[]");
    p.hscriptArray = runtime::makeArray();  // set-up started the folder's scripts already
    // Emptying the array is not enough: the host keeps its own record of loaded files, and fine.hx
    // would still be in it from the set-up.
    tea::ScriptHost::resetStatics();
    // The broken and the failing script already left their lines while the screen was starting.
    p.luaDebugGroup->clear();
    EXPECT_TRUE(p.startHScriptsNamed("scripts/fine.hx"));
    EXPECT_FALSE(p.startHScriptsNamed("scripts/fine.hx"));
    EXPECT_FALSE(p.startHScriptsNamed("scripts/absent.hx"));
    ASSERT_EQ(p.hscriptArray->items.size(), 1u);

    p.initHScript("mods/scripts/broken.hx");
    p.initHScript("mods/scripts/failing.hx");
    // A parse error is reported with file and line number, a failing onCreate with file and hook
    // name and only the first line of its message.
    EXPECT_EQ(debugLines(), (std::vector<std::string>{"ERROR ON LOADING: mods/scripts/broken.hx:1: Unexpected ;",
                                                      "ERROR (mods/scripts/failing.hx: onCreate) - first line\n"}));
    EXPECT_EQ(p.hscriptArray->items.size(), 1u);
    // Neither stays loaded, so a later request tries the file again.
    EXPECT_FALSE(tea::ScriptHost::global->exists(Dynamic("mods/scripts/failing.hx")));
    // True although the file fails to parse again: the result says that a file was found and
    // tried, not that a script is now running.
    EXPECT_TRUE(p.startHScriptsNamed("scripts/broken.hx"));
}

TEST_F(ScriptLoading, ACharacterWithBothKindsOfScriptStartsBoth) {
    write("mods/characters/dad.lua", "\n");
    write("mods/characters/dad.hx", "\n");
    PlayState& p = startWith("[]");
    // The song's opponent is dad, so the screen's start has dealt with these files already. Both
    // arrays and the host's record are reset to let the call below start them afresh.
    p.luaArray = runtime::makeArray();
    p.hscriptArray = runtime::makeArray();
    tea::ScriptHost::resetStatics();
    p.startCharacterScripts("dad");
    EXPECT_EQ(luaNames(), (std::vector<std::string>{"mods/characters/dad.lua"}));
    ASSERT_EQ(p.hscriptArray->items.size(), 1u);
    EXPECT_EQ(p.hscriptArray->items[0].as<tea::HScriptHookTarget>()->origin, "mods/characters/dad.hx");
}
