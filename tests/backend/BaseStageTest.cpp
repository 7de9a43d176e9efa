/*
 * Checks how a stage attaches to the screen that is current when it is built, gets its hooks from
 * that screen and is torn down with it. A recording stage writes each hook into one shared log,
 * which the tests compare as a whole, so a missing, extra or reordered call fails. The fixture
 * resets the statics and the log and installs a small chart before each test. Tests that need an
 * attached stage call host() first, since a stage built with no music screen current is destroyed
 * at once.
 */
#include <gtest/gtest.h>

#include "../flixel/GameFixture.h"
#include "GameStatics.h"
#include "backend/BaseStage.h"
#include "backend/Conductor.h"
#include "backend/MusicBeatState.h"
#include "backend/MusicSync.h"
#include "backend/PlaySession.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/EnumValueObj.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"

using backend::BaseStage;
using backend::Conductor;
using runtime::Dynamic;

namespace {

// One log for all stages, so the order between stages shows as well as the order within one.
std::vector<std::string> gHooks;

// Records every hook it receives, with its name as a tag.
struct RecordingStage : BaseStage {
    explicit RecordingStage(std::string tag) : tag(std::move(tag)) {}
    std::string tag;
    void note(const std::string& what) { gHooks.push_back(tag + ":" + what); }
    void create() override { note("create"); }
    void createPost() override { note("createPost"); }
    // The counter is read while the hook runs, so an entry such as "a:step8" also shows that the
    // stage already sees the new step.
    void stepHit() override { note("step" + std::to_string(curStep)); }
    void beatHit() override { note("beat" + std::to_string(curBeat)); }
    void sectionHit() override { note("section" + std::to_string(curSection)); }
    void update(double) override { note("update"); }
};

class BaseStageTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        GameStatics::reset();
        gHooks.clear();
        auto song = runtime::makeAnon();
        song->set("notes", runtime::makeArray());
        song->set("bpm", 100);
        backend::PlaySession::chart = Dynamic(song);
    }
    void TearDown() override {
        // The reverse of SetUp: the statics are reset before the base fixture takes its own part
        // down.
        GameStatics::reset();
        GameTest::TearDown();
    }
    // Makes a music-synchronised screen current.
    runtime::Ref<backend::MusicBeatState> host() {
        auto screen = runtime::make<backend::MusicBeatState>();
        // Set before the request, so that no closing transition delays the switch and the single
        // frame below is enough to make the screen current.
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        game->requestState(screen);
        game->stepFrames(1, 1.0 / 60);
        return screen;
    }
};

}  // namespace

TEST_F(BaseStageTest, WithoutAMusicScreenTheStageIsDroppedUnbuilt) {
    testing::internal::CaptureStdout();
    auto stage = BaseStage::build<RecordingStage>("a");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Invalid state for the stage added!"), std::string::npos);
    // The reference returned by build keeps the object readable although the stage has already
    // been destroyed.
    EXPECT_TRUE(stage->isDestroyed());
    EXPECT_TRUE(gHooks.empty());
    EXPECT_FALSE(stage->game);
}

TEST_F(BaseStageTest, OnAnotherMusicScreenTheForwardsReadEmpty) {
    auto screen = host();
    auto stage = BaseStage::build<RecordingStage>("a");
    EXPECT_EQ(gHooks, (std::vector<std::string>{"a:create"}));
    ASSERT_EQ(screen->stages->items.size(), 1u);
    EXPECT_EQ(screen->stages->items[0].objectPtr(), stage.get());
    EXPECT_EQ(stage->game, screen);
    EXPECT_FALSE(stage->onPlayState);
    EXPECT_FALSE(stage->startCountdown());
    EXPECT_FALSE(stage->endSong());
    stage->moveCamera(true);
    stage->setStartCallback(Dynamic(1));
    EXPECT_FALSE(stage->get_boyfriend());
    EXPECT_FALSE(stage->get_camGame());
    EXPECT_FALSE(stage->get_gfGroup());
    EXPECT_FALSE(stage->get_paused());
    EXPECT_TRUE(stage->get_songName().isNull());
    EXPECT_EQ(stage->get_defaultCamZoom(), 0);
    // Unlike the reads and calls above, which give false, null or 0 without a play screen, these
    // two writes throw.
    EXPECT_THROW(stage->set_inCutscene(true), runtime::ScriptException);
    EXPECT_THROW(stage->set_defaultCamZoom(0.8), runtime::ScriptException);
    // the host's display list is the stage's
    auto prop = runtime::make<flixel::FlxBasic>();
    stage->add(prop);
    EXPECT_EQ(screen->indexOf(prop), static_cast<int32_t>(screen->members.size()) - 1);
    stage->remove(prop);
    EXPECT_EQ(screen->indexOf(prop), -1);
}

