/*
 * Checks the static helpers of Tools against live runtime values: the keyword list, the class
 * table, the names given to values, the matching of such names, and the names read from type
 * annotations. Two empty classes, one deriving from the other, are registered under test.tools
 * names, and the tests reach them by name, by instance and by class pointer. Larger sets of inputs
 * sit in local tables that a loop walks, while the annotation test builds its type nodes by hand
 * in an arena.
 */
#include <gtest/gtest.h>

#include "hscriptBase/Expr.h"
#include "hscriptBase/Tools.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/MapObj.h"
#include "runtime/Registry.h"

using namespace hscriptBase;
using runtime::Dynamic;

namespace {
class ToolsBase : public runtime::Object {
    LUMEN_OBJECT(ToolsBase)
};
class ToolsChild : public ToolsBase {
    LUMEN_OBJECT(ToolsChild)
};
}  // namespace

// The third argument names the parent class, with void for none. The compatibility test depends on
// this link from ToolsChild to ToolsBase.
LUMEN_CLASS(ToolsBase, "test.tools.ToolsBase", void) {}
LUMEN_CLASS(ToolsChild, "test.tools.ToolsChild", ToolsBase) {}

TEST(InterpTools, KeywordsInOrder) {
    runtime::ArrayObj* k = Tools::keys().arrayPtr();
    ASSERT_NE(k, nullptr);
    // ASSERT ends the test on a wrong size, so index 28 and back() below stay in range. Index 28
    // also pins the order, since an entry added earlier in the list would shift "dynamic".
    ASSERT_EQ(k->items.size(), 44u);
    EXPECT_EQ(k->items.front().stringValue(), "import");
    EXPECT_EQ(k->items[28].stringValue(), "dynamic");
    EXPECT_EQ(k->items.back().stringValue(), "is");
    EXPECT_TRUE(Tools::isKeyword("function"));
    EXPECT_FALSE(Tools::isKeyword("trace"));
}

TEST(InterpTools, ClassTableHoldsRegisteredClasses) {
    runtime::MapObj* names = Tools::names().mapPtr();
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->get("test.tools.ToolsChild").classPtr(), &runtime::classOf<ToolsChild>());
    for (const Dynamic& key : names->keys()) EXPECT_EQ(key.stringValue().find("_Impl_"), std::string::npos);
}

TEST(InterpTools, TypeNamesOfValues) {
    // The enum has to exist before the table is built, because the last row creates its Tone
    // value. The text expected for that value is the same in short and full form.
    auto e = runtime::Registry::defineEnum("test.tools.Tint", {{"Tone", 0}});
    struct Case {
        Dynamic value;
        const char* shortName;
        const char* fullName;
    } cases[] = {
        {Dynamic(), "null", "null"},
        {3, "Int", "Int"},
        {3.5, "Float", "Float"},
        {true, "Bool", "Bool"},
        {"s", "String", "String"},
        {runtime::makeArray(), "Array", "Array"},
        {runtime::makeMap(runtime::MapObj::Flavor::String), "StringMap", "haxe.ds.StringMap"},
        {runtime::makeMap(runtime::MapObj::Flavor::Int), "IntMap", "haxe.ds.IntMap"},
        {runtime::makeAnon(), "Object", "Object"},
        {runtime::makeFunction([](runtime::Args) { return Dynamic(); }), "Function", "Function"},
        {runtime::make<ToolsChild>(), "ToolsChild", "test.tools.ToolsChild"},
        {e.create(runtime::Symbol("Tone")), "Enum(test.tools.int)", "Enum(test.tools.int)"},
    };
    for (const Case& c : cases) {
        // Without the second argument the package is dropped, so test.tools.ToolsChild becomes
        // ToolsChild; passing true keeps it.
        EXPECT_EQ(Tools::getType(c.value), c.shortName);
        EXPECT_EQ(Tools::getType(c.value, true), c.fullName);
    }
}

// The relation has a direction: a declared Float takes an Int, but a declared Int refuses a Float,
// and Map takes Array while Array refuses Map.
TEST(InterpTools, CompatibilityOfTypeNames) {
    struct Case {
        const char* declared;
        const char* value;
        bool ok;
    } cases[] = {
        {"Float", "Int", true},   {"Int", "Float", false},   {"Dynamic", "String", true}, {"String", "null", true},
        {"Map", "IntMap", true},  {"IntMap", "StringMap", true}, {"Map", "Array", true},  {"Array", "Map", false},
        {"String", "String", false},  // equality is the caller's test
        {"test.tools.ToolsChild", "test.tools.ToolsBase", true},
        {"test.tools.ToolsBase", "test.tools.ToolsChild", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Tools::compatibleWithEachOther(c.declared, c.value), c.ok) << c.declared << " / " << c.value;

    Dynamic base(&runtime::classOf<ToolsBase>());
    Dynamic child(&runtime::classOf<ToolsChild>());
    // With a class object on the left, both directions between base and child are accepted, unlike
    // the name form above. A null object or an unknown class name gives false.
    EXPECT_TRUE(Tools::compatibleWithEachOtherObjects(base, "test.tools.ToolsChild"));
    EXPECT_TRUE(Tools::compatibleWithEachOtherObjects(child, "test.tools.ToolsBase"));
    EXPECT_FALSE(Tools::compatibleWithEachOtherObjects(Dynamic(), "test.tools.ToolsChild"));
    EXPECT_FALSE(Tools::compatibleWithEachOtherObjects(base, "no.such.Class"));
}

TEST(InterpTools, AnnotationTypeNames) {
    auto arena = runtime::make<ExprArena>();
    auto path = [&](std::vector<runtime::Symbol> parts, std::vector<const CType*> params = {}) {
        CType* t = arena->newType();
        t->kind = CTypeKind::CTPath;
        t->path = arena->list(parts);
        // The flag is kept in step with the list, so a plain Int has no parameters and Null with
        // one argument does.
        t->hasParams = !params.empty();
        t->params = arena->list(params);
        return t;
    };
    auto wrap = [&](CTypeKind k, const CType* inner) {
        CType* t = arena->newType();
        t->kind = k;
        t->t = inner;
        return t;
    };
    const CType* intType = path({"Int"});
    EXPECT_EQ(Tools::ctToType(intType), "Int");
    // Null is unwrapped to its parameter, and a dotted path is cut to its last part.
    EXPECT_EQ(Tools::ctToType(path({"Null"}, {intType})), "Int");
    EXPECT_EQ(Tools::ctToType(path({"flixel", "FlxSprite"})), "FlxSprite");
    EXPECT_EQ(Tools::ctToType(wrap(CTypeKind::CTFun, intType)), "Function");
    EXPECT_EQ(Tools::ctToType(wrap(CTypeKind::CTParent, intType)), "Function");
    EXPECT_EQ(Tools::ctToType(wrap(CTypeKind::CTAnon, nullptr)), "Anon");
    EXPECT_EQ(Tools::ctToType(wrap(CTypeKind::CTOpt, intType)), std::nullopt);
    EXPECT_EQ(Tools::ctToType(nullptr), std::nullopt);
}
