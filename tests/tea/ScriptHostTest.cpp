// The script host on its own: the defines file, loading and the registry, call records,
// variables and their refusals, and the end of a script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>

#include "GameStatics.h"
#include "hscriptBase/Parser.h"
#include "runtime/Access.h"
#include "runtime/HookName.h"
#include "runtime/Registry.h"
#include "runtime/Values.h"
#include "tea/ScriptHost.h"
#include "tea/backend/ScriptHostException.h"

using runtime::Dynamic;
using tea::ScriptHost;

namespace {

// Packs bytes high bit first into 5-bit digits of the base32hex alphabet, without "=" padding, so
// a test can write a defines file in encoded form. "A" (65, 01000001) gives 01000 and then 001
// padded to 00100, which is "84".
std::string base32(const std::string& text) {
    static const char* kChars = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
    std::string out;
    uint32_t buffer = 0;
    int bits = 0;
    for (unsigned char c : text) {
        // At most 4 unread bits wait here from the last byte, so at most 12 low bits matter. Older
        // ones are shifted out of the unsigned buffer or masked off by the 31, and the buffer
        // needs no clearing.
        buffer = buffer << 8 | c;
        bits += 8;
        while (bits >= 5) out += kChars[(buffer >> (bits -= 5)) & 31];
    }
    // The 1 to 4 bits left over are moved to the top of a last digit and filled with zeros. Empty
    // text leaves none and gives an empty string.
    if (bits > 0) out += kChars[(buffer << (5 - bits)) & 31];
    return out;
}

// Gives each test its own HOME, because a new host looks there for defines.dat and a developer's
// real file would otherwise be read and deleted.
class ScriptHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        // Tests within one process reuse the path, so TearDown has to empty it.
        home = std::filesystem::temp_directory_path() / ("hscript-home-" + std::to_string(::getpid()));
        std::filesystem::create_directories(home);
        const char* old = std::getenv("HOME");
        // Copied into a string before setenv, which may invalidate the pointer getenv returned. A
        // string must not be built from null, hence the fallback.
        savedHome = old ? old : "";
        ::setenv("HOME", home.c_str(), 1);
        GameStatics::reset();
    }
    void TearDown() override {
        GameStatics::reset();
        ::setenv("HOME", savedHome.c_str(), 1);
        std::filesystem::remove_all(home);
    }
    // The source may be script text or the path of a script file; the registry test passes both.
    runtime::Ref<ScriptHost> host(const std::string& source = "") { return runtime::make<ScriptHost>(source, true, true); }
    std::string file(const std::string& name, const std::string& text) {
        const std::string path = (home / name).string();
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // host is given the path.
        std::ofstream(path) << text;
        return path;
    }
    static Dynamic field(const Dynamic& record, const char* name) { return runtime::getField(record, runtime::Symbol(name)); }
    // Reads the list with at(0), so a call that unexpectedly left no error throws and fails the
    // test instead of reading past the end.
    static std::string firstException(const Dynamic& record) {
        return tea::backend::ScriptHostException::messageOf(field(record, "exceptions").arrayPtr()->items.at(0));
    }

    std::filesystem::path home;
    std::string savedHome;
};

}  // namespace

// Three lines cover the format: "A|2" is a name with a value, "  B  " is trimmed and gets "1" for
// want of a value, and "C|D|E" has one bar too many and is dropped.
TEST_F(ScriptHostTest, TheDefinesFileIsReadOnceDecodedAndDeleted) {
    const std::string path = file("defines.dat", base32("A|2\n  B  \nC|D|E"));
    host();
    ASSERT_TRUE(ScriptHost::defines);
    EXPECT_EQ((*ScriptHost::defines), (std::unordered_map<std::string, std::string>{{"A", "2"}, {"B", "1"}}));
    EXPECT_FALSE(std::filesystem::exists(path));
    // Later scripts do not look again.
    file("defines.dat", base32("Z"));
    // The decoded defines are still set from the first host, so this new file is ignored and Z
    // does not appear.
    host();
    EXPECT_FALSE(ScriptHost::defines->count("Z"));
}

