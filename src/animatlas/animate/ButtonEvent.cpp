/*
 * Calls a button's callback with no arguments and then restarts its sound, skipping whichever of
 * the two is not set, and registers the class for scripts with both constructor arguments
 * optional.
 */
#include "animatlas/animate/ButtonEvent.h"

#include "runtime/Access.h"

namespace animatlas::animate {

void ButtonEvent::fire() {
    if (callback.isFunction()) runtime::call(callback, {});
    if (sound) sound->play(true, 0, std::nullopt);
}

}  // namespace animatlas::animate

LUMEN_CLASS(animatlas::animate::ButtonEvent, "animatlas.animate.ButtonEvent", void) {
    using animatlas::animate::ButtonEvent;
    b.constructor<runtime::Dynamic, runtime::Ref<flixel::sound::FlxSound>>({nullptr, nullptr});
    b.var<&ButtonEvent::callback>("callback");
    b.var<&ButtonEvent::sound>("sound");
    b.method<&ButtonEvent::fire>("fire");
    b.method<&ButtonEvent::destroy>("destroy");
}
