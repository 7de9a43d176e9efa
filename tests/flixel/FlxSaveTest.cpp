#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include "flixel/FlxBasic.h"
#include "flixel/util/FlxSave.h"
#include "flixel/util/FlxSaveFormat.h"
#include "lime/system/ExitDeadline.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/EnumValueObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/MapObj.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"
#include "runtime/ValueRings.h"
#include "runtime/Values.h"
#include "support/ChildProcess.h"
#include "support/LinearTime.h"
#include "support/NotData.h"
#include "support/SaveRoundTrip.h"
#include "support/SaveValueMaker.h"
#include "support/SmallStack.h"
#include "support/SlowToSave.h"
#include "support/TextFiles.h"

using flixel::util::FlxSave;
using flixel::util::FlxSaveFormat;
using runtime::Dynamic;
namespace fs = std::filesystem;

namespace savefixture {

class Score : public runtime::Object {
    LUMEN_OBJECT(Score)
    Score() { ++alive; }
    ~Score() override { --alive; }
    static inline int alive = 0;
    std::string song = "none";
    int32_t points = 0;
    double accuracy = 0;
    runtime::Dynamic extra;
};

}  // namespace savefixture

LUMEN_CLASS(savefixture::Score, "savefixture.Score", void) {
    using savefixture::Score;
    b.var<&Score::song>("song");
    b.var<&Score::points>("points");
    b.var<&Score::accuracy>("accuracy");
    b.var<&Score::extra>("extra");
}

namespace {

class FlxSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("lumen-save-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        FlxSave::root = dir.string();
    }
    void TearDown() override {
        FlxSave::root.clear();
        fs::remove_all(dir);
    }
    fs::path dir;
};

const runtime::EnumInfo& difficulty() {
    return runtime::Registry::defineEnum("savefixture.Difficulty", {{runtime::Symbol("Easy"), 0}, {runtime::Symbol("Custom"), 2}});
}

}  // namespace

TEST(FlxSaveValidate, ReplacesEveryRunOfForbiddenCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"zestro", "zestro"},
        {"my save", "my-save"},
        {"a~%&b", "a-b"},
        {"x\\;:\"',<>?#y", "x-y"},
        {"Tollgate", "Tollgate"},
        {"", ""},
        {"a/b", "a/b"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(FlxSave::validate(in), out) << in;
}

