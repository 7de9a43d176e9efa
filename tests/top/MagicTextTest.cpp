/*
 * Drives a text whose characters are separate sprites and checks its layout, its floating motion
 * and its named effects. The fixture's run moves the song position, tweens, timers and the text
 * forward in steps of a sixtieth of a second, so no test depends on real time. Expected positions
 * are worked out from the home position and phase that each letter keeps in ogpos.
 */
#include "MagicText.h"

#include <cmath>

#include "ResetGameFixture.h"
#include "backend/Conductor.h"
#include "flixel/math/FlxMath.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/tweens/FlxTweenManager.h"
#include "flixel/util/FlxTimer.h"
#include "flixel/util/FlxTimerManager.h"

using backend::Conductor;

namespace {

runtime::Dynamic place(double x, double y) { return runtime::Dynamic(runtime::makeArray({x, y})); }

class MagicTextTest : public ResetGameTest {
protected:
    // Advances the song and the frame clock together.
    void run(runtime::Ref<MagicText>& t, double seconds) {
        // The small margin stops rounding in the sum from adding a frame: 0.5 s is 30 steps. The
        // text updates last, so it sees the clock, tweens and timers of the same frame.
        for (double done = 0; done < seconds - 1e-9; done += 1.0 / 60) {
            Conductor::songPosition += 1000.0 / 60;
            flixel::tweens::FlxTween::globalManager->update(1.0 / 60);
            flixel::util::FlxTimer::globalManager->update(1.0 / 60);
            t->update(1.0 / 60);
        }
    }
};

}  // namespace

TEST_F(MagicTextTest, OneSpritePerCharacterInARow) {
    auto t = runtime::make<MagicText>("a b", place(100, 50), "24");
    ASSERT_EQ(t->letters.size(), 3u);
    // ogpos holds home x, home y and a phase in degrees that grows by 85 per character: 0, 85,
    // 170.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(t->letters[i]->ogpos.size(), 3u);
        EXPECT_DOUBLE_EQ(t->letters[i]->ogpos[2], 85.0 * i);
        EXPECT_DOUBLE_EQ(t->letters[i]->ogpos[1], 50);
        EXPECT_EQ(t->letters[i]->get_size(), 24);
    }
    // the space has its own sprite, and every letter starts 2 px after the previous one
    EXPECT_DOUBLE_EQ(t->letters[1]->ogpos[0], t->letters[0]->ogpos[0] + t->letters[0]->get_width() + 2);
    EXPECT_DOUBLE_EQ(t->letters[2]->ogpos[0], t->letters[1]->ogpos[0] + t->letters[1]->get_width() + 2);
    EXPECT_EQ(t->letters[0]->get_color(), static_cast<int32_t>(0xFFBE6EFF));
    EXPECT_THROW(MagicText("x", runtime::Dynamic()), runtime::ScriptException);
    // A missing y counts as 0, and a size that is no number falls back to 8.
    auto onlyX = runtime::make<MagicText>("x", runtime::Dynamic(runtime::makeArray({7})), "nope");
    EXPECT_DOUBLE_EQ(onlyX->letters[0]->ogpos[1], 0);
    EXPECT_EQ(onlyX->letters[0]->get_size(), 8);
}

TEST_F(MagicTextTest, LettersFloatAroundTheirHomes) {
    auto t = runtime::make<MagicText>("ab", place(0, 0));
    run(t, 0.5);
    for (auto& l : t->letters) {
        // The angle is the phase plus a tenth of time, in degrees: at time 250 the second letter
        // stands at 85 + 25 = 110.
        double w = (l->ogpos[2] + t->time / 10) * M_PI / 180;
        EXPECT_NEAR(l->get_x(), l->ogpos[0] + 2 * flixel::math::FlxMath::fastCos(w), 1e-9);
        EXPECT_NEAR(l->get_y(), l->ogpos[1] + 2 * flixel::math::FlxMath::fastSin(w), 1e-9);
        EXPECT_NEAR(l->get_angle(), 3.5 * flixel::math::FlxMath::fastCos(w), 1e-9);
    }
    EXPECT_NEAR(t->time, 250, 1e-6);  // 500 per second of frame time
    // Each update computes the place from the home, not from the last place, so an outside change
    // lasts until the next update.
    t->letters[0]->set_x(999);
    run(t, 1.0 / 60);
    EXPECT_LT(t->letters[0]->get_x(), 100);
}

TEST_F(MagicTextTest, HomeEffectFadesInAndOutOnTheSongClock) {
    auto t = runtime::make<MagicText>("hey", place(0, 0), "42", "home", 0.5);
    // Floating waits for the effect to end, and size starts at 0 and reaches 1 on the way in.
    EXPECT_FALSE(t->startFloat);
    EXPECT_EQ(t->size, 0);
    run(t, 1.3);
    EXPECT_GT(t->letters[0]->get_alpha(), 0.5);
    EXPECT_NEAR(t->size, 1, 1e-9);
    run(t, 1.5);
    EXPECT_NEAR(t->letters[0]->get_alpha(), 0, 1e-9);  // the pulse ends at 0
    EXPECT_TRUE(t->startFloat);

    auto empty = runtime::make<MagicText>("", place(0, 0), "42", "home", 0.1);
    EXPECT_TRUE(empty->letters.empty());
    // For no characters the formula gives 0.075 s, so six frames are enough. An empty text still
    // has to finish its effect.
    run(empty, 0.1);
    EXPECT_TRUE(empty->startFloat);  // after (0 - 1) * 0.875 + 0.95 s
}

TEST_F(MagicTextTest, ShakeStopsTheFloatAndJittersTheGroup) {
    auto t = runtime::make<MagicText>("go", place(0, 0), "42", "shake", 0.25);
    // At 0.2 s the 0.25 s shake is still on; at 0.4 s it is over, so another 0.2 s must not change
    // the angle.
    run(t, 0.2);
    EXPECT_EQ(t->moveAmt, (std::vector<double>{0, 0, 0}));
    EXPECT_LE(std::abs(t->get_angle()), 2);
    run(t, 0.2);
    double last = t->get_angle();
    run(t, 0.2);
    EXPECT_EQ(t->get_angle(), last);  // keeps the last angle once the time is up
}

TEST_F(MagicTextTest, MainAlphaOverridesTheGroupAlpha) {
    auto t = runtime::make<MagicText>("ok", place(0, 0), "42", "slideup");
    t->MainAlpha = 0.3;
    run(t, 1);
    EXPECT_NEAR(t->get_alpha(), 0.3, 1e-9);
    // An effect name that is not known shows the text at full size and alpha at once.
    auto plain = runtime::make<MagicText>("ok", place(0, 0), "42", "unknown");
    EXPECT_EQ(plain->size, 1);
    EXPECT_EQ(plain->letters[0]->get_alpha(), 1);
}
