#pragma once
// Small shared utilities without state: text files as trimmed lines, number helpers, and
// opening web links and folders with the desktop's opener.
#include <optional>
#include <string>

#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"

namespace backend {

class CoolUtil : public runtime::Object {
    LUMEN_OBJECT(CoolUtil)

    static double quantize(double f, double snap);
    static std::string capitalize(const std::string& text);
    // The trimmed lines of a file; a prefix up to the last ":" (a library name) is dropped.
    static runtime::Ref<runtime::ArrayObj> coolTextFile(const std::string& path);
    static runtime::Ref<runtime::ArrayObj> listFromString(const std::string& string);
    static runtime::Ref<runtime::ArrayObj> numberArray(int32_t max, int32_t min = 0);
    static double floorDecimal(double value, int32_t decimals);
    // Opens an http or https address in the browser; anything else is refused.
    static void browserLoad(const std::string& site);
    // Opens an existing folder in the file manager, without waiting for it.
    static void openFolder(const std::string& folder, bool absolute = false);

    // Trimming as the text files need it: characters 9 to 13 and spaces at both ends.
    static std::string trim(std::string_view s);
    // The address browserLoad opens, or nothing when it is refused.
    static std::optional<std::string> browserAddress(const std::string& site);
    // Starts a program with its arguments, without a shell and without waiting for it.
    static bool launch(const std::vector<std::string>& argv);
};

}  // namespace backend