TEST_F(FlxSaveTest, EveryValueKindRoundTrips) {
    const runtime::EnumInfo& diff = difficulty();
    FlxSave save;
    ASSERT_TRUE(save.bind("roundtrip", std::string("SaffraVale/Tollgate")));
    auto& d = *save.data.anonPtr();
    d.set("nothing", Dynamic());
    d.set("yes", true);
    d.set("no", false);
    d.set("int", -2147483647 - 1);
    d.set("float", 0.1 + 0.2);
    d.set("wholeFloat", 300.0);
    d.set("nan", std::nan(""));
    d.set("inf", HUGE_VAL);
    d.set("ninf", -HUGE_VAL);
    d.set("text", std::string("multi\nline: s3:x; \0 zero \xE2\x98\x83", 27));
    d.set("empty", "");
    auto list = runtime::makeArray({Dynamic(1), Dynamic("two"), Dynamic(runtime::makeArray({Dynamic(3.5)}))});
    d.set("list", list);
    auto byName = runtime::makeMap(runtime::MapObj::Flavor::String);
    byName->set("song-hard", 1200);
    byName->set("other", list);  // shared with "list"
    d.set("scores", byName);
    auto byInt = runtime::makeMap(runtime::MapObj::Flavor::Int);
    byInt->set(7, "seven");
    d.set("ints", byInt);
    auto record = runtime::makeAnon();
    record->set("a", 1);
    auto byObject = runtime::makeMap(runtime::MapObj::Flavor::Object);
    byObject->set(Dynamic(record), "keyed by a record");
    d.set("objects", byObject);
    auto byEnum = runtime::makeMap(runtime::MapObj::Flavor::EnumValue);
    byEnum->set(diff.create(0), true);
    d.set("enums", byEnum);
    d.set("custom", diff.create(1, {Dynamic(2), Dynamic("x")}));
    d.set("aClass", Dynamic(runtime::Registry::findClass("flixel.util.FlxSave")));
    d.set("anEnum", Dynamic(&diff));
    auto score = runtime::make<savefixture::Score>();
    score->song = "tollgate";
    score->points = 98765;
    score->accuracy = 0.975;
    score->extra = Dynamic(record);
    d.set("score", score);
    auto cyclic = runtime::makeArray();
    cyclic->items.emplace_back(cyclic);
    d.set("cyclic", cyclic);
    d.set("fn", Dynamic(runtime::makeFunction([](runtime::Args) { return Dynamic(); })));
    ASSERT_TRUE(save.flush(0));

    FlxSave again;
    ASSERT_TRUE(again.bind("roundtrip", std::string("SaffraVale/Tollgate")));
    Dynamic g = again.data;
    auto get = [&](const char* k) { return runtime::getField(g, runtime::Symbol(k)); };
    // A function is stored as null, and the registered object comes back as a record of its fields.
    std::string want = runtime::toString(save.data);
    want.replace(want.find("<function>"), 10, "null");
    want.replace(want.find("savefixture.Score"), 17, "{ song : tollgate, points : 98765, accuracy : 0.975, extra : { a : 1 } }");
    EXPECT_EQ(runtime::toString(g), want);
    EXPECT_TRUE(get("nothing").isNull());
    EXPECT_TRUE(get("yes").boolValue());
    EXPECT_FALSE(get("no").boolValue());
    EXPECT_EQ(get("int").intValue(), INT32_MIN);
    EXPECT_TRUE(get("float").isFloat());
    EXPECT_EQ(get("float").floatValue(), 0.1 + 0.2);
    EXPECT_TRUE(get("wholeFloat").isFloat());
    EXPECT_TRUE(std::isnan(get("nan").floatValue()));
    EXPECT_EQ(get("inf").floatValue(), HUGE_VAL);
    EXPECT_EQ(get("ninf").floatValue(), -HUGE_VAL);
    EXPECT_EQ(get("text").stringValue(), std::string("multi\nline: s3:x; \0 zero \xE2\x98\x83", 27));
    EXPECT_EQ(get("empty").stringValue(), "");
    EXPECT_TRUE(get("scores").mapPtr()->get(Dynamic("other")).same(get("list")));  // sharing kept
    EXPECT_EQ(get("scores").mapPtr()->flavor, runtime::MapObj::Flavor::String);
    EXPECT_EQ(get("ints").mapPtr()->get(Dynamic(7)).stringValue(), "seven");
    EXPECT_EQ(get("objects").mapPtr()->keys().at(0).anonPtr()->get("a").intValue(), 1);
    EXPECT_TRUE(get("enums").mapPtr()->get(diff.create(0)).boolValue());
    EXPECT_TRUE(runtime::equals(get("custom"), diff.create(1, {Dynamic(2), Dynamic("x")})));
    EXPECT_EQ(get("aClass").classPtr(), runtime::Registry::findClass("flixel.util.FlxSave"));
    EXPECT_EQ(get("anEnum").enumPtr(), &diff);
    const Dynamic s = get("score");
    ASSERT_TRUE(s.isAnon());
    EXPECT_EQ(runtime::getField(s, runtime::Symbol("song")).stringValue(), "tollgate");
    EXPECT_EQ(runtime::getField(s, runtime::Symbol("points")).intValue(), 98765);
    EXPECT_EQ(runtime::getField(s, runtime::Symbol("accuracy")).floatValue(), 0.975);
    EXPECT_EQ(runtime::getField(s, runtime::Symbol("extra")).anonPtr()->get("a").intValue(), 1);
    runtime::ArrayObj* c = get("cyclic").arrayPtr();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->items.at(0).arrayPtr(), c);
    EXPECT_TRUE(get("fn").isNull());
    c->items.clear();  // break the loops so the test leaks nothing
    cyclic->items.clear();
}

// Whatever a script stores, a read gives back what the format promises for it: random save
// data of every kind, each written, read and compared, and what a write leaves out named.
TEST(FlxSaveFormatRoundTrip, WhatIsWrittenReadsBackAsWritten) {
    std::mt19937 rng(20270102);
    size_t leftOut = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string bytes(std::uniform_int_distribution<size_t>(0, 300)(rng), '\0');
        for (char& b : bytes) b = static_cast<char>(rng());
        support::SaveValueMaker maker(bytes);
        const Dynamic data = maker.make();
        const FlxSaveFormat::Written written = FlxSaveFormat::write(data);
        Dynamic read;
        try {
            read = FlxSaveFormat::read(written.text);
        } catch (const FlxSaveFormat::FormatError& e) {
            ADD_FAILURE() << "round " << round << ": the save does not read: " << e.what();
        }
        EXPECT_EQ(support::SaveRoundTrip::difference(data, read), "") << "round " << round;
        EXPECT_EQ(written.leftOut.size(), std::min(written.leftOutCount, FlxSaveFormat::kNamedAtMost));
        leftOut += written.leftOutCount > 0;
        support::SaveRoundTrip::free({read});
        maker.free();
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(leftOut, 100u) << "the rounds reach what cannot be saved";
}

