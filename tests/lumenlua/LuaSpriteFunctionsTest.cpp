// Script sprites made, animated, sized, shown and removed by a Lua script on the running play
// screen, checked on the screen's display list, the sprites' state and the drawn frame.
#include "flixel/FlxCamera.h"
#include "flixel/animation/FlxAnimation.h"
#include "flixel/animation/FlxAnimationController.h"
#include "lumenlua/LuaUtils.h"
#include "lumenlua/ModchartSprite.h"
#include "runtime/Access.h"
#include "substates/GameOverSubstate.h"
#include "LuaLibraryFixture.h"

using lumenlua::ModchartSprite;
using runtime::Dynamic;

namespace {

ModchartSprite* sprite(const Dynamic& d) { return d.as<ModchartSprite>(); }

}  // namespace

// A rectangle on the top camera, so the black game camera of the song's start does not matter.
TEST_F(LuaLibrary, AScriptRectangleIsDrawnInTheColourItsTextNames) {
    const struct {
        const char* colour;
        uint32_t rgb;
    } cases[] = {{"FF0000", 0xFF0000}, {"#00FF00", 0x00FF00}, {"0x800000FF", 0x0000FF}, {" \\tno colour\\n", 0xFFFFFF}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour);
        lua(std::string("makeLuaSprite('box', nil, 600, 300)"
                        "makeGraphic('box', 80, 60, '") + c.colour + "')"
                        "setObjectCamera('box', 'OTHER')"
                        "addLuaSprite('box', true)");
        step();
        EXPECT_EQ(driver->pixel(640, 330) & 0xFFFFFF, c.rgb) << std::hex << driver->pixel(640, 330);
        EXPECT_NE(driver->pixel(700, 330) & 0xFFFFFF, c.rgb);  // past its 80 pixels
        EXPECT_EQ(sprite(tagged("modchartSprites", "box"))->frameWidth, 80);
    }
    // Remade under the same tag each time: one sprite on the screen, the last one.
    int boxes = 0;
    for (const auto& m : play().members) boxes += dynamic_cast<ModchartSprite*>(m.get()) != nullptr;
    EXPECT_EQ(boxes, 1);
}

