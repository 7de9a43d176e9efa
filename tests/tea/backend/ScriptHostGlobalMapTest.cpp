// The shared variables: what a set reaches, and what a removal leaves behind.
#include <gtest/gtest.h>

#include "GameStatics.h"
#include "runtime/Access.h"
#include "runtime/Registry.h"
#include "runtime/Values.h"
#include "tea/ScriptHost.h"
#include "tea/backend/ScriptHostGlobalMap.h"

using runtime::Dynamic;
using tea::ScriptHost;

namespace {

// The variable map is static, so it is reset on both sides of a test; otherwise "speed" or "a"
// could leak into the next one.
class GlobalMap : public ::testing::Test {
protected:
    void SetUp() override { GameStatics::reset(); }
    void TearDown() override { GameStatics::reset(); }
    // Finds the class in the registry by name and calls the operation as a field, so a misspelt
    // operation shows up only at run time. The vector is taken by value and lives until the call
    // returns.
    static Dynamic impl(const char* operation, std::vector<Dynamic> args) {
        const runtime::ClassInfo* c = runtime::Registry::findClass("tea.backend._ScriptHostGlobalMap.ScriptHostTypedGlobalMap_Impl_");
        return runtime::callField(Dynamic(c), runtime::Symbol(operation), runtime::Args(args.data(), args.size()));
    }
    runtime::Ref<ScriptHost> host() { return runtime::make<ScriptHost>("", true, true); }
};

}  // namespace

TEST_F(GlobalMap, ASetReachesEveryLiveScriptAndLaterOnesWhileARemovalOnlyLaterOnes) {
    const Dynamic map(ScriptHost::globalVariables);
    auto live = host();
    auto inactive = host();
    inactive->active = false;
    auto gone = host();
    // The sets below have to get past a destroyed script without failing.
    gone->destroy();
    // The write yields the written value, 2; the set after it replaces that, so the live script
    // reads 3.
    EXPECT_EQ(runtime::toInt(impl("arrayWrite", {map, Dynamic("speed"), Dynamic(2)})), 2);
    impl("set", {map, Dynamic("speed"), Dynamic(3)});
    EXPECT_EQ(runtime::toInt(live->get("speed")), 3);
    inactive->active = true;
    EXPECT_FALSE(inactive->exists("speed"));  // its own set ignored the value while inactive
    EXPECT_EQ(runtime::toInt(host()->get("speed")), 3);

    // True means the key was there. The live script still holds 3, while a host made afterwards
    // lacks the name.
    EXPECT_TRUE(runtime::isTrue(impl("remove", {map, Dynamic("speed")})));
    EXPECT_EQ(runtime::toInt(live->get("speed")), 3);
    EXPECT_FALSE(host()->exists("speed"));

    impl("set", {map, Dynamic("a"), Dynamic(1)});
    EXPECT_EQ(runtime::toString(impl("toString", {map})), "[a => 1]");
    // Clearing the copy must leave "a" in the original.
    const Dynamic copy = impl("copy", {map});
    impl("clear", {copy});
    EXPECT_TRUE(runtime::isTrue(impl("exists", {map, Dynamic("a")})));
    // A map with integer keys is refused with null, not converted.
    EXPECT_TRUE(impl("fromStringMap", {Dynamic(runtime::makeMap(runtime::MapObj::Flavor::Int))}).isNull());
    // A keyword name is the scripts' error, and it reaches the caller.
    EXPECT_THROW(impl("set", {map, Dynamic("new"), Dynamic(1)}), std::exception);
}
