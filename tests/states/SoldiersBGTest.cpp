/*
 * Drives one soldier by hand, setting the global song position and calling update directly, to
 * check where it runs, when it is shot and when it disappears. The fixture builds a throwaway
 * working directory with a generated sprite sheet, so the soldier's frames come from there. Its
 * helpers pin the soldier's speed and end offset, which makes each expected position simple
 * arithmetic. Song position and screen width are globals shared between tests, so setup and
 * teardown have to mirror each other.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "GameStatics.h"
#include "../flixel/GameFixture.h"
#include "backend/Conductor.h"
#include "flixel/animation/FlxAnimation.h"
#include "flixel/animation/FlxAnimationController.h"
#include "flixel/math/FlxPoint.h"
#include "runtime/Access.h"
#include "runtime/Registry.h"
#include "states/stages/objects/SoldiersBG.h"

using backend::Conductor;
using states::stages::objects::SoldiersBG;

namespace {

// A working directory with a small soldier sheet: four running frames and three of each shot.
class SoldiersBGTest : public GameTest {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        old_ = fs::current_path();
        char pattern[] = "/tmp/lumen-soldiers-XXXXXX";
        // mkdtemp writes the chosen name back into its argument, so the pattern has to be a
        // writable array and not a string literal.
        root_ = mkdtemp(pattern);
        fs::create_directories(root_ / "assets/shared/images");
        // The picture only supplies pixels to cut frames from; what it shows plays no part in
        // these tests.
        fs::copy_file(fs::path(LUMEN_SOURCE_DIR) / "assets/shared/images/num0.png", root_ / "assets/shared/images/soldierKilled1.png");
        std::ofstream xml(root_ / "assets/shared/images/soldierKilled1.xml");
        xml << "<TextureAtlas imagePath=\"soldierKilled1.png\">\n";
        // Names carry a four-digit frame number, so count must stay at ten or below:
        // frames("soldier shot 1", 3) writes soldier shot 10000, 10001 and 10002, ten pixels
        // apart.
        auto frames = [&xml](const std::string& prefix, int count) {
            for (int i = 0; i < count; ++i)
                xml << "<SubTexture name=\"" << prefix << "000" << i << "\" x=\"" << i * 10 << "\" y=\"0\" width=\"10\" height=\"10\"/>\n";
        };
        frames("soldier running", 4);
        frames("soldier shot 1", 3);
        frames("soldier shot 2", 3);
        xml << "</TextureAtlas>\n";
        // Closing flushes the text, so whoever opens the atlas next reads all of it.
        xml.close();
        // The directory changes before the base fixture starts, so relative paths resolve inside
        // the temporary folder from the beginning.
        fs::current_path(root_);
        GameTest::SetUp();
        // Read after the base setup, so teardown gives back the width which that setup left.
        oldWidth_ = flixel::FlxG::width;
        flixel::FlxG::width = 1280;
        GameStatics::reset();
    }
    void TearDown() override {
        flixel::FlxG::width = oldWidth_;
        GameTest::TearDown();
        GameStatics::reset();
        // Leave the temporary folder before deleting it, or the process would be left with a
        // working directory that no longer exists.
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(root_);
    }
    // Fixed values replace the random ones a reset would pick; 100 and 0.7 lie inside the ranges
    // that the reset test checks.
    static runtime::Ref<SoldiersBG> soldier(bool right, double strumTime = 5000) {
        auto s = runtime::make<SoldiersBG>(0, 0, right);
        s->goingRight = right;
        s->endingOffset = 100;
        s->soldierSpeed = 0.7;
        s->strumTime = strumTime;
        return s;
    }
    // The song position decides the place, while the 1/60 s step is what advances the animation.
    static void at(SoldiersBG& s, double songMs) {
        Conductor::songPosition = songMs;
        s.update(1.0 / 60);
    }
    // Gives an empty name when no animation is playing, so a comparison fails instead of following
    // a null pointer.
    static std::string anim(SoldiersBG& s) { return s.animation().get_curAnim() ? s.animation().get_curAnim()->name : ""; }

private:
    std::filesystem::path old_, root_;
    int32_t oldWidth_ = 0;
};

}  // namespace

TEST_F(SoldiersBGTest, RunsOnTheSongClockToItsEndPoint) {
    struct Case {
        bool right;
        // At strumTime the soldier is at atTime, and one second earlier it is 1000 ms * 0.7 = 700
        // pixels short of it: -74.4 - 700 = -774.4 going right, 1047.2 + 700 = 1747.2 going left.
        double secondEarly, atTime;
    } cases[] = {{true, -774.4, -74.4}, {false, 1747.2, 1047.2}};
    for (const Case& c : cases) {
        auto s = soldier(c.right);
        const double offsetX = s->offset().x, offsetY = s->offset().y;  // from the hitbox
        EXPECT_EQ(anim(*s), "run");
        at(*s, 4000);
        EXPECT_NEAR(s->x, c.secondEarly, 1e-9);
        at(*s, 4000);  // the song stands still: so does the soldier
        EXPECT_NEAR(s->x, c.secondEarly, 1e-9);
        EXPECT_FALSE(s->visible);  // judged from where it stood before the frame
        at(*s, 5000);
        EXPECT_NEAR(s->x, c.atTime, 1e-9);
        EXPECT_EQ(anim(*s), "run");  // shot only once the time has passed
        at(*s, 5001);
        EXPECT_EQ(anim(*s), "shot");
        EXPECT_TRUE(s->visible);
        const double shotAt = s->x;
        at(*s, 6000);
        EXPECT_EQ(s->x, shotAt);  // frozen where it was shot
        // Being shot moves the drawing offset only for a soldier going right; going left keeps the
        // offset read before the first update.
        EXPECT_EQ(s->offset().x, c.right ? 300 : offsetX);
        EXPECT_EQ(s->offset().y, c.right ? 200 : offsetY);
    }
}

TEST_F(SoldiersBGTest, ShotPlaysOutThenTheSoldierIsGone) {
    auto s = soldier(true, 0);  // never given a time: shot at the first positive song position
    at(*s, 0);
    EXPECT_EQ(anim(*s), "run");
    at(*s, 1);
    EXPECT_EQ(anim(*s), "shot");
    // At most 30 updates, half a second of animation time, so a shot that never finishes fails the
    // checks below instead of looping forever.
    for (int i = 0; i < 30 && s->alive; ++i) at(*s, 1 + i * 17);
    EXPECT_FALSE(s->alive);
    EXPECT_FALSE(s->exists);
}

TEST_F(SoldiersBGTest, ResetPicksANewRunAndFacesTheWayItGoes) {
    auto s = soldier(false);
    EXPECT_FALSE(s->get_flipX());
    // Speed and end offset are drawn at random, so twenty rounds test the ranges; alternating the
    // direction shows that the flip is also undone.
    for (int i = 0; i < 20; ++i) {
        const bool right = i % 2 == 0;
        s->resetShit(10, 20, right);
        EXPECT_EQ(s->x, 10);
        EXPECT_EQ(s->y, 20);
        EXPECT_EQ(s->goingRight, right);
        EXPECT_EQ(s->get_flipX(), right);
        EXPECT_GE(s->soldierSpeed, 0.6);
        EXPECT_LE(s->soldierSpeed, 1);
        EXPECT_GE(s->endingOffset, 50);
        EXPECT_LE(s->endingOffset, 200);
    }
}

TEST_F(SoldiersBGTest, ScriptsMakeSoldiersByNameAndShareTheShotList) {
    const runtime::ClassInfo* cls = runtime::Registry::findClass("states.stages.objects.SoldiersBG");
    ASSERT_NE(cls, nullptr);
    std::vector<runtime::Dynamic> args{5.0, 6.0, true};
    runtime::Dynamic s(cls->create(args));
    EXPECT_TRUE(runtime::isTrue(runtime::getField(s, "goingRight")));
    EXPECT_DOUBLE_EQ(runtime::toFloat(runtime::getField(s, "soldierSpeed")), 0.7);
    auto notes = runtime::makeArray({1.0, 2.0});
    runtime::setField(runtime::Dynamic(cls), "animationNotes", runtime::Dynamic(notes));
    // Compares pointers: the script's assignment must store that very array in the static field,
    // not a copy with equal contents.
    EXPECT_EQ(SoldiersBG::animationNotes.get(), notes.get());
}
