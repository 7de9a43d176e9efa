#pragma once
// Listeners by event type, called in the order they were added with the event object.
// The stage and every display object dispatch through it.
#include <string>
#include <vector>

#include "runtime/ClassBuilder.h"

namespace openfl::events {

class EventDispatcher : public runtime::Object {
    LUMEN_OBJECT(EventDispatcher)

    // Adding the same function twice for one type keeps one entry.
    void addEventListener(const std::string& type, const runtime::Dynamic& listener);
    void removeEventListener(const std::string& type, const runtime::Dynamic& listener);
    bool hasEventListener(const std::string& type) const;
    void removeAllListeners() { listeners_.clear(); }
    // Calls the listeners of the event's `type`; true when there were any.
    bool dispatchEvent(const runtime::Dynamic& event);

private:
    struct Listener {
        std::string type;
        runtime::Dynamic fn;
    };
    std::vector<Listener> listeners_;
};

}  // namespace openfl::events