// One value the format cannot keep, before and inside shared containers: each is null, named
// by where it sits, and takes no number from the references after it.
TEST(FlxSaveFormatRoundTrip, WhatCannotBeKeptIsNamedAndTheReferencesAfterItHold) {
    auto destroyed = runtime::make<flixel::FlxBasic>();
    destroyed->destroy();
    auto shared = runtime::makeArray({Dynamic(1)});
    auto ring = runtime::makeAnon();
    ring->set("self", ring);
    auto byKey = runtime::makeMap(runtime::MapObj::Flavor::Object);
    byKey->set(Dynamic(runtime::make<support::NotData>()), "lost with its key");
    byKey->set(Dynamic(shared), "kept");
    // Two NaNs of other bits are two keys here, and one once read.
    auto byNaN = runtime::makeMap(runtime::MapObj::Flavor::Object);
    byNaN->set(Dynamic(std::nan("")), "first");
    byNaN->set(Dynamic(-std::nan("")), "second");
    const struct {
        const char* name;
        Dynamic value;
        std::string text;
        std::vector<std::string> leftOut;
    } cases[] = {
        {"DestroyedBeforeAShared", Dynamic(runtime::makeArray({Dynamic(destroyed), Dynamic(shared), Dynamic(shared)})), "a3:na1:i1;r1;",
         {"[0]: a destroyed flixel.FlxBasic"}},
        {"NotDataBeforeARing", Dynamic(runtime::makeArray({Dynamic(runtime::make<support::NotData>()), Dynamic(ring)})), "a2:no1:s4:selfr1;",
         {"[0]: an object that is not data"}},
        {"AFunctionBeforeAShared",
         Dynamic(runtime::makeArray({Dynamic(runtime::makeFunction([](runtime::Args) { return Dynamic(); })), Dynamic(shared), Dynamic(shared)})),
         "a3:na1:i1;r1;", {"[0]: a function"}},
        {"AKeyThatIsNotData", Dynamic(runtime::makeArray({Dynamic(byKey), Dynamic(shared)})), "a2:mO1:a1:i1;s4:keptr2;",
         {"[0][Object key]: an entry whose key cannot be saved"}},
        {"TwoNaNKeys", Dynamic(byNaN), "mO1:dnan;s5:first", {"[Float key]: an entry whose key reads back as an earlier entry's"}},
    };
    for (const auto& c : cases) {
        const FlxSaveFormat::Written written = FlxSaveFormat::write(c.value);
        EXPECT_EQ(written.text, c.text) << c.name;
        EXPECT_EQ(written.leftOut, c.leftOut) << c.name;
        const Dynamic read = FlxSaveFormat::read(written.text);
        EXPECT_EQ(support::SaveRoundTrip::difference(c.value, read), "") << c.name;
        support::SaveRoundTrip::free({read});
    }
    ring->set("self", Dynamic());
}

// Save data with a value 100,000 deep beside the settings: the flush saves the settings, and
// its notice names the value where it stops and says the rest is saved.
TEST_F(FlxSaveTest, ADeepValueIsNamedAndTheRestIsSaved) {
    FlxSave save;
    ASSERT_TRUE(save.bind("deep", std::nullopt));
    Dynamic deep(1);
    for (int i = 0; i < 100000; ++i) deep = Dynamic(runtime::makeArray({deep}));
    save.data.anonPtr()->set("noteOffset", 25);
    save.data.anonPtr()->set("deep", deep);
    FlxSave::takeNotices();
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(save.flush(0));
    const std::string log = ::testing::internal::GetCapturedStdout();
    const std::vector<std::string> notices = FlxSave::takeNotices();
    ASSERT_EQ(notices.size(), 1u) << log;
    EXPECT_EQ(notices[0], "The save \"deep\" could not keep all of its data (data.deep[0][0][0]...[0][0][0] (513 levels down): nested "
                          "more than 512 deep): those are left out, null in their place, and the rest is saved.");
    EXPECT_NE(log.find(notices[0]), std::string::npos) << log;
    save.flush(0);
    EXPECT_EQ(FlxSave::takeNotices(), notices) << "told again after a later flush";
    FlxSave::takeNotices();

    FlxSave again;
    ASSERT_TRUE(again.bind("deep", std::nullopt));
    EXPECT_FALSE(again.damaged());
    EXPECT_EQ(again.data.anonPtr()->get("noteOffset").intValue(), 25);
    Dynamic level = again.data.anonPtr()->get("deep");
    int depth = 0;
    for (; level.arrayPtr(); level = level.arrayPtr()->items.at(0)) ++depth;
    EXPECT_EQ(depth, FlxSaveFormat::kMaxDepth);
    EXPECT_TRUE(level.isNull());
}

// A count sizes nothing before its items are read: 511 nested arrays each claiming 4 Mi items
// read as damage within a 1 GiB address space, where reserving for them asked 32 GiB.
TEST(FlxSaveFormatCounts, ClaimedCountsReserveNothing) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory needs more address space than the limit leaves";
#endif
    std::string text;
    for (int i = 0; i < 511; ++i) text += "a4194304:";
    text += std::string(4 << 20, 'n');
    EXPECT_EQ(support::inChildProcess([&text] {
                  const rlimit space{1u << 30, 1u << 30};
                  if (::setrlimit(RLIMIT_AS, &space) != 0) return std::string("no limit set");
                  try {
                      FlxSaveFormat::read(text);
                  } catch (const FlxSaveFormat::FormatError&) {
                      return std::string();
                  } catch (const std::bad_alloc&) {
                      return std::string("the claimed counts were allocated");
                  }
                  return std::string("read");
              }),
              "");
}

