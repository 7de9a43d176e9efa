/*
 * Holds the state that the whole program shares and hands it out through static functions, both to
 * C++ callers and to the runtime's class registry at the end. Size and clock are plain variables
 * that the game object writes, while the managers come into being on first request. The game
 * pointer is set only while a game is registered, so most calls that need one check it and
 * otherwise do nothing or return a default. A state switch merely passes through here: the current
 * state may refuse, its outro runs, and the request then waits for the game's next step.
 */
#include "flixel/FlxG.h"

#include "flixel/FlxCamera.h"
#include "flixel/FlxGame.h"
#include "flixel/FlxState.h"
#include "flixel/math/FlxRandom.h"
#include "flixel/math/FlxRect.h"
#include "flixel/system/frontEnds/BitmapFrontEnd.h"
#include "flixel/system/frontEnds/CameraFrontEnd.h"
#include "flixel/system/frontEnds/InputFrontEnd.h"
#include "flixel/system/frontEnds/LogFrontEnd.h"
#include "flixel/system/frontEnds/PluginFrontEnd.h"
#include "flixel/system/frontEnds/SignalFrontEnd.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxSave.h"
#include "lime/ui/Window.h"
#include "openfl/display/Stage.h"
#include "runtime/FunctionObj.h"
#include "runtime/Log.h"

namespace flixel {

int32_t FlxG::width = 1280;
int32_t FlxG::height = 720;
double FlxG::elapsed = 0;
// Longest step in seconds, applied before `timeScale`: a stall of 0.5 s at a scale of 2 advances
// the game by 0.2 s, not 1 s.
double FlxG::maxElapsed = 0.1;
double FlxG::timeScale = 1;
double FlxG::animationTimeScale = 1;
bool FlxG::autoPause = true;
// When set, FlxGame::run passes 1 / updateFramerate to each step instead of the measured time.
// There is still one step per drawn frame, so game speed then follows the loop's real rate.
bool FlxG::fixedTimestep = false;

namespace {
// Not owned. FlxGame::start sets it and FlxGame::shutdown clears it as its last act.
FlxGame* gGame = nullptr;
runtime::Ref<FlxCamera> gCamera;

// The managers are never destroyed: objects that other statics still hold at exit reach
// them from their destructors.
template <class T>
T* frontEnd() {
    // A function-local static gives one instance per type, built at the first call, so the
    // accessors below depend on no start-up order.
    static const runtime::Ref<T>& instance = *new runtime::Ref<T>(runtime::make<T>());
    return instance.get();
}
}  // namespace

FlxGame* FlxG::game() { return gGame; }
void FlxG::setGame(FlxGame* game) { gGame = game; }
// Also null while a game is registered but has not yet entered its first state.
runtime::Ref<FlxState> FlxG::state() { return gGame ? gGame->state() : nullptr; }
runtime::Ref<FlxCamera> FlxG::camera() { return gCamera; }
void FlxG::setCamera(runtime::Ref<FlxCamera> camera) { gCamera = std::move(camera); }
system::frontEnds::CameraFrontEnd* FlxG::cameras() { return frontEnd<system::frontEnds::CameraFrontEnd>(); }
system::frontEnds::BitmapFrontEnd* FlxG::bitmap() { return frontEnd<system::frontEnds::BitmapFrontEnd>(); }
system::frontEnds::LogFrontEnd* FlxG::log() { return frontEnd<system::frontEnds::LogFrontEnd>(); }
system::frontEnds::PluginFrontEnd* FlxG::plugins() { return frontEnd<system::frontEnds::PluginFrontEnd>(); }
system::frontEnds::SignalFrontEnd* FlxG::signals() { return frontEnd<system::frontEnds::SignalFrontEnd>(); }
system::frontEnds::InputFrontEnd* FlxG::inputs() { return frontEnd<system::frontEnds::InputFrontEnd>(); }
// Reaching a device goes through `inputs()`, so the first call may create the input manager as
// well.
input::keyboard::FlxKeyboard* FlxG::keys() { return inputs()->keys.get(); }
input::gamepad::FlxGamepadManager* FlxG::gamepads() { return inputs()->gamepads.get(); }
input::mouse::FlxMouse* FlxG::mouse() { return inputs()->mouse.get(); }
system::frontEnds::SoundFrontEnd* FlxG::sound() { return system::frontEnds::SoundFrontEnd::instance().get(); }
openfl::display::Stage* FlxG::stage() {
    // The lambda runs once, so no caller sees the stage without its size callback. The callback
    // reads width and height when it is called, and so picks up a size set after the stage was
    // made.
    static openfl::display::Stage* const stage = [] {
        openfl::display::Stage* made = frontEnd<openfl::display::Stage>();
        made->sizeWithoutWindow = [] { return std::pair{FlxG::width, FlxG::height}; };
        return made;
    }();
    return stage;
}
math::FlxRandom* FlxG::random() { return frontEnd<math::FlxRandom>(); }
util::FlxSave* FlxG::save() { return frontEnd<util::FlxSave>(); }
math::FlxRect* FlxG::worldBounds() { return frontEnd<math::FlxRect>(); }

int32_t FlxG::get_updateFramerate() { return gGame ? gGame->updateFramerate : 60; }
// Returns the rate in force, not the argument: with the rate at 60, passing 0 changes nothing and
// returns 60. FlxGame::run divides by this value, hence the check for above zero.
int32_t FlxG::set_updateFramerate(int32_t fps) {
    if (gGame && fps > 0) gGame->updateFramerate = fps;
    return get_updateFramerate();
}
int32_t FlxG::get_drawFramerate() { return gGame ? gGame->drawFramerate : 60; }
int32_t FlxG::set_drawFramerate(int32_t fps) {
    if (gGame && fps > 0) gGame->drawFramerate = fps;
    return get_drawFramerate();
}

bool FlxG::get_fullscreen() {
    auto* w = lime::ui::Window::current();
    return w && w->get_fullscreen();
}

bool FlxG::set_fullscreen(bool value) {
    auto* w = lime::ui::Window::current();
    return w ? w->set_fullscreen(value) : false;
}

void FlxG::switchState(runtime::Ref<FlxState> next) {
    if (!gGame || !next) return;
    auto current = gGame->state();
    // The current state can refuse here, and then nothing has changed.
    if (current && !current->switchTo(next)) return;
    // With no state running there is no outro to wait for.
    if (!current) {
        gGame->requestState(next);
        return;
    }
    // The callback holds references to both states, so they stay alive however long the outro
    // takes.
    auto onOutro = runtime::makeFunction([current, next](runtime::Args) -> runtime::Dynamic {
        // Another switch may have happened while the outro ran. Comparing with the state that
        // started it keeps a late callback from replacing the newer state.
        if (gGame->state() == current) gGame->requestState(next);
        else runtime::logLine(__FILE__, __LINE__, "`onOutroComplete` was called after the state was switched. This will be ignored");
        return nullptr;
    }, 0);
    current->startOutro(runtime::Dynamic(onOutro));
}

void FlxG::resetState() {
    auto current = state();
    if (!current || !current->classInfo()) return;
    // Creation goes through the object's own class info, so a derived state is replaced by one of
    // the same derived class, built without arguments.
    auto fresh = current->classInfo()->create({});
    // A failed creation or an object that is no state gives null in the cast and ends the reset.
    // Otherwise the usual switch follows, which the current state can still refuse.
    if (auto* s = dynamic_cast<FlxState*>(fresh.get())) switchState(runtime::Ref<FlxState>(s));
}

void FlxG::resetGame() {
    if (gGame) gGame->resetGame();
}

// With 5 children, a modifier of 0 inserts at index 5, the end, and -2 inserts at index 3.
void FlxG::addChildBelowMouse(const runtime::Ref<openfl::display::DisplayObject>& child, int32_t indexModifier) {
    // The cursor is drawn above every child, so "below the mouse" is the end of the list.
    if (gGame) gGame->addChildAt(child, gGame->get_numChildren() + indexModifier);
}

}  // namespace flixel

