/*
 * Looks up a name on a value and reads, writes, tests or calls what it finds. The lookup depends
 * on the target's kind: anonymous objects search their own fields, classes their statics, enums
 * their constructors, and other values the instance members of their ClassInfo. The inline
 * getField and setField fall back to the Slow forms here, and the ByText forms find an already
 * interned Symbol before joining the same path. Functions held in fields are run through call().
 */
#include "runtime/Access.h"

#include "runtime/AnonObj.h"
#include "runtime/BoundMethod.h"
#include "runtime/EnumInfo.h"
#include "runtime/FunctionObj.h"
#include "runtime/ScriptException.h"

namespace runtime {
namespace {

[[noreturn]] void invalidField(Symbol name) { throwError("Invalid field:" + name.str()); }
[[noreturn]] void nullReference() { throwError("Null Object Reference"); }
[[noreturn]] void invalidField(std::string_view name) { throwError("Invalid field:" + std::string(name)); }

// A method is wrapped with its target, so it can be stored and called later; a member with no
// getter fails as an invalid field. Statics pass a null target and a null self.
Dynamic read(const Member& m, const Dynamic& target, Object* self) {
    if (m.isMethod()) return Dynamic(make<BoundMethod>(target, &m));
    if (!m.get) invalidField(m.name);
    return m.get(self);
}

}  // namespace

const ClassInfo* classOfValue(const Dynamic& v) {
    Object* o = v.objectPtr();
    return o ? o->classInfo() : nullptr;
}

bool tryGetField(const Dynamic& target, Symbol name, Dynamic& out) {
    switch (target.kind()) {
        // nullReference() does not return, so this case cannot fall into the next one.
        case ValueKind::Null: nullReference();
        case ValueKind::Anon: {
            const Dynamic* v = target.anonPtr()->find(name);
            if (!v) return false;
            out = *v;
            return true;
        }
        case ValueKind::Class: {
            const Member* m = target.classPtr()->findStatic(name);
            if (!m) return false;
            out = read(*m, Dynamic(), nullptr);
            return true;
        }
        case ValueKind::Enum: {
            const EnumInfo* e = target.enumPtr();
            int i = e->indexOf(name);
            if (i < 0) return false;
            // A constructor without arguments reads as the enum value itself; one with arguments
            // reads as a function of that many arguments that builds the value when called.
            if (e->constructors[i].argCount == 0) {
                out = e->create(i);
            } else {
                int argc = e->constructors[i].argCount;
                out = Dynamic(makeFunction([e, i](Args args) { return e->create(i, std::vector<Dynamic>(args.begin(), args.end())); }, argc));
            }
            return true;
        }
        default: break;
    }
    Object* o = target.objectPtr();
    const ClassInfo* c = o ? o->classInfo() : nullptr;
    if (!c) return false;
    const Member* m = c->findInstance(name);
    if (!m) return false;
    // Tested after the lookup, so a destroyed object still reports an unknown name as missing and
    // gives null only for members its class has.
    if (o->isDestroyed()) {
        out = Dynamic();
        return true;
    }
    out = read(*m, target, o);
    return true;
}

Dynamic getFieldSlow(const Dynamic& target, Symbol name) {
    Dynamic out;
    if (!tryGetField(target, name, out)) invalidField(name);
    return out;
}

bool hasField(const Dynamic& target, Symbol name) {
    switch (target.kind()) {
        // Unlike a read, a test on null answers false instead of throwing.
        case ValueKind::Null: return false;
        case ValueKind::Anon: return target.anonPtr()->has(name);
        case ValueKind::Class: return target.classPtr()->findStatic(name) != nullptr;
        case ValueKind::Enum: return target.enumPtr()->indexOf(name) >= 0;
        default: break;
    }
    // Only the class is consulted, so a destroyed object still has its members.
    const ClassInfo* c = classOfValue(target);
    return c && c->findInstance(name);
}

Dynamic setFieldSlow(const Dynamic& target, Symbol name, const Dynamic& value) {
    const Member* m = nullptr;
    Object* self = nullptr;
    switch (target.kind()) {
        case ValueKind::Null: nullReference();
        case ValueKind::Anon: target.anonPtr()->set(name, value); return value;
        case ValueKind::Class: m = target.classPtr()->findStatic(name); break;
        default:
            self = target.objectPtr();
            if (const ClassInfo* c = classOfValue(target)) m = c->findInstance(name);
            // A member found here means there was an object, so self is not null. This precedes
            // the read-only test below: on a destroyed object even a read-only member is ignored
            // rather than refused.
            if (m && self->isDestroyed()) return value;
            break;
    }
    // Methods cannot be replaced by assignment. For a static, self is still null when the setter
    // runs.
    if (!m || m->isMethod() || !m->set) invalidField(name);
    m->set(self, value);
    return value;
}

Dynamic callField(const Dynamic& target, Symbol name, Args args) {
    const Member* m = nullptr;
    Object* self = nullptr;
    switch (target.kind()) {
        case ValueKind::Null: nullReference();
        // A missing field reads as null here, so the error is "Null Function Pointer" and not
        // "Invalid field".
        case ValueKind::Anon: return call(target.anonPtr()->get(name), args);
        case ValueKind::Class: m = target.classPtr()->findStatic(name); break;
        case ValueKind::Enum: return call(getField(target, name), args);
        default:
            self = target.objectPtr();
            if (const ClassInfo* c = classOfValue(target)) m = c->findInstance(name);
            if (m && self->isDestroyed()) return Dynamic();
            break;
    }
    if (!m) invalidField(name);
    if (m->isMethod()) return m->invoke(self, args);
    // A var or property is read first and its value called; without a getter the call gets null
    // and throws.
    return call(m->get ? m->get(self) : Dynamic(), args);
}

Dynamic call(const Dynamic& function, Args args) {
    if (FunctionObj* f = function.functionPtr()) return f->call(args);
    if (function.isNull()) throwError("Null Function Pointer");
    throwError("Invalid call");
}

// A name never interned is no member and no field: these give what the Symbol forms give
// for a missing one.
Dynamic getFieldByText(const Dynamic& target, std::string_view name) {
    if (const std::optional<Symbol> s = Symbol::interned(name)) return getField(target, *s);
    if (target.isNull()) nullReference();
    invalidField(name);
}

bool tryGetFieldByText(const Dynamic& target, std::string_view name, Dynamic& out) {
    if (const std::optional<Symbol> s = Symbol::interned(name)) return tryGetField(target, *s, out);
    if (target.isNull()) nullReference();
    return false;
}

Dynamic setFieldByText(const Dynamic& target, std::string_view name, const Dynamic& value) {
    if (const std::optional<Symbol> s = Symbol::interned(name)) return setField(target, *s, value);
    if (target.isNull()) nullReference();
    if (target.isAnon()) return setField(target, FieldName::fromText(name), value);  // a new field: a passing name
    invalidField(name);
}

bool hasFieldByText(const Dynamic& target, std::string_view name) {
    // No null check is needed, since hasField answers false for null too.
    const std::optional<Symbol> s = Symbol::interned(name);
    return s && hasField(target, *s);
}

Dynamic callFieldByText(const Dynamic& target, std::string_view name, Args args) {
    if (const std::optional<Symbol> s = Symbol::interned(name)) return callField(target, *s, args);
    if (target.isNull()) nullReference();
    // Calling null raises the same "Null Function Pointer" that callField gives for a field the
    // object lacks.
    if (target.isAnon()) return call(Dynamic(), args);
    invalidField(name);
}

bool isOfClass(const Dynamic& value, const ClassInfo* c) {
    // Null has no class, so it is an instance of nothing.
    const ClassInfo* vc = classOfValue(value);
    return vc && vc->isA(c);
}

}  // namespace runtime
