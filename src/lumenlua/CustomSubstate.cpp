/*
 * Opens, fills and closes an overlay for Lua scripts and reports its life back to them.
 * openCustomSubstate can first freeze the play screen, then builds the overlay and hands it over;
 * after that create, update and destroy wrap the base class's work and announce it through hook().
 * The constructor records `name` and create records `instance`. Closing and inserting work on
 * `instance` through liveInstance(), so a destroyed overlay counts as none open.
 */
#include "lumenlua/CustomSubstate.h"

#include "backend/ByClassName.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxObject.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/CameraFrontEnd.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "lumenlua/LuaFunctionBinding.h"
#include "lumenlua/ZestroLua.h"
#include "runtime/Access.h"
#include "runtime/ScriptException.h"

namespace lumenlua {

using binding::callOn;
using binding::fieldOf;
using binding::playScreen;
using runtime::Dynamic;

std::string CustomSubstate::name = "unnamed";
runtime::Ref<CustomSubstate> CustomSubstate::instance;

namespace {

// The hook on every script; nothing to tell once the play screen is gone (the game closing).
void hook(const char* hookName, std::initializer_list<Dynamic> args) {
    const Dynamic game = backend::byname::staticOf("states.PlayState", "instance");
    // The hook's arguments travel as one array in the second parameter, so callOnScripts takes two
    // values however many the hook has.
    if (!game.isNull()) callOn(game, "callOnScripts", {Dynamic(hookName), Dynamic(runtime::makeArray(std::vector<Dynamic>(args)))});
}

// The recorded substate, unless the framework has destroyed it since.
CustomSubstate* liveInstance() {
    // The counted reference keeps the object's memory valid after the framework destroys it, which
    // is why isDestroyed() can still be asked here.
    CustomSubstate* open = CustomSubstate::instance.get();
    return open && !open->isDestroyed() ? open : nullptr;
}

}  // namespace

CustomSubstate::CustomSubstate(const std::string& substateName) {
    name = substateName;
    const auto& cameras = flixel::FlxG::cameras()->list;
    // The last camera in the list draws over the others. With an empty list the cameras stay as
    // the base class set them.
    if (!cameras.empty()) setCameras({cameras.back()});
}

void CustomSubstate::implement(ZestroLua& script) {
    binding::addGlobal(script, "openCustomSubstate", [](const LuaFunctionArgs& a) {
        openCustomSubstate(a.text(0, ""), a.flag(1, false));
        return Dynamic();
    });
    binding::addGlobal(script, "closeCustomSubstate", [](const LuaFunctionArgs&) { return Dynamic(closeCustomSubstate()); });
    binding::addGlobal(script, "insertToCustomSubstate",
                       [](const LuaFunctionArgs& a) { return Dynamic(insertToCustomSubstate(a.text(0, ""), a.number(1, -1))); });
}

void CustomSubstate::openCustomSubstate(const std::string& substateName, bool pauseGame) {
    const Dynamic game = playScreen();
    if (pauseGame) {
        // A follow lerp of 0 stops the camera from drifting on towards its target behind the
        // overlay.
        if (const auto camera = flixel::FlxG::camera()) camera->followLerp = 0;
        // Together these two freeze the play screen under the overlay but keep it visible.
        runtime::setField(game, "persistentUpdate", Dynamic(false));
        runtime::setField(game, "persistentDraw", Dynamic(true));
        runtime::setField(game, "paused", Dynamic(true));
        if (const auto& music = flixel::FlxG::sound()->music) {
            music->pause();
            // Vocals are paused only along with existing music; without a music track they are not
            // touched.
            const Dynamic vocals = fieldOf(game, "vocals");
            if (!vocals.isNull()) callOn(vocals, "pause");
        }
    }
    callOn(game, "openSubState", {Dynamic(runtime::make<CustomSubstate>(substateName))});
    // `instance` is assigned by create, not by the constructor, so what scripts receive here
    // depends on create having run.
    callOn(game, "setOnHScript", {Dynamic("customSubstate"), Dynamic(instance)});
    callOn(game, "setOnHScript", {Dynamic("customSubstateName"), Dynamic(substateName)});
}

bool CustomSubstate::closeCustomSubstate() {
    if (!liveInstance()) return false;
    callOn(playScreen(), "closeSubState");
    // Cleared after the call, so the reference still holds the object while the play screen closes
    // it.
    instance = nullptr;
    return true;
}

bool CustomSubstate::insertToCustomSubstate(const std::string& tag, double pos) {
    CustomSubstate* open = liveInstance();
    if (!open) return false;
    const Dynamic key(tag);
    // Script variables win over script sprites with the same tag. A variable that holds something
    // other than a display object throws instead of falling through to the sprites.
    Dynamic object = binding::screenMap("variables").get(key);
    if (!object.isNull() && !object.as<flixel::FlxObject>()) runtime::throwError("Invalid Cast");
    if (object.isNull()) object = binding::screenMap("modchartSprites").get(key);
    auto* basic = object.as<flixel::FlxObject>();
    if (!basic) return false;
    const runtime::Ref<flixel::FlxBasic> member(basic);
    // Any negative position appends, so -0.5 does too; others are cut to a whole index, 2.9
    // becoming 2.
    if (pos < 0)
        open->add(member);
    else
        open->insert(static_cast<int32_t>(pos), member);
    return true;
}

void CustomSubstate::create() {
    // Set before the first hook, so a script can already insert objects from
    // onCustomSubstateCreate.
    instance = runtime::Ref<CustomSubstate>(this);
    hook("onCustomSubstateCreate", {Dynamic(name)});
    MusicBeatSubstate::create();
    hook("onCustomSubstateCreatePost", {Dynamic(name)});
}

void CustomSubstate::update(double elapsed) {
    hook("onCustomSubstateUpdate", {Dynamic(name), Dynamic(elapsed)});
    MusicBeatSubstate::update(elapsed);
    hook("onCustomSubstateUpdatePost", {Dynamic(name), Dynamic(elapsed)});
}

void CustomSubstate::destroy() {
    // A second call must not announce the destruction again or reset a name that a newer overlay
    // has set.
    if (isDestroyed()) return;
    hook("onCustomSubstateDestroy", {Dynamic(name)});
    // Reset after the hook, which still needs the name.
    name = "unnamed";
    if (const Dynamic game = backend::byname::staticOf("states.PlayState", "instance"); !game.isNull()) {
        callOn(game, "setOnHScript", {Dynamic("customSubstate"), Dynamic()});
        callOn(game, "setOnHScript", {Dynamic("customSubstateName"), Dynamic("unnamed")});
    }
    // The base teardown comes last, so the destroy hook runs while the overlay's members are still
    // in place.
    MusicBeatSubstate::destroy();
}

}  // namespace lumenlua

LUMEN_CLASS(lumenlua::CustomSubstate, "lumenlua.CustomSubstate", backend::MusicBeatSubstate) {
    using lumenlua::CustomSubstate;
    b.constructor<std::string>();
    b.staticVar<&CustomSubstate::name>("name");
    b.staticVar<&CustomSubstate::instance>("instance");
    b.staticMethod<&lumenlua::binding::implementOn<&lumenlua::CustomSubstate::implement>>("implement");
    // The defaults in braces repeat those in the class declaration and have to be changed together
    // with them.
    b.staticMethod<&CustomSubstate::openCustomSubstate>("openCustomSubstate", {false});
    b.staticMethod<&CustomSubstate::closeCustomSubstate>("closeCustomSubstate");
    b.staticMethod<&CustomSubstate::insertToCustomSubstate>("insertToCustomSubstate", {-1.0});
    b.method<&CustomSubstate::destroy>("destroy");
    b.method<&CustomSubstate::update>("update");
    b.method<&CustomSubstate::create>("create");
}
