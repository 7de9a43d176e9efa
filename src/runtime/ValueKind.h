#pragma once
#include <cstdint>

namespace runtime {

// What a Dynamic holds. Null, Bool, Int, Float, Class and Enum are stored inline; every other
// kind points at a counted Object.
enum class ValueKind : uint8_t {
    Null,
    Bool,
    Int,    // 32-bit, wrapping
    Float,  // double
    String,
    Array,
    Map,  // StringMap, IntMap, ObjectMap, EnumValueMap (MapObj tells which)
    Anon,
    Function,
    Class,
    Enum,
    EnumValue,
    Object,  // an instance of a registered class
};

}  // namespace runtime
