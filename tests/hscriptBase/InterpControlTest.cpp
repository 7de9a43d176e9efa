// Loops and iterators, break/continue/return, throw/try/switch, imports, using and package.
#include "InterpFixture.h"

#include <new>

#include "hscriptBase/_Interp/Stop.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/EnumInfo.h"
#include "runtime/Registry.h"
#include "support/ScriptMemoryLimit.h"

using runtime::Dynamic;

// Ranges exclude their end, so 3...1 runs no turn, and a whole Float such as 2.0 is accepted as a
// bound. An array is walked live: from [1, 2], seeing 1 appends 10 and seeing 2 appends 20, then
// the length is 4 and growth stops, giving [1,2,10,20]. A loop variable hides an outer one of the
// same name only during the loop, and continue in a do loop goes on to the condition.
TEST_F(InterpTest, LoopsAndIterators) {
    const Case cases[] = {
        {"var a = []; for (i in 0...3) a.push(i); a", "[0,1,2]"},
        {"var a = []; for (i in 3...1) a.push(i); a", "[]"},
        {"var a = []; for (i in 0...2.0) a.push(i); a", "[0,1]"},
        {"var a = []; var r = 1...4; for (i in r) a.push(i); a", "[1,2,3]"},
        {"var t = 0; for (v in [1, 2, 3]) t += v; t", "6"},
        {"var a = [1, 2]; var seen = []; for (v in a) { seen.push(v); if (a.length < 4) a.push(v * 10); } seen", "[1,2,10,20]"},
        {"var t = 0; for (v in ['a' => 1, 'b' => 2]) t += v; t", "3"},
        {"function counter() { var i = 0; return {hasNext: function() return i < 3, next: function() return i++}; }; "
         "var a = []; for (x in counter()) a.push(x); a",
         "[0,1,2]"},
        {"var i = 'outer'; for (i in 0...2) {} i", "outer"},
        {"var n = 0; var a = []; while (n < 5) { n++; if (n % 2 == 0) continue; a.push(n); } a", "[1,3,5]"},
        {"var n = 0; do { n++; } while (false); n", "1"},
        {"var n = 0; do n++ while (n < 3 ? 1 : 0); n", "3"},
        {"var n = 0; do { n++; if (n < 3) continue; break; } while (true); n", "3"},
        {"var a = []; for (i in 0...10) { if (i == 3) break; a.push(i); } a", "[0,1,2]"},
        {"function f() { for (i in 0...5) for (j in 0...5) if (i * j == 6) return [i, j]; return null; } f()", "[2,3]"},
        {"function f() { var n = 0; while (true) { n++; if (n == 4) return n; } } f()", "4"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.source), c.expected) << c.source;
}

// The range errors name the type that was found, but a Bool bound is reported as null. Iterating
// over null fails with a thrown value, not with the Invalid iterator error that other unsuitable
// values give.
TEST_F(InterpTest, LoopErrors) {
    EXPECT_EQ(thrown("for (i in 0...2.5) {}"), "Float should be Int");
    EXPECT_EQ(thrown("for (i in 'a'...3) {}"), "String should be Int");
    EXPECT_EQ(thrown("for (i in null...3) {}"), "null should be Int");
    EXPECT_EQ(thrown("for (i in 0...true) {}"), "null should be Int");
    EXPECT_EQ(thrown("for (i in 5) {}"), "Invalid iterator: 5");
    EXPECT_EQ(thrown("for (i in {a: 1}) {}"), "Invalid iterator: { a : 1 }");
    EXPECT_EQ(thrown("var n = null; for (i in n) {}"), "value: Null Object Reference");
    EXPECT_EQ(thrown("break"), "value: Invalid break");
    EXPECT_EQ(thrown("function f() { continue; } f()"), "value: Invalid continue");
    // A stray break is not an exception the script can catch: it passes the handler and is refused
    // at the top level.
    EXPECT_EQ(thrown("try { break; } catch (e:Dynamic) { 'caught'; }"), "value: Invalid break");
}

