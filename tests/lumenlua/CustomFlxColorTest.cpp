// Colours as HScript scripts build them through `FlxColor`.
#include "lumenlua/CustomFlxColor.h"

#include <gtest/gtest.h>

using lumenlua::CustomFlxColor;

// Channels out of range clamp instead of wrapping: in the first case 300 becomes FF and -5 becomes
// 00, and alpha is FF when none is given. Negative hues are not wrapped round the circle: -30
// gives red and -90 gives black.
TEST(CustomFlxColor, ChannelsColourModelsAndNamesGiveARGBIntegers) {
    // Expected values are unsigned because an opaque colour such as 0xFFFF0000 is negative as an
    // int32_t; the loop casts the result before comparing.
    const std::pair<int32_t, uint32_t> cases[] = {
        {CustomFlxColor::fromRGB(300, -5, 128), 0xFFFF0080},
        {CustomFlxColor::fromRGB(0, 0, 0, 0), 0x00000000},
        {CustomFlxColor::fromRGBFloat(0.5, 0.5, 0.5), 0xFF808080},
        {CustomFlxColor::fromRGBFloat(1, 0, 0, 0.5), 0x80FF0000},
        {CustomFlxColor::fromCMYK(0.3, 0.2, 0.1, 1), 0xFF000000},
        {CustomFlxColor::fromCMYK(1, 0, 0, 0), 0xFF00FFFF},
        {CustomFlxColor::fromHSB(0, 1, 1), 0xFFFF0000},
        {CustomFlxColor::fromHSB(120, 1, 1), 0xFF00FF00},
        {CustomFlxColor::fromHSB(360, 1, 1), 0xFFFF0000},
        {CustomFlxColor::fromHSB(-90, 1, 1), 0xFF000000},
        {CustomFlxColor::fromHSB(-30, 1, 1), 0xFFFF0000},
        {CustomFlxColor::fromHSL(240, 1, 0.5), 0xFF0000FF},
        {CustomFlxColor::fromHSL(0, 0, 1), 0xFFFFFFFF},
        {CustomFlxColor::fromString(" #FF0000 "), 0xFFFF0000},
        {CustomFlxColor::fromString("0xff0000"), 0xFFFF0000},
        {CustomFlxColor::fromString("0x80112233"), 0x80112233},
        {CustomFlxColor::fromString("Magenta"), 0xFFFF00FF},
        {CustomFlxColor::fromString("no colour"), 0},
    };
    // The index counts from 0, so "case 9" is the hue of -90.
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(static_cast<uint32_t>(cases[i].first), cases[i].second) << "case " << i;
}
