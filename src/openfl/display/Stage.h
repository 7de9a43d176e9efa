#pragma once
// The display root's event side (FlxG.stage): listeners by event type, called in the order
// they were added with the event object. The game sends it "keyDown" and "keyUp" keyboard
// events for every key event the window reports.
#include <string>
#include <vector>

#include "runtime/ClassBuilder.h"

namespace openfl::display {

class Stage : public runtime::Object {
    LUMEN_OBJECT(Stage)

    // Adding the same function twice for one type keeps one entry.
    void addEventListener(const std::string& type, const runtime::Dynamic& listener);
    void removeEventListener(const std::string& type, const runtime::Dynamic& listener);
    bool hasEventListener(const std::string& type) const;
    // Calls the listeners of the event's `type`; true when there were any.
    bool dispatchEvent(const runtime::Dynamic& event);

private:
    struct Listener {
        std::string type;
        runtime::Dynamic fn;
    };
    std::vector<Listener> listeners_;
};

}  // namespace openfl::display
