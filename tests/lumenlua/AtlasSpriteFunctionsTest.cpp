// Animation-atlas sprites made by Lua scripts on the running play screen, on the game's own
// atlas character: kept by tag among the custom variables, playing symbols whole or by frame
// indices, and drawn once a script puts one on the screen.
#include <cstdlib>

#include "flixel/FlxSprite.h"
#include "lumenlua/CustomSubstate.h"
#include "lumenlua/ModchartAnimateSprite.h"
#include "lumenlua/ModchartSprite.h"
#include "lumenlua/ScriptedSong.h"
#include "runtime/Access.h"

using lumenlua::ModchartAnimateSprite;
using runtime::Dynamic;

namespace {


constexpr const char* kScript = R"(
    function make()
      makeAtlasSprite('pock.et', 40, 30, 'characters/pocklin2')
      makeAtlasSprite('empty')
    end
    function animate()
      dotted = addAnimationBySymbol('pock.et', 'left', 'pocklin2 sing left')
      first = addAnimationBySymbol('pocket', 'left', 'pocklin2 sing left')
      second = addAnimationBySymbol('pocket', 'down', 'pocklin2 sing down', 24, true)
      picked = addAnimationBySymbolIndices('pocket', 'picked', 'pocklin2 sing up', '2, 0x1, x')
      single = addAnimationBySymbolIndices('pocket', 'single', 'pocklin2 sing up')
      listed = addAnimationBySymbolIndices('pocket', 'listed', 'pocklin2 sing up', {0, 1})
      missing = addAnimationBySymbol('nothing', 'a', 'pocklin2 idle')
    end
    function fill() loadAnimateAtlas('empty', 'characters/pocklin2') end
    function attempt(tag) local ok, err = pcall(addAnimationBySymbol, tag, 'a', 'pocklin2 idle') return tostring(ok) .. ':' .. tostring(err) end
)";

class AtlasSprites : public ScriptedSong {
protected:
    ModchartAnimateSprite* atlas(const char* tag) { return play().variables->get(Dynamic(tag)).as<ModchartAnimateSprite>(); }
    // Length of an animation, played from C++ to read it.
    int32_t lengthOf(ModchartAnimateSprite& sprite, const std::string& name) {
        sprite.anim->play(name, true);
        return sprite.anim->get_length();
    }
};

}  // namespace

TEST_F(AtlasSprites, AScriptMakesAtlasSpritesAndPlaysSymbolsWholeOrByIndices) {
    start({{"mods/scripts/atlas.lua", kScript}});
    call("make");
    EXPECT_FALSE(play().variables->exists(Dynamic("pock.et")));
    ModchartAnimateSprite* pocket = atlas("pocket");
    ASSERT_TRUE(pocket);
    EXPECT_EQ(pocket->x, 40);
    EXPECT_EQ(pocket->y, 30);
    EXPECT_FALSE(play().modchartSprites->exists(Dynamic("pocket")));  // not a plain script sprite
    pocket->addOffset("left", 5, -3);

    call("animate");
    EXPECT_FALSE(runtime::isTrue(global("dotted")));
    EXPECT_TRUE(runtime::isTrue(global("first")));
    EXPECT_FALSE(runtime::isTrue(global("missing")));
    // The first animation ever added plays at once, with its offset; later ones wait.
    EXPECT_EQ(pocket->anim->lastPlayedAnim, std::optional<std::string>("left"));
    ASSERT_TRUE(pocket->anim->curSymbol());
    EXPECT_EQ(*pocket->anim->curSymbol()->name, "pocklin2 sing left");
    EXPECT_EQ(pocket->offset().x, 5);
    EXPECT_EQ(pocket->offset().y, -3);
    // Without a loop flag it plays once (off screen: the test runs its frames).
    for (int i = 0; i < 600 && !pocket->anim->get_finished(); ++i) pocket->update(1.0 / 60);
    EXPECT_TRUE(pocket->anim->get_finished());
    EXPECT_EQ(*pocket->anim->curSymbol()->name, "pocklin2 sing left");

    for (const char* added : {"second", "picked", "single", "listed"}) EXPECT_TRUE(runtime::isTrue(global(added))) << added;
    pocket->playAnim("down");  // no offset of its own: the last one stays
    EXPECT_EQ(*pocket->anim->curSymbol()->name, "pocklin2 sing down");
    EXPECT_EQ(pocket->offset().x, 5);
    runtime::setField(Dynamic(pocket), "animOffsets", Dynamic(3));
    EXPECT_FALSE(pocket->animOffsets);
    pocket->playAnim("left");
    EXPECT_EQ(pocket->offset().x, 5);
    EXPECT_EQ(lengthOf(*pocket, "picked"), 3);  // 2, 1 and a piece without a number (0)
    EXPECT_EQ(lengthOf(*pocket, "single"), 1);
    EXPECT_EQ(lengthOf(*pocket, "listed"), 2);

    // Made empty, filled later.
    ModchartAnimateSprite* empty = atlas("empty");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->anim->symbolDictionary);
    call("fill");
    ASSERT_TRUE(empty->anim->symbolDictionary);
    EXPECT_TRUE(empty->anim->symbolDictionary->exists(Dynamic("pocklin2 idle")));
}

