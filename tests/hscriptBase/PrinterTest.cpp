/*
 * Checks the printer from two sides: on the parser's own trees, against exact text, and on
 * reflective values, the form in which scripts hold a tree. For the reflective route the expected
 * text comes from the native route, so both have to agree on the same source. The last test calls
 * single printing steps by name and reads the collected text back from a field, then tries the
 * helper functions on the same records.
 */
#include "ParserFixture.h"

#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/Registry.h"

using namespace fixture;

// Source texts against the printer's exact layout.
TEST(Printer, SourceTable) {
    // The printed text is not always the source again. Type arguments after `new`, default values
    // of parameters and the word `dynamic` are left out, arrow functions come out as
    // `function(...) return`, and `2.0` prints as `2`.
    struct Case {
        // A single statement prints bare, while several at the top level are wrapped in a block,
        // so `a; b` gains braces and tabs. A typed variable without a value gets one for Int,
        // Float and Bool (0, 0 and false) but not for String or Array.
        const char* src;
        // Comprehensions print as the loop they are turned into, filling a temporary array. The
        // temporaries are numbered within one text, so a second comprehension uses `__a_1`. The
        // push goes inside an `if` without `else`, so that nothing is added when the test is
        // false, but around an `if` that has one, since either branch gives a value.
        const char* text;
    } cases[] = {
        {"", "{}"},
        {"42", "42"},
        {"a; b", "{\n\ta;\n\tb;\n}"},
        {"a; b;", "{\n\ta;\n\tb;\n}"},
        {"{ if (c) { f(); } }", "{\n\tif( c ) {\n\t\tf();\n};\n}"},
        {"{}", "{}"},
        {"{a: 1, b: 'x'}", "{\n\ta : 1,\n\tb : \"x\",\n}"},
        {"{a: {b: 1}}", "{\n\ta : {\n\t\tb : 1,\n},\n}"},
        {"switch (x) { case 1, 2: a; default: b; }", "switch( (x)) {case 1, 2: a;\ndefault: b;\n}"},
        {"switch (x) { case 1: case 2: b; }", "switch( (x)) {case 1: {};\ncase 2: b;\n}"},
        {"f()", "f()"},
        {"(f)()", "((f))()"},
        {"a.b(1, 2)[0]", "a.b(1, 2)[0]"},
        {"2.0", "2"},
        {"1.5e3", "1500"},
        {"0.1", "0.1"},
        {"'a\\\\b'", "\"a\\b\""},
        {"'say \"hi\"\\n\\t\\r'", "\"say \\\"hi\\\"\\n\\t\\r\""},
        {"function(?a : Int, b = 1) return a", "function(?a : Int, b) return a"},
        {"function f(a) : Int { return a; }", "function f(a) : Int {\n\treturn a;\n}"},
        {"dynamic function f() {}", "function f() {}"},
        {"if (a) b else c", "if( a ) b else c"},
        {"if (a) b; else c", "if( a ) b else c"},
        {"return;", "return"},
        {"while (a) b", "while( (a) ) b"},
        {"do x while (c)", "do x while ( (c) )"},
        {"for (i in 0...3) trace(i)", "for( i in 0 ... 3 ) trace(i)"},
        {"new a.b.C<T, U>(1, 2)", "new a.b.C(1, 2)"},
        {"new C<T,>()", "new C()"},
        {"throw 'e'", "throw \"e\""},
        {"try x catch (e: String) y", "try x catch( e : String) y"},
        {"try x catch (e) y", "try x catch( e) y"},
        {"[1, 2, 3,]", "[1, 2, 3]"},
        {"[1 2 3]", "[1, 2, 3]"},
        {"[]", "[]"},
        {"[a => 1, b => 2]", "[a => 1, b => 2]"},
        {"c ? a : b", "c ? a : b"},
        {"(x : Int)", "(x : Int)"},
        {"x -> x * 2", "function(x) return x * 2"},
        {"(x : Int) -> x", "function(x : Int) return x"},
        {"(a, b : Int) -> a", "function(a, b : Int) return a"},
        {"() -> 1", "function() return 1"},
        {"break", "break"},
        {"continue", "continue"},
        {"x++", "x++"},
        {"!x", "!x"},
        {"var x:Int;", "var x : Int = 0"},
        {"var x:Float;", "var x : Float = 0"},
        {"var x:Bool;", "var x : Bool = false"},
        {"var x:String;", "var x : String"},
        {"var x:Array<Int>;", "var x : Array<Int>"},
        {"var x;", "var x"},
        {"var a = 1, b = 2;", "{\n\tvar a = 1;\n\tvar b = 2;\n}"},
        {"var a, b;", "{\n\tvar a;\n\tvar b;\n}"},
        {"var f = function() {} f()", "{\n\tvar f = function() {};\n\tf();\n}"},
        {"if (c) {} x", "{\n\tif( c ) {};\n\tx;\n}"},
        {"[for (i in 0...3) i * 2]", "{\n\tvar __a_0 = [];\n\tfor( i in 0 ... 3 ) __a_0.push(i * 2);\n\t__a_0;\n}"},
        {"[for (x in xs) if (x > 0) x]", "{\n\tvar __a_0 = [];\n\tfor( x in xs ) if( x > 0 ) __a_0.push(x);\n\t__a_0;\n}"},
        {"[for (x in xs) if (c) a else b]", "{\n\tvar __a_0 = [];\n\tfor( x in xs ) __a_0.push(if( c ) a else b);\n\t__a_0;\n}"},
        {"[for (x in xs) for (y in ys) x + y]",
         "{\n\tvar __a_0 = [];\n\tfor( x in xs ) for( y in ys ) __a_0.push(x + y);\n\t__a_0;\n}"},
        {"[for (x in xs) (x)]", "{\n\tvar __a_0 = [];\n\tfor( x in xs ) (__a_0.push(x));\n\t__a_0;\n}"},
        {"[for (x in xs) { x; }]", "{\n\tvar __a_0 = [];\n\tfor( x in xs ) {\n\t\t__a_0.push(x);\n};\n\t__a_0;\n}"},
        {"[for (x in xs) { x; y; }]",
         "{\n\tvar __a_0 = [];\n\tfor( x in xs ) __a_0.push({\n\t\tx;\n\t\ty;\n});\n\t__a_0;\n}"},
        {"[while (c) x]; [do x while (c)]",
         "{\n\t{\n\t\tvar __a_0 = [];\n\t\twhile( (c) ) __a_0.push(x);\n\t\t__a_0;\n};\n\t{\n\t\tvar __a_1 = [];\n\t\tdo __a_1.push(x) while ( (c) );\n\t\t__a_1;\n};\n}"},
        {"[for (i in a) i, 0]", "[for( i in a ) i, 0]"},
        {"[if (c) 1]", "[if( c ) 1]"},
        {"x is Int", "x is Int"},
        {"var m : Map<String, Int>;", "var m : Map<String, Int>"},
        {"var f : Void -> Void;", "var f : Void -> Void"},
        {"var f : Int -> String -> Void;", "var f : Int -> String -> Void"},
        {"var f : () -> Void;", "var f : Void -> Void"},
        {"var f : (Int, String) -> Void;", "var f : Int -> String -> Void"},
        {"var f : (x:Int, ?y:String) -> Void;", "var f : (x:Int, y:?String)->Void"},
        {"var f : (Int) -> Void;", "var f : (Int) -> Void"},
        {"var f : Int -> (Int -> Int);", "var f : Int -> (Int -> Int)"},
        {"var a : Array<Array<Int>>;", "var a : Array<Array<Int>>"},
        {"var o : {};", "var o : {}"},
        {"var o : { var x : Int; var y : String; };", "var o : { x : Int, y : String }"},
        {"var s : flixel.FlxSprite;", "var s : flixel.FlxSprite"},
        {"final x = 1", ""},
        {"a ?? b", ""},
        {"package a.b;", ""},
    };
    // Each row gets a new parser through `printed()`, which is why the numbering of temporaries
    // starts at 0 in every row.
    for (const Case& c : cases) EXPECT_EQ(printed(c.src), c.text) << c.src;
}