TEST_F(ScriptHostTest, WithoutAReadableDefinesFileScriptsGetTheDefaults) {
    const std::unordered_map<std::string, std::string> defaults{{"true", "1"}, {"haxe", "1"}, {"sys", "1"}};
    host();
    EXPECT_EQ(*ScriptHost::defines, defaults);

    // Emptying the defines makes the next host look for the file again; otherwise the defaults
    // just found would stay and the bad file would go unread.
    ScriptHost::defines.reset();
    const std::string bad = file("defines.dat", "lower case is not base32hex");
    host();
    EXPECT_EQ(*ScriptHost::defines, defaults);
    // Only a file that could be decoded is deleted. One that could not is left where it is.
    EXPECT_TRUE(std::filesystem::exists(bad));

    // No home folder: the file is not looked for anywhere else.
    ScriptHost::defines.reset();
    ::unsetenv("HOME");
    host();
    EXPECT_EQ(*ScriptHost::defines, defaults);
}

// The IDs 1 and 2 hold only if numbering starts afresh, so this test relies on the reset in SetUp.
// A script given as text is found by its number and not by its source.
TEST_F(ScriptHostTest, TheRegistryHoldsFilesByPathOthersByNumberAndNoDestroyedScript) {
    auto empty = host();
    EXPECT_EQ(runtime::toInt(empty->ID), 1);
    EXPECT_EQ(ScriptHost::global->get(Dynamic("1")).objectPtr(), empty.get());
    auto text = host("var x = 1;");
    EXPECT_EQ(runtime::toInt(text->ID), 2);
    EXPECT_FALSE(ScriptHost::global->exists(Dynamic("var x = 1;")));
    const std::string path = file("a.hx", "function five() { return 5; }");
    auto fromFile = host(path);
    EXPECT_EQ(ScriptHost::global->get(Dynamic(path)).objectPtr(), fromFile.get());
    EXPECT_EQ(fromFile->toString(), path);
    EXPECT_EQ(text->toString(), "[ScriptHost ScriptHost]");

    // The references above keep the objects themselves alive, so destroyed hosts can still be
    // asked for their name and destroyed again.
    for (auto* h : {empty.get(), text.get(), fromFile.get()}) h->destroy();
    EXPECT_EQ(ScriptHost::global->size(), 0u);
    EXPECT_EQ(fromFile->toString(), "null");
    fromFile->destroy();  // a second time does nothing
    EXPECT_TRUE(fromFile->_destroyed);
}

TEST_F(ScriptHostTest, CallsAnswerWithARecordWhateverHappens) {
    const std::string path = file("a.hx", "var n = 3; function five() { return 5; } function fails() { throw 'boom'; }");
    auto fromFile = host(path);
    const Dynamic ok = fromFile->callFunction(Dynamic("five"), Dynamic());
    EXPECT_TRUE(runtime::isTrue(field(ok, "succeeded")));
    EXPECT_EQ(runtime::toInt(field(ok, "returnValue")), 5);
    EXPECT_EQ(field(ok, "exceptions").arrayPtr()->items.size(), 0u);
    EXPECT_EQ(runtime::toString(field(ok, "fileName")), path);

    const Dynamic thrown = fromFile->callFunction(Dynamic("fails"), Dynamic());
    EXPECT_FALSE(runtime::isTrue(field(thrown, "succeeded")));
    EXPECT_NE(firstException(thrown).find("boom"), std::string::npos);
    // Errors name the script by its path when it came from a file, and as "ScriptHost instance"
    // when it came from text, as the cases below show.
    EXPECT_EQ(firstException(fromFile->callFunction(Dynamic("missing"), Dynamic())), "Function missing does not exist in " + path + ".");

    auto text = host("var n = 3;");
    // The record of a text script has no fileName field at all, which is different from having one
    // that is null.
    EXPECT_FALSE(runtime::hasField(text->callFunction(Dynamic("n"), Dynamic()), runtime::Symbol("fileName")));
    const struct {
        Dynamic func;
        std::string message;
    } cases[] = {
        {Dynamic("n"), "n is not a function"},
        {Dynamic("missing"), "Function missing does not exist in ScriptHost instance."},
        {Dynamic(), "Function name cannot be null for !"},
    };
    for (const auto& c : cases) EXPECT_EQ(firstException(text->callFunction(c.func, Dynamic())), c.message);

    fromFile->active = false;
    EXPECT_EQ(firstException(fromFile->callFunction(Dynamic("five"), Dynamic())), path + " is not active.");
    // The host is still inactive here, yet the message speaks of destruction: that check wins over
    // the one for active.
    fromFile->destroy();
    EXPECT_EQ(firstException(fromFile->callFunction(Dynamic("five"), Dynamic())), "ScriptHost instance is destroyed.");
}

