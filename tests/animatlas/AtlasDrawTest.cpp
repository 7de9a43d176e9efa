// The atlas sprite drawn in the running game: an atlas made by the test (nested symbols,
// layer order, colour effects, a blur, a glow and a bevel rendered on the GPU, a button),
// checked by the pixels the player would see.
#include <gtest/gtest.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <functional>
#include <set>
#include <stdexcept>

#include "animatlas/AtlasFolder.h"
#include "animatlas/AtlasRecords.h"
#include "animatlas/AtlasSprite.h"
#include "animatlas/effects/FlxAdvanced.h"
#include "animatlas/effects/FlxTint.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxState.h"
#include "flixel/system/frontEnds/BitmapFrontEnd.h"
#include "flixel/system/frontEnds/LogFrontEnd.h"
#include "hscriptBase/Interp.h"
#include "hscriptBase/Parser.h"
#include "lime/graphics/ImageCodec.h"
#include "runtime/FunctionObj.h"
#include "runtime/JsonPrinter.h"
#include "support/GameDriver.h"
#include "support/PictureRoom.h"

using animatlas::AtlasSprite;
using namespace testatlas;
using runtime::make;

namespace {

constexpr int32_t W = 128, H = 64;

struct Piece {
    const char* name;
    int x, y, w, h;
    uint32_t argb;
};
// The sprite map: four 8x8 squares and a 16x16 grey one.
const Piece kPieces[] = {{"red", 0, 0, 8, 8, 0xFFFF0000},    {"blue", 8, 0, 8, 8, 0xFF0000FF},  {"green", 16, 0, 8, 8, 0xFF00FF00},
                         {"white", 24, 0, 8, 8, 0xFFFFFFFF}, {"grey", 32, 0, 16, 16, 0xFF808080}};

uint8_t red(uint32_t c) { return (c >> 16) & 0xFF; }
uint8_t green(uint32_t c) { return (c >> 8) & 0xFF; }
uint8_t blue(uint32_t c) { return c & 0xFF; }

::testing::AssertionResult near(uint32_t actual, uint32_t expected, int tol = 6) {
    for (int s = 0; s < 24; s += 8)
        if (std::abs(int((actual >> s) & 0xFF) - int((expected >> s) & 0xFF)) > tol) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "got %06X, want %06X", actual & 0xFFFFFF, expected & 0xFFFFFF);
            return ::testing::AssertionFailure() << buf;
        }
    return ::testing::AssertionSuccess();
}

class AtlasDraw : public GameFolder {
protected:
    void SetUp() override {
        GameFolder::SetUp();
        std::vector<uint32_t> pixels(64 * 16, 0);
        std::vector<Dynamic> sprites;
        for (const Piece& p : kPieces) {
            for (int y = p.y; y < p.y + p.h; ++y)
                for (int x = p.x; x < p.x + p.w; ++x) pixels[static_cast<size_t>(y * 64 + x)] = p.argb;
            sprites.push_back(obj({{"SPRITE", obj({{"name", p.name}, {"x", p.x}, {"y", p.y}, {"w", p.w}, {"h", p.h}})}}));
        }
        std::vector<uint8_t> png = lime::graphics::encodePNG(pixels, 64, 16);
        write("assets/images/test/spritemap1.png", std::string(png.begin(), png.end()));
        write("assets/images/test/spritemap1.json",
              runtime::printJson(obj({{"ATLAS", obj({{"SPRITES", list(sprites)}})}, {"meta", obj({{"image", "spritemap1.png"}})}})));
        game = std::make_unique<support::GameDriver>([this] { return state; }, W, H, support::GameDriver::Audio::NoDevice);
    }
    void TearDown() override {
        game.reset();
        GameFolder::TearDown();
    }

    // Writes the animation file and shows its atlas at the origin.
    runtime::Ref<AtlasSprite> show(const Dynamic& animation) {
        write("assets/images/test/Animation.json", runtime::printJson(animation));
        auto sprite = make<AtlasSprite>(0, 0, std::string("assets/images/test"));
        state->add(sprite);
        return sprite;
    }
    uint32_t at(int x, int y) { return game->pixel(x, y); }

