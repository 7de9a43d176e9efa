/*
 * Groups the game loop's signals in one object, with a separate FlxSignal for each moment. The
 * class only holds them: it neither dispatches nor listens, so the timing of each signal is up to
 * the code that fires it.
 */
#pragma once
#include "flixel/util/FlxSignal.h"

namespace flixel::system::frontEnds {

// FlxG.signals: the game loop's moments that other parts of the layer hook into.
class SignalFrontEnd : public runtime::Object {
    // Each member below creates its signal as the object is constructed, so listeners can be
    // attached right away. The references are not const: assigning another signal leaves existing
    // listeners on the old one.
    LUMEN_OBJECT(SignalFrontEnd)
    runtime::Ref<util::FlxSignal> preStateSwitch = runtime::make<util::FlxSignal>();
    runtime::Ref<util::FlxSignal> postStateSwitch = runtime::make<util::FlxSignal>();
    runtime::Ref<util::FlxSignal> preStateCreate = runtime::make<util::FlxSignal>();
    runtime::Ref<util::FlxSignal> gameResized = runtime::make<util::FlxSignal>();  // (width, height)
    runtime::Ref<util::FlxSignal> preGameReset = runtime::make<util::FlxSignal>();
    runtime::Ref<util::FlxSignal> postGameReset = runtime::make<util::FlxSignal>();
    runtime::Ref<util::FlxSignal> preGameStart = runtime::make<util::FlxSignal>();
    runtime::Ref<util::FlxSignal> postGameStart = runtime::make<util::FlxSignal>();
    runtime::Ref<util::FlxSignal> preUpdate = runtime::make<util::FlxSignal>();
    runtime::Ref<util::FlxSignal> postUpdate = runtime::make<util::FlxSignal>();
    runtime::Ref<util::FlxSignal> preDraw = runtime::make<util::FlxSignal>();
    runtime::Ref<util::FlxSignal> postDraw = runtime::make<util::FlxSignal>();
    runtime::Ref<util::FlxSignal> focusGained = runtime::make<util::FlxSignal>();
    runtime::Ref<util::FlxSignal> focusLost = runtime::make<util::FlxSignal>();
};

}  // namespace flixel::system::frontEnds
