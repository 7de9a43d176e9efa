// The old Lua function names on the running play screen: each does its job on script
// sprites, characters or the music, and warns only when the last called script asks for
// deprecation warnings.
#include "backend/Conductor.h"
#include "backend/Paths.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/animation/FlxAnimation.h"
#include "flixel/animation/FlxAnimationController.h"
#include "flixel/math/FlxPoint.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "lumenlua/ModchartSprite.h"
#include "lumenlua/ScriptedSong.h"
#include "objects/Character.h"

using runtime::Dynamic;

namespace {

// Calls a library function by name and answers what it answered (or its error text).
constexpr const char* kScript = R"(
    luaDebugMode = true
    function callIt(name, ...)
      local ok, result = pcall(_G[name], ...)
      if not ok then return 'error: ' .. tostring(result) end
      if result == nil then return 'nil' end
      return result
    end
)";

// Three script sprites share one atlas but differ in state: "busy" is already playing an
// animation, while "box" and "fresh" have none. The tests on which animation starts by itself rest
// on that difference.
class DeprecatedNames : public ScriptedSong {
protected:
    void SetUp() override {
        start({{"mods/scripts/old.lua", kScript}});
        for (const char* tag : {"box", "fresh", "busy"}) {
            auto sprite = runtime::make<lumenlua::ModchartSprite>();
            // The frames must be there before an animation can be added, since prefixes are
            // matched against frame names.
            sprite->set_frames(backend::Paths::getSparrowAtlas("checkboxanim"));
            play().modchartSprites->set(Dynamic(tag), Dynamic(sprite));
        }
        // Gives "busy" a current animation, so a later add can be seen not to take over.
        sprite("busy").animation().addByPrefix("already", "checkbox finish", 24, true, false, false);
        sprite("busy").animation().play("already", true, false, 0);
    }
    // The tag must be one registered in modchartSprites, because the result is dereferenced
    // directly.
    lumenlua::ModchartSprite& sprite(const char* tag) { return *play().modchartSprites->get(Dynamic(tag)).as<lumenlua::ModchartSprite>(); }
    // Goes through the script's callIt, so a Lua error comes back as text beginning "error: " and
    // a missing result as "nil". Answers are therefore compared as strings. The name hides the
    // base's call, which is why the body has to qualify it.
    template <class... A>
    std::string call(const char* name, A... args) {
        return runtime::toString(ScriptedSong::call("callIt", {Dynamic(name), Dynamic(args)...}));
    }
    void warnings(bool on) { script().set("luaDeprecatedWarnings", Dynamic(on)); }
};

}  // namespace

