#pragma once
// Reflection on values: the one path by which scripts, property paths, tweens by field name
// and the "Set Property" event read, write and call members. Errors carry the texts scripts
// see: "Null Object Reference", "Invalid field:<name>", "Null Function Pointer".
#include "runtime/ClassInfo.h"
#include "runtime/Dynamic.h"
#include "runtime/Symbol.h"

namespace runtime {

// Reads a field: an object's var or property, a bound method, a class's static, an anonymous
// object's field. A destroyed object reads null. Throws on a null target or a missing field.
Dynamic getField(const Dynamic& target, Symbol name);
// As getField, but answers false for a missing field instead of throwing (null target still throws).
bool tryGetField(const Dynamic& target, Symbol name, Dynamic& out);
// Writes a field and returns the value stored. Anonymous objects gain new fields; a destroyed
// object ignores the write; read-only and missing members throw.
Dynamic setField(const Dynamic& target, Symbol name, const Dynamic& value);
// Whether the target has the field (without reading it).
bool hasField(const Dynamic& target, Symbol name);
// Calls a method (or a function held in a field) without creating a bound value.
Dynamic callField(const Dynamic& target, Symbol name, Args args);
// Calls a function value.
Dynamic call(const Dynamic& function, Args args);
// Whether a value is of the class (or a subclass, or implements it).
bool isOfClass(const Dynamic& value, const ClassInfo* c);
// The registered class of a value (String, Array, maps and objects), or null.
const ClassInfo* classOfValue(const Dynamic& value);

}  // namespace runtime
