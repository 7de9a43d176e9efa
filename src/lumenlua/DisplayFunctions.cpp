/*
 * Gives scripts functions that look an object up by name, act on it and answer with a simple
 * result. shownObject finds the sprites to restyle, while overlapOperand also accepts groups,
 * which collect flattens into single objects before the boxes are compared. Failed lookups in the
 * restyling functions go through missing(), which traces the problem and supplies the false to
 * return. startDialogue stands apart: it finds and parses a file, then passes the result to the
 * play screen.
 */
#include "lumenlua/DisplayFunctions.h"

#include <algorithm>
#include <cctype>

#include "backend/CoolUtil.h"
#include "backend/Paths.h"
#include "backend/PlaySession.h"
#include "backend/SafePath.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/group/FlxTypedSpriteGroup.h"
#include "flixel/util/FlxColor.h"
#include "lumenlua/LuaFunctionBinding.h"
#include "lumenlua/LuaUtils.h"
#include "lumenlua/ScriptScreen.h"
#include "lumenlua/ZestroLua.h"
#include "openfl/display/BitmapData.h"
#include "runtime/Access.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"
#include "runtime/StringTools.h"
#include "runtime/Values.h"

namespace lumenlua {

using flixel::FlxSprite;
using runtime::Dynamic;
using runtime::Symbol;

namespace {

// Colours are signed 32-bit ARGB, so an opaque one has its top bit set and needs the cast.
constexpr int32_t kRed = static_cast<int32_t>(0xFFFF0000);
constexpr int32_t kGreen = static_cast<int32_t>(flixel::util::FlxColor::GREEN);

// A script object by tag, else the sprite a property path ends at.
FlxSprite* shownObject(const std::string& name) {
    // A script object that is not a sprite does not end the search; the name is then tried as a
    // property path.
    if (auto* sprite = ScriptScreen::luaObject(name).as<FlxSprite>()) return sprite;
    return binding::objectAt(name).as<FlxSprite>();
}

bool missing(const char* function, const LuaFunctionArgs& a) {
    // The name is read without a default, so an argument that was left out reaches shown() as
    // absent and not as an empty text.
    ZestroLua::luaTrace(std::string(function) + ": Object " + shown(a.text(0)) + " doesn't exist!", false, false, kRed);
    return false;
}

void recolour(const char* bar, const LuaFunctionArgs& a) {
    const auto colour = [&](size_t i) {
        const std::string text = a.text(i, "");
        // An empty or absent colour is passed as null and not parsed, leaving its meaning to the
        // bar's setColors.
        return text.empty() ? Dynamic() : Dynamic(backend::CoolUtil::colorFromString(text));
    };
    const Dynamic colours[] = {colour(0), colour(1)};
    runtime::callField(ScriptScreen::field(binding::playScreen(), bar), Symbol("setColors"), colours);
}

// The objects an object or group stands for in an overlap test: the existing leaves.
void collect(flixel::FlxBasic* basic, std::vector<flixel::FlxObject*>& out) {
    // Also ends the walk for empty member slots, and for a group that does not exist together with
    // everything in it.
    if (!basic || !basic->exists) return;
    if (auto* group = dynamic_cast<flixel::group::FlxTypedGroup*>(basic)) {
        for (const auto& member : group->members) collect(member.get(), out);
    } else if (auto* sprites = dynamic_cast<flixel::group::FlxTypedSpriteGroup*>(basic)) {
        // Sprite groups must be tested before the plain object case: they are display objects
        // themselves and would otherwise count as one big box.
        for (const auto& member : sprites->members()) collect(member.get(), out);
    } else if (auto* object = dynamic_cast<flixel::FlxObject*>(basic)) {
        out.push_back(object);
    }
}

// The framework's overlap test of two objects or groups: any pair of distinct leaves whose
// hit boxes meet.
bool overlap(flixel::FlxBasic* first, flixel::FlxBasic* second) {
    // Both sides are flattened first, so groups of 3 and 4 leaves need at most 12 box tests, and
    // an empty side gives false. The pointers are borrowed and used only within this call.
    std::vector<flixel::FlxObject*> a, b;
    collect(first, a);
    collect(second, b);
    for (flixel::FlxObject* x : a)
        for (flixel::FlxObject* y : b)
            if (x != y && x->overlaps(runtime::Ref<flixel::FlxBasic>(y))) return true;
    return false;
}

flixel::FlxBasic* overlapOperand(const std::string& name) {
    Dynamic object = ScriptScreen::luaObject(name);
    // The target instance is asked only when no script object has the name. A script object of an
    // unsuitable kind ends as null below, without a second lookup.
    if (object.isNull()) object = ScriptScreen::field(LuaUtils::getTargetInstance(), name);
    return object.as<flixel::FlxBasic>();
}

bool startDialogue(const LuaFunctionArgs& a) {
    const Dynamic game = binding::playScreen();
    const std::string song = backend::Paths::formatToSongPath(runtime::toString(backend::PlaySession::chartField("song")));
    const std::string key = "data/" + song + "/" + a.text(0, "") + ".json";
    // A copy in the mods folders takes precedence over the game's own file. For "intro" both are
    // sought as intro.json in the song's folder under data.
    std::string path = backend::Paths::modFolders(key);
    if (!backend::SafePath::exists(path)) path = backend::Paths::getPath(key, "TEXT");
    ZestroLua::luaTrace("startDialogue: Trying to load dialogue: " + path);
    // The asset path may exist only in a library and not on disk, so both are asked before giving
    // up.
    if (!backend::SafePath::exists(path) && !backend::Paths::libraryHas(path)) {
        ZestroLua::luaTrace("startDialogue: Dialogue file not found", false, false, kRed);
        // A missing file hands control back to the play screen; the badly formatted case further
        // down returns without this call.
        runtime::callField(game, Symbol("startAndEnd"), {});
        return false;
    }
    const runtime::ClassInfo* box = runtime::Registry::findClass("cutscenes.DialogueBoxLumen");
    // The dialogue box class is found by its registered name, so a build without it fails here,
    // when a script first needs it.
    if (!box) runtime::throwError("Null Object Reference");
    const Dynamic where(path);
    const Dynamic dialogue = runtime::callField(Dynamic(box), Symbol("parseDialogue"), runtime::Args(&where, 1));
    const runtime::ArrayObj* lines = ScriptScreen::field(dialogue, "dialogue").arrayPtr();
    // A file without a "dialogue" list and one whose list is empty are treated alike.
    if (!lines || lines->items.empty()) {
        ZestroLua::luaTrace("startDialogue: Your dialogue file is badly formatted!", false, false, kRed);
        return false;
    }
    const std::string music = a.text(1, "");
    // No music name becomes null, not an empty name to be looked up.
    const Dynamic args[] = {dialogue, music.empty() ? Dynamic() : Dynamic(music)};
    runtime::callField(game, Symbol("startDialogue"), args);
    ZestroLua::luaTrace("startDialogue: Successfully loaded dialogue", false, false, kGreen);
    return true;
}

}  // namespace

void DisplayFunctions::implement(ZestroLua& script) {
    binding::addGlobal(script, "setHealthBarColors", [](const LuaFunctionArgs& a) {
        recolour("healthBar", a);
        return Dynamic();
    });
    binding::addGlobal(script, "setTimeBarColors", [](const LuaFunctionArgs& a) {
        recolour("timeBar", a);
        return Dynamic();
    });
    binding::addGlobal(script, "setObjectCamera", [](const LuaFunctionArgs& a) {
        // This and the next two functions share one pattern: find the sprite, or trace and return
        // false, then apply the change.
        FlxSprite* sprite = shownObject(a.text(0, ""));
        if (!sprite) return Dynamic(missing("setObjectCamera", a));
        sprite->setCameras({runtime::Ref<flixel::FlxCamera>(LuaUtils::cameraFromString(a.text(1, "")).as<flixel::FlxCamera>())});
        return Dynamic(true);
    });
    binding::addGlobal(script, "setBlendMode", [](const LuaFunctionArgs& a) {
        FlxSprite* sprite = shownObject(a.text(0, ""));
        if (!sprite) return Dynamic(missing("setBlendMode", a));
        sprite->setBlendMode(LuaUtils::blendModeFromString(a.text(1, "")));
        return Dynamic(true);
    });
    binding::addGlobal(script, "screenCenter", [](const LuaFunctionArgs& a) {
        FlxSprite* sprite = shownObject(a.text(0, ""));
        if (!sprite) return Dynamic(missing("screenCenter", a));
        std::string axes = runtime::StringTools::trim(a.text(1, "xy"));
        std::transform(axes.begin(), axes.end(), axes.begin(), [](unsigned char c) { return std::tolower(c); });
        // Each axis is skipped only when the other is named alone, so "xy", an empty text or an
        // unknown word centres both. " X " is trimmed and lowered to "x" and leaves y as it is. A
        // sprite 400 wide on a screen of 1280 lands at 440.
        if (axes != "y") sprite->set_x((flixel::FlxG::width - sprite->get_width()) * 0.5);
        if (axes != "x") sprite->set_y((flixel::FlxG::height - sprite->get_height()) * 0.5);
        // Success returns null, unlike the two functions above, though a missing object still
        // returns false.
        return Dynamic();
    });
    binding::addGlobal(script, "objectsOverlap", [](const LuaFunctionArgs& a) {
        flixel::FlxBasic* first = overlapOperand(a.text(0, ""));
        flixel::FlxBasic* second = overlapOperand(a.text(1, ""));
        // An operand that cannot be found makes the answer false without a trace.
        return Dynamic(first && second && overlap(first, second));
    });
    binding::addGlobal(script, "getPixelColor", [](const LuaFunctionArgs& a) {
        auto* sprite = binding::objectAt(a.text(0, "")).as<FlxSprite>();
        // Black stands for "no such sprite", so a script cannot tell it from a pixel that really
        // is black.
        if (!sprite) return Dynamic(static_cast<int32_t>(flixel::util::FlxColor::BLACK));
        const runtime::Ref<openfl::display::BitmapData> pixels = sprite->get_pixels();
        if (!pixels) runtime::throwError("Null Object Reference");
        // The result keeps the alpha channel, with coordinates counted in the bitmap, not on the
        // screen.
        return Dynamic(pixels->getPixel32(a.whole(1), a.whole(2)));
    });
    binding::addGlobal(script, "startDialogue", [](const LuaFunctionArgs& a) { return Dynamic(startDialogue(a)); });
    binding::addGlobal(script, "startVideo", [](const LuaFunctionArgs&) {
        runtime::callField(binding::playScreen(), Symbol("startAndEnd"), {});
        return Dynamic(true);
    });
}

}  // namespace lumenlua
