#pragma once
#include <cstdint>

namespace runtime {

// What a Dynamic holds. Null, Bool, Int, Float, Class and Enum are stored inline; every other
// kind points at a counted Object. The inline kinds come first, so that telling a counted
// value (on every copy and destruction) is one comparison.
enum class ValueKind : uint8_t {
    Null,
    Bool,
    Int,    // 32-bit, wrapping
    Float,  // double
    Class,
    Enum,
    String,  // the first counted kind
    Array,
    Map,  // StringMap, IntMap, ObjectMap, EnumValueMap (MapObj tells which)
    Anon,
    Function,
    EnumValue,
    Object,  // an instance of a registered class
};

}  // namespace runtime
