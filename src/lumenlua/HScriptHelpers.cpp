// The helper functions every game HScript script finds ready: the play screen's shared
// variables, debug lines, mod settings, keyboard, gamepad and game-action queries, functions
// published to Lua scripts, and classes by name.
#include <algorithm>
#include <cctype>

#include "backend/Controls.h"
#include "flixel/FlxG.h"
#include "flixel/input/gamepad/FlxGamepad.h"
#include "flixel/input/gamepad/FlxGamepadInputID.h"
#include "flixel/input/gamepad/FlxGamepadManager.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "llua/Lua_helper.h"
#include "lumenlua/HScript.h"
#include "lumenlua/LuaUtils.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "runtime/Log.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"
#include "states/PlayState.h"
#include "states/ScriptErrorText.h"

namespace lumenlua {

using flixel::input::gamepad::FlxGamepad;
using flixel::input::gamepad::FlxGamepadInputID;
using runtime::Args;
using runtime::Dynamic;
using runtime::Ref;
using runtime::Symbol;

namespace {

// The literal 0xFFFF0000 is too large for a signed 32-bit integer, so the cast keeps its bits and
// gives -65536, the form in which colors are passed on here.
constexpr int32_t kRed = static_cast<int32_t>(0xFFFF0000);
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFF);

// An argument the script left out reads as null, so every helper treats missing and null alike and
// can ask for an index without checking the count.
Dynamic arg(Args a, size_t i) { return i < a.size() ? a[i] : Dynamic(); }
// Null becomes the empty text here, not "null"; addHaxeLibrary relies on this when no package is
// given.
std::string text(Args a, size_t i) { return arg(a, i).isNull() ? std::string() : runtime::toString(arg(a, i)); }

// Looked up anew on each call, so a helper reaches the play screen of the moment. Without one it
// raises an error instead of following a null pointer.
states::PlayState& playScreen() {
    if (!states::PlayState::instance) runtime::throwError("Null Object Reference");
    return *states::PlayState::instance;
}

// Works byte by byte on its own copy. The lambda takes unsigned char because toupper and tolower
// are undefined for a negative char, which a byte above 127 could be.
std::string caseOf(std::string s, int (*change)(int)) {
    std::transform(s.begin(), s.end(), s.begin(), [change](unsigned char c) { return static_cast<char>(change(c)); });
    return s;
}

// The framework key list's property of that name: null for a name that is no key.
Dynamic keyListField(const Ref<flixel::input::keyboard::FlxKeyList> flixel::input::keyboard::FlxKeyboard::*list, const std::string& name) {
    auto* keys = flixel::FlxG::keys();
    if (!keys) runtime::throwError("Null Object Reference");
    Dynamic value;
    // The list is a pointer to member, so one function serves three key lists. The name is looked
    // up exactly as the script spelled it, without a change of case.
    if (!runtime::tryGetField(Dynamic(keys->*list), name, value)) return Dynamic();
    return value;
}

enum class InputState { JustPressed, Pressed, Released };

bool anyGamepad(const std::string& name, InputState state) {
    // Upper-casing first lets a script write "a" or "A" for the same button; gamepadButton does no
    // such conversion.
    const int32_t code = FlxGamepadInputID::fromString(caseOf(name, ::toupper));
    auto* pads = flixel::FlxG::gamepads();
    // A name without a code, or no gamepad manager, answers false and raises no error.
    if (code == FlxGamepadInputID::NONE || !pads) return false;
    switch (state) {
        case InputState::JustPressed: return pads->anyJustPressed(code);
        case InputState::Pressed: return pads->anyPressed(code);
        case InputState::Released: return pads->anyJustReleased(code);
    }
    return false;
}

// Null when there is no manager or it finds no pad of that id, so callers must test the result.
Ref<FlxGamepad> gamepad(const Dynamic& id) {
    auto* pads = flixel::FlxG::gamepads();
    return pads ? pads->getByID(static_cast<int32_t>(runtime::toInt(id))) : nullptr;
}

bool gamepadButton(const Dynamic& id, const std::string& name, InputState state) {
    Ref<FlxGamepad> pad = gamepad(id);
    if (!pad) return false;
    // Wrapping the chosen list in a Dynamic gives the three branches one type and allows the
    // lookup by name below.
    const Dynamic list = state == InputState::JustPressed ? Dynamic(pad->justPressed)
                         : state == InputState::Pressed   ? Dynamic(pad->pressed)
                                                          : Dynamic(pad->justReleased);
    Dynamic value;
    // The lookup can hit a member of the list that is no button, so only a real boolean counts and
    // anything else answers false.
    return runtime::tryGetField(list, name, value) && value.isBool() && value.boolValue();
}

double gamepadAxis(Args a, bool horizontal) {
    Ref<FlxGamepad> pad = gamepad(arg(a, 0));
    // A missing pad reads like a stick at rest.
    if (!pad) return 0;
    // The left stick is the default: a call with just the pad id reads it, and so does one with
    // true. Only a second argument that is present and not true selects the right stick.
    const int32_t stick = arg(a, 1).isNull() || runtime::isTrue(arg(a, 1)) ? FlxGamepadInputID::LEFT_ANALOG_STICK : FlxGamepadInputID::RIGHT_ANALOG_STICK;
    return horizontal ? pad->getXAxis(stick) : pad->getYAxis(stick);
}

// The four note actions by direction, any other name a named bind of the input actions.
Dynamic gameAction(const std::string& rawName, const char* suffix, const char* bindQuery) {
    // Lower case serves both paths: it makes "LEFT" match a direction, and it is the form in which
    // a bind name is passed on.
    const std::string name = caseOf(rawName, ::tolower);
    const Dynamic controls(backend::Controls::instance);
    if (controls.isNull()) runtime::throwError("Null Object Reference");
    // For "Left" with suffix "_P" this reads the property NOTE_LEFT_P; with the empty suffix it
    // reads NOTE_LEFT.
    for (const char* direction : {"left", "down", "up", "right"})
        if (name == direction) return runtime::getField(controls, Symbol("NOTE_" + caseOf(name, ::toupper) + suffix));
    // A name such as "Accept" goes as "accept" to the method named by bindQuery. The value needs a
    // variable of its own because Args is given its address.
    const Dynamic bind(name);
    return runtime::callField(controls, bindQuery, Args(&bind, 1));
}

Dynamic function(std::function<Dynamic(Args)> body) { return Dynamic(runtime::makeFunction(std::move(body))); }

// The script a helper belongs to, while it lives.
HScript* reached(const std::shared_ptr<HScript*>& handle) {
    // The script's destructor nulls the shared pointer, so a helper called after the script's end
    // raises an error here and does not touch a destroyed object.
    if (!*handle) runtime::throwError("Null Object Reference");
    return *handle;
}

}  // namespace

