// Text and arrays a script builds stop at their limits (128 MiB of text, 2^26 items) before
// the memory is taken: every operation that makes a longer text or a longer array than it was
// given checks the size it is about to make. The cases call the operations directly, outside
// any script call, so no time limit races them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ScriptCall.h"
#include "runtime/AnonObj.h"
#include "runtime/ClassInfo.h"
#include "runtime/ArrayObj.h"
#include "runtime/Date.h"
#include "runtime/StringObj.h"
#include "runtime/Values.h"

using runtime::Dynamic;
using testing_support::errorOf;
using testing_support::on;
using testing_support::st;

namespace {

constexpr size_t kText = runtime::StringObj::kMaxBytes;
constexpr size_t kItems = static_cast<size_t>(runtime::ArrayObj::kMaxLength);

Dynamic text(size_t n, char c = 'x') { return Dynamic(std::string(n, c)); }
Dynamic list(std::vector<Dynamic> items) { return Dynamic(runtime::makeArray(std::move(items))); }
Dynamic ereg(const char* pattern, const char* options) {
    const Dynamic args[] = {Dynamic(pattern), Dynamic(options)};
    return Dynamic(runtime::Registry::findClass("EReg")->create(args));
}

}  // namespace

TEST(BuildLimits, OperationsFailBeforeTheyPassTheLimit) {
    const std::string tooLong = "Text too long: ", tooMany = "Array too long: more than 67108864 items";
    const struct {
        const char* what;
        std::function<void()> build;
        std::string error;
    } cases[] = {
        {"join of numbers", [] {
             // One array of 150,000 numbers, printed 120 times: about a megabyte each.
             std::vector<Dynamic> numbers(150000, Dynamic(1234567));
             const Dynamic inner = list(numbers);
             on(list(std::vector<Dynamic>(200, inner)), "join", {Dynamic(",")});
         }, tooLong},
        {"join with a long separator", [] { on(list({1, 2, 3}), "join", {text(kText / 2 + 1)}); }, tooLong},
        {"text plus a value", [] { runtime::add(text(kText), Dynamic(1)); }, tooLong},
        {"value plus a text", [] { runtime::add(Dynamic(1), text(kText)); }, tooLong},
        {"split on a separator", [] { on(text(kItems + 1, ','), "split", {Dynamic(",")}); }, tooMany},
        {"split into bytes", [] { on(text(kItems + 1), "split", {Dynamic("")}); }, tooMany},
        {"lpad by a long pad", [] { st("StringTools", "lpad", {Dynamic(""), text(kText / 2 + 1), Dynamic(int32_t(kText))}); }, tooLong},
        {"rpad by a long pad", [] { st("StringTools", "rpad", {Dynamic("a"), text(kText / 2 + 1), Dynamic(int32_t(kText))}); }, tooLong},
        {"replace before a long tail", [] {
             st("StringTools", "replace", {Dynamic("a" + std::string(kText / 2 + 1, 'b')), Dynamic("a"), text(kText / 2)});
         }, tooLong},
        {"htmlEscape", [] { st("StringTools", "htmlEscape", {text(kText / 5 + 1, '&')}); }, tooLong},
        {"urlEncode", [] { st("StringTools", "urlEncode", {text(kText / 3 + 1, ' ')}); }, tooLong},
        {"EReg replace", [] {
             on(ereg("b+", ""), "replace",
                {Dynamic("a" + std::string(kText / 2, 'b')), Dynamic("$0$0$0")});
         }, tooLong},
        {"EReg replace with every match", [] {
             on(ereg("b", "g"), "replace",
                {text(20000, 'b'), text(8000, 'c')});
         }, tooLong},
        {"EReg escape", [] { st("EReg", "escape", {text(kText / 2 + 1, '.')}); }, tooLong},
        {"Json of a text that escapes", [] { st("haxe.Json", "stringify", {text(kText / 2 + 1, '\n')}); }, tooLong},
        {"Json with a long indent", [] { st("haxe.Json", "stringify", {list({list({1})}), Dynamic(), text(kText / 2)}); }, tooLong},
        {"Json of a value held many times", [] {
             Dynamic v = list({1234567});
             for (int i = 0; i < 26; ++i) v = list({v, v});
             st("haxe.Json", "stringify", {v});
         }, tooLong},
        {"DateTools.format", [] {
             std::string format;
             for (size_t i = 0; i < kText / 8; ++i) format += "%s";
             st("DateTools", "format", {Dynamic(runtime::make<runtime::Date>(1.6e12)), Dynamic(format)});
         }, tooLong},
        {"a file without end", [] { st("sys.io.File", "getContent", {Dynamic("/dev/zero")}); }, tooLong},
    };
    for (const auto& c : cases) {
        const std::string error = errorOf(c.build);
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.what << ": " << error;
    }
}

// The text form of any value stays within the text limit: a text it holds that would take it
// past is left out, as a value met again is.
TEST(BuildLimits, TheTextOfAValueStaysWithinTheLimit) {
    const Dynamic big = text(kText);
    const Dynamic record = Dynamic(runtime::makeAnon());
    record.anonPtr()->set("t", big);
    for (const Dynamic& v : {list({big}), list({1, big}), record}) {
        const std::string printed = runtime::toString(v);
        EXPECT_LE(printed.size(), kText) << printed.substr(0, 20);
        EXPECT_NE(printed.find("..."), std::string::npos) << printed.substr(0, 20);
    }
    EXPECT_EQ(runtime::toString(list({"a", list({"b"})})), "[a,[b]]");
}
