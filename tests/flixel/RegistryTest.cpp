/*
 * Exercises the framework the way scripts do, finding classes by their full name and then reading,
 * writing and calling members by string. One test checks that the names resolve; the others build
 * objects through the registry and follow values through setters, nested objects and method calls.
 * Helpers shared by the tests create an instance from a class name and walk a chain of fields, so
 * a failure points at the binding between a name and the C++ member behind it.
 */
#include <gtest/gtest.h>

#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/text/FlxText.h"
#include "flixel/util/FlxColor.h"
#include "runtime/Access.h"
#include "runtime/ArrayObj.h"
#include "runtime/ClassInfo.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

using runtime::Dynamic;
using runtime::getField;
using runtime::setField;

namespace {
// An unknown class is recorded as a failure and gives a null value, so the call through the
// missing class is never made.
Dynamic create(const char* cls, std::vector<Dynamic> args = {}) {
    const runtime::ClassInfo* c = runtime::Registry::findClass(cls);
    EXPECT_NE(c, nullptr) << cls;
    return c ? Dynamic(c->create(args)) : Dynamic();
}
// Reads the fields from left to right, each from the result of the one before: colorTransform,
// then alphaMultiplier on that object.
Dynamic path(Dynamic v, std::initializer_list<const char*> names) {
    for (const char* n : names) v = getField(v, n);
    return v;
}
}  // namespace

TEST(FrameworkRegistry, EveryScriptNameResolves) {
    // EXPECT lets the loop go on after a miss, so one run lists every name that fails to resolve.
    for (const char* name : {"flixel.FlxG", "flixel.FlxGame", "flixel.FlxBasic", "flixel.FlxObject", "flixel.FlxSprite", "flixel.FlxCamera",
                             "flixel.FlxState", "flixel.FlxSubState", "flixel.group.FlxGroup", "flixel.group.FlxTypedGroup",
                             "flixel.group.FlxSpriteGroup", "flixel.group.FlxTypedSpriteGroup", "flixel.text.FlxText", "flixel.text.FlxTextAlign",
                             "flixel.math.FlxPoint", "flixel.math.FlxRect", "flixel.math.FlxMath", "flixel.math.FlxMatrix", "flixel.math.FlxRandom",
                             "flixel.util.FlxColor", "flixel.util.FlxAxes", "flixel.util.FlxSignal", "flixel.graphics.FlxGraphic",
                             "flixel.graphics.frames.FlxFrame", "flixel.graphics.frames.FlxFramesCollection", "flixel.graphics.frames.FlxAtlasFrames",
                             "flixel.graphics.frames.FlxTileFrames", "flixel.animation.FlxAnimation", "flixel.animation.FlxAnimationController",
                             "flixel.addons.display.FlxRuntimeShader", "flixel.addons.transition.FlxTransitionableState",
                             "flixel.graphics.tile.FlxGraphicsShader", "flixel.system.FlxAssets.FlxShader", "openfl.display.Shader",
                             "openfl.display.GraphicsShader", "openfl.display.BitmapData", "openfl.display.BlendMode", "openfl.filters.ShaderFilter",
                             "openfl.geom.Matrix", "openfl.geom.ColorTransform", "openfl.geom.Rectangle", "openfl.geom.Point", "openfl.text.Font",
                             "lime.ui.Window"})
        EXPECT_NE(runtime::Registry::findClass(name), nullptr) << name;
    // Enums are looked up through their own call, apart from the classes.
    EXPECT_NE(runtime::Registry::findEnum("flixel.text.FlxTextBorderStyle"), nullptr);
}

