/*
 * Answers questions about type names for the script side: whether a word is reserved, what an
 * annotation or a value is called, and whether one named type may be stored under another.
 * ctToType turns an annotation into a name and getType does the same for a value, so the two
 * results can be compared as text by compatibleWithEachOther. The three tables are statics built
 * on first use and handed out by reference. The class registration at the end exposes them to
 * scripts with setters, so a script's write replaces what the C++ callers read as well.
 */
#include "hscriptBase/Tools.h"

#include <algorithm>

#include "hscriptBase/Expr.h"
#include "runtime/Access.h"
#include "runtime/ArrayObj.h"
#include "runtime/EnumInfo.h"
#include "runtime/EnumValueObj.h"
#include "runtime/Registry.h"

namespace hscriptBase {

using runtime::Dynamic;

namespace {

const char* const kKeywords[] = {
    "import", "package", "if", "var", "for", "while", "final", "do", "as", "using", "break",
    "continue", "public", "private", "static", "overload", "override", "class", "function", "else", "try", "catch",
    "abstract", "case", "switch", "untyped", "cast", "typedef", "dynamic", "default", "enum", "extern", "extends",
    "implements", "in", "macro", "new", "null", "return", "throw", "from", "to", "super", "is",
};

// Membership here also decides assignment: compatibleWithEachOther lets any two of these names
// stand for each other, so a name added here becomes interchangeable with the rest.
const char* const kMapTypes[] = {"Map", "StringMap", "IntMap", "ObjectMap", "HashMap", "EnumValueMap", "WeakMap"};

// Drops each capital T wherever it stands, not only a leading one: "Enum(TextType)" becomes
// "Enum(extype)".
std::string withoutCapitalT(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), 'T'), s.end());
    return s;
}

}  // namespace

Dynamic& Tools::keys() {
    static Dynamic k = [] {
        std::vector<Dynamic> items;
        for (const char* w : kKeywords) items.emplace_back(w);
        return Dynamic(runtime::makeArray(std::move(items)));
    }();
    return k;
}

// Built on first use, after every class has registered itself.
Dynamic& Tools::names() {
    // The initializer runs once, so a class registered after the first call does not appear in the
    // map.
    static Dynamic n = [] {
        auto map = runtime::makeMap(runtime::MapObj::Flavor::String);
        for (const runtime::ClassInfo* c : runtime::Registry::classes())
            if (c->name.find("_Impl_") == std::string::npos) map->set(Dynamic(c->name), Dynamic(c));
        return Dynamic(map);
    }();
    return n;
}

Dynamic& Tools::thisName() {
    static Dynamic n("hscriptBase.Tools");
    return n;
}

// Searches the current value of keys() rather than kKeywords, so a replaced list takes effect at
// once. Items that are not strings are passed over, and with no array there nothing is reserved.
bool Tools::isKeyword(std::string_view word) {
    if (runtime::ArrayObj* a = keys().arrayPtr())
        for (const Dynamic& k : a->items)
            if (k.isString() && k.stringValue() == word) return true;
    return false;
}

bool Tools::isMapTypeName(std::string_view name) {
    return std::any_of(std::begin(kMapTypes), std::end(kMapTypes), [&](const char* m) { return name == m; });
}

std::optional<std::string> Tools::ctToType(const CType* t) {
    if (!t) return std::nullopt;
    switch (t->kind) {
        case CTypeKind::CTPath:
            if (t->path.empty()) return std::nullopt;
            // Null<T> is named by what it wraps, at any nesting: Null<Null<Int>> gives "Int". A
            // bare Null has no type to name and gives nothing.
            if (t->path[0].str() == "Null") return t->params.empty() ? std::nullopt : ctToType(t->params[0]);
            // A dotted path names its class by the last part, as getType's short names do.
            return t->path[t->path.size - 1].str();
        case CTypeKind::CTFun:
        case CTypeKind::CTParent: return "Function";
        case CTypeKind::CTAnon: return "Anon";
        case CTypeKind::CTOpt:
        case CTypeKind::CTNamed: return std::nullopt;
    }
    return std::nullopt;
}

