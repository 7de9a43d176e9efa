/*
 * Registers on one script the global Lua functions that build sprites, animate, size and place
 * them. The make functions only store a sprite under its tag in the play screen's modchartSprites
 * map; addLuaSprite later puts it into a state, and removeLuaSprite takes it away by the same tag.
 * Nothing is cached between calls: each function finds its object afresh by name, and the lookups
 * differ in where they search and whether script texts count. What happens when nothing is found
 * also differs by function: a false answer, a trace line, a thrown error or silence.
 */
#include "lumenlua/SpriteFunctions.h"

#include "backend/CoolUtil.h"
#include "backend/Paths.h"
#include "flixel/FlxSprite.h"
#include "flixel/FlxState.h"
#include "flixel/animation/FlxAnimationController.h"
#include "flixel/group/FlxTypedSpriteGroup.h"
#include "lumenlua/LuaFunctionBinding.h"
#include "lumenlua/LuaUtils.h"
#include "lumenlua/ModchartSprite.h"
#include "lumenlua/ScriptScreen.h"
#include "lumenlua/ZestroLua.h"
#include "runtime/Access.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace lumenlua {

using flixel::FlxSprite;
using flixel::animation::FlxAnimationController;
using runtime::Dynamic;
using runtime::Symbol;

namespace {

// Opaque red as alpha, red, green, blue. The literal lies above the int32_t range, so the cast is
// needed to keep its bits in a signed colour.
constexpr int32_t kRed = static_cast<int32_t>(0xFFFF0000);

// Raises a script error where going on would use a null object. Being noreturn, it lets the code
// after a check use the pointer with no else branch.
[[noreturn]] void nullObject() { runtime::throwError("Null Object Reference"); }

// An object by name, script texts left out.
Dynamic byName(const LuaFunctionArgs& a) { return LuaUtils::getObjectDirectly(a.text(0, ""), false); }

// Gives null when the field does not hold an animation controller, so callers must test the result
// before using it.
FlxAnimationController* controllerOf(const Dynamic& object) {
    return ScriptScreen::field(object, "animation").as<FlxAnimationController>();
}

// Calls a method by name on an object whose C++ type is not known here. The braced list's array
// lives until the calling expression ends, so passing its pointer and size is enough for the
// length of the call.
Dynamic call(const Dynamic& object, const char* method, std::initializer_list<Dynamic> args) {
    return runtime::callField(object, method, runtime::Args(args.begin(), args.size()));
}

// The first animation a sprite gets starts at once, through its own playAnim when it has one.
void playWhenNothingPlays(const Dynamic& object, FlxAnimationController& controller, const std::string& name, bool ownPlayAnim) {
    // A current animation is left alone: adding "idle" and then "sing" starts "idle", and "sing"
    // waits for a playAnim call.
    if (controller.curAnim()) return;
    // Only addAnimationByPrefix asks for the sprite's own playAnim; addAnimation passes false and
    // goes straight to the controller. Both ways force the start.
    if (ownPlayAnim && runtime::hasField(object, Symbol("playAnim")))
        call(object, "playAnim", {Dynamic(name), Dynamic(true)});
    else
        controller.play(name, true, false, 0);
}

// Turns a Lua list of frame numbers into integers, in order and with duplicates kept. A value that
// is not an array gives an empty list, not an error.
std::vector<int32_t> frameList(const Dynamic& frames) {
    std::vector<int32_t> out;
    if (const runtime::ArrayObj* list = frames.arrayPtr())
        for (const Dynamic& frame : list->items) out.push_back(runtime::toInt(frame));
    return out;
}

// A sprite found by tag (getLuaObject, texts included), else by property path.
FlxSprite* spriteByTagOrPath(const std::string& name) {
    // The tag is tried first, so a script's sprite wins over a game field of the same name. A tag
    // that holds something other than a sprite falls through to the path lookup.
    if (auto* sprite = ScriptScreen::luaObject(name).as<FlxSprite>()) return sprite;
    return binding::objectAt(name).as<FlxSprite>();
}

// Shared body of setGraphicSize and scaleObject, which differ only in the step passed as `apply`.
// That is a plain function pointer, so the lambdas given here must capture nothing.
void resize(const LuaFunctionArgs& a, const char* function, void (*apply)(FlxSprite&, const LuaFunctionArgs&)) {
    FlxSprite* sprite = spriteByTagOrPath(a.text(0, ""));
    if (!sprite) {
        ZestroLua::luaTrace(std::string(function) + ": Couldnt find object: " + shown(a.text(0)), false, false, kRed);
        return;
    }
    apply(*sprite, a);
    // Runs after the change because the hitbox is computed from the new size. A script that passes
    // false as the fourth argument keeps the old hitbox and can call updateHitbox itself later.
    if (a.flag(3, true)) sprite->updateHitbox();
}

// Shows a stored sprite in one of three places: on top of the target state, behind the characters
// of the play screen, or behind the dead character once the play screen says isDead. Answers false
// only when the tag names no sprite.
bool addLuaSprite(const std::string& tag, bool inFront) {
    Dynamic found = ScriptScreen::tagged("modchartSprites", tag);
    // Sprites kept in the general variables map can be shown by tag too, but modchartSprites has
    // precedence.
    if (found.isNull()) found = ScriptScreen::tagged("variables", tag);
    runtime::Ref<FlxSprite> sprite(found.as<FlxSprite>());
    if (!sprite) return false;
    flixel::FlxState& target = ScriptScreen::target();
    // A state draws its members in order, so appending puts the sprite over what is already there.
    if (inFront) {
        target.add(sprite);
        return true;
    }
    const Dynamic game = binding::playScreen();
    if (!runtime::isTrue(ScriptScreen::field(game, "isDead"))) {
        auto* screen = game.as<flixel::FlxState>();
        auto* lowest = LuaUtils::getLowestCharacterGroup().as<flixel::FlxBasic>();
        // The sprite takes the index of the lowest character group, which moves up by one. With
        // the group at 5, the first sprite lands at 5 and the group at 6; a second sprite lands at
        // 6, over the first but still behind the characters.
        screen->insert(screen->indexOf(runtime::Ref<flixel::FlxBasic>(lowest)), sprite);
        return true;
    }
    // During game over the sprite goes into the target state instead, just behind its boyfriend
    // object.
    auto* dead = ScriptScreen::field(Dynamic(&target), "boyfriend").as<flixel::FlxBasic>();
    target.insert(target.indexOf(runtime::Ref<flixel::FlxBasic>(dead)), sprite);
    return true;
}

// The member of a framework group, or the element of an array, at an index; null outside.
Dynamic memberAt(const Dynamic& container, int32_t index) {
    // Borrowed from whichever group type matches, so the list is not copied; the container must
    // stay alive while this pointer is in use.
    const std::vector<runtime::Ref<flixel::FlxBasic>>* members = nullptr;
    if (auto* group = container.as<flixel::group::FlxTypedGroup>()) members = &group->members;
    else if (auto* spriteGroup = container.as<flixel::group::FlxTypedSpriteGroup>()) members = &spriteGroup->members();
    // With four members, indices 0 to 3 are answered and -1 or 4 gives null. A slot within the
    // range may itself hold null, so callers test the result either way.
    if (members) return index >= 0 && static_cast<size_t>(index) < members->size() ? Dynamic((*members)[index]) : Dynamic();
    const runtime::ArrayObj* list = container.arrayPtr();
    return list && index >= 0 && static_cast<size_t>(index) < list->items.size() ? list->items[index] : Dynamic();
}

// A call without a tag answers false and does not search for an empty name. The make functions
// store under the tag that withoutDots returns, so that form is the one to ask for.
bool exists(const char* mapName, const LuaFunctionArgs& a) {
    const std::optional<std::string> tag = a.text(0);
    return tag && binding::screenMap(mapName).exists(Dynamic(*tag));
}

}  // namespace

