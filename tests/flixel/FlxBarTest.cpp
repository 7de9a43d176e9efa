// The bar that fills with a value, and the minutes-and-seconds time text.
#include <limits>

#include "GameFixture.h"
#include "flixel/ui/FlxBar.h"
#include "flixel/util/FlxStringUtil.h"

using runtime::make;

TEST_F(GameTest, BarFillsInStepsOfItsRangeAndTimesFormat) {
    // 59.99 must give 0:59: the fraction is cut off, not rounded up to a minute.
    const std::pair<double, const char*> times[] = {{0, "0:00"}, {65, "1:05"}, {59.99, "0:59"}, {600, "10:00"}};
    for (const auto& [s, text] : times) EXPECT_EQ(flixel::util::FlxStringUtil::formatTime(s), text);
    EXPECT_EQ(flixel::util::FlxStringUtil::formatTime(65.5, true), "1:05.50");
    auto bar = make<flixel::ui::FlxBar>(0, 0, flixel::ui::FlxBarFillDirection::LEFT_TO_RIGHT, 10, 2, nullptr, "", 0, 100);
    bar->createFilledBar(static_cast<int32_t>(0xFFFFFFFF), static_cast<int32_t>(0xFF000000));
    bar->set_value(50);
    // Taken once and reused below, so the checks need each setter to redraw into this same buffer.
    const auto& px = bar->get_pixels()->pixels();
    // Half of ten pixels is five: px[4] is the last black one and px[5] the first white. Or-ing in
    // the alpha bits compares the colour alone.
    EXPECT_EQ(px[4] | 0xFF000000u, 0xFF000000u);
    EXPECT_EQ(px[5], 0xFFFFFFFFu);
    // Four steps over ten pixels: 60 % fills two steps, five pixels.
    bar->set_numDivisions(4);
    bar->set_value(60);
    EXPECT_EQ(px[4] | 0xFF000000u, 0xFF000000u);
    EXPECT_EQ(px[5], 0xFFFFFFFFu);
    // The two filled steps now lie at the right, px[5] to px[9].
    bar->set_fillDirection(flixel::ui::FlxBarFillDirection::RIGHT_TO_LEFT);
    EXPECT_EQ(px[4], 0xFFFFFFFFu);
    EXPECT_EQ(px[5] | 0xFF000000u, 0xFF000000u);
    // A value above the range is held at its maximum.
    bar->set_value(500);
    EXPECT_DOUBLE_EQ(bar->get_percent(), 100);
    // A finite value over an infinite range is 0 %.
    bar->setRange(0, std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(bar->get_percent(), 0);
}
