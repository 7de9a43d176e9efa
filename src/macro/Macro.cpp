/*
 * Gives scripts a class of settings, class lists, file paths and a log function, all static. The
 * plain values are built when the program starts, while the two class lists are built at their
 * first read because they depend on what has been registered by then. The block at the end binds
 * these members under the names scripts use, and both path getters go through homeFile, which
 * relies on isWindows.
 */
#include "macro/Macro.h"

#include <cstdio>

#include "hscriptBase/Tools.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/MapObj.h"
#include "runtime/Values.h"
#include "runtime/Sys.h"
#include "tea/backend/ScriptHostVer.h"

namespace macro {

using runtime::Dynamic;

namespace {

const char* const kMacroClassNames[] = {
    "haxe.macro.Compiler",        "haxe.macro.Context",     "haxe.macro.MacroStringTools", "haxe.macro.Printer",
    "haxe.macro.ComplexTypeTools", "haxe.macro.TypedExprTools", "haxe.macro.ExprTools",   "haxe.macro.TypeTools",
};

// The length test comes first so the three index reads stay in range. Setting bit 0x20 lowercases
// ASCII letters ('W' 0x57 becomes 'w' 0x77), so "Windows" matches and "Darwin" does not, as only
// the start counts.
bool startsWithWin(const std::string& name) {
    return name.size() >= 3 && (name[0] | 0x20) == 'w' && (name[1] | 0x20) == 'i' && (name[2] | 0x20) == 'n';
}

}  // namespace

Dynamic Macro::defaultSettings = [] {
    auto r = runtime::makeAnon();
    r->set(runtime::Symbol("includeAll"), false);
    r->set(runtime::Symbol("showMacro"), true);
    r->set(runtime::Symbol("loopCost"), 25);
    return Dynamic(r);
}();
Dynamic Macro::VERSION = Dynamic(tea::backend::ScriptHostVer::make(7, 7, 0));
bool Macro::isWindows = startsWithWin(runtime::Sys::systemName());
Dynamic Macro::credits = Dynamic(runtime::makeArray({Dynamic("Special Thanks:"), Dynamic("- the script library's contributors\n")}));

Dynamic& Macro::allClassesAvailable() {
    static Dynamic table = [] {
        // Copied so that adding or removing entries here leaves the interpreter's own table alone.
        // Without a table the value is null.
        runtime::MapObj* names = hscriptBase::Tools::names().mapPtr();
        return names ? Dynamic(names->copy()) : Dynamic();
    }();
    return table;
}

Dynamic& Macro::macroClasses() {
    static Dynamic list = [] {
        auto classes = runtime::makeArray();
        // Names with no registered class are skipped, so the list holds no null entries.
        for (const char* name : kMacroClassNames)
            if (const runtime::ClassInfo* c = runtime::Registry::findClass(name)) classes->items.emplace_back(c);
        return Dynamic(classes);
    }();
    return list;
}

std::string Macro::homeFile(const std::string& name) {
    const std::optional<std::string> home = runtime::Sys::getEnv(isWindows ? "USERPROFILE" : "HOME");
    // Also keeps path.back() below from being called on an empty string.
    if (!home || home->empty()) return "";
    std::string path = *home;
    const char separator = isWindows ? '\\' : '/';
    // A home of "/home/user" gains a separator, while "C:\" already ends in one and is not given a
    // second.
    if (path.back() != separator) path += separator;
    return path + name;
}

std::string Macro::get_definePath() { return homeFile("defines.dat"); }

std::string Macro::get_settingsPath() { return homeFile("settings.dat"); }

void Macro::log(const Dynamic& message) {
    std::printf("%s\n", message.isNull() ? "" : runtime::toString(message).c_str());
    // Flushed at once so the line shows even when stdout is buffered, as it is into a pipe.
    std::fflush(stdout);
}

}  // namespace macro

LUMEN_CLASS(macro::Macro, "macro.Macro", void) {
    using macro::Macro;
    using runtime::Dynamic;
    b.staticVar<&Macro::defaultSettings>("defaultSettings");
    // The setter stores null for anything that is not a map, so readers find either a map or null.
    // The unary plus turns each lambda into a plain function pointer.
    b.staticProperty(
        "allClassesAvailable", +[](runtime::Object*) { return Macro::allClassesAvailable(); },
        +[](runtime::Object*, const Dynamic& v) { Macro::allClassesAvailable() = v.isMap() ? v : Dynamic(); });
    b.staticVar<&Macro::VERSION>("VERSION");
    b.staticVar<&Macro::isWindows>("isWindows");
    b.staticVar<&Macro::credits>("credits");
    b.staticProperty(
        "macroClasses", +[](runtime::Object*) { return Macro::macroClasses(); },
        +[](runtime::Object*, const Dynamic& v) { Macro::macroClasses() = v; });
    b.staticProperty<&Macro::get_definePath>("definePath");
    b.staticProperty<&Macro::get_settingsPath>("settingsPath");
    b.staticMethod<&Macro::get_definePath>("get_definePath");
    b.staticMethod<&Macro::get_settingsPath>("get_settingsPath");
    b.staticMethod<&Macro::log>("log");
}
