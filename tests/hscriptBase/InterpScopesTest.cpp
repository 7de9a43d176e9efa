// Names, scopes, closures, declarations and calls.
#include "InterpFixture.h"

#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/Registry.h"
#include "runtime/Access.h"

using runtime::Dynamic;

// The value of a run is the value of its last expression, so each script ends with the bare name
// whose visibility is in question. A name whose block has ended raises an error, while a name that
// was shadowed inside the block reads its outer record again.
TEST_F(InterpTest, BlocksScopeTheirLocals) {
    EXPECT_EQ(thrown("{ var x = 1; } x"), "Unknown variable: x");
    EXPECT_EQ(text("var x = 1; { var x = 2; } x"), "1");
    // Declaring a name twice in one block is no error: the second declaration makes a record of
    // its own, and later reads find that one.
    EXPECT_EQ(text("var x = 1; var x = 2; x"), "2");
    EXPECT_EQ(text("{ 1; 2; }"), "2");
    // Declarations inside a statement of the block are the block's too, and end with it.
    for (const char* inner : {"if (true) var x = 'inner';", "switch (1) { case 1: var x = 'inner'; }", "[function x() return 1][0]();",
                              "true ? { var y = 1; } : 0; var x = 'inner';"})
        EXPECT_EQ(text(std::string("function f() { var x = 'outer'; { ") + inner + " } return x; }; f()"), "outer") << inner;
    // A local hides a global of the same name until its block ends.
    interp->variables->set("g", "global");
    // The first push runs while the block's own g is live, the second after the block has ended,
    // so one script shows both the hiding and its end.
    EXPECT_EQ(text("var r = []; { var g = 'local'; r.push(g); } r.push(g); r"), "[local,global]");
}

// The log grows by one entry per declaration and has to shrink back when a block is left, whether
// by its end, break, continue, return or throw. An entry that is left behind or dropped too early
// shows up here as a wrong list of names.
TEST_F(InterpTest, TheUndoLogShowsEveryLiveDeclarationHoweverABlockEnds) {
    // seen(): the log as a native call finds it, one name per entry, '*' where the entry keeps
    // an earlier record of the name.
    interp->variables->set("seen", Dynamic(runtime::makeFunction([this](runtime::Args) {
        std::string out;
        // The log is fetched inside the function, at the moment of the call, so the text describes
        // the declarations live at that very point of the script.
        runtime::Ref<runtime::ArrayObj> log = interp->declaredArray();
        for (const Dynamic& entry : log->items)
            out += (out.empty() ? "" : " ") + runtime::toString(runtime::getField(entry, "n")) +
                   (runtime::getField(entry, "old").isNull() ? "" : "*");
        // An empty log gives an empty string, which prints as nothing between the separators: "[i
        // k,]" means that f saw two names and the top level none.
        return Dynamic(out);
    })));
    // In the second case continue leaves the block early in rounds 0 and 1, and their k entries
    // stay in the log until the loop ends. Round 2 therefore reads "r i k k* k*", where each star
    // marks a k that hides the one before. In the case with g(), the caller's three entries still
    // count while g runs, but their names cannot be read from g's frame and print as null.
    const Case cases[] = {
        {"var r = []; for (i in 0...2) { var k = i; r.push(seen()); } r.push(seen()); r", "[r i k,r i k,r]"},
        {"var r = []; for (i in 0...3) { var k = i; if (i < 2) continue; r.push(seen()); } r", "[r i k k* k*]"},
        {"var r = []; for (i in 0...3) { var k = i; if (i == 1) break; } r.push(seen()); r", "[r]"},
        {"function f() { for (i in 0...2) { var k = i; if (i == 1) return seen(); } return ''; }; [f(), seen()]", "[i k,]"},
        {"function g() { var z = 1; return seen(); }; var r = []; for (i in 0...2) { var k = i; r.push(g()); } r",
         "[null null null z,null null null z]"},  // names come from the current frame
        {"var r = []; for (i in 0...1) { var k = i; { var j = k; r.push(seen()); } r.push(seen()); } r", "[r i k j,r i k]"},
        {"var r = []; { var k = 1; var k = k + 1; r.push(seen() + ' = ' + k); } r.push(seen()); r", "[r k k* = 2,r]"},
        {"var r = []; try { for (i in 0...2) { var k = i; throw 'x'; } } catch (e) { r.push(seen()); } r.push(seen()); r",
         "[r e,r]"},
        {"var r = []; for (i in 0...2) { var k = i * 10; var j = k + 1; r.push(j); }; [r, seen()]", "[[1,11],r]"},
        // Leaving a function from inside a block, by return or throw, leaves the caller's log and locals alone.
        {"function f() { for (i in 0...2) { var k = i; if (i == 1) return k; } return -1; }; var r = f(); [r, seen()]", "[1,r]"},
        {"var a = 'kept'; var b = 'kept'; function g() { for (i in 0...2) { var k = i; if (i == 1) throw 'x'; } }; "
         "try g() catch (e:Dynamic) {}; [a, b, seen()]",
         "[kept,kept,a b]"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.source), c.expected) << c.source;
    // An error out of the program leaves its live declarations as they were when it was thrown.
    EXPECT_EQ(thrown("var top = 1; for (i in 0...3) { var k = i * 10; if (i == 2) throw 'out'; }"), "value: out");
    // The throw comes in the third round, when top, i and k are live. The native function is
    // called from C++ with no script running, so it reads what the failed run left behind.
    EXPECT_EQ(runtime::toString(runtime::call(interp->variables->get("seen"), {})), "top i k");
    // The loop stopped at i = 2, so the record of k still carries 2 * 10 = 20.
    EXPECT_EQ(runtime::toString(interp->localsMap()->get("k")), "{ r : 20, isFinal : false, t : null }");
    EXPECT_EQ(text("seen()"), "");  // a new run starts with an empty log
}