// Three helpers need the script itself (getModSetting, createCallback, addHaxeLibrary) and capture
// the handle, never `this`. The others capture nothing and work from their arguments and the
// shared game objects.
void HScript::presetHelpers() {
    const std::shared_ptr<HScript*> handle = selfHandle_;
    setVariable(Dynamic("setVar"), function([](Args a) {
        playScreen().variables->set(Dynamic(text(a, 0)), arg(a, 1));
        // Handing the value back lets a script store and use it in one expression.
        return arg(a, 1);
    }));
    setVariable(Dynamic("getVar"), function([](Args a) {
        const Dynamic key(text(a, 0));
        runtime::MapObj& vars = *playScreen().variables;
        // A name never set and a name set to null both give null; the result of removeVar tells
        // whether there was an entry.
        return vars.exists(key) ? vars.get(key) : Dynamic();
    }));
    setVariable(Dynamic("removeVar"), function([](Args a) {
        const Dynamic key(text(a, 0));
        runtime::MapObj& vars = *playScreen().variables;
        if (!vars.exists(key)) return Dynamic(false);
        vars.remove(key);
        return Dynamic(true);
    }));
    setVariable(Dynamic("debugPrint"), function([](Args a) {
        // Without a color the line is white.
        playScreen().addTextToDebug(text(a, 0), arg(a, 1).isNull() ? kWhite : static_cast<int32_t>(runtime::toInt(arg(a, 1))));
        return Dynamic();
    }));
    setVariable(Dynamic("getModSetting"), function([handle](Args a) {
        HScript* self = reached(handle);
        // A folder named by the caller wins over the script's own. The error below appears only
        // when the argument is null and the script has no folder either.
        std::optional<std::string> mod = arg(a, 1).isNull() ? self->modFolder : std::optional<std::string>(text(a, 1));
        if (!mod) {
            playScreen().addTextToDebug("getModSetting: Argument #2 is null and script is not inside a packed Mod folder!", kRed);
            return Dynamic();
        }
        return LuaUtils::getModSetting(text(a, 0), mod);
    }));
    setVariable(Dynamic("keyboardJustPressed"), function([](Args a) { return keyListField(&flixel::input::keyboard::FlxKeyboard::justPressed, text(a, 0)); }));
    setVariable(Dynamic("keyboardPressed"), function([](Args a) { return keyListField(&flixel::input::keyboard::FlxKeyboard::pressed, text(a, 0)); }));
    // Reads justReleased, so it reports the moment a key is let go, not that the key is up. The
    // gamepad and action helpers with Released in their names do the same.
    setVariable(Dynamic("keyboardReleased"), function([](Args a) { return keyListField(&flixel::input::keyboard::FlxKeyboard::justReleased, text(a, 0)); }));
    setVariable(Dynamic("anyGamepadJustPressed"), function([](Args a) { return Dynamic(anyGamepad(text(a, 0), InputState::JustPressed)); }));
    setVariable(Dynamic("anyGamepadPressed"), function([](Args a) { return Dynamic(anyGamepad(text(a, 0), InputState::Pressed)); }));
    setVariable(Dynamic("anyGamepadReleased"), function([](Args a) { return Dynamic(anyGamepad(text(a, 0), InputState::Released)); }));
    setVariable(Dynamic("gamepadAnalogX"), function([](Args a) { return Dynamic(gamepadAxis(a, true)); }));
    setVariable(Dynamic("gamepadAnalogY"), function([](Args a) { return Dynamic(gamepadAxis(a, false)); }));
    // The pad's id comes first and the button's name second, while the anyGamepad helpers take the
    // name alone.
    setVariable(Dynamic("gamepadJustPressed"), function([](Args a) { return Dynamic(gamepadButton(arg(a, 0), text(a, 1), InputState::JustPressed)); }));
    setVariable(Dynamic("gamepadPressed"), function([](Args a) { return Dynamic(gamepadButton(arg(a, 0), text(a, 1), InputState::Pressed)); }));
    setVariable(Dynamic("gamepadReleased"), function([](Args a) { return Dynamic(gamepadButton(arg(a, 0), text(a, 1), InputState::Released)); }));
    // The suffix serves the four directions and the method name all other binds, so both must
    // stand for the same moment.
    setVariable(Dynamic("keyJustPressed"), function([](Args a) { return gameAction(text(a, 0), "_P", "justPressed"); }));
    setVariable(Dynamic("keyPressed"), function([](Args a) { return gameAction(text(a, 0), "", "pressed"); }));
    setVariable(Dynamic("keyReleased"), function([](Args a) { return gameAction(text(a, 0), "_R", "justReleased"); }));
    setVariable(Dynamic("createGlobalCallback"), function([](Args a) {
        const std::string name = text(a, 0);
        const Dynamic func = arg(a, 1);
        // Entries that are no Lua script, have no state or are closed are skipped, since
        // registering needs a live Lua state.
        for (const Dynamic& d : runtime::ArrayItems(playScreen().luaArray->items))
            if (auto* lua = d.as<ZestroLua>(); lua && lua->state() && !lua->closed) llua::Lua_helper::add_callback(lua->state(), name, func);
        // Also kept by name in the static map, whether or not a script was running; a later
        // function of the same name takes the entry over.
        ZestroLua::customFunctions->set(Dynamic(name), func);
        return Dynamic();
    }));
    setVariable(Dynamic("createCallback"), function([handle](Args a) {
        HScript* self = reached(handle);
        const std::string name = text(a, 0);
        // With no third argument the owning Lua script gets the function. A script without an
        // owner, or an argument that is no Lua script, leaves null and leads to the trace.
        ZestroLua* funk = arg(a, 2).isNull() ? self->parentLua.get() : arg(a, 2).as<ZestroLua>();
        if (funk)
            funk->addLocalCallback(name, arg(a, 1));
        else
            ZestroLua::luaTrace("createCallback (" + name + "): 3rd argument is null", false, false, kRed);
        return Dynamic();
    }));
    setVariable(Dynamic("addHaxeLibrary"), function([handle](Args a) {
        HScript* self = reached(handle);
        const std::string libName = text(a, 0);
        const std::string libPackage = text(a, 1);
        try {
            // "FlxMath" with package "flixel.math" asks for "flixel.math.FlxMath"; without a
            // package the name is used alone. The variable carries the short name, and it holds
            // null if no class was found.
            self->setVariable(Dynamic(libName), classNamed(libPackage.empty() ? libName : libPackage + "." + libName, false));
        } catch (const std::exception& e) {
            // The error goes to the first place available: the owning Lua script's trace, the play
            // screen, then the log. The instance is tested directly because playScreen() would
            // throw again from inside this handler.
            const std::string message = states::play::firstLine(e.what());
            if (self->parentLua) {
                // luaTrace is static and is not told which script is reporting, so the owner is
                // recorded before the call.
                ZestroLua::lastCalledScript = self->parentLua.get();
                ZestroLua::luaTrace(self->origin + ": " + self->parentLua->lastCalledFunction() + " - " + message, false, false, kRed);
            } else if (states::PlayState::instance) {
                states::PlayState::instance->addTextToDebug(self->origin + " - " + message, kRed);
            } else {
                LUMEN_LOG(self->origin + " - " + message);
            }
        }
        return Dynamic();
    }));
}

}  // namespace lumenlua
