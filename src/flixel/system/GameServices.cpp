#include "flixel/system/GameServices.h"

#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/InputFrontEnd.h"
#include "flixel/system/frontEnds/SignalFrontEnd.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/tweens/FlxTweenManager.h"
#include "flixel/util/FlxTimer.h"
#include "flixel/util/FlxTimerManager.h"
#include "lime/ui/Window.h"
#include "runtime/FunctionObj.h"

namespace flixel::system {
namespace {

runtime::Dynamic listener(void (*fn)()) {
    return runtime::Dynamic(runtime::makeFunction([fn](runtime::Args) {
        fn();
        return runtime::Dynamic();
    }));
}

}  // namespace

void GameServices::attach() {
    // Held so that a later window is never mistaken for this one.
    static runtime::Ref<lime::ui::Window> listenedTo;
    if (auto* w = lime::ui::Window::current(); w && w != listenedTo.get()) {
        w->eventListeners.push_back([](const SDL_Event& e) { FlxG::inputs()->handleEvent(e); });
        listenedTo = w;
    }
    static bool attached = false;
    if (attached) return;
    attached = true;
    FlxG::gamepads()->init();
    auto* signals = FlxG::signals();
    signals->preUpdate->add(listener([] {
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
    signals->focusGained->add(listener([] { FlxG::sound()->onFocus(); }));
}

}  // namespace flixel::system