// The interpreter is handed to the script as host, so a script changes the scope of the very run
// it belongs to. Names later in the same block must follow the shortened log at once.
TEST_F(InterpTest, ShorteningTheLogBringsBackTheRecordsItsDroppedEntriesHid) {
    // host.restore(n) and a shorter host.declared undo the declarations past n: a name hidden by
    // a dropped entry reads the older record's value again, an entry kept keeps its value.
    interp->variables->set("host", Dynamic(interp));
    // In the first case the log holds two k entries; restore(1) drops the second and k reads 1
    // again. With three k entries restore(1) has to go back past the middle record, giving 1 and
    // not 2. Assigning [0] to declared does the same as restore(1), although its item is no log
    // entry, so the length is what counts there. restore(2) on a log of two entries drops nothing.
    const Case cases[] = {
        {"var k = 1; { var k = 2; host.restore(1); k; }", "1"},
        {"var k = 1; { var k = 2; host.declared = [0]; k; }", "1"},
        {"var k = 1; { var k = 2; var k = 3; host.restore(1); k; }", "1"},
        {"var k = 1; { var j = 5; var k = 2; host.restore(2); [j, k]; }", "[5,1]"},
        {"var k = 1; { var k = 2; host.restore(2); k; }", "2"},
        {"function f() { var k = 'a'; { var k = 'b'; host.restore(1); return k; } }; f()", "a"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.source), c.expected) << c.source;
}

TEST_F(InterpTest, GlobalsNullAndUnknownNames) {
    // A global that holds null is still a known name. Lookup must go by the presence of the entry,
    // because a test of the value alone would report this one as unknown.
    interp->variables->set("nothing", Dynamic());
    EXPECT_EQ(text("nothing"), "null");
    EXPECT_EQ(thrown("neverSet"), "Unknown variable: neverSet");
    // A plain assignment does not create a global either; without a declaration the name has to
    // exist already.
    EXPECT_EQ(thrown("neverSet = 1"), "Unknown variable: neverSet");
    // With resumeError on, the same two situations no longer throw: an unknown name reads as null,
    // and an assignment to one creates it.
    interp->resumeError = true;
    EXPECT_EQ(text("neverSet"), "null");
    EXPECT_EQ(text("created = 4; created"), "4");
}

// A function holds the record of a captured local, not a copy of its value, so a write on either
// side is seen on the other. The loop case also needs a new record of i for each round: fs[0] and
// fs[2] answer 0 and 2, where one shared record would give both the same number.
TEST_F(InterpTest, ClosuresShareCapturedRecords) {
    const Case cases[] = {
        {"var c = 0; var inc = function() c++; inc(); inc(); c", "2"},
        {"var x = 1; var f = function() return x; x = 5; f()", "5"},
        // A redeclaration makes a new record, which the function does not see.
        {"var x = 1; var f = function() return x; var x = 2; f()", "1"},
        {"function outer() { var v = 1; var set = function() v = 5; set(); return v; } outer()", "5"},
        {"var make = function(n) return function(k) return n + k; var add3 = make(3); [add3(1), make(10)(1)]", "[4,11]"},
        {"var fs = []; for (i in 0...3) fs.push(function() return i); [fs[0](), fs[2]()]", "[0,2]"},
        {"function outer() { function fact(n) return n <= 1 ? 1 : n * fact(n - 1); return fact(5); } outer()", "120"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.source), c.expected) << c.source;
    // A local declared after the function is not captured.
    EXPECT_EQ(thrown("var f = function() return later; var later = 1; f()"), "Unknown variable: later");
}

TEST_F(InterpTest, FunctionsBecomeGlobalsOnlyAtTheTopLevel) {
    // top is called within the same run so that the declaration of inner is really executed;
    // without the call, the check that inner is no global would prove nothing.
    run("function top() { function inner() return 1; return inner(); } top();");
    EXPECT_TRUE(interp->variables->exists("top"));
    EXPECT_FALSE(interp->variables->exists("inner"));
    EXPECT_EQ(text("top()"), "1");  // still there for a later run
}

// The run is over before bump is called from C++, so count survives just through the record that
// the function captured. The results 1 and 2 show that both calls write that same record.
TEST_F(InterpTest, TopLevelLocalsLiveOnInFunctionsThatCaptureThem) {
    run("var count = 0; function bump() { count++; return count; }");
    Dynamic bump = interp->variables->get("bump");
    EXPECT_EQ(runtime::toString(runtime::call(bump, {})), "1");
    EXPECT_EQ(runtime::toString(runtime::call(bump, {})), "2");
}