// Registers a read-only property whose expression is evaluated at every read, so "game" follows
// the current pointer. The cast to the base class needs complete types, not just the forward
// declarations in the header.
#define LUMEN_FLXG_FRONT(NAME, EXPR) \
    b.staticProperty(NAME, +[](runtime::Object*) -> runtime::Dynamic { return runtime::Dynamic(static_cast<runtime::Object*>(EXPR)); }, nullptr)

LUMEN_CLASS(flixel::FlxG, "flixel.FlxG", void) {
    using flixel::FlxG;
    b.staticVar<&FlxG::width>("width");
    b.staticVar<&FlxG::height>("height");
    b.staticVar<&FlxG::elapsed>("elapsed");
    b.staticVar<&FlxG::maxElapsed>("maxElapsed");
    b.staticVar<&FlxG::timeScale>("timeScale");
    b.staticVar<&FlxG::animationTimeScale>("animationTimeScale");
    b.staticVar<&FlxG::autoPause>("autoPause");
    b.staticVar<&FlxG::fixedTimestep>("fixedTimestep");
    // The rates go through their setters, which ignore values that are not positive; the variables
    // above are bound directly.
    b.staticProperty<&FlxG::get_updateFramerate, &FlxG::set_updateFramerate>("updateFramerate");
    b.staticProperty<&FlxG::get_drawFramerate, &FlxG::set_drawFramerate>("drawFramerate");
    b.staticProperty<&FlxG::get_fullscreen, &FlxG::set_fullscreen>("fullscreen");
    // No setter: a new state has to come in through `switchState`.
    b.staticProperty("state", +[](runtime::Object*) -> runtime::Dynamic { return runtime::Dynamic(FlxG::state()); }, nullptr);
    b.staticProperty("camera", +[](runtime::Object*) -> runtime::Dynamic { return runtime::Dynamic(FlxG::camera()); },
                     +[](runtime::Object*, const runtime::Dynamic& v) { FlxG::setCamera(runtime::fromDynamic<runtime::Ref<flixel::FlxCamera>>(v)); });
    LUMEN_FLXG_FRONT("game", FlxG::game());
    LUMEN_FLXG_FRONT("cameras", FlxG::cameras());
    LUMEN_FLXG_FRONT("bitmap", FlxG::bitmap());
    LUMEN_FLXG_FRONT("log", FlxG::log());
    LUMEN_FLXG_FRONT("plugins", FlxG::plugins());
    LUMEN_FLXG_FRONT("signals", FlxG::signals());
    LUMEN_FLXG_FRONT("inputs", FlxG::inputs());
    LUMEN_FLXG_FRONT("keys", FlxG::keys());
    LUMEN_FLXG_FRONT("gamepads", FlxG::gamepads());
    LUMEN_FLXG_FRONT("mouse", FlxG::mouse());
    LUMEN_FLXG_FRONT("sound", FlxG::sound());
    LUMEN_FLXG_FRONT("stage", FlxG::stage());
    LUMEN_FLXG_FRONT("random", FlxG::random());
    LUMEN_FLXG_FRONT("save", FlxG::save());
    LUMEN_FLXG_FRONT("worldBounds", FlxG::worldBounds());
    b.staticMethod<&FlxG::switchState>("switchState");
    b.staticMethod<&FlxG::resetState>("resetState");
    b.staticMethod<&FlxG::resetGame>("resetGame");
    b.staticMethod<&FlxG::addChildBelowMouse>("addChildBelowMouse", {0});
}
