#pragma once
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace runtime {

// Std for scripts: text form, conversions and type tests.
//
// The type names Int, Float, Bool and Dynamic are registered as classes with no members so
// that scripts can name them in type tests (Std.isOfType(x, Int), Type.resolveClass("Int"));
// no value is an instance of them, isOfType answers by the value's kind.
class Std : public Object {
    LUMEN_OBJECT(Std)
    static std::string string(const Dynamic& v);
    // Truncates toward zero (the operators' toInt).
    static int32_t toInt(const Dynamic& v);
    static std::optional<int32_t> parseInt(const std::string& s);
    static double parseFloat(const std::string& s);
    // A value in [0, max), 0 when max is not positive.
    static int32_t random(int32_t max);
    // Whether v is a value of t: a class (subclasses and interfaces count), an enum, or one of
    // Int, Float (Int values count too), Bool, String, Array, Dynamic (any non-null value).
    static bool isOfType(const Dynamic& v, const Dynamic& t);
    // v when it is an instance of the class, else null.
    static Dynamic downcast(const Dynamic& v, const Dynamic& c);

    static const ClassInfo& intClass();
    static const ClassInfo& floatClass();
    static const ClassInfo& boolClass();
    static const ClassInfo& dynamicClass();

private:
    Std() = default;
};

}  // namespace runtime