TEST(FrameworkRegistry, SpriteFieldsReadAndWriteByName) {
    Dynamic s = create("flixel.FlxSprite", {10.0, 20.0});
    EXPECT_EQ(runtime::toFloat(getField(s, "x")), 10.0);
    runtime::callField(s, "makeGraphic", std::vector<Dynamic>{40, 30});
    EXPECT_EQ(runtime::toInt(getField(s, "frameWidth")), 40);
    setField(s, "alpha", 0.25);
    // The alpha written on the sprite must also arrive in its colour transform, the second place
    // that holds it.
    EXPECT_DOUBLE_EQ(runtime::toFloat(path(s, {"colorTransform", "alphaMultiplier"})), 0.25);
    setField(s, "alpha", 7.0);  // clamped by the setter
    EXPECT_DOUBLE_EQ(runtime::toFloat(getField(s, "alpha")), 1.0);
    // The point read from the sprite is its own and not a copy, so writing to it changes the
    // sprite. With the scale at 2, updateHitbox turns the frame width of 40 into a width of 80.
    setField(getField(s, "scale"), "x", 2.0);
    runtime::callField(s, "updateHitbox", {});
    EXPECT_EQ(runtime::toFloat(getField(s, "width")), 80.0);
    setField(s, "blend", "add");
    // The blend mode is written as a name but reads back as its number.
    EXPECT_EQ(runtime::toInt(getField(s, "blend")), 0);
    setField(s, "color", static_cast<int32_t>(0xFFFF0000));
    // Pure red has no green, so that channel's multiplier drops to 0.
    EXPECT_DOUBLE_EQ(runtime::toFloat(path(s, {"colorTransform", "greenMultiplier"})), 0.0);
    runtime::callField(s, "destroy", {});
    EXPECT_TRUE(getField(s, "x").isNull());  // a destroyed sprite reads null
}

TEST(FrameworkRegistry, ShaderDataValuesAndColorHelpers) {
    // Two uniforms share one declaration here, so the parser has to split the list at the comma
    // and give both the type vec2.
    Dynamic sh = create("flixel.addons.display.FlxRuntimeShader", {"#pragma header\nuniform float amount;\nuniform vec2 dir, size;\n"
                                                                  "uniform sampler2D other;\nvoid main() { gl_FragColor = vec4(amount); }"});
    Dynamic amount = path(sh, {"data", "amount"});
    EXPECT_EQ(getField(amount, "type").stringValue(), "float");
    // A uniform's value is an array even for a single float; getFloat gives back its one element.
    setField(amount, "value", runtime::makeArray({0.5}));
    EXPECT_DOUBLE_EQ(runtime::toFloat(runtime::callField(sh, "getFloat", std::vector<Dynamic>{"amount"})), 0.5);
    EXPECT_EQ(getField(path(sh, {"data", "size"}), "type").stringValue(), "vec2");
    // The sampler has an entry as soon as it is declared, but its input stays null until one is
    // set.
    EXPECT_TRUE(path(sh, {"data", "other", "input"}).isNull());
    EXPECT_TRUE(runtime::callField(sh, "getFloat", std::vector<Dynamic>{"missing"}).isNull());

    struct Case {
        const char* text;
        Dynamic expected;
    };
    // Six digits get full alpha, while eight carry it in the first pair, so 0x80FF0000 is half
    // transparent red. Names match despite surrounding spaces or a capital letter. Text with too
    // few digits or a bad digit gives null, which differs from the valid colour 0 of Transparent.
    const Case cases[] = {{"#FF0000", static_cast<int32_t>(0xFFFF0000)}, {"0x80FF0000", static_cast<int32_t>(0x80FF0000)},
                          {"  red ", static_cast<int32_t>(0xFFFF0000)},  {"Transparent", 0},
                          {"#FF00", nullptr},                           {"0xGG0000", nullptr},
                          {"", nullptr}};
    for (const Case& c : cases) EXPECT_TRUE(runtime::equals(flixel::util::FlxColor::fromString(c.text), c.expected)) << c.text;
}

TEST(FrameworkRegistry, ConstructorsThatLoadAGraphicKeepTheObject) {
    // A sprite built with its image must survive its own constructor.
    auto bmp = runtime::make<openfl::display::BitmapData>(3, 2, true, static_cast<int32_t>(0xFFFFFFFF));
    // A frame width of 3 shows that the bitmap was taken up during construction, and y at 2 that
    // the object handed back still holds its arguments.
    Dynamic s = create("flixel.FlxSprite", {1.0, 2.0, Dynamic(bmp)});
    EXPECT_EQ(runtime::toInt(getField(s, "frameWidth")), 3);
    EXPECT_EQ(runtime::toFloat(getField(s, "y")), 2.0);
}