// A shutdown's deadline that passes while a save is written waits for the save: the file is
// whole, no temporary is left, and the process reports that it was cut off.
TEST_F(FlxSaveTest, ADeadlineWaitsForTheSaveBeingWritten) {
    FlxSave probe;
    probe.bind("late", std::nullopt);
    const std::string file = probe.filePath();
    EXPECT_EQ(support::inChildProcess(
                  [] {
                      FlxSave save;
                      save.bind("late", std::nullopt);
                      save.data.anonPtr()->set("slow", runtime::make<support::SlowToSave>());
                      save.data.anonPtr()->set("after", "kept");
                      lime::system::ExitDeadline::start();
                      lime::system::ExitDeadline::arm(0);
                      save.flush(0);
                      return std::string("the deadline did not end the process");
                  },
                  lime::system::ExitDeadline::kCutOffCode),
              "");
    FlxSave after;
    ASSERT_TRUE(after.bind("late", std::nullopt));
    EXPECT_FALSE(after.damaged());
    EXPECT_EQ(after.data.anonPtr()->get("after").stringValue(), "kept");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no temporary left";
}

namespace {

std::string savedText(const std::string& s) { return "s" + std::to_string(s.size()) + ":" + s; }

// The instance fields a class and its ancestors can be written, as a save would name them.
std::vector<std::string> writableFields(const runtime::ClassInfo* c) {
    std::vector<std::string> names;
    for (; c; c = c->parent)
        for (const runtime::Member& m : c->members)
            if (!m.isStatic && !m.isMethod() && m.set && std::find(names.begin(), names.end(), m.name.str()) == names.end())
                names.push_back(m.name.str());
    return names;
}

// What a read gives: its text form, or "damage" when it refuses. Nothing it reaches may be an
// object of a registered class; its rings are broken so the test leaks nothing.
std::string readOutcome(const std::string& text) {
    Dynamic v;
    try {
        v = FlxSaveFormat::read(text);
    } catch (const FlxSaveFormat::FormatError&) {
        return "damage";
    }
    std::string out = runtime::toString(v);
    for (const Dynamic& c : runtime::containersReachable(v))
        if (c.isObject()) out += " holding a " + runtime::typeName(c, true);
    runtime::emptyReachable(v);
    return out;
}

}  // namespace

// A save names classes as it likes; whatever it names, reading gives plain data or damage and
// builds no object of the game (building one and emptying it again crashed in shaders).
TEST(FlxSaveFormatClasses, AnObjectNamingAnyClassReadsAsARecordOfItsFields) {
    for (const char* name : {"shaders.ColorSwap", "shaders.RGBPalette", "hscriptBase.Parser", "states.stages.StageWeek1",
                             "flixel.addons.ui.FlxUISlider"})
        ASSERT_NE(runtime::Registry::findClass(name), nullptr) << name;
    for (const runtime::ClassInfo* c : runtime::Registry::classes()) {
        const std::string obj = "O" + savedText(c->name);
        std::string fields, nulls;
        const std::vector<std::string> names = writableFields(c);
        for (size_t i = 0; i < names.size(); ++i) {
            fields += savedText(names[i]) + (i % 2 ? "n" : "i1;");
            nulls += (i ? ", " : "") + names[i] + " : " + (i % 2 ? "null" : "1");
        }
        const std::string record = names.empty() ? "{}" : "{ " + nulls + " }";
        const std::pair<std::string, std::string> cases[] = {
            {obj + "0:", "{}"},
            {"o1:s1:a" + obj + "0:x", "damage"},
            {obj + std::to_string(names.size()) + ":" + fields, record},
            {"a2:" + obj + std::to_string(names.size()) + ":" + fields + "x", "damage"},
            {obj + "1:s4:selfr0;", "{ self : ... }"},
            {"a2:" + obj + "1:s4:selfr1;i1", "damage"},
        };
        for (const auto& [text, outcome] : cases) EXPECT_EQ(readOutcome(text), outcome) << text;
    }
}

// Reading time grows with the fields, not with their square: repeated names and the emptying
// of a read that fails included. A record of n fields is timed against n records of one field
// each, the same names and values read the same way, at 2,000, 20,000 and 200,000 fields.
TEST(FlxSaveFormatClasses, RecordsOfManyFieldsReadInLinearTime) {
    auto fields = [](size_t n, const char* each) {
        std::string text;
        for (size_t i = 0; i < n; ++i) text += each + savedText("k" + std::to_string(i)) + "a1:i1;";
        return text;
    };
    auto record = [&](size_t n) { return "o" + std::to_string(n) + ":" + fields(n, ""); };
    auto records = [&](size_t n) { return "a" + std::to_string(n) + ":" + fields(n, "o1:"); };
    // The thread's own processor time: a busy machine's other work does not count.
    auto fastest = [](const std::string& text) {
        double best = 1e9;
        for (int round = 0; round < 3; ++round) {
            const double start = support::threadSeconds();
            try {
                FlxSaveFormat::read(text);
            } catch (const FlxSaveFormat::FormatError&) {
            }
            best = std::min(best, support::threadSeconds() - start);
        }
        return best;
    };
    for (const char* ending : {"", "x"})
        for (size_t n : {2000, 20000, 200000}) {
            const double one = fastest(record(n) + ending), many = fastest(records(n) + ending);
            // (A quadratic read would take hours at the larger sizes: stop at the first miss.)
            ASSERT_LT(one, 10 * std::max(many, 1e-4)) << n << " fields" << ending;
        }


    // A repeated name takes the last value in its first place, few fields or many.
    for (int n : {3, 40}) {
        std::string text = "o" + std::to_string(2 * n) + ":", want;
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < n; ++i) text += savedText("k" + std::to_string(i)) + "i" + std::to_string(pass * 100 + i) + ";";
        for (int i = 0; i < n; ++i) want += (i ? ", k" : "{ k") + std::to_string(i) + " : " + std::to_string(100 + i);
        EXPECT_EQ(runtime::toString(FlxSaveFormat::read(text)), want + " }") << n;
    }
}

