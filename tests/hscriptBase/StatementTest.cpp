/*
 * Parses short script texts and checks the resulting trees: node kinds, child slots, names, source
 * positions, and the text printed back from them. Two small classes are registered first, so that
 * import and using statements have something to resolve in the runtime registry. Tests reuse one
 * Tree variable, and a node pointer taken from it is used before the next parse is assigned. The
 * later tests turn to the parser itself: what it carries from one parse to the next, its use
 * through reflection, and a run in a fresh process.
 */
#include "ParserFixture.h"

#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/EnumValueObj.h"
#include "runtime/Reflect.h"
#include "runtime/Registry.h"
#include "support/HeapBytes.h"

using namespace fixture;
using hscriptBase::ExprKind;
using runtime::Dynamic;

namespace fixture {
// Classes for imports: fixture.util.Palette with statics, and a top-level class for `using`.
class Palette : public runtime::Object {
    LUMEN_OBJECT(Palette)
    static int32_t RED;
    // Builds a new object on each call; the import of Palette.inner.d reaches the 7 through it.
    static Dynamic inner() {
        auto o = runtime::makeAnon();
        o->set("d", 7);
        return Dynamic(o);
    }
};
int32_t Palette::RED = 0xFF0000;
class FixtureTools : public runtime::Object {
    LUMEN_OBJECT(FixtureTools)
};
}  // namespace fixture

// The string is the path scripts import, and it differs from the C++ name fixture::Palette. The
// import tests and findClass depend on this spelling.
LUMEN_CLASS(fixture::Palette, "fixture.util.Palette", void) {
    b.staticVar<&fixture::Palette::RED>("RED");
    b.staticProperty("inner", +[](runtime::Object*) { return fixture::Palette::inner(); }, nullptr);
}
LUMEN_CLASS(fixture::FixtureTools, "FixtureTools", void) {}

TEST(Statements, Blocks) {
    hscriptBase::Tree t = parse("");
    EXPECT_EQ(t.root->kind, ExprKind::EBlock);
    EXPECT_EQ(t.root->exprs.size, 0u);
    EXPECT_EQ(t.root->pmin, 0);
    // A lone expression is the root itself, with no block around it, while empty text still gives
    // a block.
    t = parse("42");
    EXPECT_EQ(t.root->kind, ExprKind::EConst);
    // One declaration with a comma yields two sibling nodes, so the root has to be a block.
    t = parse("var a = 1, b = 2;");
    ASSERT_EQ(t.root->exprs.size, 2u);
    EXPECT_EQ(t.root->exprs[0]->name.str(), "a");
    EXPECT_EQ(t.root->exprs[1]->name.str(), "b");
    t = parse("final a = 1, b = 2;");
    EXPECT_EQ(t.root->exprs[1]->kind, ExprKind::EFinal);
    t = parse("var a = 1, b;");
    EXPECT_EQ(t.root->exprs[1]->e1, nullptr);
    // The semicolon after b ends the if only when no else follows: here c is a second statement,
    // while in the next text the else still belongs to the if.
    t = parse("if (a) b; c");
    ASSERT_EQ(t.root->exprs.size, 2u);
    EXPECT_EQ(t.root->exprs[0]->e3, nullptr);
    t = parse("if (a) b; else c");
    EXPECT_EQ(t.root->kind, ExprKind::EIf);
    EXPECT_NE(t.root->e3, nullptr);
    // After a closing brace, ++ starts a new statement as the prefix of b and is not taken as a
    // postfix on what came before.
    t = parse("if (c) { a; } ++b;");
    ASSERT_EQ(t.root->exprs.size, 2u);
    EXPECT_EQ(shape(t.root->exprs[1]), "(++b)");
}

