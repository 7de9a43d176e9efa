// Script overlays on the running play screen: opened, updated, filled and closed by Lua
// functions, their life told to the scripts through the substate hooks.
#include "backend/Conductor.h"
#include "flixel/FlxCamera.h"
#include "lumenlua/CustomSubstate.h"
#include "lumenlua/ModchartSprite.h"
#include "lumenlua/ScriptedSong.h"

using lumenlua::CustomSubstate;
using runtime::Dynamic;

namespace {

// Records each hook with the name it was given; helpers the tests call by name.
constexpr const char* kHooks = R"(
    log = ''
    frames = 0
    updates, posts = 0, 0
    function note(s) log = log .. s .. ';' end
    function onCustomSubstateCreate(name) note('create:' .. name) end
    function onCustomSubstateCreatePost(name) note('createPost:' .. name) end
    function onCustomSubstateUpdate(name, elapsed) updates = updates + 1 lastElapsed = elapsed updateName = name end
    function onCustomSubstateUpdatePost(name, elapsed) posts = posts + 1 end
    function onCustomSubstateDestroy(name) note('destroy:' .. name) end
    function onResume() note('resume') end
    function onUpdate() frames = frames + 1 end
    function open(name, pause) openCustomSubstate(name, pause) end
    function openAndProbe(name, pause)
      openCustomSubstate(name, pause)
      earlyClose = closeCustomSubstate()
      earlyInsert = insertToCustomSubstate('box')
    end
    function close() closed = closeCustomSubstate() end
    function insert(tag, at) local ok, result = pcall(insertToCustomSubstate, tag, at) return tostring(ok) .. ':' .. tostring(result) end
)";

class CustomSubstates : public ScriptedSong {
protected:
    CustomSubstate* open() { return dynamic_cast<CustomSubstate*>(overlay()); }
};

}  // namespace

TEST_F(CustomSubstates, APausingOverlayOpensUpdatesClosesAndCallsItsHooks) {
    start({{"mods/scripts/overlay.lua", kHooks}});
    play().modchartSprites->set(Dynamic("box"), Dynamic(runtime::make<lumenlua::ModchartSprite>()));
    step(2);
    call("openAndProbe", {Dynamic("shop"), Dynamic(true)});
    // Requested only: nothing recorded yet to close or fill.
    EXPECT_FALSE(runtime::isTrue(global("earlyClose")));
    EXPECT_FALSE(runtime::isTrue(global("earlyInsert")));
    EXPECT_EQ(CustomSubstate::name, "shop");
    EXPECT_TRUE(play().paused);
    EXPECT_FALSE(play().persistentUpdate);

    step();
    ASSERT_TRUE(open());
    EXPECT_EQ(CustomSubstate::instance.get(), open());
    EXPECT_EQ(globalText("log"), "create:shop;createPost:shop;");
    ASSERT_EQ(open()->getCameras().size(), 1u);
    EXPECT_EQ(open()->getCameras()[0], play().camOther);  // drawn above everything

    // The play screen stands still beneath it; the overlay updates every frame.
    const double position = backend::Conductor::songPosition;
    const int32_t screenFrames = runtime::toInt(global("frames"));
    const int32_t updates = runtime::toInt(global("updates"));
    step(5);
    EXPECT_EQ(backend::Conductor::songPosition, position);
    EXPECT_EQ(runtime::toInt(global("frames")), screenFrames);
    EXPECT_EQ(runtime::toInt(global("updates")), updates + 5);
    EXPECT_EQ(runtime::toInt(global("posts")), runtime::toInt(global("updates")));
    EXPECT_NEAR(runtime::toFloat(global("lastElapsed")), 1.0 / 60, 1e-6);
    EXPECT_EQ(globalText("updateName"), "shop");

    call("close");
    EXPECT_TRUE(runtime::isTrue(global("closed")));
    EXPECT_FALSE(CustomSubstate::instance);
    EXPECT_FALSE(play().paused);
    step(2);
    EXPECT_FALSE(overlay());
    EXPECT_EQ(globalText("log"), "create:shop;createPost:shop;resume;destroy:shop;");
    EXPECT_EQ(CustomSubstate::name, "unnamed");
    call("close");
    EXPECT_FALSE(runtime::isTrue(global("closed")));  // nothing left to close
    step(5);
    EXPECT_GT(backend::Conductor::songPosition, position);
}

