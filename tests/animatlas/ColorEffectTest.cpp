/*
 * Checks how colour and filter records of an atlas become the objects that apply them. A colour
 * record turns into an enum value, that value into an effect object, and the effect's __create()
 * gives a ColorTransform; a filter record turns straight into a list of filters. Many results are
 * compared as text, so one line can check a constructor with its arguments or all eight transform
 * numbers. The last case repeats some conversions through the class registry, as scripts do.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "animatlas/Json.h"
#include "animatlas/data/AnimationData.h"
#include "animatlas/data/ColorEffect.h"
#include "animatlas/effects/FlxAdvanced.h"
#include "animatlas/effects/FlxAlpha.h"
#include "animatlas/effects/FlxBrightness.h"
#include "animatlas/effects/FlxTint.h"
#include "animatlas/filters/BevelFilter.h"
#include "openfl/filters/BlurFilter.h"
#include "openfl/filters/ColorMatrixFilter.h"
#include "openfl/filters/GlowFilter.h"
#include "runtime/Access.h"
#include "runtime/EnumValueObj.h"
#include "runtime/Registry.h"
#include "runtime/Values.h"

using namespace animatlas;
using animatlas::data::AnimationData;
using openfl::geom::ColorTransform;
using runtime::Dynamic;
using testjson::arr;
using testjson::obj;

namespace {

std::string text(const Dynamic& v) { return runtime::toString(v); }

std::string warningsOf(const std::function<void()>& f) {
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
}

// Writes the multipliers, a bar, then the offsets, each in red, green, blue, alpha order, so the
// identity reads 1,1,1,1|0,0,0,0. %g keeps six significant digits, which hides tiny rounding
// differences.
std::string transformText(const ColorTransform& c) {
    char s[160];
    std::snprintf(s, sizeof s, "%g,%g,%g,%g|%g,%g,%g,%g", c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier, c.redOffset,
                  c.greenOffset, c.blueOffset, c.alphaOffset);
    return s;
}

}  // namespace

TEST(ColorEffect, ColourTexts) {
    // The first character is skipped whatever it is, so FF8000 is read as F8000. Hex digits are
    // taken up to the first other character, which makes #12zz 0x12; a value too large stops at
    // INT32_MAX, and a text without digits gives 0.
    struct Case {
        std::optional<std::string> text;
        int32_t color;
    } cases[] = {{"#FF8000", 0xFF8000}, {"FF8000", 0xF8000}, {std::nullopt, 0}, {"", 0}, {"#", 0},
                 {"#12zz", 0x12},       {"#ffffffffff", INT32_MAX}, {"#zz", 0}};
    for (const Case& c : cases) EXPECT_EQ(AnimationData::colorFromString(c.text), c.color) << c.text.value_or("null");
}

TEST(ColorEffect, ModesBecomeEnumValues) {
    // Colours print in decimal: 16711680 is 0xFF0000, and 983040 is 0xF0000, from a text without #
    // that lost its first F. When both mode keys are present, the short M decides. Key case
    // matters: the long key is Brightness, so a lower-case brightness leaves 0.
    struct Case {
        Dynamic json;
        std::string value;
    } cases[] = {
        {obj({{"M", "T"}, {"TC", "#FF0000"}, {"TM", 0.5}}), "Tint(16711680,0.5)"},
        {obj({{"mode", "Tint"}, {"tintColor", "#FF0000"}, {"tintMultiplier", 0.5}}), "Tint(16711680,0.5)"},
        {obj({{"M", "T"}}), "Tint(0,0)"},
        {obj({{"M", "T"}, {"TC", "FF0000"}}), "Tint(983040,0)"},
        {obj({{"mode", "Alpha"}, {"M", "T"}}), "Tint(0,0)"},
        {obj({{"M", "CA"}, {"AM", 0.3}}), "Alpha(0.3)"},
        {obj({{"M", "CBRT"}, {"BRT", -0.5}}), "Brightness(-0.5)"},
        {obj({{"mode", "Brightness"}, {"Brightness", 0.25}}), "Brightness(0.25)"},
        {obj({{"M", "CBRT"}, {"brightness", 0.25}}), "Brightness(0)"},
        {Dynamic(), "None"},
    };
    for (const Case& c : cases) {
        std::string value;
        warningsOf([&] { value = text(AnimationData::fromColorJson(c.json)); });
        EXPECT_EQ(value, c.value) << text(c.json);
    }
}

TEST(ColorEffect, AdvancedSetsEveryField) {
    auto transformOf = [](const Dynamic& json) {
        Dynamic v = AnimationData::fromColorJson(json);
        EXPECT_EQ(v.enumValuePtr()->name(), "Advanced");
        // The new Ref keeps the transform alive after the enum value v goes out of scope at the
        // end of the lambda.
        return runtime::Ref<ColorTransform>(v.enumValuePtr()->args.at(0).as<ColorTransform>());
    };
    // An advanced record without fields gives all zeros, not the identity, because a missing
    // multiplier is also assigned as 0.
    EXPECT_EQ(transformText(*transformOf(obj({{"M", "AD"}}))), "0,0,0,0|0,0,0,0");
    // Offsets are cut toward zero, 10.9 to 10 and -3.7 to -3, while multipliers keep their
    // fraction. AlphaOffset is the long key that counts; alphaOffset with its 99 is ignored.
    EXPECT_EQ(transformText(*transformOf(obj({{"mode", "Advanced"}, {"RM", 0.5}, {"RO", 10.9}, {"GM", 1}, {"GO", -3.7}, {"BM", 2},
                                              {"BO", 255}, {"AM", 0.25}, {"AlphaOffset", 4}, {"alphaOffset", 99}}))),
              "0.5,1,2,0.25|10,-3,255,4");
}

TEST(ColorEffect, UnknownModesWarn) {
    std::string out = warningsOf([] {
        EXPECT_EQ(text(AnimationData::fromColorJson(obj({{"M", "tint"}}))), "None");
        EXPECT_EQ(text(AnimationData::fromColorJson(obj({{"M", "Advance"}}))), "None");
        // A short key holding null hides the long one: the mode reads as missing.
        EXPECT_EQ(text(AnimationData::fromColorJson(obj({{"M", nullptr}, {"mode", "CA"}, {"AM", 0.2}}))), "None");
        EXPECT_EQ(text(AnimationData::fromColorJson(obj({{"TC", "#FFFFFF"}}))), "None");
    });
    EXPECT_NE(out.find("color Effect mode \"tint\" is invalid or not supported!"), std::string::npos) << out;
    EXPECT_NE(out.find("color Effect mode \"Advance\" is invalid or not supported!"), std::string::npos) << out;
    EXPECT_NE(out.find("color Effect mode \"null\" is invalid or not supported!"), std::string::npos) << out;
}

TEST(ColorEffect, EffectObjectsAndTheirTransforms) {
    EXPECT_FALSE(AnimationData::parseColorEffect(data::ColorEffect::none()));
    EXPECT_FALSE(AnimationData::parseColorEffect(Dynamic()));

    auto tint = AnimationData::parseColorEffect(data::ColorEffect::tint(0xFF0000, 1));
    ASSERT_NE(dynamic_cast<effects::FlxTint*>(tint.get()), nullptr);
    // The multiplier is kept as the alpha byte above the colour: 1 gives 0xFF. __create() then
    // scales the colour channels by 1 minus that alpha and adds the tint as offsets, so a full
    // tint replaces the colour.
    EXPECT_EQ(static_cast<uint32_t>(static_cast<effects::FlxTint*>(tint.get())->tint), 0xFFFF0000u);
    EXPECT_EQ(transformText(*tint->__create()), "0,0,0,1|255,0,0,0");
    EXPECT_EQ(transformText(*effects::FlxTint(0xFF0000, 0).__create()), "1,1,1,1|0,0,0,0");
    auto half = runtime::make<effects::FlxTint>(0x336699, 0.5);
    // 0.5 becomes the byte 128, so the effective strength is 128/255. Offsets are rounded after
    // scaling: 0x33 is 51, times 128/255 is 25.6, giving 26; 0x66 gives 51.2 and so 51, 0x99 gives
    // 76.8 and so 77.
    EXPECT_EQ(static_cast<uint32_t>(half->tint) >> 24, 128u);
    auto& h = *half->__create();
    EXPECT_NEAR(h.redMultiplier, 1 - 128 / 255.0, 1e-12);
    EXPECT_EQ(h.redOffset, 26);
    EXPECT_EQ(h.greenOffset, 51);
    EXPECT_EQ(h.blueOffset, 77);
    // Multipliers outside 0 to 1 are clamped, 7 to the byte 255 and -1 to 0.
    EXPECT_EQ(static_cast<uint32_t>(effects::FlxTint(0, 7).tint) >> 24, 255u);
    EXPECT_EQ(static_cast<uint32_t>(effects::FlxTint(0, -1).tint) >> 24, 0u);

    auto bright = runtime::make<effects::FlxBrightness>(0.5);
    // Brightness 0.5 halves the colours and adds half of 255. On a new effect a negative value
    // scales in the same way but adds nothing, which darkens toward black.
    EXPECT_EQ(transformText(*bright->__create()), "0.5,0.5,0.5,1|127.5,127.5,127.5,0");
    EXPECT_EQ(transformText(*effects::FlxBrightness(-0.5).__create()), "0.5,0.5,0.5,1|0,0,0,0");
    bright->set_brightness(0.5);
    EXPECT_FALSE(bright->renderDirty);
    bright->set_brightness(1);
    EXPECT_TRUE(bright->renderDirty);
    auto same = bright->c_Transform.get();
    EXPECT_EQ(bright->__create().get(), same);
    EXPECT_EQ(transformText(*same), "0,0,0,1|255,255,255,0");
    bright->set_brightness(-1);
    EXPECT_EQ(transformText(*bright->__create()), "0,0,0,1|255,255,255,0");  // darkening keeps the offsets

    auto alpha = AnimationData::parseColorEffect(data::ColorEffect::alpha(0.3));
    ASSERT_NE(dynamic_cast<effects::FlxAlpha*>(alpha.get()), nullptr);
    EXPECT_EQ(transformText(*alpha->__create()), "1,1,1,0.3|0,0,0,0");
    auto brightness = AnimationData::parseColorEffect(data::ColorEffect::brightness(0.1));
    EXPECT_NE(dynamic_cast<effects::FlxBrightness*>(brightness.get()), nullptr);

    auto shared = runtime::make<ColorTransform>();
    shared->redOffset = 9;
    auto advanced = AnimationData::parseColorEffect(data::ColorEffect::advanced(Dynamic(shared)));
    ASSERT_NE(dynamic_cast<effects::FlxAdvanced*>(advanced.get()), nullptr);
    // The advanced effect hands back the very transform it was given, not a copy, so a change to
    // that object reaches the effect.
    EXPECT_EQ(advanced->__create().get(), shared.get());
    EXPECT_EQ(transformText(*effects::FlxAdvanced(nullptr).__create()), "1,1,1,1|0,0,0,0");
    EXPECT_EQ(transformText(*effects::FlxColorEffect().__create()), "1,1,1,1|0,0,0,0");
}

TEST(ColorEffect, FilterObjectsBecomeFilters) {
    // A null record gives no list at all, while a record with unknown keys gives an empty one; gf
    // is unknown because key case matters.
    EXPECT_FALSE(AnimationData::fromFilterJson(Dynamic()));
    EXPECT_EQ(AnimationData::fromFilterJson(obj({{"XX", obj({})}, {"gf", obj({})}}))->length(), 0);

    auto list = AnimationData::fromFilterJson(obj({{"GF", obj({{"C", "#FF0000"}, {"A", 1}, {"BLX", 6}, {"BLY", 6}, {"STR", 2}, {"Q", 1}, {"IN", true}, {"KK", false}})},
                                                   {"BLF", obj({{"BLX", 4}, {"blurY", 8}})},
                                                   {"GlowFilter", obj({{"color", "#FFFFFF"}, {"alpha", 1}})},
                                                   {"BF", obj({{"DST", 3}, {"SC", "#0000FF"}, {"BLX", 2}})},
                                                   {"ACF", obj({{"BRT", 100}})}}));
    ASSERT_EQ(list->length(), 5);
    auto* glow = list->items[0].as<openfl::filters::GlowFilter>();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->color, 0xFF0000);
    EXPECT_EQ(glow->alpha, 1);
    EXPECT_EQ(glow->blurX, 6);
    EXPECT_EQ(glow->blurY, 6);
    EXPECT_EQ(glow->strength, 2);
    EXPECT_EQ(glow->quality, 1);
    EXPECT_TRUE(glow->inner);
    EXPECT_FALSE(glow->knockout);
    auto* blur = list->items[1].as<openfl::filters::BlurFilter>();
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(blur->blurX, 4);
    EXPECT_EQ(blur->blurY, 8);
    EXPECT_EQ(blur->quality, 0);
    auto* glow2 = list->items[2].as<openfl::filters::GlowFilter>();
    ASSERT_NE(glow2, nullptr);
    EXPECT_EQ(glow2->color, 0);
    EXPECT_EQ(glow2->alpha, 0);
    auto* bevel = list->items[3].as<filters::BevelFilter>();
    ASSERT_NE(bevel, nullptr);
    EXPECT_EQ(bevel->__distance, 3);
    EXPECT_EQ(bevel->__angle, 0);
    // Settings missing from the record are passed as 0 and don't fall back to the filter's own
    // defaults: the highlight is 0 here, but 0xFFFFFF on a bevel created without arguments.
    EXPECT_EQ(bevel->__highlightColor, 0);
    EXPECT_EQ(bevel->__shadowColor, 0x0000FF);
    EXPECT_EQ(bevel->__blurX, 2);
    EXPECT_EQ(bevel->__strength, 0);
    EXPECT_EQ(bevel->__type, "inner");
    // Every adjust-colour setting is assigned (missing ones as 0), so brightness 100 alone
    // gives the identity with offsets of 100.
    auto* matrix = list->items[4].as<openfl::filters::ColorMatrixFilter>();
    ASSERT_NE(matrix, nullptr);
    // Four rows of five for red, green, blue and alpha; the fifth number of a row is its offset,
    // so 100 appears in the three colour rows and alpha stays untouched.
    std::vector<double> expected = {1, 0, 0, 0, 100, 0, 1, 0, 0, 100, 0, 0, 1, 0, 100, 0, 0, 0, 1, 0};
    EXPECT_EQ(matrix->matrix, expected);
}

TEST(ColorEffect, ScriptsReachTheConversions) {
    const runtime::ClassInfo* data = runtime::Registry::findClass("animatlas.data.AnimationData");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(runtime::toInt(runtime::callField(Dynamic(data), "colorFromString", std::vector<Dynamic>{Dynamic("#0000FF")})), 255);
    Dynamic none = runtime::callField(Dynamic(data), "parseColorEffect", {});
    EXPECT_TRUE(none.isNull());
    const runtime::EnumInfo* e = runtime::Registry::findEnum("animatlas.data.ColorEffect");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->constructors.size(), 5u);
    // Tint is the one constructor with two arguments, colour and multiplier, so this also pins its
    // place at index 2 in the declared order.
    EXPECT_EQ(e->constructors[2].argCount, 2);
    for (const char* name : {"ColorEffects", "Filters", "AdjustColorFilter", "BevelFilter", "BlurFilter", "GlowFilter"})
        EXPECT_NE(runtime::Registry::findClass(std::string("animatlas.data.") + name), nullptr) << name;
    EXPECT_NE(runtime::Registry::findClass("animatlas.effects.FlxTint"), nullptr);
    Dynamic bevel = Dynamic(runtime::Registry::findClass("animatlas.filters.BevelFilter")->create({}));
    EXPECT_EQ(runtime::getField(bevel, "type").stringValue(), "inner");
    EXPECT_EQ(runtime::toInt(runtime::getField(bevel, "highlightColor")), 0xFFFFFF);
}
