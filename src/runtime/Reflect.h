#pragma once
#include <string>

#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"

namespace runtime {

// Reflect for scripts, on top of Access.h. Reads never throw for a missing field or a null
// target (they give null); writes and calls keep the runtime's errors.
class Reflect : public Object {
    LUMEN_OBJECT(Reflect)
    static Dynamic field(const Dynamic& o, const std::string& name);
    static void setField(const Dynamic& o, const std::string& name, const Dynamic& value);
    static bool hasField(const Dynamic& o, const std::string& name);
    // An anonymous object's fields in order, an object's vars and properties (not its
    // methods), a class's statics; [] for anything else.
    static Ref<ArrayObj> fields(const Dynamic& o);
    static Dynamic callMethod(const Dynamic& o, const Dynamic& f, const Ref<ArrayObj>& args);
    static bool isFunction(const Dynamic& f);
    // 0 when equal, 1 when a > b, -1 otherwise (so also for values without an order).
    static int32_t compare(const Dynamic& a, const Dynamic& b);
    static bool compareMethods(const Dynamic& a, const Dynamic& b);
    // Whether v is held by reference as a record: strings, arrays, maps, anonymous objects,
    // objects, classes and enums; not null, numbers, Bool, functions or enum values.
    static bool isObject(const Dynamic& v);
    static bool isEnumValue(const Dynamic& v);
    // Removes an anonymous object's field; false for anything else.
    static bool deleteField(const Dynamic& o, const std::string& name);
    // A shallow copy: strings as themselves, arrays and anonymous objects copied, objects as a
    // new anonymous object of their fields.
    static Dynamic copy(const Dynamic& o);
    // A variadic function that passes all its arguments to f as one array.
    static Dynamic makeVarArgs(const Dynamic& f);

private:
    Reflect() = default;
};

}  // namespace runtime