TEST_F(AtlasSprites, ATagReusedReplacesTheSpriteAndOtherKindsAreRefused) {
    start({{"mods/scripts/atlas.lua", kScript}});
    call("make");
    const runtime::Ref<ModchartAnimateSprite> old(atlas("pocket"));
    play().add(old);
    call("make");
    EXPECT_TRUE(old->isDestroyed());
    for (const auto& member : play().members) EXPECT_NE(member.get(), old.get());
    ModchartAnimateSprite* fresh = atlas("pocket");
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, old.get());
    for (const auto& member : play().members) EXPECT_NE(member.get(), fresh);  // off screen until a script shows it

    play().variables->set(Dynamic("count"), Dynamic(5));
    play().variables->set(Dynamic("plain"), Dynamic(runtime::make<flixel::FlxSprite>()));
    play().modchartSprites->set(Dynamic("sprite"), Dynamic(runtime::make<lumenlua::ModchartSprite>()));
    EXPECT_EQ(runtime::toString(call("attempt", {Dynamic("count")})), "false:CALLBACK ERROR! Invalid Cast");
    EXPECT_EQ(runtime::toString(call("attempt", {Dynamic("plain")})), "false:CALLBACK ERROR! Invalid Cast");
    EXPECT_EQ(runtime::toString(call("attempt", {Dynamic("sprite")})), "true:false");
    EXPECT_EQ(runtime::toString(call("attempt", {Dynamic("pocket")})), "true:true");
}

// The song opens on a black game camera; the script's overlay draws on the top camera.
TEST_F(AtlasSprites, AnAtlasSpriteFromAScriptDrawsItsSymbolInAnOverlay) {
    start({{"mods/scripts/show.lua", R"(
        function onCreatePost() openCustomSubstate('stage') end
        function onCustomSubstateCreate()
          makeAtlasSprite('pock', 200, 40, 'characters/pocklin2')
          addAnimationBySymbol('pock', 'idle', 'pocklin2 idle', 24, true)
          shown = insertToCustomSubstate('pock')
        end
    )"}});
    step(3);
    ASSERT_TRUE(runtime::isTrue(global("shown")));
    ModchartAnimateSprite* pock = atlas("pock");
    ASSERT_TRUE(pock);
    EXPECT_TRUE(pock->anim->isPlaying);
    const int32_t frame = pock->anim->get_curFrame();
    step(5);
    EXPECT_NE(pock->anim->get_curFrame(), frame);

    int32_t w = 0, h = 0;
    const std::vector<uint32_t> pixels = driver->game().readPixels(w, h);
    const auto near = [](uint32_t c, uint32_t want) {
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((c >> shift) & 0xFF) - static_cast<int>((want >> shift) & 0xFF)) > 24) return false;
        return true;
    };
    int body = 0;
    for (uint32_t c : pixels) body += near(c, 0xFF6FD3A8);
    EXPECT_GT(body, 500);
}