TEST(Statements, Declarations) {
    // A Bool declared without a value still gets an initializer node in e1. For final it is the
    // identifier false with its flag set; for var the flag is clear.
    hscriptBase::Tree t = parse("final x:Bool;");
    ASSERT_EQ(t.root->e1->kind, ExprKind::EIdent);
    EXPECT_EQ(t.root->e1->name.str(), "false");
    EXPECT_TRUE(t.root->e1->flag);
    t = parse("var x:Bool;");
    EXPECT_FALSE(t.root->e1->flag);
    // A quoted name is not taken as the variable's name: the id stays 0, as it does for a function
    // without a name.
    t = parse("var 'x' = 1;");
    EXPECT_EQ(t.root->name.id(), 0u);

    t = parse("dynamic function f() {}");
    EXPECT_TRUE(t.root->flag);
    EXPECT_EQ(t.root->pmin, 8);  // starts at the function keyword
    // On a function node the flag records the word dynamic, so plain and arrow functions leave it
    // clear.
    EXPECT_FALSE(parse("function f() {}").root->flag);
    EXPECT_FALSE(parse("x -> x").root->flag);
    t = parse("function (a, ?b : Int = 5, c) return a");
    ASSERT_EQ(t.root->args.size, 3u);
    EXPECT_EQ(t.root->name.id(), 0u);
    // Refers into the tree held by t, so it must not be used once t takes the next parse.
    const hscriptBase::FunctionArg& a = t.root->args[0];
    EXPECT_FALSE(a.opt);
    EXPECT_EQ(a.t, nullptr);
    EXPECT_EQ(a.value, nullptr);
    EXPECT_TRUE(t.root->args[1].opt);
    EXPECT_EQ(t.root->args[1].value->value.intValue(), 5);
    t = parse("function f(a) : Int {}");
    ASSERT_NE(t.root->type, nullptr);
    EXPECT_EQ(t.root->type->path[0].str(), "Int");

    t = parse("new a.b.C<T, U>(1, 2)");
    EXPECT_EQ(t.root->name.str(), "a.b.C");
    EXPECT_EQ(t.root->exprs.size, 2u);
    ASSERT_EQ(t.root->typeParams.size, 2u);
    EXPECT_EQ(t.root->typeParams[1].str(), "U");
    // The condition sits in e1, still wrapped in its parentheses, and the body in e2. Empty braces
    // in that place read as an object without fields, not as an empty block.
    t = parse("do {} while (c)");
    EXPECT_EQ(t.root->e1->kind, ExprKind::EParent);
    EXPECT_EQ(t.root->e2->kind, ExprKind::EObject);
    t = parse("try x catch (e: String) y");
    ASSERT_NE(t.root->type, nullptr);
    EXPECT_FALSE(t.root->type->hasParams);
    EXPECT_EQ(parse("try x catch (e) y").root->type, nullptr);
}

TEST(Statements, Switch) {
    // The pattern 1 | 2 counts as one value: a node of its own kind that points back at the switch
    // subject.
    hscriptBase::Tree t = parse("switch (v) { case 1 | 2: a; case _: b; }");
    ASSERT_EQ(t.root->cases.size, 2u);
    const hscriptBase::Expr* sb = t.root->cases[0].values[0];
    EXPECT_EQ(sb->kind, ExprKind::ESwitchBinop);
    EXPECT_EQ(sb->e1, t.root->e1);  // the very same subject node
    // The case _ stays in the list of cases and its body also serves as the default, so both slots
    // hold one node.
    EXPECT_EQ(t.root->e2, t.root->cases[1].expr);
    // The guard belongs to the whole case: the comma after x > 0 goes on with the list of values,
    // giving two values and one guard.
    t = parse("switch (v) { case 1 if x > 0, 2: a; }");
    ASSERT_EQ(t.root->cases.size, 1u);
    EXPECT_EQ(t.root->cases[0].values.size, 2u);
    EXPECT_EQ(shape(t.root->cases[0].ifExpr), "(> x 0)");
    // A case without a body gets an empty block instead of a null pointer. The word case starts at
    // 13, the 1 is at 18 and its colon at 19.
    t = parse("switch (v) { case 1: case 2: b; }");
    const hscriptBase::Expr* empty = t.root->cases[0].expr;
    EXPECT_EQ(empty->kind, ExprKind::EBlock);
    EXPECT_EQ(empty->exprs.size, 0u);
    EXPECT_EQ(empty->pmin, 19);  // where the look-ahead left the positions: the colon
    EXPECT_EQ(empty->pmax, 19);
    // Several statements in one case are gathered into a block, and an empty default gets an empty
    // block too.
    t = parse("switch (v) { case 1: a; b; default: }");
    EXPECT_EQ(t.root->cases[0].expr->kind, ExprKind::EBlock);
    EXPECT_EQ(t.root->e2->exprs.size, 0u);
}