// A score whose extra refers back to the score is a ring; a read that fails after it, or that
// drops it, must still free it.
TEST(FlxSaveFormatRings, RingsTheResultDoesNotHoldAreFreed) {
    const std::string ring = "Os17:savefixture.Score1:s5:extrar0;";
    const std::vector<std::pair<std::string, bool>> cases = {
        {ring + "x", false},                        // trailing bytes
        {"a2:" + ring + "i1", false},                // cut off after the ring
        {"a2:" + ring + "r9;", false},               // a bad reference after it
        {"o2:s1:k" + ring + "s1:kn", true},          // a repeated key replaces it
        {"vs11:nosuch.Enums1:X1:" + ring, true},     // the arguments of an unknown enum
    };
    for (const auto& [text, reads] : cases) {
        const int before = savefixture::Score::alive;
        try {
            FlxSaveFormat::read(text);
            EXPECT_TRUE(reads) << text;
        } catch (const FlxSaveFormat::FormatError&) {
            EXPECT_FALSE(reads) << text;
        }
        EXPECT_EQ(savefixture::Score::alive, before) << text;
    }
}

TEST_F(FlxSaveTest, NothingStoredBindsEmptyAndEraseDeletes) {
    FlxSave save;
    ASSERT_TRUE(save.bind("fresh", std::nullopt));
    EXPECT_TRUE(save.data.anonPtr()->fields().empty());
    save.data.anonPtr()->set("k", 1);
    ASSERT_TRUE(save.flush(0));
    EXPECT_TRUE(fs::exists(save.filePath()));
    EXPECT_TRUE(save.erase());
    EXPECT_FALSE(fs::exists(save.filePath()));
    EXPECT_TRUE(save.data.anonPtr()->fields().empty());
    FlxSave again;
    again.bind("fresh", std::nullopt);
    EXPECT_FALSE(again.data.anonPtr()->has("k"));
}

TEST_F(FlxSaveTest, UnboundOrNamelessSlotsRefuse) {
    FlxSave save;
    EXPECT_FALSE(save.flush(0));
    EXPECT_FALSE(save.bind("", std::nullopt));
    EXPECT_FALSE(save.bind("..", std::nullopt));
    EXPECT_FALSE(save.get_isBound());
}

TEST_F(FlxSaveTest, PathsStayUnderTheRoot) {
    FlxSave save;
    ASSERT_TRUE(save.bind("../../escape", std::string("../../../etc//./x y")));
    fs::path file = fs::weakly_canonical(save.filePath());
    EXPECT_EQ(file.string().rfind(fs::weakly_canonical(dir).string(), 0), 0u) << file;
    EXPECT_EQ(save.get_path(), "etc/x-y");
    EXPECT_TRUE(save.flush(0));
}

TEST_F(FlxSaveTest, CorruptSaveLoadsEmptyWithOneLogLineAndIsKeptUntilAGoodFlush) {
    FlxSave good;
    good.bind("slot", std::string("game"));
    good.data.anonPtr()->set("score", 5);
    ASSERT_TRUE(good.flush(0));
    std::string valid = support::readText(good.filePath());

    // Every truncation of a good file, and some garbage, read as empty without crashing.
    std::vector<std::string> damaged = {"garbage", "", "LUMENSAVE 1\na99999999999:", "LUMENSAVE 1\ni12", "LUMENSAVE 1\ns5:ab",
                                        "LUMENSAVE 1\nr0;", "LUMENSAVE 1\na1:n", "LUMENSAVE 1\nontrailing",
                                        "LUMENSAVE 1\nmE2:s1:xi1;a1:r0;i2;",
                                        // map keys that are no key of their map: an array holding itself four times, a text
                                        "LUMENSAVE 1\no1:s1:xmS1:a4:r2;r2;r2;r2;n", "LUMENSAVE 1\no1:s1:xmI1:s1:1n"};
    // Objects naming classes of the game, cut short after them.
    for (const std::string name : {"shaders.ColorSwap", "shaders.RGBPalette", "hscriptBase.Parser", "states.stages.StageWeek1",
                                   "flixel.addons.ui.FlxUISlider"})
        damaged.push_back("LUMENSAVE 1\no1:s1:aOs" + std::to_string(name.size()) + ":" + name + "0:x");
    for (size_t n = 0; n + 1 < valid.size(); ++n) damaged.push_back(valid.substr(0, n));
    for (const std::string& bytes : damaged) {
        support::writeText(good.filePath(), bytes);
        FlxSave save;
        ::testing::internal::CaptureStdout();
        ASSERT_TRUE(save.bind("slot", std::string("game")));
        std::string log = ::testing::internal::GetCapturedStdout();
        if (bytes.empty()) continue;  // an empty file is a damaged one too, but say nothing more
        EXPECT_TRUE(save.data.anonPtr()->fields().empty()) << bytes;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find("damaged"), std::string::npos);
        EXPECT_EQ(support::readText(good.filePath()), bytes);  // not rewritten by binding
    }
}

