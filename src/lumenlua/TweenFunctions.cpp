/*
 * Starts tweens and timers for Lua scripts and reads the mouse buttons. A call first clears its
 * tag, then finds the target, starts the tween or timer and stores it in the play screen's map,
 * where the cancel functions can find it. When it ends, a callback removes the entry and calls a
 * hook on the Lua scripts. Callbacks carry only the tag, names and options, and look up the play
 * screen again when they fire, since it may be gone by then.
 */
#include "lumenlua/TweenFunctions.h"

#include <algorithm>
#include <cmath>

#include "backend/ByClassName.h"
#include "backend/CoolUtil.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/tweens/FlxTweenType.h"
#include "flixel/util/FlxTimer.h"
#include "flixel/util/FlxTimerManager.h"
#include "lumenlua/LuaFunctionBinding.h"
#include "lumenlua/LuaUtils.h"
#include "lumenlua/ZestroLua.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/MapObj.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace lumenlua {

using binding::addAction;
using binding::addGlobal;
using flixel::tweens::FlxTween;
using flixel::util::FlxTimer;
using runtime::Dynamic;
using runtime::Ref;

namespace {

// A hook on every Lua script of the running play screen. Tweens and timers outlive a call,
// so they look the screen up when they end instead of holding it.
void callHook(const std::string& hook, std::initializer_list<Dynamic> args) {
    const Dynamic game = backend::byname::staticOf("states.PlayState", "instance");
    if (game.isNull()) return;
    // callOnLuas takes two arguments, the hook's name and one array holding the hook's own
    // arguments, so `args` is packed into a single value.
    const Dynamic call[] = {Dynamic(hook), Dynamic(runtime::makeArray(std::vector<Dynamic>(args)))};
    runtime::callField(game, "callOnLuas", call);
}

// Drops the map entry only and cancels nothing; it is meant for a tween or timer that has already
// ended.
void forget(const char* mapName, const std::string& tag) {
    const Dynamic game = backend::byname::staticOf("states.PlayState", "instance");
    if (runtime::MapObj* map = binding::fieldOf(game, mapName).mapPtr()) map->remove(Dynamic(tag));
}

// Adapts a C++ function to a runtime function object. A call without arguments hands the body
// null, so the body can read its parameter without a check.
Dynamic callback(std::function<void(const Dynamic&)> body) {
    return Dynamic(runtime::makeFunction([body = std::move(body)](runtime::Args args) {
        body(args.empty() ? Dynamic() : args[0]);
        return Dynamic();
    }));
}

// Sets no type, so the tween runs with the library's default, once, and onComplete may forget the
// tag unconditionally.
Ref<runtime::AnonObj> easeOptions(const std::string& ease, Dynamic onComplete) {
    auto options = runtime::makeAnon();
    options->set("ease", LuaUtils::getTweenEaseByString(ease));
    options->set("onComplete", std::move(onComplete));
    return options;
}

// Builds the values object a tween expects: doTweenX to 100 gives one object with x = 100.
Ref<runtime::AnonObj> oneField(const char* field, double value) {
    auto values = runtime::makeAnon();
    values->set(field, Dynamic(value));
    return values;
}

// Overwrites whatever the tag held, so the old tween has to be cancelled before this; otherwise it
// would run on where cancelTween cannot reach it.
void keep(const std::string& tag, const Ref<FlxTween>& tween) { binding::screenMap("modchartTweens").set(Dynamic(tag), Dynamic(tween)); }

void startTween(const LuaFunctionArgs& a) {
    // A missing argument becomes the text "null", so calls without a tag all share that one tag
    // and replace each other.
    const std::string tag = a.text(0, "null"), vars = a.text(1, "null");
    const Dynamic target = LuaUtils::tweenPrepare(tag, vars);
    if (target.isNull()) return ZestroLua::luaTrace("startTween: Couldnt find object: " + vars, false, false, binding::kRed);
    if (!a.given(2)) return ZestroLua::luaTrace("startTween: No values on 2nd argument!", false, false, binding::kRed);
    // Held by the three callbacks below, so the options live as long as the tween does.
    const Ref<ScriptTweenOptions> read = LuaUtils::getLuaTween(a.value(4));
    // An event the script gave no hook name for is skipped silently.
    const auto hookNamed = [tag, vars](const Dynamic& name) {
        if (!name.isNull()) callHook(runtime::toString(name), {Dynamic(tag), Dynamic(vars)});
    };
    auto options = runtime::makeAnon();
    options->set("type", Dynamic(read->type));
    options->set("ease", read->ease);
    options->set("startDelay", read->startDelay);
    options->set("loopDelay", read->loopDelay);
    options->set("onUpdate", callback([read, hookNamed](const Dynamic&) { hookNamed(read->onUpdate); }));
    options->set("onStart", callback([read, hookNamed](const Dynamic&) { hookNamed(read->onStart); }));
    options->set("onComplete", callback([read, hookNamed, tag](const Dynamic&) {
        hookNamed(read->onComplete);
        // Looping tweens also report completion at the end of each round. They stay in the map so
        // that cancelTween can still stop them; only a one-shot is finished for good here.
        if (read->type == flixel::tweens::FlxTweenType::ONESHOT) forget("modchartTweens", tag);
    }));
    keep(tag, FlxTween::tween(target, a.value(2), a.number(3), Dynamic(options)));
}

void doTweenColor(const LuaFunctionArgs& a) {
    const std::string tag = a.text(0, "null"), vars = a.text(1, "null");
    const Dynamic target = LuaUtils::tweenPrepare(tag, vars);
    if (target.isNull()) return ZestroLua::luaTrace("doTweenColor: Couldnt find object: " + vars, false, false, binding::kRed);
    // The mask drops any alpha bits in the sprite's colour, because the real opacity is kept in
    // the separate alpha field and added below.
    const uint32_t rgb = static_cast<uint32_t>(runtime::toInt(binding::fieldOf(target, "color"))) & 0xFFFFFFu;
    const double alpha = runtime::toFloat(binding::fieldOf(target, "alpha"));
    // Rounds the opacity to a byte: 0.5 gives 128, and 1.5 is held at 255. NaN and infinity become
    // 0, since converting them to an integer would be undefined.
    const double alphaByte = std::isfinite(alpha) ? std::clamp(std::floor(alpha * 255 + 0.5), 0.0, 255.0) : 0.0;
    // The shift is done unsigned because alpha reaches the top bit. Alpha 0.5 on 0xFF0000 gives
    // 0x80FF0000.
    const int32_t from = static_cast<int32_t>((static_cast<uint32_t>(alphaByte) << 24) | rgb);
    const int32_t to = backend::CoolUtil::colorFromString(a.text(2, ""));
    // A target that is not an FlxSprite is passed as null; the tween is still kept under its tag
    // with its completion hook.
    const Dynamic sprite = target.as<flixel::FlxSprite>() ? target : Dynamic();
    keep(tag, FlxTween::color(sprite, a.number(3), from, to, Dynamic(easeOptions(a.text(4, ""), callback([tag, vars](const Dynamic&) {
                                                                 forget("modchartTweens", tag);
                                                                 callHook("onTweenCompleted", {Dynamic(tag), Dynamic(vars)});
                                                             })))));
}

void noteTween(const LuaFunctionArgs& a, const char* field) {
    const std::string tag = a.text(0, "null");
    // Done before any check, so a call that then finds no receptor has still ended the tag's
    // earlier tween.
    LuaUtils::cancelTween(tag);
    Ref<flixel::group::FlxTypedGroup> strums(binding::fieldOf(binding::playScreen(), "strumLineNotes").as<flixel::group::FlxTypedGroup>());
    // Before the screen has made its receptor group there are no slots either.
    if (!strums || strums->members.empty()) runtime::throwError("Mod by 0 Error.");
    // Negative numbers count as 0 and large ones wrap round: with 8 receptors, 9 means slot 1 and
    // -3 means slot 0. The division relies on the check above having ruled out an empty group.
    const size_t slot = static_cast<size_t>(std::max(a.whole(1), 0)) % strums->members.size();
    const Ref<flixel::FlxBasic> receptor = strums->members[slot];
    if (!receptor) return;
    keep(tag, FlxTween::tween(Dynamic(receptor), Dynamic(oneField(field, a.number(2))), a.number(3),
                              Dynamic(easeOptions(a.text(4, ""), callback([tag](const Dynamic&) {
                                  callHook("onTweenCompleted", {Dynamic(tag)});
                                  forget("modchartTweens", tag);
                              })))));
}

// The period defaults to 1 second and the loop count to 1. The hook runs after every loop, with
// the tag, the loops done and the loops left.
void runTimer(const LuaFunctionArgs& a) {
    const std::string tag = a.text(0, "null");
    LuaUtils::cancelTimer(tag);
    auto timer = runtime::make<FlxTimer>();
    // The timer hands itself to the callback, which therefore need not hold it.
    timer->start(a.number(1, 1), callback([tag](const Dynamic& self) {
                     auto* ended = self.as<FlxTimer>();
                     if (!ended) return;
                     // Only the last loop removes the entry: with 3 loops, cancelTimer still finds
                     // the tag after the first and second. Removal comes before the hook, so a
                     // hook that runs a new timer under the same tag does not lose it.
                     if (ended->finished) forget("modchartTimers", tag);
                     callHook("onTimerCompleted", {Dynamic(tag), Dynamic(ended->loops), Dynamic(ended->get_loopsLeft())});
                 }),
                 a.whole(2, 1));
    binding::screenMap("modchartTimers").set(Dynamic(tag), Dynamic(timer));
}

// Picks which moment of a button is asked for, so one function serves the three mouse functions.
enum class ButtonState { JustPressed, Down, JustReleased };

// "middle" and "right" exactly; every other name is the left button.
bool button(const LuaFunctionArgs& a, ButtonState state) {
    const flixel::input::mouse::FlxMouse* mouse = flixel::FlxG::mouse();
    if (!mouse) runtime::throwError("Null Object Reference");
    const std::string name = a.text(0, "");
    if (name == "middle")
        return state == ButtonState::JustPressed ? mouse->get_justPressedMiddle()
               : state == ButtonState::Down      ? mouse->get_pressedMiddle()
                                                 : mouse->get_justReleasedMiddle();
    if (name == "right")
        return state == ButtonState::JustPressed ? mouse->get_justPressedRight()
               : state == ButtonState::Down      ? mouse->get_pressedRight()
                                                 : mouse->get_justReleasedRight();
    return state == ButtonState::JustPressed ? mouse->get_justPressed()
           : state == ButtonState::Down      ? mouse->get_pressed()
                                             : mouse->get_justReleased();
}

// `name` is both the Lua function's name and the caller named in the trace for a missing object.
// Both pointers are captured as they are, so they must be string literals.
void addFieldTween(ZestroLua& script, const char* name, const char* field) {
    addAction(script, name, [name, field](const LuaFunctionArgs& a) {
        TweenFunctions::tweenFields(a.text(0, "null"), a.text(1, "null"), Dynamic(oneField(field, a.number(2))), a.number(3), a.text(4, ""),
                                    name);
    });
}

// Takes no name into the lambda, since noteTween writes no trace line.
void addNoteTween(ZestroLua& script, const char* name, const char* field) {
    addAction(script, name, [field](const LuaFunctionArgs& a) { noteTween(a, field); });
}

void addButton(ZestroLua& script, const char* name, ButtonState state) {
    addGlobal(script, name, [state](const LuaFunctionArgs& a) { return Dynamic(button(a, state)); });
}

}  // namespace

