/*
 * Defines the error event's type name and registers the class under Event, adding only the text
 * field to what the parent registers.
 */
#include "openfl/events/IOErrorEvent.h"

namespace openfl::events {

const std::string IOErrorEvent::IO_ERROR = "ioError";

}  // namespace openfl::events

LUMEN_CLASS(openfl::events::IOErrorEvent, "openfl.events.IOErrorEvent", openfl::events::Event) {
    using openfl::events::IOErrorEvent;
    b.constructor<std::string, bool, bool, std::string>({std::string(), false, false, std::string()});
    b.staticVar<&IOErrorEvent::IO_ERROR>("IO_ERROR");
    b.var<&IOErrorEvent::text>("text");
}
