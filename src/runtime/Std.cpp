/*
 * Gives scripts text conversion, number parsing, random integers and type tests. Conversions
 * forward to the runtime's free functions. The type names without real instances are stood for by
 * marker class records, one function-local static each, and isOfType compares addresses with those
 * records before it falls back to the ordinary class test.
 */
#include "runtime/Std.h"

#include "runtime/Access.h"
#include "runtime/EnumValueObj.h"
#include "runtime/Math.h"
#include "runtime/Values.h"

namespace runtime {
// Each type name registers once, on first use.
#define LUMEN_TYPE_CLASS(fn, NAME)                                     \
    const ClassInfo& Std::fn() {                                        \
        static ClassInfo info(NAME, nullptr);                           \
        [[maybe_unused]] static bool added = (Registry::addClass(&info), true); \
        return info;                                                    \
    }
LUMEN_TYPE_CLASS(intClass, "Int")
LUMEN_TYPE_CLASS(floatClass, "Float")
LUMEN_TYPE_CLASS(boolClass, "Bool")
LUMEN_TYPE_CLASS(dynamicClass, "Dynamic")
#undef LUMEN_TYPE_CLASS

std::string Std::string(const Dynamic& v) { return runtime::toString(v); }
int32_t Std::toInt(const Dynamic& v) { return runtime::toInt(v); }
std::optional<int32_t> Std::parseInt(const std::string& s) { return runtime::parseInt(s); }
double Std::parseFloat(const std::string& s) { return runtime::parseFloat(s); }

int32_t Std::random(int32_t max) {
    if (max <= 0) return 0;
    auto r = static_cast<int32_t>(Math::random() * max);
    // Truncation picks the integer (max 6 and a product of 4.7 give 4); the compare keeps the
    // result below max even if the product reaches it.
    return r < max ? r : max - 1;
}

bool Std::isOfType(const Dynamic& v, const Dynamic& t) {
    // Must come first: null is not even a Dynamic, whose test below accepts everything that gets
    // there.
    if (v.isNull()) return false;
    if (const EnumInfo* e = t.enumPtr()) return v.isEnumValue() && v.enumValuePtr()->enumInfo == e;
    const ClassInfo* c = t.classPtr();
    if (!c) return false;
    if (c == &intClass()) return v.isInt();
    if (c == &floatClass()) return v.isNumber();
    if (c == &boolClass()) return v.isBool();
    if (c == &dynamicClass()) return true;
    return isOfClass(v, c);
}

// Goes straight to the class test, without isOfType's cases for enums and the marker types.
Dynamic Std::downcast(const Dynamic& v, const Dynamic& c) { return c.isClass() && isOfClass(v, c.classPtr()) ? v : Dynamic(); }

namespace {
// Calls the accessors during static initialisation, so the names are registered even when no type
// test has run.
[[maybe_unused]] const bool typesRegistered = (Std::intClass(), Std::floatClass(), Std::boolClass(), Std::dynamicClass(), true);
}  // namespace

}  // namespace runtime

LUMEN_CLASS(runtime::Std, "Std", void) {
    using runtime::Std;
    b.staticMethod<&Std::string>("string");
    b.staticMethod<&Std::toInt>("int");
    b.staticMethod<&Std::parseInt>("parseInt");
    b.staticMethod<&Std::parseFloat>("parseFloat");
    b.staticMethod<&Std::random>("random");
    b.staticMethod<&Std::isOfType>("isOfType");
    b.staticMethod<&Std::isOfType>("is");
    b.staticMethod<&Std::downcast>("downcast");
}