// The first flush after a damaged bind keeps the damaged file beside the new save, under a
// name no earlier kept file has; later flushes just write.
TEST_F(FlxSaveTest, ADamagedSaveIsKeptBesideTheNewOne) {
    FlxSave good;
    good.bind("slot", std::string("game"));
    good.data.anonPtr()->set("score", 5);
    ASSERT_TRUE(good.flush(0));
    const std::string file = good.filePath();
    const std::string truncated = support::readText(file).substr(0, 20);
    const std::string garbage = "\xC6\x01not a save at all";
    for (const auto& [bytes, kept] : {std::pair{truncated, file + ".bad"}, std::pair{garbage, file + ".bad2"}}) {
        support::writeText(file, bytes);
        FlxSave save;
        ::testing::internal::CaptureStdout();
        save.bind("slot", std::string("game"));
        const std::string ending = kept.substr(file.size());
        EXPECT_NE(save.damagedNotice("x").find("with \"" + ending + "\" added"), std::string::npos) << save.damagedNotice("x");
        save.data.anonPtr()->set("fresh", true);
        ASSERT_TRUE(save.flush(0));
        ASSERT_TRUE(save.flush(0));
        std::string log = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("is kept as " + kept + "\n"), std::string::npos) << log;
        EXPECT_EQ(support::readText(kept), bytes);
        FlxSave after;
        after.bind("slot", std::string("game"));
        EXPECT_TRUE(after.data.anonPtr()->get("fresh").boolValue());
    }
    EXPECT_EQ(support::readText(file + ".bad"), truncated);  // the first kept file stays as it was
    EXPECT_FALSE(fs::exists(file + ".bad3"));

    // Erasing a damaged slot keeps the file too.
    support::writeText(file, garbage);
    FlxSave erased;
    ::testing::internal::CaptureStdout();
    erased.bind("slot", std::string("game"));
    EXPECT_TRUE(erased.erase());
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(support::readText(file + ".bad3"), garbage);
    EXPECT_FALSE(fs::exists(file));
}

// A process killed at any moment of a flush leaves either the old save or the new one.
TEST_F(FlxSaveTest, KillDuringFlushLeavesOldOrNewSaveIntact) {
    FlxSave old;
    old.bind("crash", std::nullopt);
    old.data.anonPtr()->set("version", "old");
    ASSERT_TRUE(old.flush(0));
    std::string big(8 << 20, 'x');
    std::mt19937 rng(42);
    int sawOld = 0, sawNew = 0;
    for (int round = 0; round < 24; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FlxSave s;
            s.bind("crash", std::nullopt);
            s.data.anonPtr()->set("version", "new");
            s.data.anonPtr()->set("payload", big);
            s.flush(0);
            ::_exit(0);
        }
        ::usleep(std::uniform_int_distribution<int>(0, 60000)(rng));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        FlxSave check;
        ::testing::internal::CaptureStdout();
        check.bind("crash", std::nullopt);
        std::string log = ::testing::internal::GetCapturedStdout();
        EXPECT_TRUE(log.empty()) << log;
        std::string version = check.data.anonPtr()->get("version").stringValue();
        ASSERT_TRUE(version == "old" || version == "new") << version;
        if (version == "new") {
            EXPECT_EQ(check.data.anonPtr()->get("payload").stringValue().size(), big.size());
            ++sawNew;
            ASSERT_TRUE(old.flush(0));  // back to the old one for the next round
        } else {
            ++sawOld;
        }
    }
    EXPECT_GT(sawOld, 0);
    old.flush(0);
    size_t files = std::distance(fs::directory_iterator(dir), fs::directory_iterator());
    EXPECT_EQ(files, 1u);  // no temporaries pile up
}

