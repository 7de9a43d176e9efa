/*
 * Registers the old function names on a script, most of them through addOld, which puts a
 * deprecation warning in front of the body. The sprite functions look their target up with
 * scriptSprite and mostly do nothing, or return false, when the tag is unknown. Property access
 * splits a dotted path with fieldOwner, so that reading and writing share the same walk. The two
 * music functions register themselves directly because their order of work differs.
 */
#include "lumenlua/DeprecatedFunctions.h"

#include <algorithm>
#include <cctype>

#include "backend/CoolUtil.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/animation/FlxAnimationController.h"
#include "flixel/math/FlxPoint.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "lumenlua/LuaFunctionBinding.h"
#include "lumenlua/LuaUtils.h"
#include "lumenlua/ZestroLua.h"
#include "runtime/Access.h"
#include "runtime/MapObj.h"
#include "runtime/ScriptException.h"

namespace lumenlua {

using binding::callOn;
using binding::fieldOf;
using runtime::Dynamic;

namespace {

void warn(const std::string& text) { ZestroLua::luaTrace(text, false, true); }

// The old name warns first, then does its job.
void addOld(ZestroLua& script, const char* name, const char* instead, binding::Body body) {
    // For scaleLuaSprite this gives "scaleLuaSprite is deprecated! Use scaleObject instead".
    const std::string warning = std::string(name) + " is deprecated! Use " + instead + " instead";
    // The closure owns the warning text and the body, since it is called long after this function
    // has returned.
    binding::addGlobal(script, name, [warning, body = std::move(body)](const LuaFunctionArgs& a) {
        warn(warning);
        return body(a);
    });
}

// The script sprite under the exact tag, or null.
flixel::FlxSprite* scriptSprite(const std::string& tag) { return binding::screenMap("modchartSprites").get(Dynamic(tag)).as<flixel::FlxSprite>(); }

void playOn(flixel::FlxSprite& sprite, const std::string& name, bool forced, int32_t frame = 0) {
    // The third argument is the reverse flag: the old functions play forwards only.
    sprite.animation().play(name, forced, false, frame);
}

void playIfNothingPlays(flixel::FlxSprite& sprite, const std::string& name) {
    // The first animation added to a sprite starts at once, and later ones do not interrupt it. An
    // animation that has been started, even if it is finished, still counts as current.
    if (!sprite.animation().curAnim()) playOn(sprite, name, true);
}

// The object a plain dotted field path ends on, starting at the sprite, and the last part.
std::pair<Dynamic, std::string> fieldOwner(flixel::FlxSprite& sprite, const std::string& path) {
    // The last part is left unread so that the caller can either get or set it. "scale.x" gives
    // the sprite's scale and "x"; "alpha" has no dot and gives the sprite itself and "alpha".
    Dynamic owner(&sprite);
    size_t start = 0;
    for (size_t dot; (dot = path.find('.', start)) != std::string::npos; start = dot + 1)
        owner = fieldOf(owner, path.substr(start, dot - start).c_str());
    return {owner, path.substr(start)};
}

flixel::sound::FlxSound& music() {
    const auto& track = flixel::FlxG::sound()->music;
    // Raised before any fade starts, so a music function called without a track gives neither a
    // fade nor a warning about its old name.
    if (!track) runtime::throwError("Null Object Reference");
    return *track;
}

std::string lowered(std::string s) {
    // Taking the character as unsigned matters: tolower is undefined for negative values, which
    // plain char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

void DeprecatedFunctions::implement(ZestroLua& s) {
    addOld(s, "addAnimationByIndicesLoop", "addAnimationByIndices", [](const LuaFunctionArgs& a) {
        // A missing index list is passed on as null, kept apart from an empty text. The final true
        // is the looping that sets this name apart.
        const std::optional<std::string> indices = a.text(3);
        return Dynamic(LuaUtils::addAnimByIndices(a.text(0, ""), a.text(1, ""), a.text(2, ""), indices ? Dynamic(*indices) : Dynamic(),
                                                  a.whole(4, 24), true));
    });
    addOld(s, "objectPlayAnimation", "playAnim", [](const LuaFunctionArgs& a) {
        const std::string object = a.text(0, "");
        const Dynamic game = binding::playScreen();
        Dynamic found = callOn(game, "getLuaObject", {Dynamic(object), Dynamic(false)});
        // The target instance's own field is tried when the tag finds nothing or finds something
        // that is not a sprite.
        if (!found.as<flixel::FlxSprite>()) found = fieldOf(LuaUtils::getTargetInstance(), object.c_str());
        auto* sprite = found.as<flixel::FlxSprite>();
        if (!sprite) return Dynamic(false);
        playOn(*sprite, a.text(1, ""), a.flag(2), a.whole(3));
        return Dynamic(true);
    });
    addOld(s, "characterPlayAnim", "playAnim", [](const LuaFunctionArgs& a) {
        const std::string who = lowered(a.text(0, ""));
        // "GF" and "Girlfriend" both pick gf and "Dad" picks dad; any other text, an empty one
        // included, falls to boyfriend.
        const char* field = who == "dad" ? "dad" : who == "gf" || who == "girlfriend" ? "gf" : "boyfriend";
        const Dynamic character = fieldOf(binding::playScreen(), field);
        const std::string name = a.text(1, "");
        const runtime::MapObj* offsets = fieldOf(character, "animOffsets").mapPtr();
        // The offsets map doubles as the list of known animations: a name without an entry is
        // silently ignored, as is a character that has no such map.
        if (offsets && offsets->exists(Dynamic(name))) callOn(character, "playAnim", {Dynamic(name), Dynamic(a.flag(2))});
        return Dynamic();
    });
    addOld(s, "luaSpriteMakeGraphic", "makeGraphic", [](const LuaFunctionArgs& a) {
        if (auto* sprite = scriptSprite(a.text(0, "")))
            sprite->makeGraphic(a.whole(1), a.whole(2), backend::CoolUtil::colorFromString(a.text(3, "")), false, "");
        return Dynamic();
    });
    addOld(s, "luaSpriteAddAnimationByPrefix", "addAnimationByPrefix", [](const LuaFunctionArgs& a) {
        if (auto* sprite = scriptSprite(a.text(0, ""))) {
            const std::string name = a.text(1, "");
            // By prefix the animation loops unless the script says otherwise; the variant by
            // indices below does not loop.
            sprite->animation().addByPrefix(name, a.text(2, ""), a.whole(3, 24), a.flag(4, true), false, false);
            playIfNothingPlays(*sprite, name);
        }
        return Dynamic();
    });
    addOld(s, "luaSpriteAddAnimationByIndices", "addAnimationByIndices", [](const LuaFunctionArgs& a) {
        if (auto* sprite = scriptSprite(a.text(0, ""))) {
            const std::string name = a.text(1, "");
            // frameIndices returns a dynamic list, while the controller needs plain whole numbers.
            const auto frames = runtime::fromDynamic<std::vector<int32_t>>(LuaUtils::frameIndices(Dynamic(a.text(3, ""))));
            sprite->animation().addByIndices(name, a.text(2, ""), frames, "", a.whole(4, 24), false, false, false);
            playIfNothingPlays(*sprite, name);
        }
        return Dynamic();
    });
    addOld(s, "luaSpritePlayAnimation", "playAnim", [](const LuaFunctionArgs& a) {
        if (auto* sprite = scriptSprite(a.text(0, ""))) playOn(*sprite, a.text(1, ""), a.flag(2));
        return Dynamic();
    });
    addOld(s, "setLuaSpriteCamera", "setObjectCamera", [](const LuaFunctionArgs& a) {
        const std::string tag = a.text(0, "");
        auto* sprite = scriptSprite(tag);
        if (!sprite) {
            ZestroLua::luaTrace("Lua sprite with tag: " + tag + " doesn't exist!");
            return Dynamic(false);
        }
        // Replaces the whole camera list, so the sprite is then drawn on this one camera.
        sprite->setCameras({runtime::Ref<flixel::FlxCamera>(LuaUtils::cameraFromString(a.text(1, "")).as<flixel::FlxCamera>())});
        return Dynamic(true);
    });
    addOld(s, "setLuaSpriteScrollFactor", "setScrollFactor", [](const LuaFunctionArgs& a) {
        auto* sprite = scriptSprite(a.text(0, ""));
        if (sprite) sprite->scrollFactor().set(a.number(1), a.number(2));
        // Reports whether the sprite was found, which is also whether the factor was set.
        return Dynamic(sprite != nullptr);
    });
    addOld(s, "scaleLuaSprite", "scaleObject", [](const LuaFunctionArgs& a) {
        auto* sprite = scriptSprite(a.text(0, ""));
        if (!sprite) return Dynamic(false);
        sprite->scale().set(a.number(1), a.number(2));
        // Needed after scaling: the hit box does not follow the scale by itself and would keep its
        // former size.
        sprite->updateHitbox();
        return Dynamic(true);
    });
    addOld(s, "getPropertyLuaSprite", "getProperty", [](const LuaFunctionArgs& a) {
        auto* sprite = scriptSprite(a.text(0, ""));
        if (!sprite) return Dynamic();
        const auto [owner, field] = fieldOwner(*sprite, a.text(1, ""));
        return fieldOf(owner, field.c_str());
    });
    addOld(s, "setPropertyLuaSprite", "setProperty", [](const LuaFunctionArgs& a) {
        const std::string tag = a.text(0, "");
        auto* sprite = scriptSprite(tag);
        if (!sprite) {
            ZestroLua::luaTrace("setPropertyLuaSprite: Lua sprite with tag: " + tag + " doesn't exist!");
            return Dynamic(false);
        }
        const auto [owner, field] = fieldOwner(*sprite, a.text(1, ""));
        // A path that breaks off at a null part writes nothing. The true returned below therefore
        // means that the sprite exists, not that the field was written.
        if (!owner.isNull()) runtime::setField(owner, field.c_str(), a.value(2));
        return Dynamic(true);
    });
    // The music ones start the fade before they warn.
    binding::addGlobal(s, "musicFadeIn", [](const LuaFunctionArgs& a) {
        // Without further arguments the volume rises from 0 to 1. The last argument is the
        // completion callback, which is left null.
        music().fadeIn(a.number(0), a.number(1, 0), a.number(2, 1), Dynamic());
        warn("musicFadeIn is deprecated! Use soundFadeIn instead.");
        return Dynamic();
    });
    binding::addGlobal(s, "musicFadeOut", [](const LuaFunctionArgs& a) {
        music().fadeOut(a.number(0), a.number(1, 0), Dynamic());
        warn("musicFadeOut is deprecated! Use soundFadeOut instead.");
        return Dynamic();
    });
}

}  // namespace lumenlua

// Exposes implement alone to the runtime; the class has no instances, its constructor being
// private.
LUMEN_CLASS(lumenlua::DeprecatedFunctions, "lumenlua.DeprecatedFunctions", void) {
    b.staticMethod<&lumenlua::binding::implementOn<&lumenlua::DeprecatedFunctions::implement>>("implement");
}
