#include <gtest/gtest.h>

#include <cmath>

#include "MagicText.h"
#include "StageHost.h"
#include "backend/Conductor.h"
#include "flixel/animation/FlxAnimation.h"
#include "flixel/animation/FlxAnimationController.h"
#include "flixel/graphics/frames/FlxFrame.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/math/FlxPoint.h"
#include "flixel/tweens/FlxEase.h"
#include "objects/BGSprite.h"
#include "openfl/display/BitmapData.h"
#include "openfl/display/BlendMode.h"
#include "runtime/Access.h"
#include "states/stages/SaffraStage.h"

using backend::Conductor;
using runtime::Dynamic;
using states::stages::SaffraStage;

namespace {

class SaffraStageTest : public StageTest {
protected:
    // The stage as the play screen builds it: `create`, the characters, then `createPost`.
    runtime::Ref<SaffraStage> build() {
        auto stage = backend::BaseStage::build<SaffraStage>();
        host->addCharacters();
        dadY = host->dad->y;
        stage->createPost();
        return stage;
    }
    static bool videoPaused(const SaffraStage& stage) { return stage.videoSprite->bitmap->paused; }
    static Dynamic at(double x, double y) { return Dynamic(runtime::makeArray({x, y})); }
    // Moves the song clock and runs a frame, so song-clock tweens follow it.
    void songAt(double ms) {
        Conductor::songPosition = ms;
        frames(1);
    }
    double dadY = 0;
};

}  // namespace

TEST_F(SaffraStageTest, LayersAroundTheCharactersAndTheirStartingLook) {
    auto stage = build();
    std::vector<flixel::FlxBasic*> expected = {stage->background.get(), host->gfGroup.get(),    host->dadGroup.get(),    host->boyfriendGroup.get(),
                                               stage->videoSprite.get(), stage->statics.get(), stage->walls.get(),      stage->tvAnimations.get(),
                                               stage->tvs.get(),        stage->counter.get(),  stage->topBanner.get(),  stage->multiply.get(),
                                               stage->blackNormal.get(), stage->mTexts.get(),  stage->blackUI.get(),    stage->secondMult.get()};
    ASSERT_EQ(host->members.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(host->members[i].get(), expected[i]) << i;

    // the curtain covers the screen above the HUD; the other veils are clear
    EXPECT_EQ(stage->blackUI->get_alpha(), 1);
    ASSERT_EQ(stage->blackUI->getCameras().size(), 1u);
    EXPECT_EQ(stage->blackUI->getCameras()[0], host->camOther);
    EXPECT_EQ(stage->blackUI->get_width(), std::trunc(stage->walls->get_width() * 2));
    EXPECT_EQ(stage->blackUI->get_height(), std::trunc(stage->walls->get_height() * 2));
    EXPECT_EQ(stage->blackUI->x, (W - stage->blackUI->get_width()) / 2);
    EXPECT_EQ(stage->blackUI->scrollFactor().x, 0);
    for (auto* veil : {stage->statics.get(), stage->blackNormal.get(), stage->secondMult.get()}) EXPECT_EQ(veil->get_alpha(), 0);
    EXPECT_EQ(stage->secondMult->getCameras()[0], host->camOther);
    EXPECT_EQ(stage->multiply->blendMode(), openfl::display::BlendMode::MULTIPLY);
    EXPECT_EQ(stage->secondMult->blendMode(), openfl::display::BlendMode::MULTIPLY);

    // the video is prepared and stopped, practically invisible
    EXPECT_DOUBLE_EQ(stage->videoSprite->get_alpha(), 0.000001);
    EXPECT_TRUE(videoPaused(*stage));
    EXPECT_EQ(stage->videoSprite->x, 600);
    EXPECT_EQ(stage->videoSprite->scale().x, 1.85);
    EXPECT_NE(stage->videoSprite->bitmap->get_mrl().find("CS.mp4"), std::string::npos);

    // the strip holds its first frame
    auto strip = stage->tvAnimations->animation().get_curAnim();
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->name, "animations");
    EXPECT_GE(strip->get_numFrames(), 96);
    frames(30);
    EXPECT_EQ(strip->get_curFrame(), 0);
    EXPECT_TRUE(strip->get_paused());
    EXPECT_EQ(stage->tvAnimations->scale().x, 2);

    EXPECT_EQ(host->dad->y, dadY + 20);
}

