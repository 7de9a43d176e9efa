/*
 * Lets scripts inspect and change values by field name, choosing the route by the kind of value.
 * Single-field reads, writes and tests forward to the runtime's access functions, while fields and
 * copy tell anonymous objects, classes and other objects apart themselves. callMethod spreads an
 * array into arguments, and makeVarArgs does the reverse.
 */
#include "runtime/Reflect.h"

#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/Values.h"

namespace runtime {

Dynamic Reflect::field(const Dynamic& o, const std::string& name) {
    Dynamic out;
    // A failed lookup returns a fresh null, so nothing tryGetField may have left in out reaches
    // the script.
    if (o.isNull() || !tryGetField(o, name, out)) return Dynamic();
    return out;
}

// The namespace is spelled out because the bare name would find this member first and recurse
// without end.
void Reflect::setField(const Dynamic& o, const std::string& name, const Dynamic& value) { runtime::setField(o, name, value); }

bool Reflect::hasField(const Dynamic& o, const std::string& name) { return runtime::hasField(o, name); }

Ref<ArrayObj> Reflect::fields(const Dynamic& o) {
    Ref<ArrayObj> out = makeArray();
    if (AnonObj* a = o.anonPtr()) {
        for (const auto& f : a->fields()) out->items.emplace_back(f.name.str());
    } else if (const ClassInfo* c = o.classPtr()) {
        for (const std::string& n : c->staticFieldNames()) out->items.emplace_back(n);
    } else if (o.isObject()) {
        // An object with no class info yields an empty list; names that resolve to a method or to
        // no member are left out.
        if (const ClassInfo* oc = classOfValue(o))
            for (const std::string& n : oc->instanceFieldNames())
                if (const Member* m = oc->findInstance(Symbol(n)); m && !m->isMethod()) out->items.emplace_back(n);
    }
    return out;
}

Dynamic Reflect::callMethod(const Dynamic&, const Dynamic& f, const Ref<ArrayObj>& args) {
    // A null argument array means a call with no arguments, and the target takes no part in either
    // call.
    if (!args) return call(f, {});
    ArrayItems a = args->items;
    return call(f, a);
}

bool Reflect::isFunction(const Dynamic& f) { return f.isFunction(); }

int32_t Reflect::compare(const Dynamic& a, const Dynamic& b) {
    if (equals(a, b)) return 0;
    // When neither value is less than the other, compare(a, b) and compare(b, a) both give -1.
    return lessThan(b, a) ? 1 : -1;
}

// The kind tests come first so that equal values that aren't functions, such as 1 and 1, give
// false.
bool Reflect::compareMethods(const Dynamic& a, const Dynamic& b) { return a.isFunction() && b.isFunction() && equals(a, b); }

bool Reflect::isObject(const Dynamic& v) {
    switch (v.kind()) {
        case ValueKind::String:
        case ValueKind::Array:
        case ValueKind::Map:
        case ValueKind::Anon:
        case ValueKind::Class:
        case ValueKind::Enum:
        case ValueKind::Object: return true;
        default: return false;
    }
}

bool Reflect::isEnumValue(const Dynamic& v) { return v.isEnumValue(); }

bool Reflect::deleteField(const Dynamic& o, const std::string& name) {
    AnonObj* a = o.anonPtr();
    const std::optional<Symbol> s = Symbol::interned(name);
    // A name without an interned symbol ends here with false, before s is dereferenced.
    return a && s && a->remove(*s);
}

Dynamic Reflect::copy(const Dynamic& o) {
    if (o.isNull() || o.isString()) return o;
    if (ArrayObj* a = o.arrayPtr()) return Dynamic(a->copy());
    Ref<AnonObj> out = makeAnon();
    if (const AnonObj* a = o.anonPtr()) {
        out->assignFields(a->fields().begin(), a->fields().end());  // by name held, so passing names stay passing
        return Dynamic(out);
    }
    // Everything else is rebuilt from its field names, so a value for which fields gives []
    // becomes an empty anonymous object.
    Ref<ArrayObj> names = fields(o);
    for (const Dynamic& name : names->items) out->set(Symbol(name.stringValue()), field(o, name.stringValue()));
    return Dynamic(out);
}

Dynamic Reflect::makeVarArgs(const Dynamic& f) {
    // f is captured by value because the new function outlives this call. Calling it with 1 and 2
    // passes f the single array [1, 2]; with no arguments f still receives one empty array.
    return Dynamic(makeFunction([f](Args args) {
        Dynamic all(makeArray(std::vector<Dynamic>(args.begin(), args.end())));
        return call(f, Args(&all, 1));
    }));
}

}  // namespace runtime

LUMEN_CLASS(runtime::Reflect, "Reflect", void) {
    using runtime::Reflect;
    b.staticMethod<&Reflect::field>("field");
    b.staticMethod<&Reflect::setField>("setField");
    // The property names share the field functions, so scripts get the same behaviour from either
    // pair.
    b.staticMethod<&Reflect::field>("getProperty");
    b.staticMethod<&Reflect::setField>("setProperty");
    b.staticMethod<&Reflect::hasField>("hasField");
    b.staticMethod<&Reflect::fields>("fields");
    b.staticMethod<&Reflect::callMethod>("callMethod");
    b.staticMethod<&Reflect::isFunction>("isFunction");
    b.staticMethod<&Reflect::compare>("compare");
    b.staticMethod<&Reflect::compareMethods>("compareMethods");
    b.staticMethod<&Reflect::isObject>("isObject");
    b.staticMethod<&Reflect::isEnumValue>("isEnumValue");
    b.staticMethod<&Reflect::deleteField>("deleteField");
    b.staticMethod<&Reflect::copy>("copy");
    b.staticMethod<&Reflect::makeVarArgs>("makeVarArgs");
}