TEST_F(FlxSaveTest, ScriptsUseSaveSlotsByName) {
    const runtime::ClassInfo* cls = runtime::Registry::findClass("flixel.util.FlxSave");
    ASSERT_NE(cls, nullptr);
    Dynamic save(cls->create({}));
    Dynamic args[] = {Dynamic("scripted"), Dynamic("SaffraVale/Tollgate/lumenenginemods")};
    EXPECT_TRUE(runtime::callField(save, "bind", args).boolValue());
    runtime::setField(runtime::getField(save, "data"), "flag", true);
    EXPECT_TRUE(runtime::callField(save, "flush", {}).boolValue());
    Dynamic again(cls->create({}));
    runtime::callField(again, "bind", args);
    EXPECT_TRUE(runtime::getField(runtime::getField(again, "data"), "flag").boolValue());
    Dynamic v[] = {Dynamic("a b")};
    EXPECT_EQ(runtime::callField(Dynamic(cls), "validate", v).stringValue(), "a-b");
}

// Whatever a script hands FlxG.save.data that is not a record is refused with a script error
// that names it, and the save keeps its record: the next flush writes it, and it reads back.
TEST_F(FlxSaveTest, DataTakesOnlyARecord) {
    const runtime::ClassInfo* cls = runtime::Registry::findClass("flixel.util.FlxSave");
    Dynamic save(cls->create({}));
    Dynamic args[] = {Dynamic("kinds"), Dynamic()};
    ASSERT_TRUE(runtime::callField(save, "bind", args).boolValue());
    const Dynamic record = runtime::getField(save, "data");
    runtime::setField(record, "noteOffset", 37);
    auto sprite = runtime::make<flixel::FlxBasic>();
    auto list = runtime::makeArray();
    for (int i = 1; i <= 3; ++i) list->items.push_back(Dynamic(i));
    const Dynamic kinds[] = {Dynamic(5), Dynamic(2.5), Dynamic("text"), Dynamic(list), Dynamic(true), Dynamic(),
                             Dynamic(runtime::makeMap(runtime::MapObj::Flavor::String)), Dynamic(sprite),
                             Dynamic(runtime::make<support::NotData>())};
    for (const Dynamic& kind : kinds) {
        SCOPED_TRACE(runtime::typeName(kind));
        std::string error;
        try {
            runtime::setField(save, "data", kind);
        } catch (const runtime::ScriptException& e) {
            error = e.what();
        }
        EXPECT_NE(error.find("FlxSave.data takes a record"), std::string::npos) << error;
        EXPECT_TRUE(runtime::getField(save, "data").same(record));
    }
    auto other = runtime::makeAnon();
    other->set("noteOffset", 12);
    runtime::setField(save, "data", Dynamic(other));  // a record is taken
    EXPECT_EQ(runtime::getField(runtime::getField(save, "data"), "noteOffset").intValue(), 12);
    runtime::setField(save, "data", record);
    ASSERT_TRUE(runtime::callField(save, "flush", {}).boolValue());
    FlxSave again;
    ASSERT_TRUE(again.bind("kinds", std::nullopt));
    EXPECT_FALSE(again.damaged());
    EXPECT_EQ(again.data.anonPtr()->get("noteOffset").intValue(), 37);
}

// Data that is not a record (set by the game's own code, which the setter does not guard) is
// not written: the flush answers false with a line, and the file keeps the last record.
TEST_F(FlxSaveTest, AFlushOfDataThatIsNotARecordWritesNothing) {
    FlxSave save;
    save.bind("kept", std::nullopt);
    save.data.anonPtr()->set("noteOffset", 37);
    ASSERT_TRUE(save.flush(0));
    const std::string before = support::readText(save.filePath());
    for (const Dynamic& kind : {Dynamic(5), Dynamic("text"), Dynamic()}) {
        save.data = kind;
        ::testing::internal::CaptureStdout();
        EXPECT_FALSE(save.flush(0));
        EXPECT_NE(::testing::internal::GetCapturedStdout().find("not a record"), std::string::npos);
        EXPECT_EQ(support::readText(save.filePath()), before);
    }
}

// One text held in many places, as a value and as a field name, costs its size once in the
// file and once in memory when read back; a save of the older form, every text whole, reads.
TEST_F(FlxSaveTest, ATextHeldInManyPlacesIsWrittenOnce) {
    const std::string mebibyte(1 << 20, 'x');
    const Dynamic text(mebibyte);
    FlxSave save;
    save.bind("shared", std::nullopt);
    auto places = runtime::makeArray();
    for (int i = 0; i < 512; ++i) {
        places->items.push_back(text);
        places->items.push_back(Dynamic(mebibyte.substr(0, 1000)));  // equal texts in other objects
        auto named = runtime::makeAnon();
        named->set(runtime::Symbol(mebibyte.substr(0, 4000)), i);
        places->items.push_back(Dynamic(named));
    }
    save.data.anonPtr()->set("places", Dynamic(places));
    ASSERT_TRUE(save.flush(0));
    EXPECT_LT(fs::file_size(save.filePath()), (1u << 20) + 64 * 1024);
    FlxSave again;
    ASSERT_TRUE(again.bind("shared", std::nullopt));
    EXPECT_EQ(support::SaveRoundTrip::difference(save.data, again.data), "");
    const runtime::ArrayObj* read = again.data.anonPtr()->get("places").arrayPtr();
    ASSERT_EQ(read->items.size(), 3u * 512);
    EXPECT_EQ(read->items[0].objectPtr(), read->items[3 * 511].objectPtr()) << "one text in memory";
    support::SaveRoundTrip::free({save.data, again.data});

    const std::string older = "o1:" + savedText("long") + "a2:" + savedText(mebibyte.substr(0, 40)) + savedText(mebibyte.substr(0, 40));
    const Dynamic olderRead = FlxSaveFormat::read(older);
    EXPECT_EQ(runtime::toString(olderRead.anonPtr()->get("long")), "[" + mebibyte.substr(0, 40) + "," + mebibyte.substr(0, 40) + "]");
    for (const std::string damaged : {"R0;", "a2:s16:xxxxxxxxxxxxxxxxR1;", "o1:R0;i1;", "a2:s15:xxxxxxxxxxxxxxxR0;"}) {
        EXPECT_THROW(FlxSaveFormat::read(damaged), FlxSaveFormat::FormatError) << damaged;
    }
}

