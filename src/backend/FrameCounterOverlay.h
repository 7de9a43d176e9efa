#pragma once
// The frame counter that Main lays over the game, held one layer below the screens. Main sets
// it up and its script-visible static Main.fpsVar is this same variable, so scripts see no
// difference; the settings, which show or hide it, reach it here by a typed call instead of
// looking Main up by name.
#include "runtime/Dynamic.h"

namespace debug {
class FPSCounter;
}

namespace backend {

struct FrameCounterOverlay {
    // The counter (Main.fpsVar): null before Main's set-up and after the game has closed.
    static runtime::Ref<debug::FPSCounter> counter;
    // Shows or hides the counter; nothing without one.
    static void setShown(bool shown);
};

}  // namespace backend
