// One memory budget per script: whatever a script builds (texts, arrays, maps, anonymous
// objects, the names its writes add) is counted in its account, growth past the limit is
// refused with the memory error before it allocates, and freeing gives the bytes back to the
// account that made them, whoever frees them. Reads by a name that was never interned add
// no name, and a name written into a throw-away object goes with it. The cases run in an
// account opened for the test, with a small limit.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>
#include <string>

#include "ScriptCall.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/MapObj.h"
#include "runtime/Reflect.h"
#include "runtime/ScriptMemory.h"
#include "runtime/StringObj.h"
#include "runtime/Values.h"
#include "support/HeapBytes.h"
#include "support/PeakMemory.h"
#include "support/ScriptMemoryLimit.h"

using runtime::Dynamic;
using runtime::ScriptMemory;
using testing_support::cls;
using testing_support::errorOf;
using testing_support::on;
using testing_support::st;

namespace {

constexpr size_t kLimit = size_t{16} << 20;

// A script's account with the limit set small.
class ScriptAccount : public ::testing::Test {
protected:
    void TearDown() override { ScriptMemory::close(account); }
    const support::ScriptMemoryLimit small{kLimit};
    const ScriptMemory::Account account = ScriptMemory::open();
};

const std::string kRefused = "not enough memory: the script would hold more than 16 MiB (its memory limit)";

}  // namespace