TEST(Statements, ImportsUsingAndPackages) {
    // The path is looked up while parsing: the node already carries the class, under the last part
    // of the path as its name.
    hscriptBase::Tree t = parse("import fixture.util.Palette;");
    EXPECT_EQ(t.root->kind, ExprKind::EImport);
    EXPECT_EQ(t.root->value.classPtr(), runtime::Registry::findClass("fixture.util.Palette"));
    EXPECT_EQ(t.root->name.str(), "Palette");
    EXPECT_EQ(t.root->alias.id(), 0u);
    EXPECT_EQ(t.root->pmin, 20);  // the span of the last token kept
    EXPECT_EQ(printed("import fixture.util.Palette;"), "import fixture.util.Palette");
    t = parse("import fixture.util.Palette as P;");
    EXPECT_EQ(t.root->name.str(), "P");
    EXPECT_EQ(t.root->alias.str(), "P");
    EXPECT_EQ(printed("import fixture.util.Palette as P;"), "import fixture.util.Palette as P");
    // The word null after as counts as no alias, so the name falls back to Palette.
    t = parse("import fixture.util.Palette as null;");
    EXPECT_EQ(t.root->alias.id(), 0u);
    EXPECT_EQ(t.root->name.str(), "Palette");
    // A path may go on past the class to a static, whose value is read during the parse. Such a
    // node prints as nothing, unlike an imported class or enum.
    t = parse("import fixture.util.Palette.RED;");
    EXPECT_EQ(t.root->value.intValue(), 0xFF0000);
    EXPECT_EQ(t.root->name.str(), "RED");
    EXPECT_EQ(printed("import fixture.util.Palette.RED;"), "");
    t = parse("import fixture.util.Palette.inner.d;");
    EXPECT_EQ(t.root->value.intValue(), 7);
    EXPECT_EQ(t.root->name.str(), "d");
    // An unknown path does not fail the parse: the value is null and the name is still the last
    // part.
    t = parse("import nosuch.Thing;");
    EXPECT_TRUE(t.root->value.isNull());
    EXPECT_EQ(t.root->name.str(), "Thing");
    EXPECT_EQ(printed("import nosuch.Thing;"), "");
    // Constructors are numbered from 0 in the order listed, so Fast is the one create(1) gives.
    // The enum has to be defined before the texts that import it are parsed.
    const runtime::EnumInfo& mode = runtime::Registry::defineEnum("fixture.util.Mode", {{"Slow", 0}, {"Fast", 0}});
    t = parse("import fixture.util.Mode;");
    EXPECT_EQ(t.root->value.enumPtr(), &mode);
    EXPECT_EQ(printed("import fixture.util.Mode;"), "import fixture.util.Mode");
    t = parse("import fixture.util.Mode.Fast;");
    EXPECT_TRUE(t.root->value.same(mode.create(1)));
    // A package name with a capital letter reads as the class name.
    EXPECT_TRUE(parse("import hscriptBase.ErrorDef;").root->value.isNull());

    t = parse("import flixel.*;");
    EXPECT_EQ(t.root->kind, ExprKind::EImportStar);
    EXPECT_EQ(t.root->name.str(), "flixel");
    EXPECT_EQ(parse("import flixel.util.*;").root->name.str(), "flixel.util");

    t = parse("using FixtureTools;");
    EXPECT_EQ(t.root->kind, ExprKind::EUsing);
    EXPECT_EQ(t.root->value.classPtr(), runtime::Registry::findClass("FixtureTools"));
    EXPECT_EQ(printed("using FixtureTools;"), "using FixtureTools");

    t = parse("package; x");
    ASSERT_EQ(t.root->exprs.size, 2u);
    EXPECT_EQ(t.root->exprs[0]->kind, ExprKind::EPackage);
    EXPECT_EQ(t.root->exprs[0]->name.str(), "");
    EXPECT_EQ(parse("package a.b.c;").root->name.str(), "a.b.c");
}