TEST_F(SaffraStageTest, TheRoomsPicturesHoldHalfTheWorldAndCoverItAll) {
    auto stage = build();
    auto world = runtime::make<flixel::FlxCamera>();  // unscrolled and unzoomed: its screen is the world
    struct Layer {
        objects::BGSprite* sprite;
        const char* image;
    };
    for (const Layer& layer : {Layer{stage->background.get(), "BGpocklin5"}, Layer{stage->walls.get(), "BGwall4"},
                               Layer{stage->tvs.get(), "BGtvs3"}, Layer{stage->counter.get(), "BGcounter2"},
                               Layer{stage->topBanner.get(), "BGbanner1"}, Layer{stage->multiply.get(), "multiply"}}) {
        SCOPED_TRACE(layer.image);
        auto picture = openfl::display::BitmapData::fromFile(std::string("assets/shared/images/thestage/") + layer.image + ".png");
        ASSERT_TRUE(picture);
        const auto frame = layer.sprite->get_frame();
        ASSERT_TRUE(frame);
        // every texel covers two world pixels each way, from where the picture's frame puts it
        double x0, y0, x1, y1;
        layer.sprite->screenBounds(*world, x0, y0, x1, y1);
        EXPECT_DOUBLE_EQ(x0, 2 * frame->offset->x);
        EXPECT_DOUBLE_EQ(y0, 2 * frame->offset->y);
        EXPECT_DOUBLE_EQ(x1, 2 * (frame->offset->x + picture->width));
        EXPECT_DOUBLE_EQ(y1, 2 * (frame->offset->y + picture->height));
        EXPECT_LE(x1, 2560);
        EXPECT_LE(y1, 1440);
    }
    // the whole room, and so the curtains it sizes, keeps the world's size
    for (objects::BGSprite* whole : {stage->background.get(), stage->walls.get(), stage->multiply.get()}) {
        EXPECT_EQ(whole->get_width(), 2560);
        EXPECT_EQ(whole->get_height(), 1440);
    }
    EXPECT_EQ(stage->blackUI->get_width(), 5120);

    // the second shading, on the screen, is 0.65 of the world's size and centred
    double x0, y0, x1, y1;
    stage->secondMult->screenBounds(*host->camOther, x0, y0, x1, y1);
    EXPECT_NEAR(x1 - x0, 2560 * 0.65, 1e-9);
    EXPECT_NEAR(y1 - y0, 1440 * 0.65, 1e-9);
    EXPECT_NEAR((x0 + x1) / 2, W / 2.0, 1e-9);
    EXPECT_NEAR((y0 + y1) / 2, H / 2.0, 1e-9);
}