// A script that destroys its own host while it runs (in a call, in a callback the game calls
// later, at its top level) finishes that run on what it holds, a ring included; the host is
// torn down after it.
TEST_F(ScriptHostTest, AHostDestroyedFromInsideItsOwnRunIsTornDownAfterIt) {
    // The array holds 1 and then itself, so its length is 2, and each way must still answer that
    // after me.destroy() has been called.
    const std::string ring = "var r = [1]; r.push(r); me.destroy(); ";
    const struct {
        const char* way;
        std::string source;
        std::function<Dynamic(ScriptHost&)> run;
    } cases[] = {
        {"a call", "function f() { " + ring + "return r.length; }",
         [](ScriptHost& h) { return field(h.callFunction(Dynamic("f"), Dynamic()), "returnValue"); }},
        {"a callback", "function make() return function() { " + ring + "return r.length; };",
         [](ScriptHost& h) { return runtime::call(field(h.callFunction(Dynamic("make"), Dynamic()), "returnValue"), {}); }},
        {"the top level", "", [&ring](ScriptHost& h) {
             h.doString(ring + "r.length;");
             return h.returnValue;
         }},
    };
    for (const auto& c : cases) {
        // Created without source, since "me" has to be set before any script text that uses it
        // runs.
        auto h = host();
        h->set("me", Dynamic(h));
        // The top-level case has no source here because its run function executes the script
        // itself.
        if (!c.source.empty()) h->doString(c.source);
        EXPECT_EQ(runtime::toInt(c.run(*h)), 2) << c.way;
        // The answer was read first on purpose: the run had to finish with its values intact, and
        // only then may the variables be gone.
        EXPECT_TRUE(h->get_variables().isNull()) << c.way << ": torn down once the run ended";
        EXPECT_FALSE(h->active) << c.way;
    }
}