TEST_F(InterpTest, ArgumentsAreSpreadOverParameters) {
    // With two arguments for (a, ?b, c) the optional b is passed over and 2 goes to the required
    // c, giving [1,null,2]. Three arguments fill the parameters in order, and a fourth is dropped.
    // An explicit null counts as an argument, so the default 5 is not put in its place.
    const Case cases[] = {
        {"function f(a, ?b, c) return [a, b, c]; f(1, 2)", "[1,null,2]"},
        {"function f(a, ?b, c) return [a, b, c]; f(1, 2, 3)", "[1,2,3]"},
        {"function f(a, ?b, c) return [a, b, c]; f(1, 2, 3, 4)", "[1,2,3]"},
        {"function f(a, ?b) return [a, b]; f(1)", "[1,null]"},
        {"function f(a = 5) return a; f(null)", "null"},
        // Many arguments and locals, twice through the same call site.
        {"function f(a, b, c, d, e, g, h) { var i = 8; var j = 9; var k = [10]; return [a, b, c, d, e, g, h, i, j, k[0]].join(''); }; "
         "var r = []; for (n in 0...2) r.push(f('a', 'b', 'c', 'd', 'e', 'f', 'g')); r",
         "[abcdefg8910,abcdefg8910]"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.source), c.expected) << c.source;
    // The required count leaves out parameters with a question mark: f has two parameters but
    // needs one.
    EXPECT_EQ(thrown("function f(a, ?b) return a; f()"), "Invalid number of parameters. Got 0, required 1 for function 'f'");
    EXPECT_EQ(thrown("function g(a, b) return a; g(1)"), "Invalid number of parameters. Got 1, required 2 for function 'g'");
    // A default value without the question mark still makes the parameter required.
    EXPECT_EQ(thrown("function h(a = 5) return a; h()"), "Invalid number of parameters. Got 0, required 1 for function 'h'");
    // The message names the function itself, not the variable that holds it, so an unnamed
    // function gets the text without the ending "for function".
    EXPECT_EQ(thrown("var anon = function(a) return a; anon()"), "Invalid number of parameters. Got 0, required 1");
}

TEST_F(InterpTest, AReturnEndingABodyIsItsValue) {
    // The joined log "aababc" is three calls in a row: f(1) stops after a, f(-1) after ab, and
    // f(0) gets through abc. With its own a, f(5) gives 5 * 10 = 50 and f(1) gives 1 + 2 = 3,
    // while the outer a keeps its text. A body without return yields its last expression, and a
    // bare return yields null.
    const Case cases[] = {
        {"function f(x) { var y = x * 2; return y + 1; } f(3)", "7"},
        {"var x = 'outer'; function f() { var x = 'inner'; return x; }; [f(), x]", "[inner,outer]"},
        {"function f() { var x = 1; { var x = 2; return x; } } f()", "2"},
        {"function f(n) { if (n > 0) return 'early'; return 'late'; }; [f(1), f(0)]", "[early,late]"},
        {"function f() { 1; 2; } f()", "2"},
        {"function f() { return; } f()", "null"},
        // Early returns: conditions run in order, and what the body declared is gone after.
        {"var log = []; function f(n) { log.push('a'); if (n > 0) return 'pos'; log.push('b'); if (n < 0) return 'neg'; "
         "log.push('c'); return 'zero'; }; [f(1), f(-1), f(0), log.join('')]",
         "[pos,neg,zero,aababc]"},
        {"var a = 'global'; function f(n) { var a = n; if (n > 1) return a * 10; var b = 2; return a + b; }; [f(5), f(1), a]", "[50,3,global]"},
        {"function fib(n) { if (n < 2) return n; return fib(n - 1) + fib(n - 2); }; fib(15)", "610"},
        {"function f(n) { if (n > 0) return { var x = n; x + 1; }; return 0; }; [f(2), f(0)]", "[3,0]"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.source), c.expected) << c.source;
    // Many of the bodies above were left early from inside blocks. The pending return value, the
    // declaration log and the call depth must all be back at rest, whichever way a body ended.
    EXPECT_TRUE(interp->returnValue.isNull());
    EXPECT_TRUE(interp->declared.empty());
    EXPECT_EQ(interp->depth, 0);
}

// The calls run in the order 0, 5, 2. f(0) leaves f alone, f(5) replaces it and still has to read
// its own local keep for 5 + 1 = 6, and f(2) reaches the replacement for 200. The function is
// declared dynamic because a plain named function refuses to be rebound.
TEST_F(InterpTest, AFunctionMayRebindItsOwnNameWhileItRuns) {
    // The loop's call site calls f directly after its first call; the second call drops the
    // last hold on the running function, which must still finish.
    EXPECT_EQ(text("dynamic function f(n) { if (n > 0) { f = function(x) return x * 100; var keep = [n]; return keep[0] + 1; } "
                   "return 0; }; var r = []; for (i in [0, 5, 2]) r.push(f(i)); r"),
              "[0,6,200]");
}

