#pragma once
// A plain event: its type is what listeners are registered under.
#include <string>

#include "runtime/ClassBuilder.h"

namespace openfl::events {

class Event : public runtime::Object {
    LUMEN_OBJECT(Event)
    explicit Event(std::string type = "", bool bubbles = false, bool cancelable = false)
        : type(std::move(type)), bubbles(bubbles), cancelable(cancelable) {}

    static const std::string ENTER_FRAME;
    static const std::string ADDED_TO_STAGE;
    static const std::string SELECT;
    static const std::string CANCEL;

    std::string type;
    bool bubbles = false;
    bool cancelable = false;
};

}  // namespace openfl::events
