#pragma once
// The text functions a script may call as methods of a text after `using StringTools`.
#include "runtime/ClassBuilder.h"

namespace hscriptBase {

class StringFunctionTools : public runtime::Object {
    LUMEN_OBJECT(StringFunctionTools)
    // The text function of that name (a static of the StringTools class, taking the text
    // first), or null for an empty name and for names outside the table.
    static runtime::Dynamic getStringToolsFunction(const runtime::Dynamic& name);
    static bool inTable(std::string_view name);
    // The program's StringTools class, or null when it is not registered.
    static const runtime::ClassInfo* stringToolsClass();
};

}  // namespace hscriptBase