    runtime::Ref<flixel::FlxState> state = make<flixel::FlxState>();
    std::unique_ptr<support::GameDriver> game;
};

// Three frames of one square each: red, blue, green.
Dynamic colours(const std::string& name) {
    return symbol(name, {layer("l", {key({.index = 0, .elements = {piece("red")}}), key({.index = 1, .elements = {piece("blue")}}),
                                     key({.index = 2, .elements = {piece("green")}})})});
}

}  // namespace

TEST_F(AtlasDraw, FirstLayerOnTopAndNestedSymbolsFollowTheFrame) {
    auto sprite = show(animationFile({layer("front", {key({.duration = 6, .elements = {piece("red", 10, 10)}})}),
                                      layer("back", {key({.duration = 6, .elements = {piece("blue", 14, 10), instance({.symbol = "Cycle", .x = 40, .y = 10})}})})},
                                     {colours("Cycle")}));
    const uint32_t cycle[] = {0xFF0000, 0x0000FF, 0x00FF00, 0xFF0000, 0x0000FF};
    for (int f = 0; f < 5; ++f) {
        sprite->anim->set_curFrame(f);
        game->step();
        SCOPED_TRACE(f);
        EXPECT_TRUE(near(at(16, 14), 0xFF0000));  // the front square covers the back one
        EXPECT_TRUE(near(at(20, 14), 0x0000FF));
        EXPECT_TRUE(near(at(44, 14), cycle[f]));
    }
    EXPECT_EQ(sprite->width, 38);  // from x 10 to 48
    EXPECT_EQ(sprite->height, 8);
    // A hidden layer is not drawn at the top level.
    sprite->anim->curSymbol()->hideLayer(Dynamic("front"));
    game->step();
    EXPECT_TRUE(near(at(16, 14), 0x0000FF));
}