TEST_F(DeprecatedNames, OldSpriteNamesActOnScriptSpritesByTag) {
    // Animations: the first one added plays at once, on the controller (no offset).
    sprite("fresh").addOffset("spin", 5, -3);
    // The add functions named luaSprite... answer nothing, hence "nil"; looping is on by default
    // here.
    EXPECT_EQ(call("luaSpriteAddAnimationByPrefix", "fresh", "spin", "checkbox anim", 30), "nil");
    ASSERT_TRUE(sprite("fresh").animation().curAnim());
    EXPECT_EQ(sprite("fresh").animation().curAnim()->name, "spin");
    EXPECT_TRUE(sprite("fresh").animation().curAnim()->get_looped());
    EXPECT_NEAR(sprite("fresh").animation().curAnim()->get_frameRate(), 30, 1e-9);
    // An x of 5 would mean the animation was played through the sprite's own offset table.
    EXPECT_EQ(sprite("fresh").offset().x, 0);
    call("luaSpriteAddAnimationByPrefix", "busy", "later", "checkbox anim");
    EXPECT_EQ(sprite("busy").animation().curAnim()->name, "already");

    // Spaces around an index are tolerated, and a piece that is no number keeps its place, so four
    // pieces give four frames: 0, 1, 0, 3.
    call("luaSpriteAddAnimationByIndices", "box", "picked", "checkbox anim", " 0, 1,x,3");
    ASSERT_TRUE(sprite("box").animation().curAnim());
    const flixel::animation::FlxAnimation& picked = *sprite("box").animation().curAnim();
    EXPECT_EQ(picked.name, "picked");
    EXPECT_FALSE(picked.get_looped());
    ASSERT_EQ(picked.get_numFrames(), 4);
    EXPECT_EQ(picked.frameList()[0], picked.frameList()[2]);  // "x" reads as frame 0
    // The answer tells whether the tag was found.
    EXPECT_EQ(call("addAnimationByIndicesLoop", "busy", "looped", "checkbox anim", "0,2", 12), "true");
    EXPECT_EQ(call("addAnimationByIndicesLoop", "nothing", "looped", "checkbox anim", "0,2"), "false");

    sprite("box").addOffset("spin", 5, -3);
    call("luaSpriteAddAnimationByPrefix", "box", "spin", "checkbox anim");
    // "picked" is still current because adding "spin" did not replace it, so this call has to make
    // the switch.
    call("luaSpritePlayAnimation", "box", "spin", true);
    EXPECT_EQ(sprite("box").animation().curAnim()->name, "spin");
    EXPECT_EQ(sprite("box").offset().x, 0);
    EXPECT_EQ(call("objectPlayAnimation", "box", "picked"), "true");
    EXPECT_EQ(sprite("box").animation().curAnim()->name, "picked");
    EXPECT_EQ(call("objectPlayAnimation", "nothing", "picked"), "false");

    // Display.
    EXPECT_EQ(call("luaSpriteMakeGraphic", "box", 10, 20, "0xFFFF0000"), "nil");
    // The graphic replaces the atlas frames; its 10 by 20 size is the base for the scaled hitbox
    // below.
    EXPECT_EQ(sprite("box").frameWidth, 10);
    EXPECT_EQ(sprite("box").frameHeight, 20);
    EXPECT_EQ(call("setLuaSpriteCamera", "box", "hud"), "true");
    ASSERT_EQ(sprite("box").getCameras().size(), 1u);
    EXPECT_EQ(sprite("box").getCameras()[0], play().camHUD);
    EXPECT_EQ(call("setLuaSpriteScrollFactor", "box", 0.5, 0.25), "true");
    EXPECT_EQ(sprite("box").scrollFactor().x, 0.5);
    EXPECT_EQ(sprite("box").scrollFactor().y, 0.25);
    EXPECT_EQ(call("scaleLuaSprite", "box", 2, 3), "true");
    EXPECT_EQ(sprite("box").scale().x, 2);
    // 10 * 2 = 20 across and 20 * 3 = 60 down.
    EXPECT_EQ(sprite("box").width, 20);  // the hitbox follows the scale
    EXPECT_EQ(sprite("box").height, 60);

    // Plain field paths from the sprite.
    EXPECT_EQ(call("getPropertyLuaSprite", "box", "scale.x"), "2");
    // An unknown tag gives nil, not a Lua error, which callIt would have turned into error text.
    EXPECT_EQ(call("getPropertyLuaSprite", "nothing", "x"), "nil");
    EXPECT_EQ(call("setPropertyLuaSprite", "box", "alpha", 0.5), "true");
    EXPECT_EQ(sprite("box").get_alpha(), 0.5);
    // True means that the sprite was found, not that a value was stored.
    EXPECT_EQ(call("setPropertyLuaSprite", "box", "nothing.x", 9), "true");  // no owner: nothing written

    // None of them finds what is not a script sprite.
    for (const char* name : {"setLuaSpriteScrollFactor", "scaleLuaSprite", "setLuaSpriteCamera", "setPropertyLuaSprite"})
        EXPECT_EQ(call(name, "camGame", 1, 1), "false") << name;
}

