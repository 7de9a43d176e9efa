// Scripts nested as deep as the parser allows, run on a thread with a small stack: each step
// (parsing, compiling, evaluating, reflecting, printing, freeing) either finishes or ends in
// the nesting error, never in a stack overflow.
#include <gtest/gtest.h>

#include <string>

#include "hscriptBase/Error.h"
#include "hscriptBase/Interp.h"
#include "hscriptBase/Parser.h"
#include "hscriptBase/Printer.h"
#include "hscriptBase/RingBreaker.h"
#include "runtime/ArrayObj.h"
#include "runtime/RingSuspects.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"
#include "support/SmallStack.h"

namespace {

using support::onSmallStack;
const std::string kTooDeep = hscriptBase::kNestedTooDeeply;

// An error record's message, or the text of any other thrown value.
std::string messageOf(const runtime::ScriptException& e) {
    if (hscriptBase::Error* err = hscriptBase::errorOf(e.value())) return err->e.message();
    return runtime::toString(e.value());
}

// Parses and runs a script (everything it made is freed before this returns): the value's
// text, or the message of what it threw.
std::string runScript(const std::string& source) {
    try {
        auto parser = runtime::make<hscriptBase::Parser>();
        auto interp = runtime::make<hscriptBase::Interp>();
        return runtime::toString(interp->execute(parser->parseString(source, "test")));
    } catch (const runtime::ScriptException& e) {
        return messageOf(e);
    }
}

std::string repeat(const std::string& s, int n) {
    std::string out;
    out.reserve(s.size() * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

struct Shape {
    const char* name;
    std::function<std::string(int)> script;
    int fits;            // a depth every step handles
    int pastTheStack;    // a depth whose recursion would overflow the small stack
    const char* value;   // the script's value at any depth it runs to
};

const Shape kShapes[] = {
    {"call chain", [](int n) { return "function f() return f; var x = f" + repeat("()", n) + "; 1"; }, 100, 12000, "1"},
    {"field chain", [](int n) { return "var o = {}; o.b = o; o" + repeat(".b", n) + " == o"; }, 100, 16000, "true"},
    {"safe field chain", [](int n) { return "var o = {}; o.b = o; o" + repeat("?.b", n) + " == o"; }, 100, 16000, "true"},
    {"index chain", [](int n) { return "var a = []; a.push(a); a" + repeat("[0]", n) + " == a"; }, 100, 16000, "true"},
    {"arrow chain", [](int n) { return "var g = " + repeat("x -> ", n) + "1; 2"; }, 100, 16000, "2"},
    {"operator chain", [](int n) { return "1" + repeat(" + 1", n) + " - " + std::to_string(n); }, 100, 100000, "1"},
    {"right operator chain", [](int n) { return "var a = 0; " + repeat("a = ", n) + "3"; }, 100, 16000, "3"},
    {"unary chain", [](int n) { return repeat("!", n) + "true"; }, 100, 16000, "true"},
    {"negation chain", [](int n) { return "var x = 1; " + repeat("- ", n) + "x"; }, 100, 16000, "1"},
    {"brackets", [](int n) { return repeat("(", n) + "1" + repeat(")", n); }, 100, 20000, "1"},
    {"arrays", [](int n) { return repeat("[", n) + "1" + repeat("]", n) + ".length"; }, 100, 20000, "1"},
    {"objects", [](int n) { return "var o = " + repeat("{a: ", n) + "1" + repeat("}", n) + "; 1"; }, 100, 20000, "1"},
    {"nested functions", [](int n) { return "var f = " + repeat("function() return ", n) + "1; 1"; }, 100, 16000, "1"},
    {"if else chain", [](int n) { return repeat("if (false) 0 else ", n) + "1"; }, 100, 16000, "1"},
    {"ternaries", [](int n) { return repeat("false ? 0 : ", n) + "1"; }, 100, 16000, "1"},
    {"nested calls", [](int n) { return "function f(x) return x; " + repeat("f(", n) + "1" + repeat(")", n); }, 100, 20000, "1"},
    {"return chain", [](int n) { return "function f() " + repeat("return ", n) + "1; f()"; }, 100, 16000, "1"},
};

// Deeper than one function's registers hold a temporary for each level, within every stack.
constexpr int kPastTheRegisters = 300;

TEST(NestingDepth, EveryStepEndsInAValueOrTheNestingError) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        const std::string fits = shape.script(shape.fits), deep = shape.script(shape.pastTheStack);
        EXPECT_EQ(onSmallStack([&] { return runScript(fits); }), shape.value);
        EXPECT_EQ(onSmallStack([&] { return runScript(deep); }), kTooDeep);
        // Whether the stack or the registers give out first, the chain meets the nesting rule.
        const std::string outcome = onSmallStack([&] { return runScript(shape.script(kPastTheRegisters)); });
        EXPECT_TRUE(outcome == shape.value || outcome == kTooDeep) << outcome;
    }
}

// The tree as the reflective value scripts see, and as text: built or refused, then freed.
TEST(NestingDepth, ReflectingAndPrintingADeepTreeEndsInATreeOrTheNestingError) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        for (int depth : {shape.fits, shape.pastTheStack}) {
            const std::string source = shape.script(depth);
            const std::string outcome = onSmallStack([&] {
                try {
                    auto parser = runtime::make<hscriptBase::Parser>();
                    hscriptBase::Tree tree = parser->parseString(source, "test");
                    runtime::Dynamic value = parser->parseStringValue(source, "test");
                    if (value.isNull()) return std::string("no value");
                    return hscriptBase::Printer::toString(tree.root).empty() ? std::string("no text") : std::string("tree");
                } catch (const runtime::ScriptException& e) {
                    return messageOf(e);
                }
            });
            if (depth == shape.fits) EXPECT_EQ(outcome, "tree");
            else EXPECT_TRUE(outcome == "tree" || outcome == kTooDeep) << outcome;
        }
    }
}

