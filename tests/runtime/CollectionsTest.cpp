/*
 * Checks arrays, maps and the counted values they hold from the side of a script: methods are
 * called by name through on, and results are compared mostly by their printed text. Calls that
 * change a receiver are often followed by a look at the receiver itself, so a right answer with a
 * wrong side effect still fails. The later tests use the map and array objects directly, where key
 * order, reference counts or large numbers of keys matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/MapObj.h"
#include "runtime/Values.h"
#include "runtime/ScriptCall.h"

using namespace runtime;
using namespace testing_support;

namespace {
Dynamic arr(std::vector<Dynamic> v) { return Dynamic(makeArray(std::move(v))); }
Dynamic fn(std::function<Dynamic(Args)> f) { return Dynamic(makeFunction(std::move(f))); }
}  // namespace

TEST(Array, Methods) {
    struct Case {
        std::vector<Dynamic> start;
        const char* method;
        std::vector<Dynamic> args;
        const char* result;
        const char* after;
    };
    // Negative positions count from the end: insert at -1 in three elements lands at 3 - 1 = 2,
    // before the last one. Positions past the end are cut to it, so 99 appends. lastIndexOf walks
    // down from its start, hence 0 when it begins at index 1. splice takes no more than is there,
    // one element for start -1 and count 5, and nothing for a negative count.
    const Case cases[] = {
        {{1, 2}, "push", {3}, "3", "[1,2,3]"},
        {{1, 2}, "pop", {}, "2", "[1]"},
        {{}, "pop", {}, "null", "[]"},
        {{1, 2}, "shift", {}, "1", "[2]"},
        {{}, "shift", {}, "null", "[]"},
        {{1, 2}, "unshift", {0}, "null", "[0,1,2]"},
        {{1, 2, 3}, "insert", {1, 9}, "null", "[1,9,2,3]"},
        {{1, 2, 3}, "insert", {-1, 9}, "null", "[1,2,9,3]"},
        {{1, 2, 3}, "insert", {99, 9}, "null", "[1,2,3,9]"},
        {{1, 2, 1}, "remove", {1}, "true", "[2,1]"},
        {{1, 2}, "remove", {5}, "false", "[1,2]"},
        {{1, 2.0, "2"}, "remove", {2}, "true", "[1,2]"},  // 2 == 2.0, not "2"
        {{1, 2, 1}, "indexOf", {1}, "0", "[1,2,1]"},
        {{1, 2, 1}, "indexOf", {1, 1}, "2", "[1,2,1]"},
        {{1, 2, 1}, "indexOf", {1, -1}, "2", "[1,2,1]"},
        {{1, 2, 1}, "lastIndexOf", {1}, "2", "[1,2,1]"},
        {{1, 2, 1}, "lastIndexOf", {1, 1}, "0", "[1,2,1]"},
        {{}, "lastIndexOf", {1}, "-1", "[]"},
        {{"a", Dynamic()}, "contains", {Dynamic()}, "true", "[a,null]"},
        {{1, "b", Dynamic(), 2.5}, "join", {", "}, "1, b, null, 2.5", "[1,b,null,2.5]"},
        {{1, 2, 3, 4}, "slice", {1, 3}, "[2,3]", "[1,2,3,4]"},
        {{1, 2, 3, 4}, "slice", {-2}, "[3,4]", "[1,2,3,4]"},
        {{1, 2, 3, 4}, "slice", {3, 1}, "[]", "[1,2,3,4]"},
        {{1, 2, 3, 4}, "splice", {1, 2}, "[2,3]", "[1,4]"},
        {{1, 2, 3, 4}, "splice", {-1, 5}, "[4]", "[1,2,3]"},
        {{1, 2}, "splice", {0, -1}, "[]", "[1,2]"},
        {{1}, "concat", {arr({2, 3})}, "[1,2,3]", "[1]"},
        {{1, 2}, "copy", {}, "[1,2]", "[1,2]"},
        {{1, 2, 3}, "reverse", {}, "null", "[3,2,1]"},
        {{1, 2}, "resize", {4}, "null", "[1,2,null,null]"},
        {{1, 2, 3}, "resize", {1}, "null", "[1]"},
        {{1, 2}, "toString", {}, "[1,2]", "[1,2]"},
    };
    for (const Case& c : cases) {
        Dynamic a = arr(c.start);
        std::string what = std::string(c.method) + " " + toString(arr(c.args)) + " on " + toString(arr(c.start));
        EXPECT_EQ(toString(on(a, c.method, c.args)), c.result) << what;
        EXPECT_EQ(toString(a), c.after) << what;
    }
    // Kept out of the table, whose rows can only hold a returned value; 1 << 30 is 1073741824, a
    // length that resize refuses with an error.
    EXPECT_EQ(errorOf([] { on(arr({}), "resize", {1 << 30}); }), "Array index out of range: 1073741824");
}

TEST(Array, CopiesAreNewArrays) {
    Dynamic a = arr({1});
    Dynamic c = on(a, "copy");
    on(c, "push", {2});
    EXPECT_EQ(toString(a), "[1]");
}

TEST(Array, SortIsStableAndSafe) {
    // Pairs [key, tag]; sorting by key keeps the tags of equal keys in order.
    Dynamic a = arr({arr({2, "a"}), arr({1, "b"}), arr({2, "c"}), arr({1, "d"}), arr({0.5, "e"})});
    // The difference stays a Float: for 0.5 against 1 it is -0.5. Cut to an integer it would be 0,
    // a tie with both 1 keys, and stability would then leave [0.5,e] behind them.
    Dynamic byKey = fn([](Args x) { return Dynamic(toFloat(x[0].arrayPtr()->get(0)) - toFloat(x[1].arrayPtr()->get(0))); });
    on(a, "sort", {byKey});
    EXPECT_EQ(toString(a), "[[0.5,e],[1,b],[1,d],[2,a],[2,c]]");  // a fractional difference counts

    // A comparator that lies cannot break the sort, and one that throws leaves the array alone.
    std::vector<Dynamic> many;
    for (int i = 0; i < 200; ++i) many.emplace_back(i);
    Dynamic b = arr(many);
    int calls = 0;
    // The answers run 0, 1, -1 and round again whatever the elements are, so no order can be
    // expected and only the length is checked.
    on(b, "sort", {fn([&](Args) { return Dynamic(++calls % 3 - 1); })});
    EXPECT_EQ(b.arrayPtr()->length(), 200);
    Dynamic c = arr({3, 1, 2});
    // The return type is spelled out because a body that only throws would be deduced as void and
    // not fit the function type.
    EXPECT_EQ(errorOf([&] { on(c, "sort", {fn([](Args) -> Dynamic { throwError("boom"); })}); }), "boom");
    EXPECT_EQ(toString(c), "[3,1,2]");
    EXPECT_EQ(errorOf([&] { on(c, "sort", {Dynamic()}); }), "Null Function Pointer");
}

TEST(Array, MapAndFilterWalkASnapshot) {
    Dynamic a = arr({1, 2, 3, 4});
    EXPECT_EQ(toString(on(a, "map", {fn([](Args x) { return add(x[0], Dynamic(10)); })})), "[11,12,13,14]");
    EXPECT_EQ(toString(on(a, "filter", {fn([](Args x) { return Dynamic(x[0].intValue() % 2 == 0); })})), "[2,4]");
    // A callback that grows the array it walks sees the elements as they were.
    Dynamic grown = on(a, "map", {fn([&](Args x) {
        on(a, "push", {0});
        return x[0];
    })});
    EXPECT_EQ(toString(grown), "[1,2,3,4]");
    EXPECT_EQ(a.arrayPtr()->length(), 8);
}

TEST(Maps, MethodsOnEveryKind) {
    struct Case {
        MapObj::Flavor flavor;
        Dynamic k1, k2;
        const char* shown;
    };
    // Two empty arrays print alike but are distinct keys, since object keys go by identity.
    Dynamic objKey = arr({});
    const Case cases[] = {
        {MapObj::Flavor::String, "a", "b", "[a => 1, b => 2]"},
        {MapObj::Flavor::Int, 1, 2, "[1 => 1, 2 => 2]"},
        {MapObj::Flavor::Object, objKey, arr({}), "[[] => 1, [] => 2]"},
    };
    for (const Case& c : cases) {
        Dynamic m(makeMap(c.flavor));
        on(m, "set", {c.k1, 1});
        on(m, "set", {c.k2, 2});
        EXPECT_EQ(toString(on(m, "toString")), c.shown);
        EXPECT_EQ(toString(on(m, "get", {c.k1})), "1");
        EXPECT_TRUE(isTrue(on(m, "exists", {c.k2})));
        EXPECT_EQ(on(m, "keys").arrayPtr()->length(), 2);
        EXPECT_EQ(toString(on(m, "values")), "[1,2]");
        Dynamic copy = on(m, "copy");
        EXPECT_TRUE(isTrue(on(m, "remove", {c.k1})));
        EXPECT_FALSE(isTrue(on(m, "remove", {c.k1})));
        EXPECT_TRUE(on(m, "get", {c.k1}).isNull());
        EXPECT_EQ(toString(on(copy, "get", {c.k1})), "1") << "the copy keeps its entries";
        EXPECT_EQ(classOfValue(copy), classOfValue(m));
        on(m, "clear");
        EXPECT_EQ(toString(m), "[]");
    }
}

// Growing, removing and adding back many keys keeps every lookup and the insertion order:
// spread integers, dense small ones (with a few negative ones among them) and texts.
TEST(Maps, ManyKeysComeAndGo) {
    struct Case {
        MapObj::Flavor flavor;
        Dynamic (*key)(int);
    };
    const Case cases[] = {
        {MapObj::Flavor::Int, [](int i) { return Dynamic(i * 7919); }},
        {MapObj::Flavor::Int, [](int i) { return Dynamic(i - 5); }},
        {MapObj::Flavor::String, [](int i) { return Dynamic("k" + std::to_string(i)); }},
    };
    for (const Case& c : cases) {
        auto key = c.key;
        auto m = makeMap(c.flavor);
        for (int i = 0; i < 1000; ++i) m->set(key(i), i);
        for (int i = 0; i < 1000; i += 2) EXPECT_TRUE(m->remove(key(i)));
        // Each round adds and removes the same 100 even keys, 300 insertions and removals in all,
        // and must leave the 500 odd keys untouched.
        for (int round = 0; round < 3; ++round)
            for (int i = 0; i < 200; i += 2) {
                m->set(key(i), -i);
                EXPECT_TRUE(m->remove(key(i)));
            }
        for (int i = 0; i < 10; i += 2) m->set(key(i), -i);
        // The 500 odd keys and the returned 0, 2, 4, 6 and 8.
        EXPECT_EQ(m->size(), 505u);
        for (int i = 0; i < 1000; ++i) {
            bool there = i % 2 == 1 || i < 10;
            ASSERT_EQ(m->exists(key(i)), there) << i;
            if (there) {
                // Odd keys kept their first value, while the ones that came back carry the negated
                // one, so 8 must read -8 and not the 8 of its first insertion.
                EXPECT_EQ(toInt(m->get(key(i))), i % 2 == 1 ? i : -i) << i;
            }
        }
        std::vector<Dynamic> keys = m->keys();
        ASSERT_EQ(keys.size(), 505u);
        // Removal forgets a key's place: the odd keys fill positions 0 to 499 in their first
        // order, and the ones set again follow, ending with 8.
        EXPECT_TRUE(equals(keys.front(), key(1)));
        EXPECT_TRUE(equals(keys[499], key(999)));
        EXPECT_TRUE(equals(keys.back(), key(8)));
    }
}

// A large key set before the small keys fill up to it keeps its place first in order, and is
// still found, under an integral Float too, and removed once it is among the small keys.
TEST(Maps, IntKeyKeepsItsPlaceAsSmallKeysFillUpToIt) {
    auto m = makeMap(MapObj::Flavor::Int);
    m->set(3000, "far");
    m->set(-1, "negative");
    for (int i = 0; i < 5000; ++i)
        if (i != 3000) m->set(i, i);
    EXPECT_EQ(m->size(), 5001u);
    EXPECT_EQ(toString(m->get(Dynamic(3000.0))), "far");
    EXPECT_EQ(toString(m->get(-1)), "negative");
    std::vector<Dynamic> keys = m->keys();
    EXPECT_TRUE(equals(keys[0], Dynamic(3000)));
    EXPECT_TRUE(equals(keys[1], Dynamic(-1)));
    EXPECT_TRUE(equals(keys[2], Dynamic(0)));
    EXPECT_TRUE(m->remove(Dynamic(3000.0)));
    EXPECT_FALSE(m->exists(3000));
    EXPECT_FALSE(m->remove(3000));
    m->set(3000, "back");
    EXPECT_TRUE(equals(m->keys().back(), Dynamic(3000)));
    EXPECT_EQ(toInt(m->get(4999)), 4999);
    EXPECT_TRUE(m->get(5000).isNull());
}

// Float keys of a dense IntMap name the entry of their integer part, read and written alike,
// whether the key falls among the directly indexed small keys or not.
TEST(Maps, FloatKeysOfAnIntMapNameTheirIntegerKey) {
    auto m = makeMap(MapObj::Flavor::Int);
    for (int i = 0; i < 1000; ++i) m->set(i, i);
    // The fraction is dropped toward zero, so 999.9 is 999 and -0.5 is 0, not -1.
    const struct {
        double key;
        int32_t same;
    } cases[] = {{300.0, 300}, {2.5, 2}, {999.9, 999}, {-0.5, 0}, {1000.0, 1000}, {-3.0, -3}};
    for (const auto& c : cases) {
        m->set(Dynamic(c.key), "via float");
        EXPECT_EQ(toString(m->get(c.same)), "via float") << c.key;
        // Writing under the integer replaces the text just stored under the Float, which checks
        // the other direction and puts a number back.
        m->set(c.same, c.same);
        EXPECT_EQ(toInt(m->get(Dynamic(c.key))), c.same) << c.key;
    }
    EXPECT_EQ(m->size(), 1002u);
    // Entry 0 holds 0 here because the -0.5 case wrote it back.
    EXPECT_EQ(toInt(m->get(Dynamic(std::nan("")))), 0) << "NaN is key 0";
}

TEST(Array, TextOfAnArrayNobodyHoldsYet) {
    // This array lives on the stack with no counted holder, so printing it must neither leave a
    // reference behind nor free it.
    ArrayObj a{1, "b", 2.5};
    EXPECT_EQ(a.toString(), "[1,b,2.5]");
    EXPECT_EQ(a.refCount(), 0u);
}

// Freeing a tree destroys each value its last holder lets go of, and only those: values
// still held elsewhere keep their contents, whatever their kind.
TEST(Array, FreeingATreeKeepsWhatIsHeldElsewhere) {
    Dynamic inner = arr({1, 2});
    Dynamic text(std::string("a text long enough to live outside the inline buffer"));
    Dynamic call = fn([](Args) { return Dynamic(7); });
    Dynamic record(makeAnon());
    record.anonPtr()->set(Symbol("list"), inner);
    record.anonPtr()->set(Symbol("text"), text);
    {
        // inner is reached both directly and through record, and record and text sit at two
        // depths, so the freeing meets the same values more than once.
        Dynamic tree = arr({inner, record, arr({record, text, call, arr({Dynamic("own"), arr({3})})})});
        Dynamic alsoTree = tree;
        tree.reset();
        EXPECT_TRUE(tree.isNull());
        EXPECT_EQ(toString(alsoTree.arrayPtr()->items[2].arrayPtr()->items[3]), "[own,[3]]");
    }
    EXPECT_EQ(toString(inner), "[1,2]");
    // One holder is the variable, the other the list field of record; the tree's own references
    // are gone.
    EXPECT_EQ(inner.objectPtr()->refCount(), 2u);
    EXPECT_EQ(text.stringValue(), "a text long enough to live outside the inline buffer");
    EXPECT_EQ(toString(record), "{ list : [1,2], text : " + text.stringValue() + " }");
    EXPECT_EQ(record.objectPtr()->refCount(), 1u);
    EXPECT_EQ(call.objectPtr()->refCount(), 1u);
    EXPECT_EQ(toInt(runtime::call(call, {})), 7);
}
