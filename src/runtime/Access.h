#pragma once
// Reflection on values: the one path by which scripts, property paths, tweens by field name
// and the "Set Property" event read, write and call members. Errors carry the texts scripts
// see: "Null Object Reference", "Invalid field:<name>", "Null Function Pointer".
#include <concepts>
#include <string_view>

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

// The same by a name given as text (Reflect, property paths, the "Set Property" event, a
// script's name built at run time). Every member and field name is interned, so a name that
// is not finds nothing: reading, testing or calling by it interns nothing, and only a write
// that gives an anonymous object a new field adds the name. A template, so that text of
// any kind takes this way rather than a conversion to Symbol.
template <class Text>
concept NameText = std::convertible_to<const Text&, std::string_view>;
Dynamic getFieldByText(const Dynamic& target, std::string_view name);
bool tryGetFieldByText(const Dynamic& target, std::string_view name, Dynamic& out);
Dynamic setFieldByText(const Dynamic& target, std::string_view name, const Dynamic& value);
bool hasFieldByText(const Dynamic& target, std::string_view name);
Dynamic callFieldByText(const Dynamic& target, std::string_view name, Args args);
template <NameText Text>
Dynamic getField(const Dynamic& target, const Text& name) {
    return getFieldByText(target, name);
}
template <NameText Text>
bool tryGetField(const Dynamic& target, const Text& name, Dynamic& out) {
    return tryGetFieldByText(target, name, out);
}
template <NameText Text>
Dynamic setField(const Dynamic& target, const Text& name, const Dynamic& value) {
    return setFieldByText(target, name, value);
}
template <NameText Text>
bool hasField(const Dynamic& target, const Text& name) {
    return hasFieldByText(target, name);
}
template <NameText Text>
Dynamic callField(const Dynamic& target, const Text& name, Args args) {
    return callFieldByText(target, name, args);
}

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
