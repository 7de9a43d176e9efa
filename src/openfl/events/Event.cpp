/*
 * Defines the event type names and registers the event class and its fields with the runtime.
 */
#include "openfl/events/Event.h"

namespace openfl::events {

// These strings are built during static initialization, whose order between source files is not
// fixed, so other static initializers must not read them.
const std::string Event::ENTER_FRAME = "enterFrame";
const std::string Event::ADDED_TO_STAGE = "addedToStage";
const std::string Event::SELECT = "select";
const std::string Event::CANCEL = "cancel";

}  // namespace openfl::events

LUMEN_CLASS(openfl::events::Event, "openfl.events.Event", void) {
    using openfl::events::Event;
    // The two defaults belong to bubbles and cancelable.
    b.constructor<std::string, bool, bool>({false, false});
    b.staticVar<&Event::ENTER_FRAME>("ENTER_FRAME");
    b.staticVar<&Event::ADDED_TO_STAGE>("ADDED_TO_STAGE");
    b.staticVar<&Event::SELECT>("SELECT");
    b.staticVar<&Event::CANCEL>("CANCEL");
    b.var<&Event::type>("type");
    b.var<&Event::bubbles>("bubbles");
    b.var<&Event::cancelable>("cancelable");
}