// A call evaluates its arguments first and its callee, or the object of a method, afterwards. An
// argument can therefore decide what is called: in h(h = ...) round 0 stores g before h is read,
// so g runs. Changing this order would change the results of such scripts.
TEST_F(InterpTest, ArgumentsRunBeforeTheCallee) {
    EXPECT_EQ(text("var log = []; function a() { log.push('callee'); return function(x) return x; }; "
                   "function b() { log.push('arg'); return 1; }; a()(b()); log"),
              "[arg,callee]");
    EXPECT_EQ(text("var log = []; function obj() { log.push('object'); return {f: function(x) return x}; }; "
                   "function b() { log.push('arg'); return 1; }; obj().f(b()); log"),
              "[arg,object]");
    // A call site that has called one function keeps reading its callee after the arguments.
    EXPECT_EQ(text("function f(x) return 'f'; function g(x) return 'g'; var h = f; var r = []; "
                   "for (i in 0...3) r.push(h(h = i % 2 == 0 ? g : f)); r"),
              "[g,f,g]");
    // The call site in the next script meets two kinds of callee, a script function first and then
    // this native one, and must not go on calling the first.
    interp->variables->set("native", Dynamic(runtime::makeFunction([](runtime::Args a) { return Dynamic("native " + runtime::toString(a[0])); })));
    EXPECT_EQ(text("function f(x) return 'script ' + x; var h = f; var r = []; for (i in 0...3) { r.push(h(i)); h = native; } r"),
              "[script 0,native 1,native 2]");
}

TEST_F(InterpTest, FieldsAndMethodCalls) {
    EXPECT_EQ(text("var o = {a: 1}; o.b = 2; o"), "{ a : 1, b : 2 }");
    // Reading a field that is absent is no error and gives null; calling it, as the next line
    // does, fails because null is what gets called.
    EXPECT_EQ(text("var o = {}; o.missing"), "null");
    EXPECT_EQ(thrown("var o = {}; o.missing()"), "value: Null Function Pointer");
    // There are two kinds of failure here. An access on a null object throws an error record,
    // whose message thrown() returns bare; calling null throws a plain value, which thrown() marks
    // with "value: ".
    EXPECT_EQ(thrown("var o = null; o.field"), "Tried to access a null variable field");
    EXPECT_EQ(thrown("var o = null; o.method()"), "Tried to access a null variable method");
    EXPECT_EQ(thrown("var o = null; o.field = 1"), "Tried to access a null variable field");
    EXPECT_EQ(text("var o = null; o?.field"), "null");
    // The ?. guards the access to the field and not the call: o?.method gives null, and that null
    // is then called.
    EXPECT_EQ(thrown("var o = null; o?.method()"), "value: Null Function Pointer");
    EXPECT_EQ(text("[1, 2, 3].length"), "3");
    // In this mode the access on a null object that failed above gives null and the script goes
    // on.
    interp->resumeError = true;
    EXPECT_EQ(text("var o = null; o.field"), "null");
}

TEST_F(InterpTest, AssignmentChecks) {
    EXPECT_EQ(thrown("final x = 1; x = 2"), "You cannot reassign a value to the final variable \"x\".");
    // A compound assignment does not look at the final mark, so the update goes through: 1 + 2 =
    // 3.
    EXPECT_EQ(text("final x = 1; x += 2; x"), "3");
    // The built-in trace is guarded against rebinding in the same way as a named function of the
    // script.
    EXPECT_EQ(thrown("trace = 5"), "Cannot rebind this method (trace) : please use 'dynamic' before method declaration");
    EXPECT_EQ(thrown("function f() return 1; f = null"), "Cannot rebind this method (f) : please use 'dynamic' before method declaration");
    EXPECT_EQ(text("dynamic function g() return 1; g = function() return 2; g()"), "2");
    // The guard belongs to named declarations. A function value held in a var can be replaced like
    // other values, without dynamic.
    EXPECT_EQ(text("var local = function() return 1; local = function() return 2; local()"), "2");
}

TEST_F(InterpTest, TypedDeclarationsAndAssignments) {
    EXPECT_EQ(thrown("var x:Int = 'a'"), "String should be Int for variable \"x\".");
    // 200 + 100 gives 300, which arithmetic yields as a Float, so the check fails although the
    // number is whole. The sum 200 on the next line stays an Int and passes.
    EXPECT_EQ(thrown("var x:Int = 5; x = 200 + 100"), "Float should be Int for variable \"x\".");
    EXPECT_EQ(text("var x:Int = 5; x = 100 + 100; x"), "200");
    EXPECT_EQ(text("var x:Int = 5; x += 1000; x"), "1005");  // compound forms do not check
    EXPECT_EQ(text("var f:Float = 1; f"), "1");
    // Dynamic accepts the text, null is accepted for Int, and a structure type is not compared
    // with the value, so 5 passes for {a:Int}.
    EXPECT_EQ(text("var d:Dynamic = 'a'; var n:Int = null; var s:{a:Int} = 5; [d, n, s]"), "[a,null,5]");
    EXPECT_EQ(text("var x:Int; x"), "0");  // the parser gives typed declarations their default
    EXPECT_EQ(thrown("final y:String = 3"), "Int should be String for variable \"y\".");
    // The check needs the value of the initializer, which must still be evaluated just once; the
    // counter would show 2 if the call were repeated.
    EXPECT_EQ(text("var calls = 0; function one() { calls++; return 1; }; var z:Int = one(); calls"), "1");
    // The switch turns off the check at the declaration as well as the one at the assignment; the
    // script does both with values that do not fit Int.
    interp->typecheck = false;
    EXPECT_EQ(text("var x:Int = 'a'; x = [1]; x"), "[1]");
}

