#include <gtest/gtest.h>

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/group/FlxGroup.h"
#include "flixel/group/FlxSpriteGroup.h"
#include "runtime/Access.h"
#include "runtime/ArrayObj.h"
#include "runtime/ClassInfo.h"
#include "runtime/Registry.h"

using flixel::FlxSprite;
using runtime::make;

TEST(Group, RemoveLeavesAHoleThatAddRefills) {
    auto g = make<flixel::group::FlxGroup>();
    auto a = make<FlxSprite>(), b = make<FlxSprite>(), c = make<FlxSprite>();
    g->add(a);
    g->add(b);
    g->add(a);  // no duplicates
    EXPECT_EQ(g->get_length(), 2);
    g->remove(a, false);
    EXPECT_EQ(g->members[0], nullptr);
    EXPECT_EQ(g->indexOf(b), 1);
    g->add(c);
    EXPECT_EQ(g->members[0], c);
    g->remove(c, true);
    EXPECT_EQ(g->members.size(), 1u);
    g->insert(0, a);
    EXPECT_EQ(g->members[0], a);
}

TEST(Group, RecycleReusesDeadMembersAndMaxSizeCaps) {
    auto g = make<flixel::group::FlxGroup>(2);
    auto cls = runtime::Dynamic(runtime::Registry::findClass("flixel.FlxSprite"));
    auto first = g->recycle(cls, nullptr, false, true);
    ASSERT_TRUE(first);
    EXPECT_EQ(g->get_length(), 1);
    first->kill();
    EXPECT_EQ(g->recycle(cls, nullptr, false, true), first);
    EXPECT_TRUE(first->exists);
    g->recycle(cls, nullptr, false, true);
    g->add(make<FlxSprite>());  // full: ignored
    EXPECT_EQ(g->members.size(), 2u);
}

TEST(Group, SpriteGroupMovesFadesTurnsAndScalesMembers) {
    auto g = make<flixel::group::FlxSpriteGroup>(10, 20);
    auto s = make<FlxSprite>(5, 5);
    s->makeGraphic(10, 10, static_cast<int32_t>(0xFFFFFFFF), false, "");
    g->add(s);
    EXPECT_EQ(s->x, 15);  // added relative to the group
    EXPECT_EQ(s->y, 25);
    runtime::setField(runtime::Dynamic(g), "x", 30.0);
    EXPECT_EQ(s->x, 35);
    g->set_alpha(0.5);
    EXPECT_DOUBLE_EQ(s->get_alpha(), 0.5);
    g->set_alpha(1);
    EXPECT_DOUBLE_EQ(s->get_alpha(), 1);
    s->set_angle(10);
    g->set_angle(5);
    EXPECT_EQ(s->angle, 15);  // turned by the change
    g->scale().set(2, 3);     // written straight to the point: applied at the next update
    g->update(0);
    EXPECT_EQ(s->scale().x, 2);
    EXPECT_EQ(s->scale().y, 3);
    g->y = 0;  // a C++ write to the field reaches the members at update
    g->update(0);
    EXPECT_EQ(s->y, 5);
    EXPECT_EQ(g->get_width(), 10);
}

TEST(Group, MembersWithoutCamerasUseTheGroupsWhileDrawing) {
    auto g = make<flixel::group::FlxGroup>();
    auto s = make<FlxSprite>();
    g->add(s);
    EXPECT_FALSE(s->hasOwnCameras());
    auto cam = make<flixel::FlxCamera>(0, 0, 10, 10);
    g->setCameras({cam});
    EXPECT_EQ(s->get_camera(), cam);
}

// Members added to a sprite group take its camera list without a copy of their own: each
// object's list still changes on its own, and what scripts read is a copy of it.
TEST(Group, MembersShareTheGroupsCameraListYetEachChangesOnItsOwn) {
    using runtime::Dynamic;
    auto camA = make<flixel::FlxCamera>(0, 0, 10, 10), camB = make<flixel::FlxCamera>(0, 0, 10, 10);
    const auto cameras = [](const auto& o) {
        std::vector<flixel::FlxCamera*> out;
        for (const auto& c : o->getCameras()) out.push_back(c.get());
        return out;
    };
    using List = std::vector<flixel::FlxCamera*>;
    auto g = make<flixel::group::FlxSpriteGroup>();
    runtime::setField(Dynamic(g), "cameras", Dynamic(runtime::makeArray(std::vector<Dynamic>{Dynamic(camA)})));
    auto s1 = make<FlxSprite>(), s2 = make<FlxSprite>();
    g->add(s1);
    g->add(s2);
    EXPECT_EQ(cameras(s1), List{camA.get()});
    EXPECT_EQ(cameras(s2), List{camA.get()});

    s1->setCameras({camB});
    EXPECT_EQ(cameras(s1), List{camB.get()});
    EXPECT_EQ(cameras(s2), List{camA.get()});
    EXPECT_EQ(cameras(g), List{camA.get()});

    g->setCameras({camB, camA});  // reaches every member
    EXPECT_EQ(cameras(s1), (List{camB.get(), camA.get()}));
    EXPECT_EQ(cameras(s2), (List{camB.get(), camA.get()}));

    // A script's copy written to changes no list.
    const Dynamic read = runtime::getField(Dynamic(s2), "cameras");
    read.arrayPtr()->push(Dynamic(camA));
    EXPECT_EQ(cameras(s2), (List{camB.get(), camA.get()}));
    EXPECT_EQ(cameras(s1), (List{camB.get(), camA.get()}));

    runtime::setField(Dynamic(g), "cameras", Dynamic());  // the group back to the defaults; members keep theirs
    EXPECT_FALSE(g->hasOwnCameras());
    EXPECT_EQ(cameras(s2), (List{camB.get(), camA.get()}));
    s2->destroy();
    EXPECT_EQ(cameras(s1), (List{camB.get(), camA.get()}));
}