TEST_F(CustomSubstates, WithoutPausingTheSongGoesOnAndAReplacedOverlayHandsItsNameOn) {
    start({{"mods/scripts/overlay.lua", kHooks}});
    step(2);
    call("open", {Dynamic("first"), Dynamic(false)});
    step();
    ASSERT_TRUE(open());
    const double position = backend::Conductor::songPosition;
    const int32_t screenFrames = runtime::toInt(global("frames"));
    step(5);
    EXPECT_GT(backend::Conductor::songPosition, position);
    EXPECT_EQ(runtime::toInt(global("frames")), screenFrames + 5);
    EXPECT_FALSE(play().paused);

    // The second one's construction names the class at once: the old one's destroy hook gets
    // the new name and resets it before the new one's create.
    call("open", {Dynamic("second"), Dynamic(false)});
    step();
    EXPECT_EQ(globalText("log"), "create:first;createPost:first;destroy:second;create:unnamed;createPost:unnamed;");
    call("close");
    step();
    EXPECT_FALSE(overlay());
    EXPECT_EQ(globalText("log"), "create:first;createPost:first;destroy:second;create:unnamed;createPost:unnamed;destroy:unnamed;");
}

TEST_F(CustomSubstates, ScriptObjectsGoIntoTheOverlayByTag) {
    start({{"mods/scripts/overlay.lua", kHooks}});
    auto box = runtime::make<lumenlua::ModchartSprite>();
    auto other = runtime::make<lumenlua::ModchartSprite>();
    auto shadowed = runtime::make<lumenlua::ModchartSprite>();
    auto third = runtime::make<lumenlua::ModchartSprite>();
    play().modchartSprites->set(Dynamic("box"), Dynamic(box));
    play().modchartSprites->set(Dynamic("shadowed"), Dynamic(shadowed));
    play().variables->set(Dynamic("other"), Dynamic(other));
    play().variables->set(Dynamic("shadowed"), Dynamic(third));
    play().variables->set(Dynamic("count"), Dynamic(5));
    EXPECT_EQ(runtime::toString(call("insert", {Dynamic("box")})), "true:false");  // nothing open
    call("open", {Dynamic("bag"), Dynamic(false)});
    step();
    ASSERT_TRUE(open());

    EXPECT_EQ(runtime::toString(call("insert", {Dynamic("box")})), "true:true");
    EXPECT_EQ(runtime::toString(call("insert", {Dynamic("other"), Dynamic(0)})), "true:true");  // below what is there
    EXPECT_EQ(runtime::toString(call("insert", {Dynamic("missing")})), "true:false");
    EXPECT_EQ(runtime::toString(call("insert", {Dynamic("count")})), "false:CALLBACK ERROR! Invalid Cast");
    ASSERT_EQ(open()->members.size(), 2u);
    EXPECT_EQ(open()->members[0].get(), other.get());
    EXPECT_EQ(open()->members[1].get(), box.get());
    // The custom variables come first.
    EXPECT_EQ(runtime::toString(call("insert", {Dynamic("shadowed"), Dynamic(-3)})), "true:true");
    EXPECT_EQ(open()->members.back().get(), third.get());

    // Replaced by another overlay without closeCustomSubstate: the record stays, but nothing
    // more goes into the destroyed one.
    play().openSubState(runtime::make<flixel::FlxSubState>());
    step();
    EXPECT_TRUE(CustomSubstate::instance);
    EXPECT_EQ(runtime::toString(call("insert", {Dynamic("box")})), "true:false");
    call("close");
    EXPECT_FALSE(runtime::isTrue(global("closed")));
}
