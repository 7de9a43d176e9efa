/*
 * Defines the shared counter reference, empty at first, and toggles the counter's visibility.
 */
#include "backend/FrameCounterOverlay.h"

#include "debug/FPSCounter.h"

namespace backend {

runtime::Ref<debug::FPSCounter> FrameCounterOverlay::counter;

void FrameCounterOverlay::setShown(bool shown) {
    if (counter) counter->visible = shown;
}

}  // namespace backend