// The address space the process has mapped now, in bytes.
rlim_t mappedBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmSize:", 0) == 0) return static_cast<rlim_t>(std::stoll(line.substr(7))) << 10;
    return 0;
}

// A song script that puts a 64 MiB text in the save 100 times: with the text written once the
// flush fits in 768 MiB more address space and answers true; what would pass the save's size
// is refused with false and a line before anything is written, and never ends the game.
TEST_F(FlxSaveTest, ALargeSaveIsWrittenOnceOrRefused) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory needs more address space than the limit leaves";
#endif
    EXPECT_EQ(support::inChildProcess([] {
                  const rlim_t limit = mappedBytes() + (rlim_t{768} << 20);
                  const rlimit space{limit, limit};
                  if (::setrlimit(RLIMIT_AS, &space) != 0) return std::string("no limit set");
                  FlxSave save;
                  save.bind("large", std::nullopt);
                  const Dynamic text(std::string(64 << 20, 'x'));
                  for (int i = 0; i < 100; ++i) save.data.anonPtr()->set(runtime::Symbol("copy" + std::to_string(i)), text);
                  if (!save.flush(0)) return std::string("a text held 100 times was refused");
                  return fs::file_size(save.filePath()) < (65u << 20) ? std::string() : std::string("the text was written more than once");
              }),
              "");
    FlxSave save;
    save.bind("large", std::nullopt);
    save.data.anonPtr()->set("before", 1);
    ASSERT_TRUE(save.flush(0));
    const std::string before = support::readText(save.filePath());
    for (char c : {'a', 'b', 'c'}) save.data.anonPtr()->set(runtime::Symbol(std::string(1, c)), Dynamic(std::string(100 << 20, c)));
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(save.flush(0));
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("larger than 256 MB"), std::string::npos);
    EXPECT_TRUE(support::readText(save.filePath()) == before) << "the file was replaced";
}

// A flush or a bind at the bottom of a script's recursion, with little of the native stack
// left: the save is refused with false and a line, its file untouched and not called damaged;
// with the stack a thread normally has, the same value is written and read back.
TEST_F(FlxSaveTest, AFlushAtLowStackIsRefusedAndTheFileKept) {
    FlxSave save;
    save.bind("deep", std::nullopt);
    Dynamic chain(runtime::makeArray());
    save.data.anonPtr()->set("chain", chain);
    for (int i = 0; i < FlxSaveFormat::kMaxDepth - 8; ++i) {
        Dynamic inner(runtime::makeArray());
        chain.arrayPtr()->items.push_back(inner);
        chain = inner;
    }
    ASSERT_TRUE(save.flush(0));
    const std::string before = support::readText(save.filePath());
    save.data.anonPtr()->set("more", 1);
    EXPECT_EQ(support::inChildProcess([&] {
                  std::string fault;
                  support::onSmallStack(
                      [&] {
                          ::testing::internal::CaptureStdout();
                          if (save.flush(0)) fault = "written at low stack";
                          FlxSave reread;
                          if (reread.bind("deep", std::nullopt)) fault += " read at low stack";
                          if (reread.damaged() || reread.get_isBound()) fault += " the file was called damaged or bound";
                          const std::string log = ::testing::internal::GetCapturedStdout();
                          if (log.find("not written: its data is nested deeper than the stack left allows") == std::string::npos ||
                              log.find("not read: nested deeper than the stack left allows") == std::string::npos)
                              fault += " no line: " + log;
                      },
                      64u << 10);
                  return fault;
              }),
              "");
    EXPECT_EQ(support::readText(save.filePath()), before);
    constexpr size_t kThreadStack = 8u << 20;  // what a thread gets by default
    EXPECT_EQ(support::onSmallStack([&] { return save.flush(0); }, kThreadStack), true);
    FlxSave reread;
    EXPECT_TRUE(support::onSmallStack([&] { return reread.bind("deep", std::nullopt); }, kThreadStack));
    EXPECT_EQ(support::SaveRoundTrip::difference(save.data, reread.data), "");
    support::SaveRoundTrip::free({save.data, reread.data});
}