TEST_F(BaseStageTest, HooksReachStagesInCreationOrderAndSkipInactiveOnes) {
    auto screen = host();
    auto first = BaseStage::build<RecordingStage>("a");
    auto sleeping = BaseStage::build<RecordingStage>("z");
    auto second = BaseStage::build<RecordingStage>("b");
    sleeping->active = false;
    // Drops the three create entries, so the lists below hold just what the updates cause.
    gHooks.clear();
    // Step 8 is beat 2 at four steps a beat. The jump there gives one step hook, not one for each
    // step passed; every stage gets the step before any gets the beat, and update comes last.
    Conductor::songPosition = 8 * Conductor::stepCrochet;
    screen->update(1.0 / 60);
    EXPECT_EQ(gHooks, (std::vector<std::string>{"a:step8", "b:step8", "a:beat2", "b:beat2", "a:update", "b:update"}));
    sleeping->active = true;
    gHooks.clear();
    // Step 9 is still within beat 2 (9 / 4 = 2.25), so no beat entry is expected.
    Conductor::songPosition = 9 * Conductor::stepCrochet;
    screen->update(1.0 / 60);
    EXPECT_EQ(gHooks, (std::vector<std::string>{"a:step9", "z:step9", "b:step9", "a:update", "z:update", "b:update"}));
}

TEST_F(BaseStageTest, ScriptsBuildStagesByNameTheSameWay) {
    auto screen = host();
    const runtime::ClassInfo* cls = runtime::Registry::findClass("backend.BaseStage");
    ASSERT_NE(cls, nullptr);
    // Creating the object by class name is enough to attach it: nothing here adds it to the
    // screen.
    Dynamic stage(cls->create({}));
    ASSERT_EQ(screen->stages->items.size(), 1u);
    EXPECT_TRUE(screen->stages->items[0].same(stage));
    EXPECT_FALSE(runtime::isTrue(runtime::getField(stage, "onPlayState")));
    EXPECT_TRUE(runtime::getField(stage, "boyfriend").isNull());
    EXPECT_TRUE(runtime::getField(stage, "game").same(Dynamic(screen)));
}

TEST_F(BaseStageTest, CountdownValuesByNameAndTheTickHook) {
    const runtime::EnumInfo* e = runtime::Registry::findEnum("backend.Countdown");
    ASSERT_NE(e, nullptr);
    const char* names[] = {"THREE", "TWO", "ONE", "GO", "START"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(e->create(runtime::Symbol(names[i])).enumValuePtr()->index, i) << names[i];
    EXPECT_THROW(e->create(runtime::Symbol("FOUR")), runtime::ScriptException);
    EXPECT_THROW(e->create(runtime::Symbol("GO"), {Dynamic(1)}), runtime::ScriptException);

    // The returned reference is dropped; the stage below needs only that the screen is current.
    host();
    Dynamic stage(runtime::Registry::findClass("backend.BaseStage")->create({}));
    EXPECT_NO_THROW(runtime::callField(stage, "countdownTick", std::vector<Dynamic>{backend::countdownValue(backend::Countdown::GO), 3}));
    // The hook also takes the value's name as a string; a name outside the enum throws, as the
    // next call shows.
    EXPECT_NO_THROW(runtime::callField(stage, "countdownTick", std::vector<Dynamic>{Dynamic("GO"), 3}));
    EXPECT_THROW(runtime::callField(stage, "countdownTick", std::vector<Dynamic>{Dynamic("FOUR"), 3}), runtime::ScriptException);
}

TEST_F(BaseStageTest, StagesAndEventsGoWithTheirScreen) {
    auto screen = host();
    auto stage = BaseStage::build<RecordingStage>("a");
    // Closes a reference cycle: the screen holds the event, its function holds the stage, and the
    // stage's game holds the screen. Destroying the screen has to break it.
    screen->addevents({4}, Dynamic(runtime::makeFunction([stage](runtime::Args) { return Dynamic(); })));
    const uint32_t held = screen->refCount();
    screen->destroy();
    EXPECT_TRUE(stage->isDestroyed());
    EXPECT_FALSE(stage->game);  // no reference back to the screen is left
    EXPECT_TRUE(screen->stages->items.empty());
    EXPECT_TRUE(screen->events->items.empty());
    // Exactly one reference has gone, the one the stage held through game; the local one keeps the
    // screen readable here.
    EXPECT_EQ(screen->refCount(), held - 1);
}