// Also the way in for ZestroLua::oldTweenFunction. `values` may carry several fields, which then
// move together under one tag and end with one hook call.
void TweenFunctions::tweenFields(const std::string& tag, const std::string& vars, const Dynamic& values, double duration,
                                 const std::string& ease, const std::string& function) {
    const Dynamic target = LuaUtils::tweenPrepare(tag, vars);
    if (target.isNull()) return ZestroLua::luaTrace(function + ": Couldnt find object: " + vars, false, false, binding::kRed);
    keep(tag, FlxTween::tween(target, values, duration, Dynamic(easeOptions(ease, callback([tag, vars](const Dynamic&) {
                                                          // Forgotten before the hook runs, so a script that
                                                          // starts the next tween under the same tag from
                                                          // onTweenCompleted keeps its new entry.
                                                          forget("modchartTweens", tag);
                                                          callHook("onTweenCompleted", {Dynamic(tag), Dynamic(vars)});
                                                      })))));
}

// addAction takes bodies that return nothing, addGlobal those that answer with a value, as the
// mouse functions do.
void TweenFunctions::implement(ZestroLua& script) {
    addAction(script, "startTween", startTween);
    addFieldTween(script, "doTweenX", "x");
    addFieldTween(script, "doTweenY", "y");
    addFieldTween(script, "doTweenAngle", "angle");
    addFieldTween(script, "doTweenAlpha", "alpha");
    addFieldTween(script, "doTweenZoom", "zoom");
    addAction(script, "doTweenColor", doTweenColor);
    addNoteTween(script, "noteTweenX", "x");
    addNoteTween(script, "noteTweenY", "y");
    addNoteTween(script, "noteTweenAngle", "angle");
    addNoteTween(script, "noteTweenDirection", "direction");
    addButton(script, "mouseClicked", ButtonState::JustPressed);
    addButton(script, "mousePressed", ButtonState::Down);
    addButton(script, "mouseReleased", ButtonState::JustReleased);
    addNoteTween(script, "noteTweenAlpha", "alpha");
    addAction(script, "cancelTween", [](const LuaFunctionArgs& a) { LuaUtils::cancelTween(a.text(0, "null")); });
    addAction(script, "runTimer", runTimer);
    addAction(script, "cancelTimer", [](const LuaFunctionArgs& a) { LuaUtils::cancelTimer(a.text(0, "null")); });
}

}  // namespace lumenlua
