#pragma once
// Statics shared by the HScript parser, interpreter and host: the reserved words, the class
// table that wildcard imports walk, and the pieces the typed-variable checks are built from
// (the type name of an annotation, of a value, and the two compatibility rules).
#include <optional>
#include <string>
#include <string_view>

#include "runtime/ClassBuilder.h"
#include "runtime/MapObj.h"

namespace hscriptBase {

struct CType;

class Tools : public runtime::Object {
    LUMEN_OBJECT(Tools)

    // The 44 reserved words, in their fixed order (an array of Strings; replaceable by name).
    static runtime::Dynamic& keys();
    // Dotted class path -> class, for every registered class but abstract implementations.
    static runtime::Dynamic& names();
    static runtime::Dynamic& thisName();
    static bool isKeyword(std::string_view word);

    // The type name of an annotation, or nothing (optional and named argument types).
    static std::optional<std::string> ctToType(const CType* t);
    // "null", "Int", "Float", "Bool", "Function", a class name (short unless fullPath), or the
    // type description of anything else ("Object", "Enum(...)", "Unknown").
    static std::string getType(const runtime::Dynamic& v, bool fullPath = false);
    // Whether a value typed `valueType` may be stored where `declared` is expected.
    static bool compatibleWithEachOther(std::string_view declared, std::string_view valueType);
    // Whether a value of the class at `valuePath` may be stored under the class `declared`.
    static bool compatibleWithEachOtherObjects(const runtime::Dynamic& declared, const runtime::Dynamic& valuePath);
    // One of "Map", "StringMap", "IntMap", "ObjectMap", "HashMap", "EnumValueMap", "WeakMap".
    static bool isMapTypeName(std::string_view name);
};

}  // namespace hscriptBase
