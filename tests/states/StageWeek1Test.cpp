/*
 * Checks the scenery of the week 1 stage and its Duel Spotlight event. Queuing the event through
 * eventPushed creates the dark overlay, light and fog, all hidden; eventCalled then drives them by
 * number. In these tests 1 turns the set on, 2 and 3 only move the light, and 0 turns it off, with
 * the host's camera zoom following. Frames are stepped by hand so that tweens and timers reach
 * known points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "StageHost.h"
#include "backend/ClientPrefs.h"
#include "flixel/graphics/FlxGraphic.h"
#include "flixel/math/FlxPoint.h"
#include "objects/BGSprite.h"
#include "openfl/display/BlendMode.h"
#include "runtime/AnonObj.h"
#include "states/stages/StageWeek1.h"
#include "states/stages/objects/DuelFog.h"

using objects::BGSprite;
using states::stages::StageWeek1;

namespace {

class StageWeek1Test : public StageTest {
protected:
    // The stage as the play screen builds it: before the characters are added.
    runtime::Ref<StageWeek1> build() {
        auto stage = backend::BaseStage::build<StageWeek1>();
        host->addCharacters();
        return stage;
    }
    // An event as it would be queued from a chart; only the name differs between the tests.
    static runtime::Dynamic pending(const char* name) {
        auto event = runtime::makeAnon();
        event->set("strumTime", 0.0);
        event->set("event", std::string(name));
        event->set("value1", std::string());
        event->set("value2", std::string());
        return runtime::Dynamic(event);
    }
    // Passes the number directly and leaves the text values empty; nullopt stands for a value that
    // is no number.
    static void spotlight(StageWeek1& stage, std::optional<double> value) { stage.eventCalled("Duel Spotlight", "", "", value, {}, 0); }
    static std::string image(const runtime::Ref<flixel::FlxBasic>& member) {
        auto* sprite = dynamic_cast<BGSprite*>(member.get());
        if (!sprite || !sprite->get_graphic()) return "";
        const std::string& key = sprite->get_graphic()->key;
        // Cuts the key down to its file name. Without a slash find_last_of gives npos, and npos +
        // 1 wraps to 0, so the whole key is returned.
        return key.substr(key.find_last_of('/') + 1);
    }
};

}  // namespace

TEST_F(StageWeek1Test, SceneryStandsBehindTheCharacters) {
    build();
    struct Row {
        const char* image;
        double x, y, scroll, width;
        bool flip;
    } rows[] = {
        {"stageback.png", -600, -200, 0.9, 2560, false},
        {"stagefront.png", -650, 600, 0.9, 2420, false},
        {"stage_light.png", -125, -100, 0.9, 374, false},
        {"stage_light.png", 1225, -100, 0.9, 374, true},
        {"stagecurtains.png", -500, -300, 1.3, 2700, false},
    };
    // Five pieces of scenery, then the three character groups.
    ASSERT_EQ(host->members.size(), 8u);
    for (size_t i = 0; i < 5; ++i) {
        const Row& r = rows[i];
        auto* sprite = dynamic_cast<BGSprite*>(host->members[i].get());
        ASSERT_NE(sprite, nullptr) << i;
        EXPECT_EQ(image(host->members[i]), r.image) << i;
        EXPECT_EQ(sprite->x, r.x) << i;
        EXPECT_EQ(sprite->y, r.y) << i;
        EXPECT_EQ(sprite->scrollFactor().x, r.scroll) << i;
        EXPECT_EQ(sprite->scrollFactor().y, r.scroll) << i;
        EXPECT_NEAR(sprite->get_width(), r.width, 0.5) << i;
        EXPECT_EQ(sprite->get_flipX(), r.flip) << i;
    }
    EXPECT_EQ(host->members[5], host->gfGroup);
}

TEST_F(StageWeek1Test, LowQualityLeavesOutTheLightsAndCurtains) {
    backend::ClientPrefs::data->lowQuality = true;
    build();
    // Two pieces of scenery and the three character groups remain.
    ASSERT_EQ(host->members.size(), 5u);
    EXPECT_EQ(image(host->members[0]), "stageback.png");
    EXPECT_EQ(image(host->members[1]), "stagefront.png");
}

TEST_F(StageWeek1Test, SpotlightFollowsTheSingerAndTheZoom) {
    auto stage = build();
    // An event of another name must not create the spotlight set.
    stage->eventPushed(pending("Play Animation"));
    EXPECT_FALSE(stage->duelLight);
    stage->eventPushed(pending("Duel Spotlight"));
    ASSERT_TRUE(stage->duelBlack && stage->duelLight && stage->duelFog);
    EXPECT_FALSE(stage->duelBlack->visible || stage->duelLight->visible || stage->duelFog->visible);
    EXPECT_EQ(stage->duelBlack->get_alpha(), 0.25);
    EXPECT_EQ(stage->duelLight->blendMode(), openfl::display::BlendMode::ADD);

    // The light is centred on the character's graphic, and its lower edge sits 50 pixels below the
    // character's hitbox.
    auto lightOn = [&](const objects::Character& who) {
        EXPECT_NEAR(stage->duelLight->x, who.getGraphicMidpoint(nullptr)->x - stage->duelLight->get_width() * 0.5, 1e-9);
        EXPECT_NEAR(stage->duelLight->y, who.y + who.get_height() - stage->duelLight->get_height() + 50, 1e-9);
    };
    spotlight(*stage, 1);
    EXPECT_TRUE(stage->duelBlack->visible && stage->duelLight->visible && stage->duelFog->visible);
    // The zoom starts at 0.9 and switching on adds 0.12.
    EXPECT_NEAR(host->defaultCamZoom, 1.02, 1e-9);
    lightOn(*host->dad);
    EXPECT_EQ(stage->duelLight->get_alpha(), 0);  // blinks off
    // Ten frames are a sixth of a second, enough for the blink to end and the light to reach its
    // resting alpha.
    frames(10);
    EXPECT_EQ(stage->duelLight->get_alpha(), 0.375);
    frames(90);
    EXPECT_NEAR(stage->duelFog->get_alpha(), 0.7, 1e-6);

    spotlight(*stage, 3);
    EXPECT_NEAR(host->defaultCamZoom, 1.02, 1e-9);  // once only
    lightOn(*host->boyfriend);
    frames(90);  // its fog tween runs out first: tweens of one field do not cancel each other

    spotlight(*stage, 0);
    spotlight(*stage, 0);
    // Two calls take off 0.12 each: 1.02 - 0.24 = 0.78. Switching off is not guarded against
    // repeats, unlike moving the light.
    EXPECT_NEAR(host->defaultCamZoom, 0.78, 1e-9);  // down each time
    EXPECT_FALSE(stage->duelBlack->visible || stage->duelLight->visible);
    // The fog outlasts the other two because it fades first and is hidden only when the fade ends,
    // within the 45 frames below.
    EXPECT_TRUE(stage->duelFog->visible);
    frames(45);
    EXPECT_EQ(stage->duelFog->get_alpha(), 0);
    EXPECT_FALSE(stage->duelFog->visible);
}

TEST_F(StageWeek1Test, SpotlightValuesRoundHalvesUp) {
    auto stage = build();
    stage->eventPushed(pending("Duel Spotlight"));
    struct Case {
        std::optional<double> value;
        bool on;  // the set shows and the zoom rises
        // Null when the light is not moved, which here also means that the zoom drops.
        objects::Character* target;  // where the light then stands, when it moves
    } cases[] = {{0.5, true, host->dad.get()}, {1.5, false, host->dad.get()}, {2.5, false, host->boyfriend.get()},
                 {-0.4, false, nullptr},       {std::nullopt, false, nullptr}};
    for (const Case& c : cases) {
        // Each case starts dark; otherwise the overlay lit by the first case would still be
        // showing in the second.
        stage->duelBlack->visible = false;
        // The zoom carries over from case to case, so only the change is compared.
        const double zoom = host->defaultCamZoom;
        spotlight(*stage, c.value);
        EXPECT_EQ(stage->duelBlack->visible, c.on);
        EXPECT_NEAR(host->defaultCamZoom - zoom, c.on ? 0.12 : c.target ? 0 : -0.12, 1e-9);
        if (c.target) {
            EXPECT_NEAR(stage->duelLight->x, c.target->getGraphicMidpoint(nullptr)->x - stage->duelLight->get_width() * 0.5, 1e-9);
        }
    }
}

TEST_F(StageWeek1Test, LightMovedBeforeItIsOnStaysHidden) {
    auto stage = build();
    stage->eventPushed(pending("Duel Spotlight"));
    spotlight(*stage, 2);
    EXPECT_FALSE(stage->duelLight->visible);
    EXPECT_FALSE(stage->duelFog->visible);
    frames(90);
    // The fog's alpha tween runs even while the fog is hidden, so alpha alone does not tell
    // whether it shows.
    EXPECT_NEAR(stage->duelFog->get_alpha(), 0.7, 1e-6);
    EXPECT_NEAR(host->defaultCamZoom, 0.9, 1e-9);
    // fired by name with no queued event: nothing to drive, nothing happens
    auto other = build();
    spotlight(*other, 1);
    EXPECT_NEAR(host->defaultCamZoom, 0.9, 1e-9);
}

TEST_F(StageWeek1Test, FogDriftsInFromBothSides) {
    auto fog = runtime::make<states::stages::objects::DuelFog>();
    EXPECT_EQ(fog->get_alpha(), 0);
    ASSERT_EQ(fog->members().size(), 2u);
    auto* left = dynamic_cast<BGSprite*>(fog->members()[0].get());
    auto* right = dynamic_cast<BGSprite*>(fog->members()[1].get());
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->x, -1350);
    EXPECT_EQ(right->x, 1750);
    // Height, scale and speed vary within ranges, so bounds are checked. Widths run from 1600 *
    // 1.1 = 1760, less one pixel of slack, to 1600 * 1.22 = 1952.
    for (auto* smoke : {left, right}) {
        EXPECT_GE(smoke->y, 640);
        EXPECT_LE(smoke->y, 680);
        EXPECT_GE(smoke->get_width(), 1600 * 1.1 - 1);
        EXPECT_LE(smoke->get_width(), 1600 * 1.22);
        // Flixel groups skip inactive members when updating, so an inactive smoke sprite would
        // never drift.
        EXPECT_TRUE(smoke->active);
    }
    EXPECT_GE(left->velocity().x, 15);
    EXPECT_LE(left->velocity().x, 22);
    // The right one moves left, so its range is the left one's negated: -22 is the fastest and -15
    // the slowest.
    EXPECT_GE(right->velocity().x, -22);
    EXPECT_LE(right->velocity().x, -15);
    EXPECT_FALSE(left->get_flipX());
    EXPECT_TRUE(right->get_flipX());
}