TEST(Printer, NullsAndErrors) {
    // A missing tree prints as a marker and does not throw.
    EXPECT_EQ(hscriptBase::Printer::toString(nullptr), "??NULL??");
    // The arguments after the definition are the span, the origin and the line; the line and
    // origin show up in the text, the span does not.
    hscriptBase::Error err(hscriptBase::ErrorDef::make(hscriptBase::ErrorKind::EUnexpected, {"}"}), 0, 0, "ScriptHost", 3);
    EXPECT_EQ(hscriptBase::Printer::errorToString(err), err.toString());
    EXPECT_EQ(err.toString(), "ScriptHost:3: Unexpected }");
    // A reused printer starts afresh.
    hscriptBase::Printer p;
    hscriptBase::Tree t = parse("{ a; }");
    EXPECT_EQ(p.exprToString(t.root), "{\n\ta;\n}");
    // The same call again must give the same text: leftovers in the printer's buffer would put the
    // block there twice, and leftover indentation would shift it.
    EXPECT_EQ(p.exprToString(t.root), "{\n\ta;\n}");
}

// Scripts reach the printer with reflective trees; they print the same as the parser's own.
TEST(Printer, ReflectiveTrees) {
    const runtime::ClassInfo* c = runtime::Registry::findClass("hscriptBase.Printer");
    // ASSERT, because the class pointer is dereferenced on the next line.
    ASSERT_NE(c, nullptr);
    runtime::Dynamic printer(c->create({}));
    // The sources cover what the conversion has to carry across: nested blocks, cases, optional
    // and typed parameters, object fields, escapes, catch clauses, prefix and postfix operators,
    // and metadata on a type's field.
    for (const char* src : {"{ if (c) { f(); } }", "switch (x) { case 1, 2: a; default: b; }", "var f : (x:Int, ?y:String) -> Void;",
                            "function f(?a : Int, b = 1) : Int return a", "[for (x in xs) if (x > 0) x]", "{a: 1, b: 'x\\n'}",
                            "new a.B<T>(1); try x catch (e: String) y; -5 * !a++", "var o : { @m x : Int, y : { z : Int } };"}) {
        hscriptBase::Tree t = parse(src);
        runtime::Dynamic value = hscriptBase::exprToValue(t.root);
        // Called on an instance, as a script would do after creating a printer.
        EXPECT_EQ(runtime::callField(printer, "exprToString", std::vector<runtime::Dynamic>{value}).stringValue(), printed(src)) << src;
        // Here the target is the class itself, so this goes through the static function and needs
        // no instance.
        EXPECT_EQ(runtime::callField(runtime::Dynamic(c), "toString", std::vector<runtime::Dynamic>{value}).stringValue(), printed(src)) << src;
    }
    // A string constant built with a second argument prints like any other.
    runtime::Dynamic str = hscriptBase::constEnum().create(runtime::Symbol("CString"), {"s", 1});
    // The record gets only the field `e`, without position or line, so printing must manage
    // without them.
    auto rec = runtime::makeAnon();
    // The constructor is chosen by index, 0 being the one that wraps a constant, whereas `CString`
    // above was chosen by name.
    rec->set("e", hscriptBase::exprDefEnum().create(0, {str}));
    EXPECT_EQ(runtime::callField(printer, "exprToString", std::vector<runtime::Dynamic>{runtime::Dynamic(rec)}).stringValue(), "\"s\"");
    // A number is not an expression record; it has to end in a script exception, which a script
    // can catch, and not in a crash.
    EXPECT_THROW(runtime::callField(printer, "exprToString", std::vector<runtime::Dynamic>{runtime::Dynamic(5)}), runtime::ScriptException);
    // The parsed tree is a temporary that is gone after this statement, so the converted type must
    // stand on its own when it is printed below.
    runtime::Dynamic type = hscriptBase::typeToValue(parse("var m : Map<String, Int>;").root->type);
    EXPECT_EQ(runtime::callField(printer, "typeToString", std::vector<runtime::Dynamic>{type}).stringValue(), "Map<String, Int>");
}

