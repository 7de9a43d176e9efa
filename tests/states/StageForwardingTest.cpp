/*
 * Checks that a stage acts on its host screen: props land in the host's draw order, and property
 * reads and writes reach the host's own fields. The tests build a small stage on the StageHost
 * made current by the fixture, then add the characters, because the prop added in create has to
 * come first. Some accesses go through the script layer by name, which must give the same results
 * as the C++ accessors.
 */
#include <gtest/gtest.h>

#include "StageHost.h"
#include "backend/BaseStage.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/ScriptException.h"
#include "states/PlayState.h"

using runtime::Dynamic;

namespace {

// Adds one prop in `create`, before the characters, and can add more later.
struct PropStage : backend::BaseStage {
    // Kept in a field so that a test can find this prop in the host's member list.
    runtime::Ref<flixel::FlxBasic> early = runtime::make<flixel::FlxBasic>();
    void create() override { add(early); }
};

class StageForwardingTest : public StageTest {};

}  // namespace

TEST_F(StageForwardingTest, PropsGoBehindOrBetweenTheCharacters) {
    auto stage = backend::BaseStage::build<PropStage>();
    host->addCharacters();
    auto behindDad = runtime::make<flixel::FlxBasic>();
    auto behindBf = runtime::make<flixel::FlxBasic>();
    auto behindGf = runtime::make<flixel::FlxBasic>();
    stage->addBehindDad(behindDad);
    stage->addBehindBF(behindBf);
    stage->addBehindGF(behindGf);
    // Each call inserts just before its own group, so the order of the calls does not matter.
    // Early, gf, dad, bf grows to early, behindGf, gf, behindDad, dad, behindBf, bf.
    std::vector<flixel::FlxBasic*> expected = {stage->early.get(),     behindGf.get(), host->gfGroup.get(),      behindDad.get(),
                                               host->dadGroup.get(),   behindBf.get(), host->boyfriendGroup.get()};
    ASSERT_EQ(host->members.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(host->members[i].get(), expected[i]) << i;
}

TEST_F(StageForwardingTest, ForwardsReadAndWriteTheHostsFields) {
    auto stage = backend::BaseStage::build<PropStage>();
    host->addCharacters();
    EXPECT_EQ(stage->get_dad(), host->dad);
    EXPECT_EQ(stage->get_boyfriendGroup(), host->boyfriendGroup);
    EXPECT_EQ(stage->get_camOther(), host->camOther);
    EXPECT_FALSE(stage->get_camHUD());  // this host has none
    EXPECT_DOUBLE_EQ(stage->set_defaultCamZoom(0.8), 0.8);
    EXPECT_DOUBLE_EQ(host->defaultCamZoom, 0.8);
    host->paused = true;
    EXPECT_TRUE(stage->get_paused());
    // read afresh each time, also by name
    host->dad = nullptr;
    EXPECT_TRUE(runtime::getField(Dynamic(stage), "dad").isNull());
    runtime::setField(Dynamic(stage), "defaultCamZoom", 1.25);
    EXPECT_DOUBLE_EQ(host->defaultCamZoom, 1.25);
    // moving the stage to another host moves where its forwards and adds go
    auto other = runtime::make<backend::MusicBeatState>();
    runtime::setField(Dynamic(stage), "game", Dynamic(other));
    // The first host is still paused; the new one is a plain MusicBeatState without that field, so
    // the forward falls back to false.
    EXPECT_FALSE(stage->get_paused());
    stage->add(runtime::make<flixel::FlxBasic>());
    EXPECT_EQ(other->members.size(), 1u);
    EXPECT_EQ(host->stages->items.size(), 1u);  // it stays in its first host's list
}

TEST_F(StageForwardingTest, DefaultGirlfriendOnlyForChartsThatNameNone) {
    auto stage = backend::BaseStage::build<PropStage>();
    EXPECT_THROW(stage->setDefaultGF("gf"), runtime::ScriptException);  // needs a loaded chart
    struct Case {
        Dynamic before;
        const char* after;
    } cases[] = {{Dynamic("pocklin2"), "pocklin2"}, {Dynamic(""), "gf"}, {Dynamic(), "gf"}};
    for (const Case& c : cases) {
        auto chart = runtime::makeAnon();
        // A null case leaves the field out altogether, so a missing name and an empty one are
        // tested separately.
        if (!c.before.isNull()) chart->set("gfVersion", c.before);
        // A fresh chart for each case, since setDefaultGF writes its result into the chart itself.
        states::PlayState::SONG = Dynamic(chart);
        stage->setDefaultGF("gf");
        EXPECT_EQ(runtime::toString(runtime::getField(states::PlayState::SONG, "gfVersion")), c.after);
    }
}