// Adds the functions to the script. The lambdas capture nothing and so hold no reference to the
// script; argument indices count from 0, the tag or object name being 0.
void SpriteFunctions::implement(ZestroLua& script) {
    binding::addGlobal(script, "makeLuaSprite", [](const LuaFunctionArgs& a) {
        const std::string tag = ScriptScreen::withoutDots(a.text(0, ""));
        // Must come before the new sprite is stored: run afterwards, a reset of this tag would hit
        // the new sprite instead of the old one.
        LuaUtils::resetSpriteTag(tag);
        auto sprite = runtime::make<ModchartSprite>(a.number(2), a.number(3));
        const std::string image = a.text(1, "");
        // Without an image name the sprite is stored with nothing loaded, ready for a makeGraphic
        // call on the same tag.
        if (!image.empty()) sprite->loadGraphic(Dynamic(backend::Paths::image(image)), false, 0, 0, false, "");
        binding::screenMap("modchartSprites").set(Dynamic(tag), Dynamic(sprite));
        return Dynamic();
    });
    binding::addGlobal(script, "makeAnimatedLuaSprite", [](const LuaFunctionArgs& a) {
        const std::string tag = ScriptScreen::withoutDots(a.text(0, ""));
        LuaUtils::resetSpriteTag(tag);
        auto sprite = runtime::make<ModchartSprite>(a.number(2), a.number(3));
        // The fifth argument chooses the sheet format and falls back to "sparrow".
        LuaUtils::loadFrames(Dynamic(sprite), a.text(1, ""), a.text(4, "sparrow"));
        binding::screenMap("modchartSprites").set(Dynamic(tag), Dynamic(sprite));
        return Dynamic();
    });
    binding::addGlobal(script, "makeGraphic", [](const LuaFunctionArgs& a) {
        // Width and height default to 256 and the colour to white; a name that finds no sprite is
        // ignored.
        if (auto* sprite = byName(a).as<FlxSprite>())
            sprite->makeGraphic(a.whole(1, 256), a.whole(2, 256), backend::CoolUtil::colorFromString(a.text(3, "FFFFFF")), false, "");
        return Dynamic();
    });
    binding::addGlobal(script, "addAnimationByPrefix", [](const LuaFunctionArgs& a) {
        const Dynamic object = byName(a);
        FlxAnimationController* controller = controllerOf(object);
        if (!controller) return Dynamic(false);
        const std::string name = a.text(1, "");
        controller->addByPrefix(name, a.text(2, ""), a.whole(3, 24), a.flag(4, true), false, false);
        playWhenNothingPlays(object, *controller, name, true);
        return Dynamic(true);
    });
    binding::addGlobal(script, "addAnimation", [](const LuaFunctionArgs& a) {
        const Dynamic object = byName(a);
        FlxAnimationController* controller = controllerOf(object);
        if (!controller) return Dynamic(false);
        const std::string name = a.text(1, "");
        controller->add(name, frameList(a.value(2)), a.whole(3, 24), a.flag(4, true), false, false);
        playWhenNothingPlays(object, *controller, name, false);
        return Dynamic(true);
    });
    binding::addGlobal(script, "addAnimationByIndices", [](const LuaFunctionArgs& a) {
        // Looping is off here unless asked for, while addAnimationByPrefix and addAnimation loop
        // by default.
        return Dynamic(LuaUtils::addAnimByIndices(a.text(0, ""), a.text(1, ""), a.text(2, ""), a.value(3), a.whole(4, 24), a.flag(5, false)));
    });
    binding::addGlobal(script, "playAnim", [](const LuaFunctionArgs& a) {
        const Dynamic object = byName(a);
        if (object.isNull()) nullObject();
        // Converted once, so that the three ways of playing below receive the same four values.
        const Dynamic name(a.text(1, "")), forced(a.flag(2)), reversed(a.flag(3)), frame(a.whole(4));
        // The order of the tests matters: an object's own playAnim comes first, then an "anim"
        // player, and the plain controller is used only when the object has neither field.
        if (runtime::hasField(object, Symbol("playAnim"))) {
            call(object, "playAnim", {name, forced, reversed, frame});
        } else if (runtime::hasField(object, Symbol("anim"))) {
            const Dynamic atlas = ScriptScreen::field(object, "anim");
            if (atlas.isNull()) nullObject();
            call(atlas, "play", {name, forced, reversed, frame});
        } else {
            FlxAnimationController* controller = controllerOf(object);
            if (!controller) nullObject();
            controller->play(name.stringValue(), forced.boolValue(), reversed.boolValue(), frame.intValue());
        }
        return Dynamic(true);
    });
    binding::addGlobal(script, "addOffset", [](const LuaFunctionArgs& a) {
        const Dynamic object = byName(a);
        // An object that has no addOffset answers false, where calling it blindly would be an
        // error.
        if (object.isNull() || !runtime::hasField(object, Symbol("addOffset"))) return Dynamic(false);
        call(object, "addOffset", {Dynamic(a.text(1, "")), Dynamic(a.number(2)), Dynamic(a.number(3))});
        return Dynamic(true);
    });
    binding::addGlobal(script, "setScrollFactor", [](const LuaFunctionArgs& a) {
        const std::string name = a.text(0, "");
        Dynamic object = ScriptScreen::luaObject(name, false);
        if (object.isNull()) object = ScriptScreen::field(LuaUtils::getTargetInstance(), name);
        // The cast is to FlxObject, wider than FlxSprite, so objects that can scroll but are not
        // sprites are reached as well.
        if (auto* placed = object.as<flixel::FlxObject>()) placed->scrollFactor().set(a.number(1), a.number(2));
        return Dynamic();
    });
    binding::addGlobal(script, "addLuaSprite", [](const LuaFunctionArgs& a) { return Dynamic(addLuaSprite(a.text(0, ""), a.flag(1, false))); });
    binding::addGlobal(script, "setGraphicSize", [](const LuaFunctionArgs& a) {
        resize(a, "setGraphicSize", [](FlxSprite& s, const LuaFunctionArgs& args) { s.setGraphicSize(args.whole(1), args.whole(2)); });
        return Dynamic();
    });
    binding::addGlobal(script, "scaleObject", [](const LuaFunctionArgs& a) {
        // The scale is set, not multiplied: calling scaleObject with 2 twice leaves the sprite at
        // 2, not 4.
        resize(a, "scaleObject", [](FlxSprite& s, const LuaFunctionArgs& args) { s.scale().set(args.number(1), args.number(2)); });
        return Dynamic();
    });
    binding::addGlobal(script, "updateHitbox", [](const LuaFunctionArgs& a) {
        const std::string name = a.text(0, "");
        Dynamic object = ScriptScreen::luaObject(name);
        if (object.isNull()) object = ScriptScreen::field(LuaUtils::getTargetInstance(), name);
        if (auto* sprite = object.as<FlxSprite>()) sprite->updateHitbox();
        else ZestroLua::luaTrace("updateHitbox: Couldnt find object: " + shown(a.text(0)), false, false, kRed);
        return Dynamic();
    });
    binding::addGlobal(script, "updateHitboxFromGroup", [](const LuaFunctionArgs& a) {
        const Dynamic container = ScriptScreen::field(LuaUtils::getTargetInstance(), a.text(0, ""));
        // A missing group or member throws, unlike updateHitbox above, which only traces a line.
        if (container.isNull()) nullObject();
        const Dynamic member = memberAt(container, a.whole(1));
        if (member.isNull()) nullObject();
        // Called by name, so a member needs only an updateHitbox method and not a particular C++
        // type.
        call(member, "updateHitbox", {});
        return Dynamic();
    });
    binding::addGlobal(script, "removeLuaSprite", [](const LuaFunctionArgs& a) {
        ScriptScreen::removeTagged("modchartSprites", a.text(0, ""), a.flag(1, true));
        return Dynamic();
    });
    binding::addGlobal(script, "luaSpriteExists", [](const LuaFunctionArgs& a) { return Dynamic(exists("modchartSprites", a)); });
    binding::addGlobal(script, "luaTextExists", [](const LuaFunctionArgs& a) { return Dynamic(exists("modchartTexts", a)); });
    binding::addGlobal(script, "luaSoundExists", [](const LuaFunctionArgs& a) { return Dynamic(exists("modchartSounds", a)); });
}

}  // namespace lumenlua