// The play screen's way in remembers where each hook was found: a hook defined, replaced or
// removed after the first call is seen on the next one, as exists and call see it.
TEST_F(ScriptHostTest, HookCallsFollowTheScriptsGlobals) {
    using Outcome = tea::HScriptHookTarget::HookAnswer::Outcome;
    // The same HookName object is used for every change below, so a place remembered from an
    // earlier call would show up as a stale answer.
    const runtime::HookName& later = runtime::HookName::of("definedLater");
    auto script = host("function one() { return 1; } function two() { return 2; } function fails() { throw 'boom'; }");
    const auto call = [&](const runtime::HookName& hook) { return script->callHook(hook, runtime::makeArray()); };
    const auto returned = [&](const runtime::HookName& hook) {
        const auto answer = call(hook);
        // -1 stands for any outcome but Returned; none of this script's functions returns it.
        return answer.outcome == Outcome::Returned ? runtime::toInt(answer.value) : -1;
    };
    EXPECT_EQ(call(later).outcome, Outcome::Missing);
    EXPECT_EQ(script->lastReportedCallTime, -1) << "a hook not there runs nothing and is not timed";
    script->setVariable(Dynamic("definedLater"), script->get("one"));
    EXPECT_EQ(returned(later), 1);
    EXPECT_GE(script->lastReportedCallTime, 0) << "a hook that ran is timed as a call is";
    script->setVariable(Dynamic("definedLater"), script->get("two"));
    EXPECT_EQ(returned(later), 2);
    // A global that exists but is no function counts as Failed with an error, while an absent one
    // is just Missing.
    script->setVariable(Dynamic("definedLater"), Dynamic(3));
    EXPECT_EQ(call(later).outcome, Outcome::Failed);
    EXPECT_EQ(tea::backend::ScriptHostException::messageOf(call(later).value), "definedLater is not a function");
    script->unset(Dynamic("definedLater"));
    EXPECT_EQ(call(later).outcome, Outcome::Missing);

    const auto failed = call(runtime::HookName::of("fails"));
    EXPECT_EQ(failed.outcome, Outcome::Failed);
    EXPECT_NE(tea::backend::ScriptHostException::messageOf(failed.value).find("boom"), std::string::npos);
    script->destroy();
    // A destroyed host answers Missing here, whereas callFunction reports the destruction as an
    // error in its record.
    EXPECT_EQ(call(runtime::HookName::of("two")).outcome, Outcome::Missing);
}

// Hook names a script makes (a new one every frame, if it likes) are not kept for ever: past
// the table's room a new name takes no slot and interns no symbol, and calling by it still
// reaches the script's function of that name.
TEST_F(ScriptHostTest, HookNamesScriptsMakeAreNotKeptForEver) {
    using Outcome = tea::HScriptHookTarget::HookAnswer::Outcome;
    auto script = host("function madeLate() { return 6; } function madeEarly() { return 5; }");
    std::optional<runtime::HookName> spare;
    // Asked for before the loop fills the table, so this name gets a slot and keeps it; "madeLate"
    // is first asked for afterwards and gets none.
    const runtime::HookName& early = runtime::HookName::of("madeEarly", spare);
    EXPECT_TRUE(early.kept());
    // Twice the capacity in distinct names fills the table however many slots were taken before.
    for (size_t i = 0; i < 2 * runtime::HookName::kMaxKept; ++i) runtime::HookName::of("made by a script " + std::to_string(i), spare);
    const struct {
        const char* name;
        bool kept;
        Outcome outcome;
        int answer;
    } cases[] = {
        {"madeEarly", true, Outcome::Returned, 5},
        {"madeLate", false, Outcome::Returned, 6},
        {"made by a script at last", false, Outcome::Missing, 0},
    };
    for (const auto& c : cases) {
        // Declared ahead of the reference and alive as long as it, because a name without a slot
        // may live in this optional.
        std::optional<runtime::HookName> own;
        const runtime::HookName& hook = runtime::HookName::of(c.name, own);
        EXPECT_EQ(hook.kept(), c.kept) << c.name;
        const auto answer = script->callHook(hook, runtime::makeArray());
        EXPECT_EQ(answer.outcome, c.outcome) << c.name;
        if (c.outcome == Outcome::Returned) {
            EXPECT_EQ(runtime::toInt(answer.value), c.answer) << c.name;
        }
    }
    // existing() only looks a symbol up, so the check does not create what it tests for; id 0
    // means there is none.
    EXPECT_EQ(runtime::Symbol::existing("made by a script at last").id(), 0u) << "no symbol is made for it";
    // Even from an empty table, "madeEarly" and the names numbered from 0 have used up the room
    // before number kMaxKept comes.
    EXPECT_EQ(runtime::Symbol::existing("made by a script " + std::to_string(runtime::HookName::kMaxKept)).id(), 0u);
    script->destroy();
}

