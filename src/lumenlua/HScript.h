#pragma once
// The game's HScript script: the script host with the game's classes under fixed names, its
// variables and helper functions, and the play screen as the special object whose fields a
// script uses as bare names. The play screen makes one per HScript file it starts; a Lua
// script gets at most one (its `hscript`) through the bridge functions `implement` gives it.
#include <memory>
#include <optional>
#include <string>

#include "lumenlua/ZestroLua.h"
#include "tea/ScriptHost.h"

namespace lumenlua {

class HScript : public tea::ScriptHost {
    LUMEN_OBJECT(HScript)
    using Dynamic = runtime::Dynamic;

    // A blank object (reflection's empty instance).
    HScript() = default;
    // parent: the owning Lua script or null; file: a script path or a source text.
    HScript(const Dynamic& parent, const std::string& file, const Dynamic& varsToBring);
    ~HScript() override { *selfHandle_ = nullptr; }

    std::optional<std::string> modFolder;
    runtime::Ref<ZestroLua> parentLua;
    // `origin` (the name in error messages) is the hook target's field.
    Dynamic varsToBring;

    void preset() override;
    void destroy() override;
    // On the play screen's debug list, as a hook's error is.
    void reportUncaught(const std::string& function, const std::exception& error) override;

    // The Lua bridge's calls: a tested and reported one, and a plain one.
    Dynamic executeCode(const Dynamic& funcToRun, const Dynamic& funcArgs);
    Dynamic executeFunction(const Dynamic& funcToRun, const Dynamic& funcArgs);
    static void initHaxeModule(ZestroLua& parent);
    static void initHaxeModuleCode(ZestroLua& parent, const std::string& code, const Dynamic& varsToBring);
    // Gives a Lua script runHaxeCode, runHaxeFunction and addHaxeLibrary.
    static void implement(ZestroLua& funk);

    // The helper functions every game script gets (in HScriptHelpers.cpp).
    void presetHelpers();
    // The class of a full name (or the enumeration, when `enums`), or null.
    static Dynamic classNamed(const std::string& fullName, bool enums);

private:
    // How the helpers, which live in this script's own variables, reach the script: holding
    // it from there would keep it alive for good, and its end empties the handle.
    std::shared_ptr<HScript*> selfHandle_ = std::make_shared<HScript*>(this);
    static constexpr int32_t kRed = static_cast<int32_t>(0xFFFF0000);
    static void debugLine(const std::string& text, int32_t color);
    void presetClasses();
    void presetVariables();
};

}  // namespace lumenlua