// What a script builds is refused at its memory limit in a bare interpreter too, whether it
// catches the error or not; the machine's own memory failing (a native that cannot get its
// memory) is a script error like it: std::bad_alloc never leaves execute.
TEST_F(InterpTest, MemoryRunningOutIsAScriptError) {
    // 16 shifted by 20 is 16 MiB, the figure quoted in the refusal text below. The limit is a
    // named local, so it stays alive for the programs run in this test.
    const support::ScriptMemoryLimit small(size_t{16} << 20);
    // Throws std::bad_alloc directly, so the conversion to a script error is tested without using
    // up the machine's memory.
    interp->variables->set(Dynamic("starve"), Dynamic(runtime::makeFunction([](runtime::Args) -> Dynamic { throw std::bad_alloc(); })));
    // The table stores pointers into this string, so it has to be declared before the cases and
    // outlive them.
    const std::string refused = "value: not enough memory: the script would hold more than 16 MiB (its memory limit)";
    const Case cases[] = {
        {"var a = []; while (true) a.push(a.length);", refused.c_str()},
        {"var m = [0 => 0]; var i = 1; while (true) { m.set(i, i); i++; }", refused.c_str()},
        {"var o = []; while (true) o.push({a: o.length, b: '' + o.length});", refused.c_str()},
        {"starve();", "value: not enough memory"},
        {"try { starve(); } catch (e:Dynamic) { 'caught'; }", "value: not enough memory"},
    };
    for (const Case& c : cases) EXPECT_EQ(thrown(c.source), c.expected) << c.source;
    // The account is read after the refused programs have run in the same interpreter.
    const runtime::ScriptMemory::Account account = interp->memoryAccount();
    EXPECT_EQ(text("var kept = [for (i in 0...1000) 'a' + i]; kept.length"), "1000");  // the script goes on below its limit
    // Less than 1 MiB may still be held, although the refused programs had each built up to the 16
    // MiB limit. What they built must therefore have been given back, and only small remains such
    // as the thousand short strings may count.
    EXPECT_LT(runtime::ScriptMemory::held(account), size_t{1} << 20);
}

// Text a script keeps doubling or pads without end fails once it would pass 128 MiB, before
// that much is taken.
TEST_F(InterpTest, TextStopsGrowingAtItsLimit) {
    // The limit itself is allowed. Doubling from one byte reaches 134217728, which is 2^27, and
    // the next step asks for 2^28 and is refused. Replacing the empty string puts the whole text
    // between its characters, so a length n becomes n + (n - 1) * n, or n squared: 2, 4, 16, 256,
    // 65536, then 4294967296. That figure does not fit in 32 bits, so the size has to be computed
    // in a wider type before it is compared. The join case doubles too, since each round makes an
    // array of two copies.
    const Case cases[] = {
        {"var s = 'x'; while (true) s += s;", "value: Text too long: 268435456 bytes, more than 134217728"},
        {"var s = 'x'; while (true) s = s + s;", "value: Text too long: 268435456 bytes, more than 134217728"},
        {"using StringTools; ''.lpad('x', 2000000000)", "value: Text too long: 2000000000 bytes, more than 134217728"},
        {"using StringTools; ''.rpad('x', 2000000000)", "value: Text too long: 2000000000 bytes, more than 134217728"},
        {"import StringTools; var s = 'xy'; while (true) s = StringTools.replace(s, '', s);", "value: Text too long: 4294967296 bytes, more than 134217728"},
        {"import StringTools; var s = 'x'; while (true) s = StringTools.replace('aa', 'a', s);", "value: Text too long: 268435456 bytes, more than 134217728"},
        {"var a = ['x']; while (true) a = [a.join(''), a.join('')];", "value: Text too long: 268435456 bytes, more than 134217728"},
    };
    for (const Case& c : cases) EXPECT_EQ(thrown(c.source), c.expected) << c.source;
}

TEST_F(InterpTest, ReturnAtTheTopLevelEndsTheProgram) {
    EXPECT_EQ(text("var a = 1; return a + 1; a = 100;"), "2");
    // The value has been handed out as the result and must not stay behind in the interpreter for
    // the next run.
    EXPECT_TRUE(interp->returnValue.isNull());
}

// A try is an expression: its value is that of the body, or of the handler if something was
// thrown. Return, break and continue pass through it to the function or loop around it without
// running the handler. In the counting loop n is raised for i = 0, 1 and 2 before the break,
// giving 3.
TEST_F(InterpTest, TryCatchesAnyValue) {
    const Case cases[] = {
        {"try { 'body'; } catch (e:Dynamic) { 'handler'; }", "body"},
        {"try { throw 'x'; } catch (e:String) { 'caught ' + e; }", "caught x"},
        {"try { throw 42; } catch (e:Int) { e + 1; }", "43"},
        {"try { throw null; } catch (e:Dynamic) { e == null; }", "true"},
        {"try { throw {code: 7}; } catch (e:Dynamic) { e.code; }", "7"},
        // The catch type is not tested: one handler takes every value.
        {"try { throw 'text'; } catch (e:Int) { e; }", "text"},
        {"try { [1][5].x; } catch (e:Dynamic) { 'null access'; }", "null access"},
        {"var o = null; try { o.f(); } catch (e:Dynamic) { '' + e; }", "test:1: Tried to access a null variable f"},
        {"function f() { try { return 'from try'; } catch (e:Dynamic) { return 'handler'; } return 'after'; } f()", "from try"},
        {"var n = 0; for (i in 0...10) { try { n++; if (i == 2) break; } catch (e:Dynamic) {} } n", "3"},
        {"var got = []; for (i in 0...3) { try { if (i == 1) continue; got.push(i); } catch (e:Dynamic) {} } got", "[0,2]"},
        {"try { try { throw 'inner'; } catch (e:Dynamic) { throw e + '!'; } } catch (e:Dynamic) { e; }", "inner!"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.source), c.expected) << c.source;
    // Each part has its own scope: what the body declared is gone in the handler, and the caught
    // name is gone after it.
    EXPECT_EQ(thrown("try { var inBody = 1; throw 'x'; } catch (e:Dynamic) { inBody; }"), "Unknown variable: inBody");
    EXPECT_EQ(thrown("try { throw 'x'; } catch (e:Dynamic) {} e"), "Unknown variable: e");
    // The flag must be down again after bodies that finished, threw or were left by a jump, and
    // after a handler that threw itself.
    EXPECT_FALSE(interp->inTry);
}