TEST_F(ScriptHostTest, VariablesClassesAndTheirRefusals) {
    auto h = host("function sum() { return base + 1; }");
    h->setVariable(Dynamic("base"), Dynamic(41));
    EXPECT_EQ(runtime::toInt(field(h->callFunction(Dynamic("sum"), Dynamic()), "returnValue")), 42);
    h->setVariable(Dynamic("nothing"), Dynamic());
    // A variable set to null still exists. Since get answers null, exists is what tells it from
    // one never set.
    EXPECT_TRUE(h->exists("nothing"));
    EXPECT_TRUE(h->get("nothing").isNull());
    EXPECT_THROW(h->setVariable(Dynamic("if"), Dynamic(1)), std::exception);
    h->setVariable(Dynamic("trace"), Dynamic(2));

    h->setClassString(Dynamic("sys.FileSystem"));
    EXPECT_TRUE(h->get("FileSystem").isClass());
    EXPECT_TRUE(h->get("File").isClass());  // the base preset
    // An unknown class is passed over without an exception and leaves no variable, unlike a
    // forbidden one, which throws.
    h->setClassString(Dynamic("no.such.Thing"));
    EXPECT_FALSE(h->exists("Thing"));
    // Added after the host was built, so the list has to be consulted on each setClassString call.
    h->notAllowedClasses->items.emplace_back(runtime::Registry::findClass("Sys"));
    try {
        h->setClassString(Dynamic("Sys"));
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Tried to set Sys which is not allowed.");
    }
    try {
        h->setSpecialObject(Dynamic("abc"));
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Special object cannot be String");
    }

    h->clear();
    EXPECT_FALSE(h->exists("base"));
    EXPECT_FALSE(h->exists("Math"));
    // clear() drops the script's variables and the preset classes but spares trace.
    EXPECT_TRUE(h->exists("trace"));
    h->active = false;
    h->setVariable(Dynamic("late"), Dynamic(1));
    // Switched back on before looking, so the check shows that the assignment was ignored, not
    // that an inactive host hides its variables.
    h->active = true;
    EXPECT_FALSE(h->exists("late"));
}

TEST_F(ScriptHostTest, AFailedTopLevelKeepsItsErrorAndTheVariablesStay) {
    auto h = host("var = ;");
    EXPECT_FALSE(h->parsingException.isNull());
    EXPECT_TRUE(h->returnValue.isNull());
    EXPECT_EQ(h->script, "var = ;");  // execute keeps the text
    h->doString("function f() { return 1; } 2;");
    EXPECT_TRUE(h->parsingException.isNull());
    EXPECT_EQ(runtime::toInt(h->returnValue), 2);
    h->doString("oops(");
    EXPECT_FALSE(h->parsingException.isNull());
    EXPECT_EQ(h->script, "");  // doString drops it
    EXPECT_TRUE(h->exists("f"));
    // Blank text answers with the host itself and leaves the error from "oops(" in place, which is
    // the one entry counted next.
    EXPECT_EQ(h->doString("\n").objectPtr(), h.get());
    EXPECT_EQ(h->get_parsingExceptions().arrayPtr()->items.size(), 1u);
}

// Only the .hx file becomes a script, and its variable "ran" shows that its top level has already
// been executed when the list is returned.
TEST_F(ScriptHostTest, ListScriptsBuildsOneRunningScriptPerMatchingName) {
    std::filesystem::create_directories(home / "scripts");
    std::ofstream(home / "scripts" / "a.hx") << "var ran = true;";
    std::ofstream(home / "scripts" / "b.txt") << "var ran = true;";
    const auto list = ScriptHost::listScripts((home / "scripts").string(), Dynamic());
    ASSERT_EQ(list->items.size(), 1u);
    EXPECT_TRUE(runtime::isTrue(list->items[0].as<ScriptHost>()->get("ran")));
}
