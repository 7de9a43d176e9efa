#pragma once
// A failed read or write ("ioError"); `text` says what went wrong.
#include <string>

#include "openfl/events/Event.h"

namespace openfl::events {

class IOErrorEvent : public Event {
    LUMEN_OBJECT(IOErrorEvent)
    explicit IOErrorEvent(std::string type = "", bool bubbles = false, bool cancelable = false, std::string text = "")
        : Event(std::move(type), bubbles, cancelable), text(std::move(text)) {}

    static const std::string IO_ERROR;

    std::string text;
};

}  // namespace openfl::events
