/*
 * Finds a StringTools static by its name, letting through only the names of a fixed table. The
 * class is looked up anew on each request, so nothing is held here between calls.
 */
#include "hscriptBase/StringFunctionTools.h"

#include <algorithm>

#include "runtime/Access.h"
#include "runtime/Registry.h"

namespace hscriptBase {

namespace {
const char* const kTable[] = {"contains", "htmlEscape", "htmlUnescape", "lpad", "rpad", "hex", "unsafeCodeAt", "iterator", "keyValueIterator"};
}

// The whole name must match, case included: "lpad" is found, "Lpad" and "" are not.
bool StringFunctionTools::inTable(std::string_view name) {
    return std::any_of(std::begin(kTable), std::end(kTable), [&](const char* n) { return name == n; });
}

const runtime::ClassInfo* StringFunctionTools::stringToolsClass() { return runtime::Registry::findClass("StringTools"); }

runtime::Dynamic StringFunctionTools::getStringToolsFunction(const runtime::Dynamic& name) {
    if (!name.isString() || !inTable(name.stringValue())) return runtime::Dynamic();
    const runtime::ClassInfo* c = stringToolsClass();
    runtime::Dynamic out;
    // A name in the table can still give null, when the class is not registered or has no such
    // field.
    if (!c || !runtime::tryGetField(runtime::Dynamic(c), name.stringValue(), out)) return runtime::Dynamic();
    return out;
}

}  // namespace hscriptBase

LUMEN_CLASS(hscriptBase::StringFunctionTools, "hscriptBase.StringFunctionTools", void) {
    b.staticMethod<&hscriptBase::StringFunctionTools::getStringToolsFunction>("getStringToolsFunction");
}
