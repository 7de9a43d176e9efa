/*
 * Defines the two key event names and registers the class without a parent, which is why type,
 * bubbles and cancelable are registered here again.
 */
#include "openfl/events/KeyboardEvent.h"

namespace openfl::events {

const std::string KeyboardEvent::KEY_DOWN = "keyDown";
const std::string KeyboardEvent::KEY_UP = "keyUp";

}  // namespace openfl::events

LUMEN_CLASS(openfl::events::KeyboardEvent, "openfl.events.KeyboardEvent", void) {
    using openfl::events::KeyboardEvent;
    b.constructor<std::string, bool, bool, int32_t, int32_t>({false, false, 0, 0});
    b.staticVar<&KeyboardEvent::KEY_DOWN>("KEY_DOWN");
    b.staticVar<&KeyboardEvent::KEY_UP>("KEY_UP");
    b.var<&KeyboardEvent::type>("type");
    b.var<&KeyboardEvent::bubbles>("bubbles");
    b.var<&KeyboardEvent::cancelable>("cancelable");
    b.var<&KeyboardEvent::charCode>("charCode");
    b.var<&KeyboardEvent::keyCode>("keyCode");
    // The three modifier flags are not constructor arguments: they start false and have to be
    // assigned after the event is made.
    b.var<&KeyboardEvent::altKey>("altKey");
    b.var<&KeyboardEvent::ctrlKey>("ctrlKey");
    b.var<&KeyboardEvent::shiftKey>("shiftKey");
}
