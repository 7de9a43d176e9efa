/*
 * Keeps one flat list of type and function pairs and scans it for every operation, so the order of
 * adding is the order of calling. Adding and removing share one test of function equality, so
 * whatever counts as a duplicate can also be removed.
 */
#include "openfl/events/EventDispatcher.h"

#include <algorithm>

#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "runtime/Values.h"

namespace openfl::events {
namespace {

// Two functions are compared by sameAs and not by object identity; anything else falls back to the
// plain comparison.
bool sameFunction(const runtime::Dynamic& a, const runtime::Dynamic& b) {
    auto* fa = a.functionPtr();
    auto* fb = b.functionPtr();
    return fa && fb ? fa->sameAs(*fb) : a.same(b);
}

}  // namespace

void EventDispatcher::addEventListener(const std::string& type, const runtime::Dynamic& listener) {
    // A value that is not a function is ignored silently, so dispatch can call every stored entry.
    if (!listener.isFunction()) return;
    for (const Listener& l : listeners_)
        if (l.type == type && sameFunction(l.fn, listener)) return;
    listeners_.push_back({type, listener});
}

void EventDispatcher::removeEventListener(const std::string& type, const runtime::Dynamic& listener) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.type == type && sameFunction(l.fn, listener); });
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.type == type; });
}

bool EventDispatcher::dispatchEvent(const runtime::Dynamic& event) {
    // The type is read by field name, so the event need not derive from Event; KeyboardEvent does
    // not. It is read once, so a listener that changes it does not affect who is called.
    std::string type = runtime::toString(runtime::getField(event, "type"));
    // A listener removed during the dispatch therefore still gets this event, and one added gets
    // only later ones.
    std::vector<Listener> copy = listeners_;  // listeners may add or remove listeners
    bool any = false;
    for (const Listener& l : copy) {
        if (l.type != type) continue;
        any = true;
        runtime::call(l.fn, runtime::Args(&event, 1));
    }
    return any;
}

}  // namespace openfl::events

LUMEN_CLASS(openfl::events::EventDispatcher, "openfl.events.EventDispatcher", void) {
    using openfl::events::EventDispatcher;
    b.method<&EventDispatcher::addEventListener>("addEventListener");
    b.method<&EventDispatcher::removeEventListener>("removeEventListener");
    b.method<&EventDispatcher::hasEventListener>("hasEventListener");
    b.method<&EventDispatcher::dispatchEvent>("dispatchEvent");
}
