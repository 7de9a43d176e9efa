#pragma once
#include <string>

#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"
#include "runtime/EnumInfo.h"

namespace runtime {

// Type for scripts: classes and enums by name, creation, and the run-time type of values.
// Queries given null answer null; a value of the wrong kind where a class, an enum or an
// enum value is needed is "Invalid Cast".
class Type : public Object {
    LUMEN_OBJECT(Type)
    static Dynamic resolveClass(const std::string& name);
    static Dynamic resolveEnum(const std::string& name);
    // The class of a string, array, map or object; null for other values.
    static Dynamic getClass(const Dynamic& v);
    static Dynamic getEnum(const Dynamic& v);
    static Dynamic getClassName(const Dynamic& c);
    static Dynamic getEnumName(const Dynamic& e);
    static Dynamic getSuperClass(const Dynamic& c);
    static Dynamic createInstance(const Dynamic& c, const Ref<ArrayObj>& args);
    static Dynamic createEmptyInstance(const Dynamic& c);
    // Vars, properties and methods, own first, then inherited ones.
    static Dynamic getInstanceFields(const Dynamic& c);
    static Dynamic getClassFields(const Dynamic& c);
    // A ValueType: TNull, TInt, TFloat, TBool, TObject (anonymous objects, classes, enums),
    // TFunction, TClass(c) (strings, arrays, maps, objects), TEnum(e), TUnknown.
    static Dynamic typeOf(const Dynamic& v);
    static std::string enumConstructor(const Dynamic& v);
    static int32_t enumIndex(const Dynamic& v);
    static Ref<ArrayObj> enumParameters(const Dynamic& v);
    static bool enumEq(const Dynamic& a, const Dynamic& b);
    static Dynamic createEnum(const Dynamic& e, const std::string& name, const Ref<ArrayObj>& params);
    static Dynamic createEnumIndex(const Dynamic& e, int32_t index, const Ref<ArrayObj>& params);
    // The values of the constructors without arguments, in order.
    static Ref<ArrayObj> allEnums(const Dynamic& e);
    static Ref<ArrayObj> getEnumConstructs(const Dynamic& e);

    static const EnumInfo& valueType();

private:
    Type() = default;
};

}  // namespace runtime