// A frame drawn before is drawn from what was kept of it; a script that edits any part of
// the tree between frames (records, their matrices and colours, the lists they are made of)
// is seen at the next frame. The edits reach the tree by fields only: a method call would
// count as a write of its own.
TEST_F(AtlasDraw, AScriptEditingTheTreeBetweenFramesIsDrawn) {
    struct Case {
        const char* edit;
        int x, y;
        uint32_t before, after;
    };
    const Case cases[] = {
        {"front._keyframes[0]._elements[0].matrix.tx = 60;", 64, 14, 0x000000, 0xFF0000},
        {"front._keyframes[0]._elements[0].bitmap = 'green';", 14, 14, 0xFF0000, 0x00FF00},
        {"front._keyframes[0]._elements.pop();", 14, 14, 0xFF0000, 0x000000},
        {"front.visible = false;", 14, 14, 0xFF0000, 0x000000},
        {"front._keyframes[0].colorEffect.tint = (255 << 24) | 0xFF00;", 14, 14, 0xFF0000, 0x00FF00},
        {"front._keyframes[0].colorEffect.c_Transform.redMultiplier = 0;", 14, 14, 0xFF0000, 0x000000},
        {"sprite.anim.curSymbol.timeline._layers.shift();", 14, 14, 0xFF0000, 0x000000},
        // Frame 4 of the three-frame cycle shows its second square until its length changes.
        {"cycle._keyframes[2].duration = 3;", 44, 14, 0x0000FF, 0x00FF00},
        {"cycle._keyframes.pop();", 44, 14, 0x0000FF, 0xFF0000},
        {"back._keyframes[0]._elements[0].symbol.firstFrame = 1;", 44, 14, 0x0000FF, 0x00FF00},
    };
    const Dynamic unchanged = obj({{"M", "T"}, {"TC", "#FF0000"}, {"TM", 0}});
    const Dynamic file = animationFile({layer("front", {key({.duration = 6, .elements = {piece("red", 10, 10)}, .color = unchanged})}),
                                        layer("back", {key({.duration = 6, .elements = {instance({.symbol = "Cycle", .x = 40, .y = 10})}})})},
                                       {colours("Cycle")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        auto sprite = show(file);
        sprite->anim->set_curFrame(4);
        game->step(2);
        ASSERT_TRUE(near(at(c.x, c.y), c.before));
        auto interp = make<hscriptBase::Interp>();
        interp->variables->set(Dynamic("sprite"), Dynamic(sprite));
        const std::string script = "var front = sprite.anim.curSymbol.timeline.get('front');"
                                   "var back = sprite.anim.curSymbol.timeline.get('back');"
                                   "var cycle = sprite.anim.symbolDictionary.get('Cycle').timeline.get(0);";
        interp->execute(make<hscriptBase::Parser>()->parseString(script + c.edit, "edit"));
        game->step();
        EXPECT_TRUE(near(at(c.x, c.y), c.after));
        state->remove(sprite, true);
        sprite->destroy();
    }
}

// A field site that has learnt where a matrix keeps its numbers writes them in place from
// its second run on: those writes are seen at the next frame too.
TEST_F(AtlasDraw, AScriptWritingTheSameFieldEachFrameIsDrawn) {
    auto sprite = show(animationFile({layer("front", {key({.duration = 6, .elements = {piece("red", 10, 10)}})})}, {}));
    auto interp = make<hscriptBase::Interp>();
    interp->variables->set(Dynamic("sprite"), Dynamic(sprite));
    interp->execute(make<hscriptBase::Parser>()->parseString(
        "var m = sprite.anim.curSymbol.timeline.get('front')._keyframes[0]._elements[0].matrix;"
        "function move(x) { m.tx = x; }",
        "edit"));
    int was = 10;
    for (int x : {30, 60, 90}) {
        SCOPED_TRACE(x);
        interp->execute(make<hscriptBase::Parser>()->parseString("move(" + std::to_string(x) + ");", "edit"));
        game->step();
        EXPECT_TRUE(near(at(x + 4, 14), 0xFF0000));
        EXPECT_TRUE(near(at(was + 4, 14), 0x000000));
        was = x;
    }
}

// A value's object of a registered class, or null.
runtime::Object* registered(const Dynamic& v) { return v.isObject() && v.objectPtr() && v.objectPtr()->classInfo() ? v.objectPtr() : nullptr; }

// What a frame was drawn from, for the test below: each object the walk reads, named, and
// the values a script could hand their members (objects among them are receivers too).
struct DrawnFrom {
    runtime::Ref<AtlasSprite> sprite;
    std::vector<std::pair<std::string, runtime::Ref<runtime::Object>>> read;
    std::vector<Dynamic> values;
    runtime::Ref<flixel::FlxSprite> tinter;  // shares its colour transform with the back keyframe

    runtime::Object* target(const std::string& name) const {
        for (const auto& [n, o] : read)
            if (n == name) return o.get();
        for (const Dynamic& v : values)
            if (runtime::Object* o = registered(v); o && name == "value " + o->classInfo()->name) return o;
        return nullptr;
    }
};

// The arguments a method is called with, as places in DrawnFrom::values: the first takes
// each value; the others are left to their defaults, are `true`, or are each other value of
// the first one's class (two frames, two elements).
std::vector<std::vector<size_t>> argumentLists(const runtime::Member& m, const std::vector<Dynamic>& values, size_t trueAt) {
    const size_t arity = m.maxArgs < 0 ? 2 : static_cast<size_t>(m.maxArgs);
    if (arity == 0) return {{}};
    std::vector<std::vector<size_t>> lists;
    for (size_t first = 0; first < values.size(); ++first) {
        if (m.minArgs <= 1) lists.push_back({first});
        if (arity < 2) continue;
        lists.push_back(std::vector<size_t>(arity, trueAt));
        lists.back()[0] = first;
        const runtime::Object* a = registered(values[first]);
        for (size_t other = 0; other < values.size(); ++other) {
            const runtime::Object* b = registered(values[other]);
            if (a && b && other != first && a->classInfo() == b->classInfo()) {
                lists.push_back(std::vector<size_t>(arity, other));
                lists.back()[0] = first;
            }
        }
    }
    return lists;
}

// The kept list against a fresh walk of the same frame, after every write a script can make
// through the registered setters and methods of the classes the walk reads (the frames, the
// tree, the matrices, the colour effects and transforms), with the values a script could pass,
// on the objects the walk read and on those it could be handed. Members come from the
// registry, so one added later is covered without naming it here.
TEST_F(AtlasDraw, EveryRegisteredWriteToWhatAFrameWasDrawnFromIsDrawnByTheKeptList) {
#if defined(__SANITIZE_ADDRESS__)
    // The sweep hands the tree's objects to each other's setters (a keyframe as its own
    // element, a symbol inside itself): the rings those writes make outlive the test.
    __lsan::ScopedDisabler ringsOfTheSweep;
#endif
    const Dynamic unchanged = obj({{"M", "T"}, {"TC", "#FF0000"}, {"TM", 0}});
    write("assets/images/test/Animation.json",
          runtime::printJson(animationFile({layer("front", {key({.duration = 6, .elements = {piece("red", 10, 10)}, .color = unchanged})}),
                                            layer("back", {key({.duration = 6, .elements = {instance({.symbol = "Cycle", .x = 40, .y = 10}),
                                                                                            piece("white", 70, 10)}})})},
                                           {colours("Cycle")})));
    const auto held = [](auto&& o) { return runtime::Ref<runtime::Object>(&*o); };
    const auto load = [&] {
        DrawnFrom from;
        from.sprite = make<AtlasSprite>(0, 0, std::string("assets/images/test"));
        state->add(from.sprite);
        AtlasSprite& sprite = *from.sprite;
        sprite.anim->set_curFrame(4);
        auto* main = sprite.anim->curSymbol();
        auto* front = main->timeline->get(Dynamic("front")).get();
        auto* back = main->timeline->get(Dynamic("back")).get();
        auto* cycle = sprite.anim->symbolDictionary->get(Dynamic("Cycle")).as<animatlas::animate::FlxSymbol>();
        auto* cycleLayer = cycle->timeline->get(Dynamic(0)).get();
        auto* frames = sprite.framesCollection();
        from.tinter = make<flixel::FlxSprite>();
        back->keyframe(0)->colorEffect = make<animatlas::effects::FlxAdvanced>(from.tinter->get_colorTransform());
        game->step(2);  // the frame is walked, then drawn from what was kept
        animatlas::animate::FlxElement* piece = front->keyframe(0)->element(0);
        animatlas::animate::FlxElement* nested = back->keyframe(0)->element(0);
        from.read = {{"frames", held(frames)},
                     {"red frame", held(frames->getByName("red"))},
                     {"piece", held(piece)},
                     {"piece matrix", held(piece->matrix)},
                     {"nested", held(nested)},
                     {"nested matrix", held(nested->matrix)},
                     {"nested parameters", held(nested->symbol)},
                     {"front key", held(front->keyframe(0))},
                     {"front tint", held(front->keyframe(0)->colorEffect)},
                     {"front transform", held(front->keyframe(0)->colorEffect->c_Transform)},
                     {"back effect", held(back->keyframe(0)->colorEffect)},
                     {"shared transform", held(from.tinter->get_colorTransform())},
                     {"front layer", held(front)},
                     {"cycle layer", held(cycleLayer)},
                     {"cycle key", held(cycleLayer->keyframe(1))},
                     {"timeline", held(main->timeline)},
                     {"main", held(main)},
                     {"cycle", held(cycle)}};
        auto moved = make<flixel::math::FlxMatrix>();
        moved->translate(30, 0);
        // A green frame under the name "red": pushed with its name taking over, "red" draws green.
        runtime::Ref<flixel::graphics::frames::FlxFrame> greenAsRed = frames->getByName("green")->copyTo(nullptr);
        greenAsRed->name = "red";
        from.values = {Dynamic(), Dynamic(0), Dynamic(3), Dynamic(-1.5), Dynamic(true), Dynamic(false), Dynamic("green"),
                       Dynamic("Cycle"), Dynamic(greenAsRed), Dynamic(frames->getByName("blue")),
                       Dynamic(back->keyframe(0)->element(1)), Dynamic(moved),
                       Dynamic(make<openfl::geom::ColorTransform>(0, 0, 0, 1, 0, 255, 0, 0)),
                       Dynamic(make<animatlas::effects::FlxTint>(0x00FF00, 1.0)), Dynamic(back->keyframe(0)), Dynamic(back),
                       Dynamic(cycle), Dynamic(runtime::makeArray({}))};
        return from;
    };
    constexpr size_t kTrue = 4;
    const auto unload = [&](DrawnFrom& from) {
        state->remove(from.sprite, true);
        from.sprite->destroy();
    };
    const auto picture = [&] {
        int32_t w = 0, h = 0;
        return game->game().readPixels(w, h);
    };

    // One write, on a fresh load; whether it changed the picture.
    std::set<std::string> changed;
    size_t writes = 0;
    const auto check = [&](const std::string& target, const std::string& what, const std::function<void(runtime::Object&, const DrawnFrom&)>& write) {
        DrawnFrom from = load();
        const std::vector<uint32_t> before = picture();
        try {
            write(*from.target(target), from);
        } catch (const runtime::ScriptException&) {
            unload(from);
            return;  // refused, as a script would be told
        }
        ++writes;
        game->step();
        const std::vector<uint32_t> kept = picture();
        // Any watched object's write drops every kept list: the next draw walks the tree.
        const auto any = make<flixel::math::FlxPoint>();
        any->watchWrites();
        any->noteWrite();
        game->step();
        const std::vector<uint32_t> walked = picture();
        EXPECT_TRUE(kept == walked) << what << " on " << target;
        if (walked != before) changed.insert(what);
        unload(from);
    };

    DrawnFrom shape = load();
    std::vector<std::string> targets;
    for (const auto& [name, o] : shape.read) targets.push_back(name);
    for (const Dynamic& v : shape.values)
        if (runtime::Object* o = registered(v)) targets.push_back("value " + o->classInfo()->name);
    for (const std::string& target : targets) {
        runtime::Object* shapeTarget = shape.target(target);
        for (const runtime::ClassInfo* c = shapeTarget->classInfo(); c; c = c->parent) {
            for (const runtime::Member& m : c->members) {
                if (m.isStatic) continue;
                const std::string what = c->name + "." + m.name.str();
                if (m.set) {
                    // A slot holding a plain value takes plain values and null; any other slot, any value.
                    const Dynamic now = m.get ? m.get(shapeTarget) : Dynamic();
                    for (size_t v = 0; v < shape.values.size(); ++v) {
                        const Dynamic& value = shape.values[v];
                        if (!now.counted() && !now.isNull() && value.counted()) continue;
                        check(target, what, [&m, v](runtime::Object& self, const DrawnFrom& from) { m.set(&self, from.values[v]); });
                    }
                } else if (m.isMethod()) {
                    for (const std::vector<size_t>& places : argumentLists(m, shape.values, kTrue))
                        check(target, what, [&m, &places](runtime::Object& self, const DrawnFrom& from) {
                            std::vector<Dynamic> args;
                            for (size_t p : places) args.push_back(from.values[p]);
                            m.invoke(&self, args);
                        });
                }
            }
        }
    }
    unload(shape);
    flixel::FlxG::log()->forgetShown();  // the odd values made their complaints
    // The writes that change what the frame shows were made and seen: the pictures compared differ.
    for (const char* member : {"flixel.graphics.frames.FlxFramesCollection.pushFrame",
                               "flixel.graphics.frames.FlxFrame.copyTo", "openfl.geom.ColorTransform.color",
                               "openfl.geom.ColorTransform.concat", "animatlas.animate.FlxElement.matrix"})
        EXPECT_TRUE(changed.count(member)) << member;
    EXPECT_GT(writes, 1000u);
}

// The sprite's own colour setters write its transform in place: a keyframe that shares the
// transform is drawn with the new colour.
TEST_F(AtlasDraw, ASpriteColourSetterChangesTheKeyframeThatSharesItsTransform) {
    struct Case {
        const char* name;
        std::function<void(flixel::FlxSprite&)> write;
    };
    const Case cases[] = {
        {"color", [](flixel::FlxSprite& s) { s.set_color(0x00FF00); }},
        {"alpha", [](flixel::FlxSprite& s) { s.set_alpha(0); }},
        {"setColorTransform", [](flixel::FlxSprite& s) { s.setColorTransform(0, 1, 0, 1, 0, 0, 0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sprite = show(animationFile({layer("l", {key({.duration = 6, .elements = {piece("white", 10, 10)}})})}, {}));
        auto tinter = make<flixel::FlxSprite>();
        sprite->anim->curSymbol()->timeline->get(Dynamic(0))->keyframe(0)->colorEffect =
            make<animatlas::effects::FlxAdvanced>(tinter->get_colorTransform());
        game->step(2);
        ASSERT_TRUE(near(at(14, 14), 0xFFFFFF));
        c.write(*tinter);
        game->step();
        const uint32_t kept = at(14, 14);
        EXPECT_FALSE(near(kept, 0xFFFFFF));
        const auto any = make<flixel::math::FlxPoint>();
        any->watchWrites();
        any->noteWrite();
        game->step();
        EXPECT_TRUE(near(kept, at(14, 14)));
        state->remove(sprite, true);
        sprite->destroy();
    }
}

TEST_F(AtlasDraw, PlayingAdvancesTheNestedSymbolOnTheGameClock) {
    auto sprite = show(animationFile({layer("l", {key({.duration = 6, .elements = {instance({.symbol = "Cycle", .x = 4, .y = 4})}})})},
                                     {colours("Cycle")}, 30));
    sprite->anim->play("main-animation", true);
    game->step(1, 0.034);  // one frame at 30 per second
    EXPECT_EQ(sprite->anim->get_curFrame(), 1);
    EXPECT_TRUE(near(at(8, 8), 0x0000FF));
}

TEST_F(AtlasDraw, ColourEffectsMultiplyDownTheTree) {
    const Dynamic toGreen = obj({{"M", "T"}, {"TC", "#00FF00"}, {"TM", 1}});
    const Dynamic halfRed = obj({{"M", "T"}, {"TC", "#FF0000"}, {"TM", 0.5}});
    const Dynamic alphaHalf = obj({{"M", "CA"}, {"AM", 0.5}});
    auto sprite = show(animationFile({layer("a", {key({.elements = {piece("white", 4, 4)}, .color = toGreen})}),
                                      layer("b", {key({.elements = {instance({.symbol = "W", .x = 20, .y = 4, .color = halfRed})}})}),
                                      layer("c", {key({.elements = {instance({.symbol = "W", .x = 36, .y = 4, .color = alphaHalf})}})})},
                                     {symbol("W", {layer("l", {key({.elements = {piece("white")}})})})}));
    game->step();
    EXPECT_TRUE(near(at(8, 8), 0x00FF00));
    EXPECT_TRUE(near(at(24, 8), 0xFF8080));
    EXPECT_TRUE(near(at(40, 8), 0x808080, 8));
    // The sprite's own colour multiplies everything below it.
    sprite->set_color(0xFF0000);
    game->step();
    EXPECT_TRUE(near(at(8, 8), 0x000000));
    EXPECT_TRUE(near(at(24, 8), 0xFF0000));
}

TEST_F(AtlasDraw, BlurGlowAndBevelFiltersRenderOnTheGpu) {
    const Dynamic blur = obj({{"BLF", obj({{"BLX", 6}, {"BLY", 6}, {"Q", 1}})}});
    const Dynamic glow = obj({{"GF", obj({{"BLX", 6}, {"BLY", 6}, {"C", "#FF0000"}, {"A", 1}, {"STR", 2}, {"Q", 1}})}});
    const Dynamic bevel = obj({{"BF", obj({{"DST", 4}, {"AL", 45}, {"HC", "#FFFFFF"}, {"HA", 1}, {"SC", "#000000"}, {"SA", 1},
                                          {"BLX", 2}, {"BLY", 2}, {"STR", 1}, {"Q", 1}, {"TP", "inner"}})}});
    show(animationFile({layer("blurred", {key({.elements = {piece("white", 10, 20)}, .filters = blur})}),
                        layer("glowing", {key({.elements = {instance({.symbol = "W", .type = "MC", .x = 50, .y = 20, .filters = glow})}})}),
                        layer("bevelled", {key({.elements = {instance({.symbol = "G", .type = "MC", .x = 90, .y = 16, .filters = bevel})}})})},
                       {symbol("W", {layer("l", {key({.elements = {piece("white")}})})}), symbol("G", {layer("l", {key({.elements = {piece("grey")}})})})}));
    for (int i = 0; i < 2; ++i) {  // the second frame draws from the cached pictures
        game->step();
        SCOPED_TRACE(i);
        // Blur: the square's edge spreads out, its middle stays bright.
        EXPECT_GT(red(at(8, 24)), 20);
        EXPECT_LT(red(at(10, 24)), 230);
        EXPECT_GT(red(at(14, 24)), 150);
        EXPECT_EQ(red(at(2, 24)), 0);
        // Glow: red around the white square, which stays white.
        EXPECT_TRUE(near(at(54, 24), 0xFFFFFF));
        EXPECT_GT(red(at(48, 24)), 60);
        EXPECT_LT(green(at(48, 24)), 20);
        // Inner bevel lit from the top left: lighter there, darker at the bottom right.
        EXPECT_GT(red(at(91, 17)), 0xA0);
        EXPECT_LT(red(at(104, 30)), 0x60);
        EXPECT_TRUE(near(at(97, 23), 0x808080, 12));
        EXPECT_EQ(blue(at(88, 24)), 0);  // inner: nothing outside the square
    }
}

// A filtered keyframe keeps its picture, and that counts against the picture budget: with no
// room for it the keyframe is not drawn and the rest is, and its share comes back when the
// atlas goes.
TEST_F(AtlasDraw, FilterPicturesCountAgainstThePictureBudget) {
    const Dynamic blur = obj({{"BLF", obj({{"BLX", 6}, {"BLY", 6}, {"Q", 1}})}});
    const Dynamic file = animationFile({layer("blurred", {key({.elements = {piece("white", 10, 20)}, .filters = blur})}),
                                        layer("plain", {key({.elements = {piece("red", 40, 20)}})})},
                                       {});
    const int64_t heldBefore = lime::graphics::PictureBudget::heldBytes();
    const auto showAndLetGo = [&](const std::function<void()>& check) {
        auto sprite = show(file);
        game->step();
        check();
        state->remove(sprite, true);
        sprite->destroy();
        flixel::FlxG::bitmap()->clearCache();
    };
    {
        const support::PictureRoom onlyThePage(64 * 16 * 4);
        showAndLetGo([&] {
            EXPECT_EQ(red(at(14, 24)), 0) << "the blurred square's picture is past the budget";
            EXPECT_TRUE(near(at(44, 24), 0xFF0000));
        });
    }
    EXPECT_EQ(lime::graphics::PictureBudget::heldBytes(), heldBefore);
    showAndLetGo([&] {
        EXPECT_GT(red(at(14, 24)), 150);
        EXPECT_GT(lime::graphics::PictureBudget::heldBytes(), heldBefore + 64 * 16 * 4);
    });
    EXPECT_EQ(lime::graphics::PictureBudget::heldBytes(), heldBefore);
}

TEST_F(AtlasDraw, ButtonFramesFollowTheMouseAndFireItsCallbacks) {
    auto sprite = show(animationFile({layer("l", {key({.elements = {instance({.symbol = "Btn", .type = "B", .x = 0, .y = 0})}})})},
                                     {colours("Btn")}));
    sprite->setPosition(20, 20);
    int clicks = 0, releases = 0;
    auto callbacks = runtime::makeAnon();
    callbacks->set("OnClick", runtime::makeAction([&] { ++clicks; }));
    callbacks->set("OnRelease", runtime::makeAction([&] { ++releases; }));
    sprite->setButtonPack("Main", Dynamic(callbacks), Dynamic());
    game->mouseMove(2, 2);
    game->step(2);
    EXPECT_TRUE(near(at(24, 24), 0xFF0000));  // up
    game->mouseMove(24, 24);
    game->step(2);
    EXPECT_TRUE(near(at(24, 24), 0x0000FF));  // over
    game->mouseButton(MouseButton::LEFT, true, 24, 24);
    game->step(2);
    EXPECT_TRUE(near(at(24, 24), 0x00FF00));  // down
    EXPECT_EQ(clicks, 1);
    game->mouseButton(MouseButton::LEFT, false, 24, 24);
    game->step(2);
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(near(at(24, 24), 0x0000FF));
    // A press that began outside shows "down" over the button but clicks nothing.
    game->mouseButton(MouseButton::LEFT, true, 2, 2);
    game->step();
    game->mouseMove(24, 24);
    game->step(2);
    EXPECT_TRUE(near(at(24, 24), 0x00FF00));
    EXPECT_EQ(clicks, 1);
}

TEST_F(AtlasDraw, SelfContainingSymbolsAndMissingFilesAreBounded) {
    // A symbol that shows itself stops at the nesting limit instead of recursing for ever.
    auto sprite = show(animationFile({layer("l", {key({.elements = {instance({.symbol = "Loop", .x = 4, .y = 4})}})})},
                                     {symbol("Loop", {layer("l", {key({.elements = {piece("red"), instance({.symbol = "Loop", .x = 1})}})})})}));
    testing::internal::CaptureStdout();
    game->step();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("nest deeper"), std::string::npos);
    EXPECT_TRUE(near(at(6, 6), 0xFF0000));

    testing::internal::CaptureStdout();
    auto missing = make<AtlasSprite>(0, 0, std::string("assets/images/none"));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Animation file not found in specified path: \"assets/images/none\""), std::string::npos);
    state->add(missing);
    game->step();  // an empty sprite draws nothing
    missing->destroy();
    sprite->destroy();
    game->step();
}

// The export tool's older layout, in its long keys: pieces placed by their position, with no
// matrix of their own.
TEST_F(AtlasDraw, OlderLayoutPlacesPiecesByTheirPosition) {
    auto at = [](double x, double y) { return obj({{"x", x}, {"y", y}}); };
    auto placedSprite = [&](const std::string& name, double x, double y) {
        return obj({{"ATLAS_SPRITE_instance", obj({{"name", name}, {"Position", at(x, y)}})}});
    };
    // A bitmap inside a symbol instance stands at its position inside the instance.
    auto placedBitmap = [&](const std::string& name, double x, double y, double instanceX, double instanceY) {
        return obj({{"SYMBOL_Instance", obj({{"SYMBOL_name", name},
                                             {"symbolType", "graphic"},
                                             {"transformationPoint", at(0, 0)},
                                             {"Matrix3D", matrix(instanceX, instanceY)},
                                             {"bitmap", obj({{"name", name}, {"Position", at(x, y)}})}})}});
    };
    auto pair = symbol("Pair", {layer("l", {key({.elements = {placedBitmap("blue", 0, 0, 0, 0), placedBitmap("green", 8, 2, 4, 0)}})})});
    show(animationFile({layer("l", {key({.elements = {placedSprite("red", 10, 10), instance({.symbol = "Pair", .x = 40, .y = 20}),
                                                      piece("white", 80, 4)}})})},
                       {pair}));
    game->step();
    const struct {
        int x, y;
        uint32_t rgb;
    } expected[] = {
        {10, 10, 0xFF0000}, {17, 17, 0xFF0000}, {9, 9, 0x000000}, {18, 18, 0x000000},  // the sprite at (10, 10)
        {40, 20, 0x0000FF}, {47, 27, 0x0000FF},                                         // the first bitmap at the instance
        {52, 22, 0x00FF00}, {59, 29, 0x00FF00}, {51, 21, 0x000000},                     // the second at 4 + 8, 0 + 2 inside it
        {80, 4, 0xFFFFFF},  {87, 11, 0xFFFFFF},                                         // a matrix still places as before
    };
    for (const auto& e : expected) EXPECT_TRUE(near(this->at(e.x, e.y), e.rgb)) << e.x << "," << e.y;
}

TEST_F(AtlasDraw, AnArchiveWithoutAnAnimationFileIsReported) {
    std::string endRecords;
    for (int i = 0; i < 3; ++i) endRecords += std::string("PK\x05\x06", 4) + std::string(18, '\0');
    write("assets/images/empty.zip", endRecords);
    testing::internal::CaptureStdout();
    auto sprite = make<AtlasSprite>(0, 0, std::string("assets/images/empty.zip"));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Animation file not found in specified path: \"assets/images/empty.zip\""),
              std::string::npos);
    state->add(sprite);
    game->step();
}