std::string Tools::getType(const Dynamic& v, bool fullPath) {
    switch (v.kind()) {
        case runtime::ValueKind::Null: return "null";
        case runtime::ValueKind::Int: return "Int";
        case runtime::ValueKind::Float: return "Float";
        case runtime::ValueKind::Bool: return "Bool";
        case runtime::ValueKind::Function: return "Function";
        case runtime::ValueKind::EnumValue:
            return withoutCapitalT("Enum(" + v.enumValuePtr()->enumInfo->name + ")");
        case runtime::ValueKind::Anon:
        case runtime::ValueKind::Class:
        case runtime::ValueKind::Enum: return "Object";
        default: break;
    }
    // Kinds not handled above are named by their class, for instance "pack.Thing" with fullPath
    // and its short name without.
    const runtime::ClassInfo* c = runtime::classOfValue(v);
    if (!c) return "Unknown";
    return fullPath ? c->name : c->shortName();
}

// The order of arguments matters: a declared "Float" takes an "Int", and a declared map type takes
// an "Array", but those cases do not hold the other way round.
bool Tools::compatibleWithEachOther(std::string_view a, std::string_view b) {
    bool mapA = isMapTypeName(a), mapB = isMapTypeName(b);
    if (mapA && mapB) return true;
    if (mapA && b == "Array") return true;
    const runtime::ClassInfo* ca = runtime::Registry::findClass(a);
    const runtime::ClassInfo* cb = runtime::Registry::findClass(b);
    // Looks one level up only: the value's class must have the declared class as its direct
    // parent.
    if (ca && cb && ca->parent == cb) return true;
    if (a == "Float" && b == "Int") return true;
    if (a == "Dynamic") return true;
    return b == "null";
}

bool Tools::compatibleWithEachOtherObjects(const Dynamic& declared, const Dynamic& valuePath) {
    const runtime::ClassInfo* c = declared.classPtr();
    if (!c || valuePath.isNull()) return false;
    const runtime::ClassInfo* d = runtime::Registry::findClass(runtime::toString(valuePath));
    // Accepts a direct parent in either direction. The test of c->parent keeps a class without a
    // parent from matching a path that found no class, where both pointers would be null and
    // compare equal.
    return (d && d->parent == c) || (c->parent && c->parent == d);
}

}  // namespace hscriptBase

namespace {
using runtime::Args;
using runtime::Dynamic;
using runtime::Object;
using hscriptBase::Tools;
}  // namespace

LUMEN_CLASS(hscriptBase::Tools, "hscriptBase.Tools", void) {
    b.staticProperty("keys", +[](Object*) -> Dynamic { return Tools::keys(); }, +[](Object*, const Dynamic& v) { Tools::keys() = v; });
    b.staticProperty("names", +[](Object*) -> Dynamic { return Tools::names(); }, +[](Object*, const Dynamic& v) { Tools::names() = v; });
    b.staticProperty("thisName", +[](Object*) -> Dynamic { return Tools::thisName(); },
                     +[](Object*, const Dynamic& v) { Tools::thisName() = v; });
    b.staticMethod("ctToType", +[](Object*, Args a) -> Dynamic {
        // The arena holds the nodes typeFromValue builds, so it must live until ctToType has
        // returned; the result is a string of its own and needs no node afterwards.
        auto arena = runtime::make<hscriptBase::ExprArena>();
        return runtime::toDynamic(Tools::ctToType(a[0].isNull() ? nullptr : hscriptBase::typeFromValue(a[0], *arena)));
    }, 1, 1);
    // An expression record's kind, as scripts read it: null for no record.
    b.staticMethod("expr", +[](Object*, Args a) -> Dynamic {
        return a[0].isNull() ? Dynamic() : runtime::getField(a[0], runtime::Symbol("e"));
    }, 1, 1);
    b.staticMethod("getType", +[](Object*, Args a) -> Dynamic { return Tools::getType(a[0], runtime::isTrue(a[1])); }, 1, 2, {false});
    b.staticMethod("compatibleWithEachOther", +[](Object*, Args a) -> Dynamic {
        return Tools::compatibleWithEachOther(runtime::toString(a[0]), runtime::toString(a[1]));
    }, 2, 2);
    b.staticMethod("compatibleWithEachOtherObjects",
                   +[](Object*, Args a) -> Dynamic { return Tools::compatibleWithEachOtherObjects(a[0], a[1]); }, 2, 2);
}