TEST_F(SaffraStageTest, TextsAreFiledAsAsked) {
    auto stage = build();
    auto line = runtime::makeArray();
    stage->addMagicText("side", at(10, 20), "84", "pop", 0.35, line, false);
    EXPECT_EQ(stage->mTexts->members.size(), 1u);
    EXPECT_EQ(line->items.size(), 1u);
    EXPECT_FALSE(stage->chosenMagic);
    EXPECT_TRUE(stage->magictexts->items.empty());

    stage->addMagicText("same", at(0, 0), "84", "pop", 0.35, nullptr);
    stage->addMagicText("same", at(0, 90), "84", "pop", 0.35, line);
    ASSERT_EQ(stage->magictexts->items.size(), 2u);
    auto* first = stage->magictexts->items[0].as<MagicText>();
    auto* second = stage->magictexts->items[1].as<MagicText>();
    EXPECT_EQ(stage->chosenMagic.get(), second);
    EXPECT_EQ(line->items.size(), 2u);

    stage->removeMagicText(Dynamic("same"), line);  // the earlier one only
    ASSERT_EQ(stage->magictexts->items.size(), 1u);
    EXPECT_EQ(stage->magictexts->items[0].as<MagicText>(), second);
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_EQ(stage->mTexts->members.size(), 3u);  // still a member, no longer drawn
    stage->removeMagicText(Dynamic("nothing like it"), line);
    stage->removeMagicText(Dynamic(), line);
    EXPECT_EQ(stage->magictexts->items.size(), 1u);
    // by name, with the ignored third argument
    runtime::callField(Dynamic(stage), "removeMagicText", std::vector<Dynamic>{Dynamic("same"), Dynamic(line), Dynamic(1)});
    EXPECT_TRUE(stage->magictexts->items.empty());
    EXPECT_EQ(line->items.size(), 1u);  // "side", which was never chosen
}

TEST_F(SaffraStageTest, ByeFadesTheLineOnTheSongClock) {
    auto stage = build();
    songAt(1000);
    for (int i = 0; i < 3; ++i) stage->addMagicText("w" + std::to_string(i), at(100.0 * i, 0), "84", "pop", 0.35, stage->leftverse);
    std::vector<runtime::Ref<MagicText>> words;
    for (const Dynamic& w : stage->leftverse->items) words.emplace_back(w.as<MagicText>());
    stage->bye({0.7, 0.3});
    EXPECT_TRUE(stage->leftverse->items.empty());
    stage->addMagicText("next", at(0, 100), "84", "pop", 0.35, stage->leftverse);

    songAt(1290);
    for (auto& w : words) EXPECT_EQ(w->MainAlpha, -1);  // still waiting out the delay
    songAt(1650);
    const double expected = 1 - flixel::tweens::FlxEase::cubeOut(0.5);
    for (auto& w : words) EXPECT_NEAR(w->MainAlpha, expected, 0.02);
    frames(30);  // the song stands still: so does the fade
    for (auto& w : words) EXPECT_NEAR(w->MainAlpha, expected, 0.02);
    songAt(2001);
    for (auto& w : words) {
        EXPECT_EQ(w->MainAlpha, 0);
        EXPECT_TRUE(w->isDestroyed());
    }
    ASSERT_EQ(stage->magictexts->items.size(), 1u);
    EXPECT_EQ(stage->magictexts->items[0].as<MagicText>()->text, "next");
    ASSERT_EQ(stage->leftverse->items.size(), 1u);

    stage->bye({});  // no timing: gone at once
    songAt(2002);
    EXPECT_TRUE(stage->magictexts->items.empty());
}

TEST_F(SaffraStageTest, VideoPausesWithFocusAndTheMenuOnlyWhileShown) {
    auto stage = build();
    stage->onFocusLost();
    stage->onFocus();
    EXPECT_DOUBLE_EQ(stage->videoSprite->get_alpha(), 0.000001);  // not started: stays unseen

    // the pause menu while the video is hidden leaves it paused
    host->paused = true;
    stage->openSubState(nullptr);
    stage->closeSubState();
    EXPECT_TRUE(videoPaused(*stage));

    // shown: the menu pauses it and closing the menu resumes it at the song position
    stage->videoSprite->set_alpha(1);
    stage->videoSprite->bitmap->startPos = 3000;
    host->paused = false;
    stage->onFocus();
    EXPECT_FALSE(videoPaused(*stage));
    host->paused = true;
    stage->openSubState(nullptr);
    EXPECT_TRUE(videoPaused(*stage));
    Conductor::songPosition = 4500;
    stage->closeSubState();
    EXPECT_FALSE(videoPaused(*stage));
    // focus comes back while the game is paused: the video waits for the menu
    stage->onFocusLost();
    stage->onFocus();
    EXPECT_TRUE(videoPaused(*stage));
}