// A global has no declared type. The kind of the value it holds at the moment of the assignment is
// what the new value is compared with.
TEST_F(InterpTest, GlobalsKeepTheTypeOfTheirValue) {
    interp->variables->set("score", 0);
    EXPECT_EQ(thrown("score = 'high'"), "String should be Int for variable \"score\".");
    // The refused assignment before this one left score at the Int 0, so the comparison is still
    // with Int.
    EXPECT_EQ(thrown("score = 0.5"), "Float should be Int for variable \"score\".");
    interp->variables->set("ratio", 0.5);
    EXPECT_EQ(text("ratio = 2; ratio"), "2");  // an Int fits where a Float was
    // Null gives nothing to compare with, so a global that holds it takes a value of another kind.
    interp->variables->set("empty", Dynamic());
    EXPECT_EQ(text("empty = 'anything'; empty"), "anything");
    interp->typecheck = false;
    EXPECT_EQ(text("score = 'high'; score"), "high");
}

// A bare name is looked up among the locals first, then in the fields of the special object, then
// among the globals. The name x exists in all three places by the end of the test, so a change of
// that order shows at once.
TEST_F(InterpTest, SpecialObjectFieldsAreBareNames) {
    auto obj = runtime::makeAnon();
    obj->set("x", 5);
    // A field that is present but null counts as not found, and the global of the same name is
    // used instead.
    obj->set("gone", Dynamic());
    obj->set("m", Dynamic(runtime::makeFunction([](runtime::Args) { return Dynamic("method"); })));
    // The pointer leads to the interpreter's own settings object, so each set below changes how
    // names are resolved in the next run.
    runtime::AnonObj* so = interp->specialObject.anonPtr();
    so->set("obj", Dynamic(obj));
    interp->variables->set("x", "global x");
    interp->variables->set("gone", "global gone");
    EXPECT_EQ(text("x"), "5");
    EXPECT_EQ(text("gone"), "global gone");
    // Function fields stay hidden until includeFunctions is set, and the name then fails like an
    // unknown one.
    EXPECT_EQ(thrown("m()"), "Unknown variable: m");
    so->set("includeFunctions", true);
    EXPECT_EQ(text("m()"), "method");
    // An excluded name skips the special object, so x falls through to the global although the
    // object still has the field.
    so->set("exclusions", Dynamic(runtime::makeArray({"x"})));
    EXPECT_EQ(text("x"), "global x");
    EXPECT_EQ(text("var x = 'local'; x"), "local");
}

TEST_F(InterpTest, CallDepthIsLimitedAndRestored) {
    // The recursion has no end condition, so the interpreter's own limit has to stop it with a
    // script error. The pointer remains usable after the catch because the fixture keeps the
    // thrown value in lastThrown.
    hscriptBase::Error* err = thrownError("function down(n) return down(n + 1); down(0)");
    // A fatal check is needed here, since err is dereferenced on the next line.
    ASSERT_NE(err, nullptr);
    // rfind with start position 0 can match just at the beginning, so this is a test for the
    // prefix. The limit that follows in the message is left open.
    EXPECT_EQ(err->e.message().rfind("Stack overflow: more than ", 0), 0u) << err->e.message();
    EXPECT_EQ(interp->depth, 0);
    // 300 nested calls must still fit under the limit, and they add up to 300 * 301 / 2 = 45150.
    // This also shows that the overflow before did not use up depth for good.
    EXPECT_EQ(text("function sum(n) return n == 0 ? 0 : n + sum(n - 1); sum(300)"), "45150");
}

TEST_F(InterpTest, AThrowOutOfACallRestoresTheCallersScope) {
    // The callee declares its own x; catching its error must leave the caller's x intact.
    EXPECT_EQ(text("function bad() { var x = 'callee'; throw 'oops'; }; var x = 'caller'; "
                   "try { bad(); } catch (e:Dynamic) {} x"),
              "caller");
    // The script's last expression hands the function itself to C++, so the next call enters it
    // with no script frame around it and no catch in a script.
    Dynamic f = (run("function fails() { var deep = 1; throw 'no'; }; fails;"));
    EXPECT_THROW(runtime::call(f, {}), runtime::ScriptException);
    EXPECT_EQ(interp->depth, 0);
    // Named functions become globals at the top level. Had the failed call left the depth or scope
    // changed, the next run could file top or local in the wrong place, so both are checked
    // through this script and the line after it.
    EXPECT_EQ(text("function top() { function local() return 1; return local(); }; top()"), "1");
    EXPECT_FALSE(interp->variables->exists("local"));
}