TEST(Statements, ObjectsAndFieldNames) {
    // Reserved words are accepted as field names, a repeated field stays in the tree twice, and a
    // trailing comma adds nothing.
    hscriptBase::Tree t = parse("{if: 1, if: 2,}");
    ASSERT_EQ(t.root->fields.size, 2u);
    EXPECT_EQ(t.root->fields[1].name.str(), "if");
    EXPECT_EQ(shapeOf("{a: 1}.a"), "{\n\ta : 1,\n}.a");
    EXPECT_EQ(shapeOf("a.if"), "a.if");
    hscriptBase::Parser json;
    // With allowJSON set a quoted key may contain a blank, but a number is still refused as a key.
    json.allowJSON = true;
    t = json.parseString("{\"a b\": 1}");
    EXPECT_EQ(t.root->fields[0].name.str(), "a b");
    EXPECT_EQ(failure("{\"a\": 1, 2: 3}", &json).text, "ScriptHost:1: Unexpected 2");
}

TEST(Statements, ParserState) {
    hscriptBase::Parser p;
    // Two line breaks move the counter from 1 to 3, which is where the next text starts.
    p.parseString("a;\nb;\n");
    hscriptBase::Tree t = p.parseString("x");
    EXPECT_EQ(t.root->line, 3);  // lines run on from one parse to the next
    EXPECT_EQ(printed("[for (i in a) i]", &p), printed("[for (i in a) i]", &p));  // names start again at 0
    // Pins both the order and the length of the table, so a word added or moved shows up here.
    EXPECT_EQ(std::string(hscriptBase::Parser::notAllowedFieldNames()[43]), "is");
    EXPECT_EQ(hscriptBase::Parser::notAllowedFieldNames().size(), 48u);
}

TEST(Statements, ReflectiveTree) {
    const runtime::ClassInfo* c = runtime::Registry::findClass("hscriptBase.Parser");
    ASSERT_NE(c, nullptr);
    Dynamic parser(c->create({}));
    Dynamic tree = runtime::callField(parser, "parseString", std::vector<Dynamic>{"break; break", ""});
    Dynamic block = runtime::getField(tree, "e");
    ASSERT_TRUE(block.isEnumValue());
    EXPECT_EQ(block.enumValuePtr()->name(), "EBlock");
    Dynamic items = block.enumValuePtr()->args[0];
    Dynamic first = runtime::getField(items.arrayPtr()->items[0], "e");
    Dynamic second = runtime::getField(items.arrayPtr()->items[1], "e");
    EXPECT_TRUE(first.same(second));  // every break is the one shared EBreak value
    // The second break starts at offset 7. Positions live on the node around the enum value, which
    // is why the value itself can be shared.
    EXPECT_EQ(runtime::getField(items.arrayPtr()->items[1], "pmin").intValue(), 7);
    EXPECT_EQ(runtime::getField(tree, "origin").stringValue(), "ScriptHost");

    Dynamic fn = runtime::getField(runtime::callField(parser, "parseString", std::vector<Dynamic>{"function(a) {}", ""}), "e");
    Dynamic arg = fn.enumValuePtr()->args[0].arrayPtr()->items[0];
    EXPECT_EQ(runtime::getField(arg, "name").stringValue(), "a");
    // An argument that is not optional has no opt field at all, rather than one set to false.
    EXPECT_FALSE(arg.anonPtr()->has("opt"));
    EXPECT_TRUE(fn.enumValuePtr()->args[4].isNull());
}

// Keywords and reserved names first met as field names a script's data gave (a passing name,
// whose number is past 2^31) before any parse: the parser's tables stay a few entries long
// and the words still parse as what they are. A fresh process, so no parse came first.
TEST(Statements, KeywordsNamedBeforeTheFirstParseKeepTheirMeaning) {
    // The threadsafe style runs the test binary again for the child instead of continuing from a
    // fork of this process, whose parser tables may already be filled.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const Dynamic data(runtime::makeAnon());
            for (const char* name : {"new", "for", "do", "this", "null"}) runtime::Reflect::setField(data, name, Dynamic(1));
            const size_t before = support::heapBytes();
            const std::string tree = printed("for (i in 0...2) do new A() while (this == null);");
            const bool small = support::heapBytes() < before + (size_t{16} << 20);
            std::_Exit(small && tree == "for( i in 0 ... 2 ) do new A() while ( (this == null) )" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