// Values nested deeper than any tree: made by a loop, then dropped with the script.
TEST(NestingDepth, FreeingDeeplyNestedValuesFinishes) {
    struct Case {
        const char* source;
        const char* expected;
    };
    const Case cases[] = {
        {"var a = []; for (i in 0...100000) a = [a]; a = null; 1", "1"},
        {"var o = {}; for (i in 0...100000) o = {next: o}; 1", "1"},
        {"var m = new haxe.ds.StringMap(); for (i in 0...100000) { var n = new haxe.ds.StringMap(); n.set('k', m); m = n; } 1", "1"},
        {"var f = () -> 0; for (i in 0...100000) { var g = f; f = () -> g(); } 1", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(onSmallStack([&] { return runScript(c.source); }), c.expected);
    }
}

// Goes deeper into the stack until it is nearly spent, and runs `work` there.
[[gnu::noinline]] void atLowStack(const std::function<void()>& work) {
    volatile char frame[512];
    frame[0] = 0;
    if (runtime::StackRoom::low()) work();
    else atLowStack(work);
    frame[0] = frame[0] + 1;  // keeps the call from becoming a jump
}

// A value let go of with the stack nearly spent waits for room to be freed. If it was a ring
// suspect, the ring collector running before the wait is over (as it does at the end of a
// call, while a deep chain unwinds) must not take it up and free it a second time.
TEST(NestingDepth, AValueWaitingToBeFreedIsFreedOnce) {
    const std::string outcome = onSmallStack([] {
        auto inner = runtime::makeArray();
        auto waiting = runtime::makeArray();
        waiting->items.emplace_back(inner);
        runtime::RingSuspects::add(waiting.get());
        atLowStack([&] { waiting = nullptr; });
        const bool heldWhileWaiting = inner->refCount() == 2;
        hscriptBase::RingBreaker::collectSuspects();
        runtime::Object::afterFree();
        return std::string(heldWhileWaiting ? "waited" : "freed at once") + (inner->refCount() == 1 ? ", let go once" : ", not let go");
    });
    EXPECT_EQ(outcome, "waited, let go once");
}

}  // namespace
