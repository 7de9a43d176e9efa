// A cache over many objects marks them and checks one counter: every way a script changes a
// marked array or record moves it on, reads leave it, and unmarked objects never move it.
#include <gtest/gtest.h>

#include <functional>

#include "ScriptCall.h"
#include "openfl/geom/Matrix.h"
#include "runtime/ArrayObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/Values.h"

using runtime::Dynamic;
using testing_support::on;

namespace {

// One action on an object, with writes telling whether it must move the counter when that object
// is marked.
struct Case {
    const char* what;
    std::function<void(const Dynamic&)> act;
    bool writes;
};

// Whether acting on a fresh object, marked or not, moved the counter.
bool moved(const Case& c, const std::function<Dynamic()>& make, bool marked) {
    // Each run gets its own object, so neither a mark nor a change made by one action reaches the
    // next.
    const Dynamic target = make();
    if (marked) target.objectPtr()->watchWrites();
    // The counter is shared by all objects and keeps its value between cases, so only the
    // difference around the action matters. It is read after the marking, which therefore cannot
    // count as a write.
    const uint64_t before = runtime::Object::watchedWrites();
    c.act(target);
    // Any movement will do, since one action may change the object in several steps.
    return runtime::Object::watchedWrites() != before;
}

void expectCases(const std::vector<Case>& cases, const std::function<Dynamic()>& make) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(moved(c, make, true), c.writes);
        // Holds for writing actions too: without a mark, even a push leaves the counter alone.
        EXPECT_FALSE(moved(c, make, false));
    }
}

}  // namespace

TEST(WatchedWrites, EveryArrayChangeMovesTheCounterAndReadsDoNot) {
    // The test array is already ascending, so a descending order makes the sort really move items.
    // For 1 and 2 it returns 2 - 1 = 1, which puts 2 first.
    const Dynamic sortDescending(runtime::makeFunction([](runtime::Args a) { return Dynamic(runtime::toInt(a[1]) - runtime::toInt(a[0])); }));
    // Index 5 lies past the end of the three items, so that row covers a write that lengthens the
    // array.
    const std::vector<Case> cases = {
        {"a[0] = 9", [](const Dynamic& a) { a.arrayPtr()->set(0, 9); }, true},
        {"a[5] = 9", [](const Dynamic& a) { a.arrayPtr()->set(5, 9); }, true},
        {"push", [](const Dynamic& a) { on(a, "push", {4}); }, true},
        {"pop", [](const Dynamic& a) { on(a, "pop"); }, true},
        {"shift", [](const Dynamic& a) { on(a, "shift"); }, true},
        {"unshift", [](const Dynamic& a) { on(a, "unshift", {0}); }, true},
        {"insert", [](const Dynamic& a) { on(a, "insert", {1, 7}); }, true},
        {"remove", [](const Dynamic& a) { on(a, "remove", {2}); }, true},
        {"splice", [](const Dynamic& a) { on(a, "splice", {0, 1}); }, true},
        {"reverse", [](const Dynamic& a) { on(a, "reverse"); }, true},
        {"sort", [&](const Dynamic& a) { on(a, "sort", {sortDescending}); }, true},
        {"resize", [](const Dynamic& a) { on(a, "resize", {1}); }, true},
        {"length", [](const Dynamic& a) { runtime::getField(a, "length"); }, false},
        {"indexOf", [](const Dynamic& a) { on(a, "indexOf", {2}); }, false},
        {"copy and slice", [](const Dynamic& a) { on(on(a, "copy"), "slice", {1}); }, false},
        {"join", [](const Dynamic& a) { on(a, "join", {","}); }, false},
    };
    expectCases(cases, [] { return Dynamic(runtime::makeArray({1, 2, 3})); });
}

TEST(WatchedWrites, FieldWritesAndChangingMethodsOfARecordMoveTheCounter) {
    // Fields are written by name, as a script does. clone reads the matrix to build another, so
    // the marked one is untouched.
    const std::vector<Case> cases = {
        {"a field", [](const Dynamic& m) { runtime::setField(m, "tx", 5); }, true},
        {"a changing method", [](const Dynamic& m) { on(m, "translate", {1, 2}); }, true},
        {"a field read", [](const Dynamic& m) { runtime::getField(m, "tx"); }, false},
        {"a const method", [](const Dynamic& m) { on(m, "clone"); }, false},
    };
    expectCases(cases, [] { return Dynamic(runtime::make<openfl::geom::Matrix>()); });
}