// A script can also drive a conversion step by step: each step appends to `buf`, and the
// Tools functions read the same reflective records.
TEST(Printer, StepsAndToolsByName) {
    const runtime::ClassInfo* c = runtime::Registry::findClass("hscriptBase.Printer");
    ASSERT_NE(c, nullptr);
    runtime::Dynamic printer(c->create({}));
    // Wraps the one argument in the list that `callField` expects, and serves for instances and
    // classes alike.
    const auto call = [](const runtime::Dynamic& target, const char* name, runtime::Dynamic arg) {
        return runtime::callField(target, runtime::Symbol(name), std::vector<runtime::Dynamic>{arg});
    };
    // The single steps append to `buf` and do not reset it, unlike `exprToString`, so the caller
    // has to give both fields a starting value.
    runtime::setField(printer, runtime::Symbol("buf"), runtime::Dynamic(""));
    runtime::setField(printer, runtime::Symbol("tabs"), runtime::Dynamic(""));
    const runtime::Dynamic sum = hscriptBase::exprToValue(parse("a + 1").root);
    const runtime::Dynamic type = hscriptBase::typeToValue(parse("var m : Map<String, Int>;").root->type);
    call(printer, "add", runtime::Dynamic("x"));
    // Writes the separator as well as the type, ` : Map<String, Int>`, whereas `type` further down
    // writes the bare type.
    call(printer, "addType", type);
    // A null type adds nothing, not even the colon, so an untyped name can go through the same
    // step.
    call(printer, "addType", runtime::Dynamic());
    call(printer, "add", runtime::Dynamic(" = "));
    call(printer, "expr", sum);
    call(printer, "add", runtime::Dynamic("; "));
    call(printer, "type", type);
    // The pieces in order: `x`, then ` : Map<String, Int>`, nothing for the null, ` = `, `a + 1`,
    // `; ` and the bare type.
    EXPECT_EQ(runtime::toString(runtime::getField(printer, runtime::Symbol("buf"))), "x : Map<String, Int> = a + 1; Map<String, Int>");

    const runtime::Dynamic tools(runtime::Registry::findClass("hscriptBase.Tools"));
    // Only the type's name is returned; its parameters are dropped.
    EXPECT_EQ(runtime::toString(call(tools, "ctToType", type)), "Map");
    EXPECT_TRUE(call(tools, "ctToType", runtime::Dynamic()).isNull());
    // For a record the function returns its `e` field. The two are compared as text, so this does
    // not show that they are the same object.
    EXPECT_EQ(runtime::toString(call(tools, "expr", sum)), runtime::toString(runtime::getField(sum, runtime::Symbol("e"))));
    EXPECT_TRUE(call(tools, "expr", runtime::Dynamic()).isNull());
}
