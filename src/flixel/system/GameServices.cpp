/*
 * Wires the engine's services together through listeners. Each attach() adds a window listener for
 * the newest game, while the listeners on keys and signals are added on the first call only. From
 * then on the signals drive the work: input and sound updates, clean-up between states and focus
 * changes.
 */
#include "flixel/system/GameServices.h"

#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/InputFrontEnd.h"
#include "flixel/system/frontEnds/SignalFrontEnd.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/tweens/FlxTweenManager.h"
#include "flixel/util/FlxTimer.h"
#include "flixel/util/FlxTimerManager.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "lime/ui/Window.h"
#include "openfl/display/Stage.h"
#include "openfl/events/KeyboardEvent.h"
#include "runtime/FunctionObj.h"

namespace flixel::system {
namespace {

// Takes a plain function pointer, so only lambdas that capture nothing can be passed.
runtime::Dynamic listener(void (*fn)()) {
    return runtime::Dynamic(runtime::makeFunction([fn](runtime::Args) {
        fn();
        return runtime::Dynamic();
    }));
}

}  // namespace

void GameServices::attach() {
    // Only the listener of the latest game acts, so a window that outlives its game (or
    // hosts a second one) never delivers an event twice.
    static uint32_t generation = 0;
    // After a second attach() the counter is 2, and the first listener, still holding 1, ignores
    // its events.
    uint32_t mine = ++generation;
    if (auto* w = lime::ui::Window::current())
        w->eventListeners.push_back([mine](const lime::ui::WindowEvent& e) {
            if (mine == generation) FlxG::inputs()->handleEvent(e);
        });
    static bool attached = false;
    // Adding the listeners below again would update inputs and sounds twice a frame.
    if (attached) return;
    attached = true;
    FlxG::gamepads()->init();
    FlxG::keys()->listeners.push_back([](int32_t code, bool down) {
        auto event = runtime::make<openfl::events::KeyboardEvent>(down ? openfl::events::KeyboardEvent::KEY_DOWN : openfl::events::KeyboardEvent::KEY_UP, false, false, 0, code);
        FlxG::stage()->dispatchEvent(runtime::Dynamic(event));
    });
    auto* signals = FlxG::signals();
    signals->preUpdate->add(listener([] {
        // Inputs come first, then sounds, within one listener, which fixes their order.
        FlxG::inputs()->update();
        FlxG::sound()->update(FlxG::elapsed);
    }));
    signals->preStateSwitch->add(listener([] {
        FlxG::sound()->destroy(false);
        tweens::FlxTween::globalManager->clear();
        util::FlxTimer::globalManager->clear();
        if (FlxG::inputs()->resetOnStateSwitch) FlxG::inputs()->reset();
    }));
    signals->focusLost->add(listener([] {
        FlxG::inputs()->onFocusLost();
        if (FlxG::autoPause) FlxG::sound()->onFocusLost();
    }));
    // Does not look at autoPause, so sounds paused while it was on get their call even if it has
    // been turned off since.
    signals->focusGained->add(listener([] { FlxG::sound()->onFocus(); }));
}

}  // namespace flixel::system
