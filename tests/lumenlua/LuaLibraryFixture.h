#pragma once
// The game's song on the real play screen with one Lua script of the mods folder running in
// debug mode, which a test hands chunks of Lua to run inside that script (`lua`), as its own
// hooks would run them. What the chunks do is then checked in the game: the objects, the
// pixels of the frame, the debug lines, the sounds.
#include <string>
#include <vector>

#include "lumenlua/CallbackHandler.h"
#include "lumenlua/ZestroLua.h"
#include "runtime/Access.h"
#include "runtime/Values.h"
#include "support/PlayScreenFixture.h"

class LuaLibrary : public PlayScreenTest {
protected:
    runtime::Ref<states::PlayState> makePlayScreen() override {
        write("mods/scripts/library.lua", "luaDebugMode = true\nfunction run(code) return assert(loadstring(code))() end\n" + moreSource());
        runtime::make<lumenlua::CallbackHandler>();
        return PlayScreenTest::makePlayScreen();
    }

    // More of the script, for a fixture whose hooks must be there from the start.
    virtual std::string moreSource() { return ""; }

    lumenlua::ZestroLua& script() {
        for (const runtime::Dynamic& d : play().luaArray->items)
            if (auto* s = d.as<lumenlua::ZestroLua>(); s && s->scriptName == "mods/scripts/library.lua") return *s;
        throw std::runtime_error("the test script is not running");
    }
    // Runs a chunk inside the script and answers its first result.
    runtime::Dynamic lua(const std::string& code) { return script().call("run", runtime::makeArray({runtime::Dynamic(code)})); }
    std::string luaText(const std::string& code) { return runtime::toString(lua(code)); }

    // A debug line holding the text.
    bool shown(const std::string& part) {
        for (const std::string& line : debugLines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    void clearDebugLines() {
        for (const auto& line : play().luaDebugGroup->members)
            if (line) line->kill();
    }
    runtime::Dynamic tagged(const char* map, const char* tag) {
        runtime::MapObj* m = runtime::getField(runtime::Dynamic(&play()), map).mapPtr();
        return m ? m->get(runtime::Dynamic(tag)) : runtime::Dynamic();
    }
    int32_t indexOf(const runtime::Dynamic& object) {
        return play().indexOf(runtime::Ref<flixel::FlxBasic>(object.as<flixel::FlxBasic>()));
    }
};
