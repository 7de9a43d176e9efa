#pragma once
// What the script library's build step leaves to the run time: where the HScript defines
// file lies, the compile-time classes no script may receive, every class a wildcard import
// can reach, and the library's version.
#include <string>

#include "runtime/ClassBuilder.h"

namespace macro {

class Macro : public runtime::Object {
    LUMEN_OBJECT(Macro)
    static runtime::Dynamic defaultSettings;
    // A copy of the interpreter's class table, taken at its first read (after registration).
    static runtime::Dynamic& allClassesAvailable();
    static runtime::Dynamic VERSION;
    static bool isWindows;
    static runtime::Dynamic credits;
    // The compile-time classes of the standard library that this build has (none are
    // registered for scripts, so the list is empty unless one is added).
    static runtime::Dynamic& macroClasses();

    // The defines file in the user's home folder; the empty text when the home variable is unset.
    static std::string get_definePath();
    static std::string get_settingsPath();
    static void log(const runtime::Dynamic& message);

private:
    static std::string homeFile(const std::string& name);
};

}  // namespace macro