TEST_F(InterpTest, CaughtErrorsAreErrorRecords) {
    // The handler's value is the program's result, so the caught object itself reaches C++ and not
    // just its text.
    Dynamic caught = run("try { undefinedThing; } catch (e:Dynamic) { e; }");
    hscriptBase::Error* err = hscriptBase::errorOf(caught);
    ASSERT_NE(err, nullptr);
    EXPECT_EQ(err->e.kind, hscriptBase::ErrorKind::EUnknownVariable);
    EXPECT_EQ(err->toString(), "test:1: Unknown variable: undefinedThing");
}

TEST_F(InterpTest, ThrowingAStopMarkerActsAsTheMarker) {
    // Gives scripts the enum the interpreter uses for its own loop markers.
    interp->variables->set("Stop", Dynamic(&hscriptBase::_Interp::stopEnum()));
    EXPECT_EQ(text("var n = 0; while (true) { n++; throw Stop.SBreak; } n"), "1");
    // Had the handler run, n would be 100. The marker thrown inside the try skips it and ends the
    // loop with n still 1.
    EXPECT_EQ(text("var n = 0; while (true) { n++; try { throw Stop.SBreak; } catch (e:Dynamic) { n = 100; } } n"), "1");
}

TEST_F(InterpTest, ScriptEnumValuesAreCaughtAndCompared) {
    // Each pair is a constructor and its number of arguments: Happy is a plain value and Level
    // takes one.
    const runtime::EnumInfo& e = runtime::Registry::defineEnum("test.interp.Mood", {{"Happy", 0}, {"Level", 1}});
    interp->variables->set("Mood", Dynamic(&e));
    EXPECT_EQ(text("try { throw Mood.Happy; } catch (m:Dynamic) { m == Mood.Happy; }"), "true");
    // The two Level(2) values are made by separate calls and are still equal, so the comparison
    // looks at the constructor and its arguments and not at identity.
    EXPECT_EQ(text("[Mood.Level(2) == Mood.Level(2), Mood.Level(2) == Mood.Level(3)]"), "[true,false]");
}