TEST_F(LuaLibrary, MakeLuaSpriteLoadsImagesOnlyFromTheContentTrees) {
    lua("makeLuaSprite('picture', 'combo', 10, 20)"
        "makeLuaSprite('missing', 'no-such-image')"
        "makeLuaSprite('outside', '../../../../etc/passwd')"
        "makeLuaSprite('dotted.tag')"
        "makeGraphic('dottedtag')");
    ModchartSprite* picture = sprite(tagged("modchartSprites", "picture"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->frameWidth, 395);
    EXPECT_EQ(picture->x, 10);
    EXPECT_EQ(picture->y, 20);
    EXPECT_FALSE(sprite(tagged("modchartSprites", "missing"))->get_graphic());
    EXPECT_FALSE(sprite(tagged("modchartSprites", "outside"))->get_graphic());
    // Dots leave the tag; makeGraphic with no size or colour gives 256 x 256 white.
    EXPECT_EQ(luaText("return tostring(luaSpriteExists('dottedtag')) .. tostring(luaSpriteExists('dotted.tag'))"), "truefalse");
    ModchartSprite* plain = sprite(tagged("modchartSprites", "dottedtag"));
    EXPECT_EQ(plain->frameWidth, 256);
    EXPECT_EQ(static_cast<uint32_t>(plain->get_pixels()->getPixel32(5, 5)), 0xFFFFFFFFu);
    // Not on the screen until addLuaSprite.
    EXPECT_LT(indexOf(tagged("modchartSprites", "picture")), 0);
    EXPECT_FALSE(lumenlua::ZestroLua::lastCalledScript->closed);
}

TEST_F(LuaLibrary, AddLuaSpritePutsSpritesBelowTheCharactersOrOnTopAndRemoveTakesThemAway) {
    lua("makeLuaSprite('behind') makeLuaSprite('front') makeLuaSprite('kept')"
        "a = addLuaSprite('behind') b = addLuaSprite('front', true) c = addLuaSprite('nobody')");
    EXPECT_EQ(luaText("return tostring(a) .. tostring(b) .. tostring(c)"), "truetruefalse");
    const int32_t gf = indexOf(Dynamic(play().gfGroup)), bf = indexOf(Dynamic(play().boyfriendGroup)), dad = indexOf(Dynamic(play().dadGroup));
    EXPECT_EQ(indexOf(tagged("modchartSprites", "behind")) + 1, std::min({gf, bf, dad}));
    EXPECT_EQ(indexOf(tagged("modchartSprites", "front")), static_cast<int32_t>(play().members.size()) - 1);

    // Hidden without destroy, shown again, then destroyed for good.
    const Dynamic kept = tagged("modchartSprites", "kept");
    lua("addLuaSprite('kept', true) removeLuaSprite('kept', false)");
    EXPECT_LT(indexOf(kept), 0);
    EXPECT_TRUE(sprite(kept)->alive);
    lua("addLuaSprite('kept', true)");
    EXPECT_GE(indexOf(kept), 0);
    lua("removeLuaSprite('kept') removeLuaSprite('never-made')");
    EXPECT_LT(indexOf(kept), 0);
    EXPECT_FALSE(sprite(kept)->alive);
    EXPECT_TRUE(tagged("modchartSprites", "kept").isNull());
    // A sprite stored as a variable shows too; removeLuaSprite does not reach it.
    auto variable = runtime::make<flixel::FlxSprite>();
    play().variables->set(Dynamic("stored"), Dynamic(variable));
    lua("addLuaSprite('stored', true) removeLuaSprite('stored')");
    EXPECT_GE(indexOf(Dynamic(variable)), 0);
}

TEST_F(LuaLibrary, AnimationsOfAScriptSheetPlayWithTheirOffsets) {
    lua("makeAnimatedLuaSprite('box', 'checkboxanim', 0, 0)"
        "addOffset('box', 'spin', 5, -3)"
        "first = addAnimationByPrefix('box', 'spin', 'checkbox anim', 30)"
        "addAnimationByPrefix('box', 'still', 'checkbox0', 24, false)"
        "addAnimationByIndices('box', 'twice', 'checkbox anim', '0, 2')"
        "addAnimationByIndices('box', 'single', 'checkbox anim')"
        "none = addAnimationByPrefix('nobody', 'spin', 'x')");
    ModchartSprite* box = sprite(tagged("modchartSprites", "box"));
    ASSERT_TRUE(box && box->animation().curAnim());
    EXPECT_EQ(luaText("return tostring(first) .. tostring(none)"), "truefalse");
    // The first animation plays at once, looping, with its offset; later ones do not disturb it.
    EXPECT_EQ(box->animation().curAnim()->name, "spin");
    EXPECT_TRUE(box->animation().curAnim()->get_looped());
    EXPECT_EQ(box->offset().x, 5);
    EXPECT_EQ(box->offset().y, -3);
    EXPECT_FALSE(box->animation().getByName("twice")->get_looped());
    EXPECT_EQ(box->animation().getByName("twice")->frameList().size(), 2u);
    EXPECT_EQ(box->animation().getByName("single")->frameList().size(), 1u);
    // playAnim of an animation without an offset keeps the offset; it answers true either way.
    EXPECT_TRUE(runtime::isTrue(lua("return playAnim('box', 'still', true)")));
    EXPECT_EQ(box->animation().curAnim()->name, "still");
    EXPECT_EQ(box->offset().x, 5);
    EXPECT_TRUE(runtime::isTrue(lua("return playAnim('box', 'no-such-animation')")));

    // addAnimation as the first animation plays through the controller: no offset yet.
    lua("makeAnimatedLuaSprite('other', 'checkboxanim') addOffset('other', 'numbered', 7, 7)"
        "addAnimation('other', 'numbered', {1, 2, 3}, 12)");
    ModchartSprite* other = sprite(tagged("modchartSprites", "other"));
    EXPECT_EQ(other->animation().curAnim()->name, "numbered");
    EXPECT_EQ(other->offset().x, 0);
    lua("playAnim('other', 'numbered', true)");
    EXPECT_EQ(other->offset().x, 7);

    // Characters keep their own rules; a plain sprite has no addOffset.
    lua("playAnim('boyfriend', 'singLEFT', true)");
    EXPECT_EQ(play().boyfriend->getAnimationName(), "singLEFT");
    EXPECT_EQ(luaText("return tostring(addOffset('timeTxt', 'x', 1, 1)) .. tostring(addOffset('boyfriend', 'custom', 1, 2))"), "falsetrue");
}

TEST_F(LuaLibrary, SizingFindsTagsAndPathsAndReportsWhatItCannotFind) {
    lua("makeLuaSprite('box') makeGraphic('box', 100, 50)"
        "setGraphicSize('box', 200)"
        "scaleObject('boyfriend', 2, 3, false)"
        "setScrollFactor('box', 0.5, 0.25)"
        "setGraphicSize('nothing', 10, 10)"
        "scaleObject('box.nothing', 1, 1)"
        "updateHitbox('box.scale')");
    ModchartSprite* box = sprite(tagged("modchartSprites", "box"));
    EXPECT_EQ(box->scale().x, 2);
    EXPECT_EQ(box->scale().y, 2);
    EXPECT_EQ(box->width, 200);  // the hitbox follows unless asked not to
    EXPECT_EQ(play().boyfriend->scale().x, 2);
    EXPECT_EQ(play().boyfriend->scale().y, 3);
    EXPECT_EQ(box->scrollFactor().x, 0.5);
    EXPECT_EQ(box->scrollFactor().y, 0.25);
    EXPECT_TRUE(shown("setGraphicSize: Couldnt find object: nothing"));
    EXPECT_TRUE(shown("scaleObject: Couldnt find object: box.nothing"));
    EXPECT_TRUE(shown("updateHitbox: Couldnt find object: box.scale"));

    // Width and height 0 change nothing; updateHitbox then applies the scale to the hitbox.
    lua("scaleObject('box', 1, 1, false) setGraphicSize('box', 0, 0) updateHitbox('box')");
    EXPECT_EQ(box->width, 100);
    lua("updateHitboxFromGroup('strumLineNotes', 0)");
    EXPECT_FALSE(shown("CALLBACK ERROR"));
}

TEST_F(LuaLibrary, NamesThatFindNothingGiveErrorsOnlyWhereTheFunctionsRaiseThem) {
    const struct {
        const char* call;
        bool raises;
    } cases[] = {
        {"playAnim('nobody', 'idle')", true},
        {"updateHitboxFromGroup('strumLineNotes', 99)", true},
        {"updateHitboxFromGroup('nothing', 0)", true},
        {"makeGraphic('nobody', 10, 10)", false},
        {"setScrollFactor('nobody', 1, 1)", false},
        {"addAnimationByIndices('nobody', 'a', 'b', {1, 2})", false},
        {"luaSpriteExists() luaTextExists('x') luaSoundExists(nil)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        clearDebugLines();
        lua(c.call);
        EXPECT_EQ(shown("CALLBACK ERROR! Null Object Reference"), c.raises) << ::testing::PrintToString(debugLines());
    }
    step(5);
    EXPECT_GT(backend::Conductor::songPosition, -10000);  // the song goes on
}

TEST_F(LuaLibrary, WhileThePlayerIsDeadSpritesGoIntoTheGameOverScreen) {
    play().set_health(-1);
    for (int i = 0; i < 30 && !substates::GameOverSubstate::instance; ++i) step();
    auto& over = *substates::GameOverSubstate::instance;
    lua("makeLuaSprite('behind') makeLuaSprite('front') addLuaSprite('behind') addLuaSprite('front', true)");
    const auto at = [&](const char* tag) { return over.indexOf(runtime::Ref<flixel::FlxBasic>(tagged("modchartSprites", tag).as<flixel::FlxBasic>())); };
    EXPECT_EQ(at("behind") + 1, over.indexOf(over.boyfriend));
    EXPECT_EQ(at("front"), static_cast<int32_t>(over.members.size()) - 1);
    const runtime::Ref<flixel::FlxBasic> front(tagged("modchartSprites", "front").as<flixel::FlxBasic>());
    lua("removeLuaSprite('front')");
    EXPECT_LT(over.indexOf(front), 0);
}