TEST_F(ScriptAccount, EachBuilderIsRefusedAtTheLimitAndWhatItBuiltGoesBack) {
    const struct {
        const char* what;
        std::function<void(Dynamic& kept)> build;
    } cases[] = {
        {"text doubled", [](Dynamic& kept) {
             kept = Dynamic("x");
             for (;;) kept = runtime::add(kept, kept);
         }},
        {"texts kept in an array", [](Dynamic& kept) {
             kept = Dynamic(runtime::makeArray());
             for (int i = 0;; ++i) on(kept, "push", {Dynamic(std::string(1000, 'a') + std::to_string(i))});
         }},
        {"array pushed", [](Dynamic& kept) {
             kept = Dynamic(runtime::makeArray());
             for (int i = 0;; ++i) on(kept, "push", {Dynamic(i)});
         }},
        {"array written far past its end", [](Dynamic& kept) {
             kept = Dynamic(runtime::makeArray());
             kept.arrayPtr()->set(int64_t{1} << 25, kept.arrayPtr()->get(0));
         }},
        {"arrays concatenated", [](Dynamic& kept) {
             kept = Dynamic(runtime::makeArray({1, 2, 3}));
             for (;;) kept = on(kept, "concat", {kept});
         }},
        {"IntMap filled", [](Dynamic& kept) {
             kept = Dynamic(runtime::makeMap(runtime::MapObj::Flavor::Int));
             for (int i = 0;; ++i) kept.mapPtr()->set(Dynamic(i), Dynamic(i));
         }},
        {"StringMap filled", [](Dynamic& kept) {
             kept = Dynamic(runtime::makeMap(runtime::MapObj::Flavor::String));
             for (int i = 0;; ++i) kept.mapPtr()->set(Dynamic("key" + std::to_string(i)), Dynamic(i));
         }},
        {"empty objects in a chain", [](Dynamic& kept) {
             for (;;) {
                 runtime::Ref<runtime::AnonObj> next = runtime::makeAnon();
                 runtime::setField(Dynamic(next), "next", kept);
                 kept = Dynamic(next);
             }
         }},
        {"fields by new names", [](Dynamic& kept) {
             kept = Dynamic(runtime::makeArray());
             for (int i = 0;; ++i) {
                 if (i % 64 == 0) on(kept, "push", {Dynamic(runtime::makeAnon())});
                 runtime::Reflect::setField(kept.arrayPtr()->items.back(), "budgetField" + std::to_string(i), Dynamic(i));
             }
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = ScriptMemory::held(account);
        const uint64_t refusals = ScriptMemory::refusals(account);
        {
            Dynamic kept;
            {
                const ScriptMemory::Charging charging(account);
                EXPECT_EQ(errorOf([&] { c.build(kept); }), kRefused);
            }
            EXPECT_EQ(ScriptMemory::refusals(account), refusals + 1);
            // Refused before it passed the limit (but for the last object made, which its
            // storage's growth refuses), and not long before, but for the one write far out.
            EXPECT_LE(ScriptMemory::held(account), kLimit + 4096);
            if (std::string(c.what) != "array written far past its end") {
                EXPECT_GT(ScriptMemory::held(account), kLimit / 4);
            }
        }
        // Everything went back, the names the writes added with the object that had them.
        EXPECT_EQ(ScriptMemory::held(account), before);
    }
}

TEST_F(ScriptAccount, ValuesGoBackToTheAccountThatMadeThemWhoeverFreesThem) {
    const ScriptMemory::Account other = ScriptMemory::open();
    Dynamic made;
    {
        const ScriptMemory::Charging charging(account);
        made = Dynamic(runtime::makeArray(std::vector<Dynamic>(10000, Dynamic(std::string(100, 'z')))));
    }
    const size_t held = ScriptMemory::held(account);
    EXPECT_GT(held, size_t{10000} * 16);
    {
        const ScriptMemory::Charging charging(other);
        made = Dynamic();  // freed by another script's code
    }
    EXPECT_EQ(ScriptMemory::held(other), 0u);
    EXPECT_LT(ScriptMemory::held(account), held - size_t{10000} * 16);
    // The game's own values, made outside any script, are in no account.
    Dynamic game(runtime::makeArray(std::vector<Dynamic>(100000, Dynamic(1))));
    EXPECT_EQ(ScriptMemory::held(other), 0u);
    ScriptMemory::close(other);
}

// Scripts the game opens each get an account no open script has, however many are open (one
// account each for a thousand here); one opened while a script's code runs is that script's.
TEST_F(ScriptAccount, UnrelatedScriptsNeverShareAnAccountAndWhatAScriptOpensJoinsIts) {
    std::set<ScriptMemory::Account> seen{account};
    std::vector<ScriptMemory::Account> opened;
    Dynamic made;
    for (int i = 0; i < 1000; ++i) {
        opened.push_back(ScriptMemory::open());
        EXPECT_TRUE(seen.insert(opened.back()).second) << i;
    }
    {
        const ScriptMemory::Charging charging(opened[300]);
        const ScriptMemory::Account made = ScriptMemory::open();
        EXPECT_EQ(made, opened[300]);
        ScriptMemory::close(made);
    }
    {
        const ScriptMemory::Charging charging(opened[700]);
        made = Dynamic(std::string(kLimit - 1000, 'x'));
        EXPECT_NE(errorOf([] { Dynamic(std::string(2000, 'y')); }), "(no error)");
    }
    for (ScriptMemory::Account other : {account, opened[0], opened[299], opened[999]}) {
        const ScriptMemory::Charging charging(other);
        EXPECT_EQ(errorOf([] { Dynamic(std::string(2000, 'y')); }), "(no error)") << other;
    }
    made = Dynamic();
    for (ScriptMemory::Account a : opened) ScriptMemory::close(a);
}

// A split by a regular expression counts where its pieces are as it finds them: over a text
// that is nothing but separators it is refused once those places fill the budget, long before
// they would take 16 bytes for each of 32 million pieces.
TEST_F(ScriptAccount, ARegularExpressionSplitIsRefusedAsItsPiecesFillTheBudget) {
    const Dynamic separators(std::string(size_t{1} << 25, 'x'));  // the game's text, in no account
    const Dynamic pattern = on(cls("Type"), "createInstance", {cls("EReg"), Dynamic(runtime::makeArray({"x", "g"}))});
    support::resetPeak();
    const long before = support::peakMB();
    std::string error;
    {
        const ScriptMemory::Charging charging(account);
        error = errorOf([&] { on(pattern, "split", {separators}); });
    }
    EXPECT_EQ(error, kRefused);
    EXPECT_LT(support::peakMB(), before + 128);  // the text's copy and the budget, not 512 MB of places
    EXPECT_LT(ScriptMemory::held(account), size_t{1} << 20);
}

TEST_F(ScriptAccount, TheLimitTakesBytesInItsRangeAndRefusesTheRest) {
    for (const double bytes : {0.0, -1.0, ScriptMemory::Limit::kLargest * 2, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_NE(errorOf([&] { ScriptMemory::limit = bytes; }).find("memoryLimit must be more than 0"), std::string::npos) << bytes;
        EXPECT_EQ(static_cast<size_t>(ScriptMemory::limit), kLimit);
    }
    ScriptMemory::limit = double(size_t{1} << 30);
    EXPECT_EQ(static_cast<size_t>(ScriptMemory::limit), size_t{1} << 30);
}

// Reads, tests, calls and failed writes by a name never seen intern nothing, on every kind of
// target; a write that gives an anonymous object a new field is the one that adds the name.
TEST_F(ScriptAccount, LookupsByNewNamesAddNoName) {
    const Dynamic object = on(cls("Type"), "createInstance", {cls("EReg"), Dynamic(runtime::makeArray({"a", ""}))});
    const Dynamic anon(runtime::makeAnon());
    const Dynamic targets[] = {object, anon, cls("Math"), Dynamic(runtime::makeArray()), Dynamic("text")};
    const ScriptMemory::Charging charging(account);
    const size_t before = ScriptMemory::held(account);
    for (int i = 0; i < 20000; ++i) {
        const std::string name = "neverSeen" + std::to_string(i);
        for (const Dynamic& t : targets) {
            EXPECT_TRUE(runtime::Reflect::field(t, name).isNull());
            EXPECT_FALSE(runtime::Reflect::hasField(t, name));
            EXPECT_FALSE(runtime::Reflect::deleteField(t, name));
            if (!t.isAnon()) {
                EXPECT_EQ(errorOf([&] { runtime::Reflect::setField(t, name, Dynamic(1)); }), "Invalid field:" + name);
            }
            EXPECT_EQ(errorOf([&] { runtime::callField(t, name, {}); }),
                      t.isAnon() ? "Null Function Pointer" : "Invalid field:" + name);
        }
        EXPECT_EQ(errorOf([&] { st("Type", "createEnum", {st("Type", "resolveEnum", {Dynamic("backend.Countdown")}), Dynamic(name)}); }),
                  "Invalid enum constructor backend.Countdown." + name);
        ASSERT_FALSE(runtime::Symbol::interned(name)) << name;
    }
    EXPECT_EQ(ScriptMemory::held(account), before);
    runtime::Reflect::setField(anon, "nowSeen", Dynamic(1));
    EXPECT_TRUE(runtime::Symbol::interned("nowSeen"));
    EXPECT_EQ(runtime::toInt(runtime::Reflect::field(anon, "nowSeen")), 1);
}

// A name given as text to a new field lives while some field has it: writes into throw-away
// objects, JSON read by a script and copies of what they made leave no name and no memory
// behind, however many names they use. A name kept for good costs some 90 bytes, so the
// 200,000 names of the second round would hold 18 MB.
TEST_F(ScriptAccount, NamesWrittenIntoThrowAwayObjectsGoWithThem) {
    const ScriptMemory::Charging charging(account);
    const auto writeNames = [](int from, int count) {
        for (int i = from; i < from + count; ++i) {
            const std::string name = "passing" + std::to_string(i);
            const Dynamic written(runtime::makeAnon());
            runtime::Reflect::setField(written, name, Dynamic(i));
            const Dynamic parsed = st("haxe.Json", "parse", {Dynamic("{\"" + name + "\": 1, \"x" + name + "\": 2}")});
            const Dynamic copied = runtime::Reflect::copy(parsed);
            ASSERT_EQ(runtime::toInt(runtime::Reflect::field(written, name)), i);
            ASSERT_EQ(runtime::toInt(runtime::Reflect::field(copied, "x" + name)), 2);
        }
    };
    writeNames(0, 50000);  // the pool and the name table grow to what one name at a time needs
    const size_t heap = support::heapBytes();
    const size_t held = ScriptMemory::held(account);
    writeNames(50000, 200000);
    EXPECT_LT(support::heapBytes(), heap + (size_t{1} << 20));
    EXPECT_EQ(ScriptMemory::held(account), held);
    EXPECT_FALSE(runtime::Symbol::interned("passing123456"));
}

// While a field holds a passing name it is that name: code parsed or registered meanwhile
// that spells it finds the field, and from then on the name is kept for good. A number freed
// with its name and given to a new one names only the new one.
TEST_F(ScriptAccount, APassingNameIsTheNameCodeSpellsLater) {
    Dynamic record(runtime::makeAnon());
    runtime::Reflect::setField(record, "spelledLater", Dynamic(1));
    const runtime::Symbol spelled("spelledLater");
    EXPECT_EQ(runtime::toInt(runtime::getField(record, spelled)), 1);
    record = Dynamic();
    EXPECT_TRUE(runtime::Symbol::interned("spelledLater"));

    Dynamic first(runtime::makeAnon());
    runtime::Reflect::setField(first, "goneSoon", Dynamic(1));
    const uint32_t number = runtime::Symbol::existing("goneSoon").id();
    first = Dynamic();
    Dynamic second(runtime::makeAnon());
    runtime::Reflect::setField(second, "cameAfter", Dynamic(2));
    EXPECT_EQ(runtime::Symbol::existing("cameAfter").id(), number);
    EXPECT_EQ(runtime::Symbol::existing("cameAfter").str(), "cameAfter");
    EXPECT_FALSE(runtime::Symbol::interned("goneSoon"));
    EXPECT_TRUE(runtime::Reflect::field(second, "goneSoon").isNull());
    EXPECT_EQ(runtime::Reflect::fields(second)->items.size(), 1u);
}
