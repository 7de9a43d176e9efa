#include "runtime/Type.h"

#include "runtime/Access.h"
#include "runtime/EnumValueObj.h"
#include "runtime/Registry.h"
#include "runtime/Values.h"

namespace runtime {
namespace {

const ClassInfo* classArg(const Dynamic& c) {
    if (c.isNull()) return nullptr;
    if (!c.isClass()) throwError("Invalid Cast");
    return c.classPtr();
}

const ClassInfo& needClass(const Dynamic& c) {
    const ClassInfo* info = classArg(c);
    if (!info) throwError("Null Object Reference");
    return *info;
}

const EnumInfo& needEnum(const Dynamic& e) {
    if (e.isNull()) throwError("Null Object Reference");
    if (!e.isEnum()) throwError("Invalid Cast");
    return *e.enumPtr();
}

const EnumValueObj& needEnumValue(const Dynamic& v) {
    if (v.isNull()) throwError("Null Object Reference");
    if (!v.isEnumValue()) throwError("Invalid Cast");
    return *v.enumValuePtr();
}

std::vector<Dynamic> items(const Ref<ArrayObj>& a) { return a ? std::vector<Dynamic>(a->items.begin(), a->items.end()) : std::vector<Dynamic>(); }

Ref<ArrayObj> texts(const std::vector<std::string>& names) {
    Ref<ArrayObj> out = makeArray();
    for (const std::string& n : names) out->items.emplace_back(n);
    return out;
}

}  // namespace

const EnumInfo& Type::valueType() {
    static const EnumInfo& e = Registry::defineEnum(
        "ValueType", {{"TNull", 0}, {"TInt", 0}, {"TFloat", 0}, {"TBool", 0}, {"TObject", 0}, {"TFunction", 0}, {"TClass", 1}, {"TEnum", 1}, {"TUnknown", 0}});
    return e;
}

Dynamic Type::resolveClass(const std::string& name) { return Dynamic(Registry::findClass(name)); }
Dynamic Type::resolveEnum(const std::string& name) { return Dynamic(Registry::findEnum(name)); }

Dynamic Type::getClass(const Dynamic& v) {
    if (v.isAnon()) return Dynamic();
    return Dynamic(classOfValue(v));
}

Dynamic Type::getEnum(const Dynamic& v) { return v.isEnumValue() ? Dynamic(v.enumValuePtr()->enumInfo) : Dynamic(); }

Dynamic Type::getClassName(const Dynamic& c) {
    const ClassInfo* info = classArg(c);
    return info ? Dynamic(info->name) : Dynamic();
}

Dynamic Type::getEnumName(const Dynamic& e) { return e.isNull() ? Dynamic() : Dynamic(needEnum(e).name); }

Dynamic Type::getSuperClass(const Dynamic& c) {
    const ClassInfo* info = classArg(c);
    return info ? Dynamic(info->parent) : Dynamic();
}

Dynamic Type::createInstance(const Dynamic& c, const Ref<ArrayObj>& args) {
    std::vector<Dynamic> a = items(args);
    return Dynamic(needClass(c).create(a));
}

Dynamic Type::createEmptyInstance(const Dynamic& c) {
    const ClassInfo& info = needClass(c);
    if (!info.createEmpty) throwError("Class " + info.name + " cannot be created empty");
    return Dynamic(info.createEmpty());
}

Dynamic Type::getInstanceFields(const Dynamic& c) { return Dynamic(texts(needClass(c).instanceFieldNames())); }
Dynamic Type::getClassFields(const Dynamic& c) { return Dynamic(texts(needClass(c).staticFieldNames())); }

Dynamic Type::typeOf(const Dynamic& v) {
    const EnumInfo& t = valueType();
    switch (v.kind()) {
        case ValueKind::Null: return t.create(0);
        case ValueKind::Int: return t.create(1);
        case ValueKind::Float: return t.create(2);
        case ValueKind::Bool: return t.create(3);
        case ValueKind::Anon:
        case ValueKind::Class:
        case ValueKind::Enum: return t.create(4);
        case ValueKind::Function: return t.create(5);
        case ValueKind::EnumValue: return t.create(7, {Dynamic(v.enumValuePtr()->enumInfo)});
        default:
            if (const ClassInfo* c = classOfValue(v)) return t.create(6, {Dynamic(c)});
            return t.create(8);
    }
}

std::string Type::enumConstructor(const Dynamic& v) { return needEnumValue(v).name(); }
int32_t Type::enumIndex(const Dynamic& v) { return needEnumValue(v).index; }
Ref<ArrayObj> Type::enumParameters(const Dynamic& v) { return makeArray(needEnumValue(v).args); }
bool Type::enumEq(const Dynamic& a, const Dynamic& b) { return equals(a, b); }

Dynamic Type::createEnum(const Dynamic& e, const std::string& name, const Ref<ArrayObj>& params) {
    const EnumInfo& info = needEnum(e);
    const std::optional<Symbol> ctor = Symbol::interned(name);  // a name never interned is no constructor
    if (!ctor) throwError("Invalid enum constructor " + info.name + "." + name);
    return info.create(*ctor, items(params));
}

Dynamic Type::createEnumIndex(const Dynamic& e, int32_t index, const Ref<ArrayObj>& params) {
    return needEnum(e).create(index, items(params));
}

Ref<ArrayObj> Type::allEnums(const Dynamic& e) {
    const EnumInfo& info = needEnum(e);
    Ref<ArrayObj> out = makeArray();
    for (size_t i = 0; i < info.constructors.size(); ++i)
        if (info.constructors[i].argCount == 0) out->items.push_back(info.create(static_cast<int>(i)));
    return out;
}

Ref<ArrayObj> Type::getEnumConstructs(const Dynamic& e) {
    Ref<ArrayObj> out = makeArray();
    for (const auto& c : needEnum(e).constructors) out->items.emplace_back(c.name.str());
    return out;
}

namespace {
[[maybe_unused]] const bool valueTypeRegistered = (Type::valueType(), true);
}  // namespace

}  // namespace runtime

LUMEN_CLASS(runtime::Type, "Type", void) {
    using runtime::Type;
    b.staticMethod<&Type::resolveClass>("resolveClass");
    b.staticMethod<&Type::resolveEnum>("resolveEnum");
    b.staticMethod<&Type::getClass>("getClass");
    b.staticMethod<&Type::getEnum>("getEnum");
    b.staticMethod<&Type::getClassName>("getClassName");
    b.staticMethod<&Type::getEnumName>("getEnumName");
    b.staticMethod<&Type::getSuperClass>("getSuperClass");
    b.staticMethod<&Type::createInstance>("createInstance", {nullptr});
    b.staticMethod<&Type::createEmptyInstance>("createEmptyInstance");
    b.staticMethod<&Type::getInstanceFields>("getInstanceFields");
    b.staticMethod<&Type::getClassFields>("getClassFields");
    b.staticMethod<&Type::typeOf>("typeof");
    b.staticMethod<&Type::enumConstructor>("enumConstructor");
    b.staticMethod<&Type::enumIndex>("enumIndex");
    b.staticMethod<&Type::enumParameters>("enumParameters");
    b.staticMethod<&Type::enumEq>("enumEq");
    b.staticMethod<&Type::createEnum>("createEnum", {nullptr});
    b.staticMethod<&Type::createEnumIndex>("createEnumIndex", {nullptr});
    b.staticMethod<&Type::allEnums>("allEnums");
    b.staticMethod<&Type::getEnumConstructs>("getEnumConstructs");
}
