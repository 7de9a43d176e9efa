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
inline Dynamic getField(const Dynamic& target, Symbol name);
// As getField, but answers false for a missing field instead of throwing (null target still throws).
bool tryGetField(const Dynamic& target, Symbol name, Dynamic& out);
// Writes a field and returns the value stored. Anonymous objects gain new fields; a destroyed
// object ignores the write; read-only and missing members throw.
inline Dynamic setField(const Dynamic& target, Symbol name, const Dynamic& value);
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

// getField and setField without their fast path (every case but a var or property of a live
// registered object).
Dynamic getFieldSlow(const Dynamic& target, Symbol name);
Dynamic setFieldSlow(const Dynamic& target, Symbol name, const Dynamic& value);

// The fast path is inline: a script's field access on an object is a class lookup, one probe
// and one call of the accessor.
inline Dynamic getField(const Dynamic& target, Symbol name) {
    if (target.isObject()) {
        Object* o = target.objectPtr();
        if (const ClassInfo* c = o->classInfo()) {
            Member::Get get = c->findGetter(name);
            if (get && !o->isDestroyed()) return get(o);
        }
    }
    return getFieldSlow(target, name);
}

inline Dynamic setField(const Dynamic& target, Symbol name, const Dynamic& value) {
    if (target.isObject()) {
        Object* o = target.objectPtr();
        if (const ClassInfo* c = o->classInfo()) {
            Member::Set set = c->findSetter(name);
            if (set && !o->isDestroyed()) {
                set(o, value);
                return value;
            }
        }
    }
    return setFieldSlow(target, name, value);
}

}  // namespace runtime