// Cases do not fall through, so matching 2 logs only [2], and without a match or a default the
// result is null. A false guard sends the search on to the next case. Patterns are evaluated in
// order only until one matches: p() would raise n, but case 1 has already matched, so n stays 0.
TEST_F(InterpTest, Switch) {
    const Case cases[] = {
        {"var log = []; switch (2) { case 1: log.push(1); case 2: log.push(2); case 3: log.push(3); } log", "[2]"},
        {"switch (4) { case 1: 'one'; case 2: 'two'; }", "null"},
        {"switch (4) { case 1: 'one'; default: 'other'; }", "other"},
        {"switch ('b') { case 'a', 'b': 'a or b'; default: 'other'; }", "a or b"},
        {"switch (2) { case 2 if (false): 'guarded'; case 2: 'second'; }", "second"},
        {"switch (2) { case 1 | 2: 'either'; default: 'neither'; }", "either"},
        {"switch (null) { case 1 | 2: 'null matches the missing alternative'; default: 'no'; }", "null matches the missing alternative"},
        {"var n = 0; function p() { n++; return 9; }; switch (1) { case 1: 'first'; case p(): 'second'; } n", "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.source), c.expected) << c.source;
}

TEST_F(InterpTest, ImportsBindClasses) {
    EXPECT_EQ(text("import haxe.ds.StringMap; StringMap"), "haxe.ds.StringMap");
    // Both imports use one alias, and the later binding replaces the earlier without an error.
    EXPECT_EQ(text("import haxe.ds.StringMap as Strings; import haxe.ds.IntMap as Strings; Strings"), "haxe.ds.IntMap");
    // A whole package binds its classes, not those of its sub-packages.
    run("import haxe.ds.*;");
    // The globals stay in the interpreter after a run, so a later check or program sees what an
    // earlier import bound.
    EXPECT_TRUE(interp->variables->exists("StringMap"));
    EXPECT_TRUE(interp->variables->exists("IntMap"));
    // A class path binds the class's statics by their names.
    run("import hscriptBase.Tools.*;");
    EXPECT_TRUE(interp->variables->exists("keys"));
    EXPECT_TRUE(interp->variables->exists("getType"));
    EXPECT_EQ(text("getType(1.5)"), "Float");
    // A package without known classes binds nothing and raises no error.
    EXPECT_EQ(text("import no.such.pkg.*; 'nothing bound'"), "nothing bound");
}

TEST_F(InterpTest, DeclarationPlacement) {
    // Imports must come before other statements, but this is checked only once the program has
    // run.
    EXPECT_EQ(thrown("var x = 1; import haxe.ds.StringMap; x"), "Unexpected import");
    EXPECT_TRUE(interp->variables->exists("StringMap"));  // the statements ran before the check failed
    EXPECT_EQ(thrown("import haxe.ds.StringMap; package a;"), "value: Null Object Reference");  // runs first, checked after
    EXPECT_EQ(thrown("package Abc;"), "Package path cannot have capital letters");
    // The path is handed to the script host when the statement runs, and this interpreter has
    // none, so the call fails on null.
    EXPECT_EQ(thrown("package lower;"), "value: Null Object Reference");  // no host to hand it to
    EXPECT_EQ(text("import haxe.ds.StringMap; import haxe.ds.IntMap; 5"), "5");
    // With this flag the misplaced import from the first case no longer raises an error and the
    // program's value is returned. It is set last because the cases above need the error.
    interp->resumeError = true;
    EXPECT_EQ(text("var y = 2; import haxe.ds.StringMap; y"), "2");
}

TEST_F(InterpTest, PackagePathsGoToTheHost) {
    auto host = runtime::makeAnon();
    std::vector<std::string> paths;
    // The function keeps a reference to the local list, so programs that call it must run while
    // this test's body is active.
    host->set("setPackagePath", Dynamic(runtime::makeFunction([&](runtime::Args a) {
        paths.push_back(runtime::toString(a[0]));
        return Dynamic();
    })));
    interp->script = Dynamic(host);
    EXPECT_EQ(text("package game.stages; import haxe.ds.StringMap; import haxe.ds.IntMap; 'ran'"), "ran");
    // Checked before the programs below, which hand over paths of their own. One entry shows that
    // the path arrived whole and once.
    EXPECT_EQ(paths, std::vector<std::string>{"game.stages"});
    EXPECT_EQ(thrown("package a; package b;"), "Unexpected package");
    // The same program fails on null when there is no host. Here the host accepts the path, so the
    // run gets as far as the placement check and its error shows.
    EXPECT_EQ(thrown("import haxe.ds.StringMap; package a;"), "Unexpected package");
    EXPECT_EQ(thrown("package a; var x = 1; import haxe.ds.StringMap;"), "Unexpected import");
}

TEST_F(InterpTest, UsingStringTools) {
    if (!runtime::Registry::findClass("StringTools")) GTEST_SKIP() << "StringTools is not registered";
    // Without it a String has no such member, and the error names both.
    EXPECT_EQ(thrown("'abc'.contains('b')"), "String has no field contains");
    // These come after the check without the extension because using stays in force in this
    // interpreter. An empty pad returns the text as it is, as it could never reach the length.
    // Numbers are read from the text for hex, with 0 for text that is none. A function taken off a
    // string is not bound to it: f('xbx', 'b') searches its first argument.
    const Case cases[] = {
        {"using StringTools; 'abc'.contains('b')", "true"},
        {"using StringTools; '7'.lpad('0', 3)", "007"},
        {"using StringTools; '7'.lpad('', 3)", "7"},
        {"using StringTools; '255'.hex()", "FF"},
        {"using StringTools; '255'.hex(4)", "00FF"},
        {"using StringTools; 'x'.hex()", "0"},
        {"using StringTools; 'ab'.unsafeCodeAt(5)", "0"},
        {"using StringTools; '&amp;lt;'.htmlUnescape()", "&lt;"},
        {"using StringTools; var f = 'abc'.contains; f('xbx', 'b')", "true"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.source), c.expected) << c.source;
    EXPECT_TRUE(interp->usingStringTools);
    // StringTools is switched on through the flag and is not bound as a variable, unlike an
    // imported class.
    EXPECT_FALSE(interp->variables->exists("StringTools"));
}
