#pragma once
// The Lua function library on the game's own song: scripts written into the game folder
// before the play screen starts, and Lua code run on demand as the body of a hook of a new
// script (so the switch `luaDebugMode`, on there, lets the functions' red lines show).
#include <map>
#include <string>
#include <vector>

#include "lumenlua/CallbackHandler.h"
#include "lumenlua/DebugLuaText.h"
#include "lumenlua/LuaUtils.h"
#include "lumenlua/ZestroLua.h"
#include "runtime/Values.h"
#include "support/PlayScreenFixture.h"

class LibrarySong : public PlayScreenTest {
protected:
    void SetUp() override {}
    // Writes the files (path in the game folder -> text) and starts the song.
    void start(const std::map<std::string, std::string>& files = {}) {
        written = files;
        PlayScreenTest::SetUp();
    }
    runtime::Ref<states::PlayState> makePlayScreen() override {
        for (const auto& [path, text] : written) folder->write(path, text);
        runtime::make<lumenlua::CallbackHandler>();
        return PlayScreenTest::makePlayScreen();
    }

    // Runs the code as a hook of a new script and answers the hook's first result, null for none.
    runtime::Dynamic run(const std::string& body) {
        auto script = runtime::make<lumenlua::ZestroLua>("luaDebugMode = true\nfunction test()\n" + body + "\nend");
        runtime::Dynamic result = script->call("test", runtime::makeArray());
        return runtime::toString(result) == lumenlua::LuaUtils::Function_Continue ? runtime::Dynamic() : result;
    }
    runtime::Dynamic variable(const char* name) { return play().variables->get(runtime::Dynamic(name)); }
    std::string text(const char* name) { return runtime::toString(variable(name)); }
    double number(const char* name) { return runtime::toFloat(variable(name)); }

    // The message lines on screen.
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        for (const auto& m : play().luaDebugGroup->members)
            if (auto* line = dynamic_cast<lumenlua::DebugLuaText*>(m.get()); line && line->alive) out.push_back(line->get_text());
        return out;
    }
    bool shown(const std::string& part) {
        for (const std::string& line : lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // The colour of a line that holds the text, 0 when none does.
    int32_t colorOf(const std::string& part) {
        for (const auto& m : play().luaDebugGroup->members)
            if (auto* line = dynamic_cast<lumenlua::DebugLuaText*>(m.get()); line && line->alive && line->get_text().find(part) != std::string::npos)
                return line->get_color();
        return 0;
    }

    std::map<std::string, std::string> written;
};