TEST_F(InterpTest, NewInstantiatesClassesByBoundOrFullName) {
    // new looks for a bound name, here Box, and also resolves a full dotted name such as
    // haxe.ds.IntMap that was never bound.
    interp->variables->set("Box", Dynamic(runtime::Registry::findClass("haxe.ds.StringMap")));
    EXPECT_EQ(hscriptBase::Tools::getType(run("new Box()")), "StringMap");
    EXPECT_EQ(hscriptBase::Tools::getType(run("new haxe.ds.IntMap()")), "IntMap");
    EXPECT_EQ(thrown("new Nowhere()"), "Unknown variable: Nowhere");
    // A name that is bound but holds null gets a message of its own, different from that of an
    // unknown name.
    EXPECT_EQ(thrown("var Gone = null; new Gone()"), "Tried to access a null variable Gone");
    // A value that is no class makes new yield null instead of throwing, and the function is not
    // used as a constructor.
    EXPECT_EQ(text("var f = function() return 1; new f()"), "null");
}

// Two interpreters are at work: the fixture's runs the case, and the script drives a second one,
// i, through its methods. Those methods take syntax trees, not values, which is why t() parses
// each piece of text first.
TEST_F(InterpTest, TheEvaluatorsStepsRunByNameOnTreesAScriptParsed) {
    // n is set to 0 on the inner interpreter, and since this text is put before each case, the
    // loops and increments below start from a known value.
    const std::string setUp = "var p = new hscriptBase.Parser(); var i = new hscriptBase.Interp(); "
                              "function t(code) return p.parseString(code); i.variables.set('n', 0); ";
    // The flag of increment selects the prefix form: after n = 10, the prefix step by -1 answers
    // 9, and the postfix step by 1 answers the old 9 and leaves 10. doWhileLoop runs its body once
    // even though its condition is false, giving 5. The function passed to assignOp combines old
    // and new value as 1 * 100 + 5 = 105, a result that the built-in += could not give.
    const Case cases[] = {
        {"i.whileLoop(t('n < 3'), t('n++')); i.variables.get('n')", "3"},
        {"i.doWhileLoop(t('false'), t('n += 5')); i.variables.get('n')", "5"},
        {"i.variables.set('s', ''); i.forLoop('k', t('[1, 2]'), t('s += k')); i.variables.get('s')", "12"},
        {"[i.assign(t('n'), t('10')), i.increment(t('n'), true, -1), i.increment(t('n'), false, 1), i.variables.get('n')]", "[10,9,9,10]"},
        {"[i.coalesce(t('null'), t('1')), i.checkIs(t('1'), t('Int')), i.checkIs(t('1'), t('String'))]", "[1,true,false]"},
        {"i.variables.set('m', null); i.coalesce2(t('m'), t('2')); i.variables.get('m')", "2"},
        {"[i.expr(t('n + 1')), i.exprReturn(t('return 7')), i.execute(t('var local = 3; local * 2'))]", "[1,7,6]"},
        // A compound assignment through a script's combining function, on each kind of target.
        {"i.variables.set('n', 3); [i.evalAssignOp('-=', function(a, b) return a - b, t('n'), t('4')), i.variables.get('n')]", "[-1,-1]"},
        {"i.variables.set('o', {x: 2}); i.evalAssignOp('*=', function(a, b) return a * b, t('o.x'), t('5')); i.variables.get('o').x", "10"},
        {"i.variables.set('a', [1, 2]); i.evalAssignOp('+=', function(x, y) return x + y, t('a[1]'), t('40')); i.variables.get('a')", "[1,42]"},
        {"i.variables.set('m', ['k' => 'a']); i.evalAssignOp('+=', function(x, y) return x + y, t(\"m['k']\"), t(\"'b'\")); "
         "i.variables.get('m').get('k')",
         "ab"},
        {"try { i.evalAssignOp('+=', function(x, y) return x, t('1'), t('2')); 'no error'; } catch (e:Dynamic) '' + e",
         "ScriptHost:0: Invalid operator: +="},
        // assignOp puts the compound operator in the table; the interpreter's own code then runs it.
        {"i.variables.set('n', 1); i.assignOp('+=', function(a, b) return a * 100 + b); i.execute(t('n += 5')); i.variables.get('n')", "105"},
        {"i.binops = null; try { i.assignOp('+=', function(a, b) return a); 'no error'; } catch (e:Dynamic) '' + e", "Null Object Reference"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(setUp + c.source), c.expected) << c.source;
}

// The parser's own steps, called one by one on the text its `input` was given; their trees
// run on an interpreter, so each case checks what the step read, not only that it answered.
TEST_F(InterpTest, TheParsersStepsRunByNameOnTheTextOfItsInput) {
    // A fresh interpreter does not know these names, so the class, the enum and the reflection
    // class are bound by hand for the cases that use them.
    interp->variables->set("Parser", Dynamic(runtime::Registry::findClass("hscriptBase.Parser")));
    interp->variables->set("Token", Dynamic(runtime::Registry::findEnum("hscriptBase.Token")));
    interp->variables->set("Type", Dynamic(runtime::Registry::findClass("Type")));
    // Assigning p.input gives the parser new text, so one case can feed several rules in turn. The
    // values a = 1 and b = 2 let the resulting trees be run: a + b * 2 gives 5 when the precedence
    // is right.
    const std::string setUp = "var p = new Parser(); var i = new hscriptBase.Interp(); i.variables.set('a', 1); i.variables.set('b', 2); ";
    // Many inputs begin after the token that the rule's caller would have read: the text for
    // parseStructure lacks its "if", and the one for parseObject its opening brace. In the
    // regrouping cases "*" must bind to the left operand alone, 3 * 1 + 2 = 5 and not 3 * (1 + 2)
    // = 9, while "-" leaves the tighter product whole, 10 - 2 * 2 = 6.
    const Case cases[] = {
        {"p.input = 'a + b * 2'; var e = p.parseExpr(); [p.pmin(e), p.pmax(e), i.expr(e), p.input, p.pmin(null)]", "[0,8,5,a + b * 2,0]"},
        {"p.input = '(x) y'; var open = p.token(); p.push(open); [p.maybe(open), p.getIdent(), p.maybe(open), Parser.tokenString(p.token())]",
         "[true,x,false,)]"},
        {"p.input = 'ab'; [p.readChar(), p.char, p.readPos, '' + p._token()]", "[97,-1,1,TId(b)]"},
        {"p.input = 'x'; p.tokens = [{t: Token.TComma, min: 7, max: 7}]; [p.tokens.length, '' + p.token(), p.tokenMin, p.getIdent(false)]",
         "[1,TComma,7,x]"},
        {"p.input = 'tail\"'; p.readString(34)", "tail"},
        {"p.input = '1.5'; Parser.constString(Type.enumParameters(p.token())[0])", "1.5"},
        {"p.input = ' note\\n x'; ['' + p.tokenComment('//', 47), p.line]", "[TId(x),2]"},
        {"p.input = ' a */ y'; '' + p.tokenComment('/*', 42)", "TId(y)"},
        // Errors carry the parser's positions; resumed ones only return.
        {"p.input = ')'; try { p.ensure(Token.TPOpen); 'no error'; } catch (e:Dynamic) '' + e", ":1: Unexpected )"},
        {"p.input = 'y'; try p.unexpected(p.token()) catch (e:Dynamic) [e.pmin, e.pmax]", "[0,0]"},
        {"p.input = 'x'; var err = null; try p.invalidChar(35) catch (x:Dynamic) err = x; try p.error(err.e, 2, 3) catch (x:Dynamic) [x.pmin, x.pmax, '' + x]",
         "[2,3,:1: Invalid character: '#' (35)]"},
        {"p.input = ')'; p.resumeErrors = true; p.ensureToken(Token.TPOpen); 'resumed'", "resumed"},
        // The grammar, rule by rule.
        {"p.input = '(true) 1 else 2'; i.expr(p.parseStructure('if'))", "1"},
        {"p.input = 'a, b, 3)'; p.parseExprList(Token.TPClose).map(i.expr)", "[1,2,3]"},
        {"p.input = 'var c = 1, d = 2;'; var out = []; p.parseFullExpr(out); out.length", "2"},
        {"p.input = 'x: 1, y: b}'; i.expr(p.parseObject(0)).y", "2"},
        {"p.input = 'y) -> x * 10 + y'; i.expr(p.parseLambda([{name: 'x'}], 0))(4, 2)", "42"},
        {"p.input = '(x:Int, ?y) return a'; var d = p.parseFunctionDecl(); [d.args.length, d.args[1].opt, d.args[0].name, d.ret, i.expr(d.body)]",
         "[2,true,x,null,1]"},
        {"p.input = 'k, z)'; var args = p.parseFunctionArgs(); [args.length, args[1].name]", "[2,z]"},
        {"var m = p.mapCompr('out', p.parseString('for (k in [1, 2]) k * 3')); i.variables.set('out', []); i.expr(m); i.variables.get('out')",
         "[3,6]"},
        {"var first = p.parseString('b'); p.input = '* 3 + 1'; i.expr(p.parseExprNext(first))", "7"},
        // Regrouping: "*" takes the left operand of a looser "+", not the whole sum.
        {"[i.expr(p.makeBinop('*', p.parseString('3'), p.parseString('a + b'))), i.expr(p.makeBinop('-', p.parseString('10'), p.parseString('b * 2')))]",
         "[5,6]"},
        {"[i.expr(p.makeUnop('!', p.parseString('false || true'))), i.expr(p.makeUnop('!', p.parseString('true ? 1 : 2')))]",
         "[true,2]"},
        {"p.input = '(a, b)'; p.parseMetaArgs().map(i.expr)", "[1,2]"},
        {"p.input = 'x'; p.parseMetaArgs()", "null"},
        {"p.input = 'flixel.FlxSprite'; p.parsePath()", "[flixel,FlxSprite]"},
        {"p.input = 'Array<Int>'; '' + p.parseType()", "CTPath([Array],[CTPath([Int],null)])"},
        {"p.input = 'Bool'; var t = p.parseType(); p.input = '-> Int'; '' + p.parseTypeNext(t)", "CTFun([CTPath([Bool],null)],CTPath([Int],null))"},
        {"p.input = '{}'; var block = p.parseExpr(); [p.isBlock(block), '' + p.expr(block), p.mk(p.expr(block), 4, 9).pmax, p.mk(null)]",
         "[true,EObject([]),9,null]"},
        // Conditional compilation: no names are defined here.
        {"p.input = 'nothere'; [p.evalPreproCond(p.parsePreproCond()), p.preprocStack.length]", "[false,0]"},
        {"p.input = 'nope 1 #else 2 #end'; p.preprocess('if'); p.skipTokens(); '' + p.token()", "TConst(CInt(2))"},
        {"p.input = 'flag 1'; p.preprocess('if'); [p.preprocStack.length, p.preprocStack[0].r]", "[1,false]"},
        {"p.initParser('other'); p.origin", "other"},
        // The tables.
        {"[p.opPriority.get('*'), p.opPriority.get('+'), p.opPriority.get('!'), p.opRightAssoc.exists('='), p.opRightAssoc.exists('+')]",
         "[2,3,-2,true,false]"},
        {"[p.ops[43], p.ops[65] == true, p.idents[65], p.idents.length]", "[true,false,true,123]"},
        {"[Parser.notAllowedFieldNames.length, Parser.notAllowedFieldNames[43]]", "[48,is]"},
        // A read position a script moved out of the text reads as the text's edge.
        {"p.input = 'x'; p.readPos = -4; p.readChar()", "120"},
        {"p.input = 'ab'; p.readChar(); p.readPos = 0; '' + p.token()", "TId(ab)"},
        {"p.input = 'ab'; p.readPos = 99; '' + p.token()", "TEof"},
        {"p.input = 'ab'; try { p.char = 3; 'no error'; } catch (e:Dynamic) '' + e", "Invalid field:char"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(setUp + c.source), c.expected) << c.source;
}

TEST_F(InterpTest, TraceReportsThePosition) {
    // Output is captured just for the run and fetched before the checks, so that failure messages
    // are not swallowed by the capture.
    testing::internal::CaptureStdout();
    run("trace('hello');\ntrace(1, 2, 3);\ntrace();");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("test:1: hello"), std::string::npos) << out;
    EXPECT_NE(out.find("test:2: 1, 2, 3"), std::string::npos) << out;
    EXPECT_NE(out.find("test:3: null"), std::string::npos) << out;
}

TEST_F(InterpTest, FreshInterpreterState) {
    // The size and the ten names below together fix the exact set: a further built-in global would
    // pass the loop but fail here.
    EXPECT_EQ(interp->variables->size(), 10u);
    for (const char* n : {"null", "true", "false", "trace", "Bool", "Int", "Float", "String", "Dynamic", "Array"})
        EXPECT_TRUE(interp->variables->exists(n)) << n;
    EXPECT_EQ(interp->localsMap()->size(), 0u);
    EXPECT_EQ(interp->dynamicFuncs->size(), 0u);
    EXPECT_TRUE(interp->typecheck);
    EXPECT_EQ(runtime::toString(interp->posInfos()), "{ fileName : ScriptHost, lineNumber : 0 }");
    // A number is not taken as a script: the call answers null and the field stays null.
    EXPECT_TRUE(interp->setScr(5).isNull());
    EXPECT_TRUE(interp->script.isNull());
}

TEST_F(InterpTest, ReflectionSeesTheFieldsInOrder) {
    const runtime::ClassInfo* c = runtime::Registry::findClass("hscriptBase.Interp");
    ASSERT_NE(c, nullptr);
    std::vector<std::string> fields;
    // Methods and static members are filtered out, which leaves the instance fields in the order
    // of their registration.
    for (const runtime::Member& m : c->members)
        if (!m.isMethod() && !m.isStatic) fields.push_back(m.name.str());
    // Comparing whole vectors checks the order as well as the names, so moving, adding or renaming
    // a reflected field has to be matched here.
    EXPECT_EQ(fields, (std::vector<std::string>{"variables", "dynamicFuncs", "locals", "binops", "depth", "inTry", "declared", "returnValue",
                                                "typecheck", "usingStringTools", "script", "curExpr", "specialObject", "resumeError", "inFunc"}));
    Dynamic self(interp);
    // Writing a number to locals by reflection must not leave a number there, because reading the
    // field back still has to give a map.
    runtime::setField(self, "locals", 5);
    EXPECT_TRUE(runtime::getField(self, "locals").mapPtr() != nullptr);  // the scope is always a map
    // Unlike locals, variables has no such fallback and becomes null when the value is no map. The
    // interpreter has no globals from here on, so the test runs no script after this.
    runtime::setField(self, "variables", 5);
    EXPECT_TRUE(interp->variables == nullptr);
    // An instance made without running a script must already have readable fields, here a depth of
    // zero.
    Dynamic created(c->createEmpty());
    EXPECT_EQ(runtime::toInt(runtime::getField(created, "depth")), 0);
}