// Distinct offsets for the same animation name show who played it: 7, 9 for boyfriend and 3, 4 for
// dad. Names match whatever their case, as "DAD" and "GirlFriend" show.
TEST_F(DeprecatedNames, CharacterPlayAnimChoosesTheCharacterByName) {
    objects::Character& boyfriend = *play().boyfriend;
    objects::Character& dad = *play().dad;
    boyfriend.addOffset("hey", 7, 9);
    dad.addOffset("hey", 3, 4);
    // Dad may already carry an offset from the animation he is in, so the check is against this
    // value and not 0.
    const double dadX = dad.offset().x;
    call("characterPlayAnim", "opponent", "hey");  // any other name is the player
    EXPECT_EQ(boyfriend.offset().x, 7);
    EXPECT_EQ(dad.offset().x, dadX);
    call("characterPlayAnim", "DAD", "hey", true);
    EXPECT_EQ(dad.offset().y, 4);
    // Clears the 7 left by the first call, so that an offset applied by the next one would show.
    boyfriend.offset().set(0, 0);
    call("characterPlayAnim", "bf", "unknown");  // no offset entry: nothing plays
    EXPECT_EQ(boyfriend.offset().x, 0);
    // The song may have no gf; the call must then return quietly, without an error.
    if (play().gf) {
        play().gf->addOffset("cheer", 1, 2);
        call("characterPlayAnim", "GirlFriend", "cheer");
        EXPECT_EQ(play().gf->offset().y, 2);
    } else {
        EXPECT_EQ(call("characterPlayAnim", "gf", "hey"), "nil");
    }
}

// The notice about a missing sprite and the deprecation notice are gated separately: the first
// appears even with luaDeprecatedWarnings off.
TEST_F(DeprecatedNames, WarningsShowOnlyWhenTheScriptAsksForThem) {
    warnings(false);
    call("setLuaSpriteCamera", "nothing", "hud");
    EXPECT_TRUE(shown("Lua sprite with tag: nothing doesn't exist!"));
    EXPECT_FALSE(shown("is deprecated"));
    warnings(true);
    call("scaleLuaSprite", "box", 1, 1);
    call("setPropertyLuaSprite", "nothing", "x", 1);
    EXPECT_TRUE(shown("scaleLuaSprite is deprecated! Use scaleObject instead"));
    EXPECT_TRUE(shown("setPropertyLuaSprite: Lua sprite with tag: nothing doesn't exist!"));
    // luaDeprecatedWarnings is still on here, yet the deprecation line stays hidden once
    // luaDebugMode is off.
    script().set("luaDebugMode", Dynamic(false));
    call("objectPlayAnimation", "box", "x");
    EXPECT_FALSE(shown("objectPlayAnimation is deprecated"));
}

TEST_F(DeprecatedNames, MusicFadesResumeAndTuneTheSongsMusic) {
    warnings(true);
    // Past the countdown, on updates alone.
    for (int i = 0; i < 600 && backend::Conductor::songPosition < 100; ++i) frame();
    // The wait is capped at 600 frames, so a song without music stops the test here instead of
    // hanging it.
    ASSERT_TRUE(flixel::FlxG::sound()->music);
    flixel::sound::FlxSound& music = *flixel::FlxG::sound()->music;
    // Paused first, so that the fade has to resume the music as well as raise its volume.
    music.pause();
    // Half a second is 30 steps of 1/60. After 1 step the volume is near 0, after 15 it is about
    // 0.5, and the 30 further steps run past the end, where it must rest at exactly 1.
    call("musicFadeIn", 0.5);
    EXPECT_TRUE(music.get_playing());
    step();
    EXPECT_NEAR(music.get_volume(), 0, 0.05);
    step(14);
    EXPECT_NEAR(music.get_volume(), 0.5, 0.1);
    step(30);
    EXPECT_NEAR(music.get_volume(), 1, 1e-9);
    EXPECT_TRUE(shown("musicFadeIn is deprecated! Use soundFadeIn instead."));

    // The fade takes 15 steps, so 30 are enough. It ends at the given 0.2 and leaves the music
    // playing.
    call("musicFadeOut", 0.25, 0.2);
    step(30);
    EXPECT_NEAR(music.get_volume(), 0.2, 1e-9);
    EXPECT_TRUE(music.get_playing());
    EXPECT_TRUE(shown("musicFadeOut is deprecated! Use soundFadeOut instead."));
}
