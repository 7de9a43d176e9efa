/*
 * Keeps an ordered list of distinct script functions and calls them with the arguments given to a
 * dispatch. Both ways of adding go through has, so a function holds one place at most, and removal
 * matches by the same runtime equality.
 */
#include "flixel/util/FlxSignal.h"

#include <algorithm>

#include "runtime/Access.h"
#include "runtime/ListSnapshot.h"
#include "runtime/Values.h"

namespace flixel::util {

void FlxSignal::add(const runtime::Dynamic& l) {
    // A function already listed keeps its entry unchanged: one added by addOnce stays one-shot
    // even if add follows.
    if (l.isFunction() && !has(l)) listeners_.push_back({l, false});
}

void FlxSignal::addOnce(const runtime::Dynamic& l) {
    if (l.isFunction() && !has(l)) listeners_.push_back({l, true});
}

void FlxSignal::remove(const runtime::Dynamic& l) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [&](const Listener& x) { return runtime::equals(x.fn, l); }),
                     listeners_.end());
}

bool FlxSignal::has(const runtime::Dynamic& l) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& x) { return runtime::equals(x.fn, l); });
}

void FlxSignal::dispatch(runtime::Args args) {
    const runtime::ListSnapshot<Listener> current(listeners_);
    // One-shot entries go after the snapshot is taken but before the calls, so they still run this
    // time and a nested dispatch from a listener does not reach them again.
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [](const Listener& x) { return x.once; }), listeners_.end());
    for (const auto& l : current) runtime::call(l.fn, args);
}

}  // namespace flixel::util

LUMEN_CLASS(flixel::util::FlxSignal, "flixel.util.FlxSignal", void) {
    using flixel::util::FlxSignal;
    b.constructor<>();
    b.method<&FlxSignal::add>("add");
    b.method<&FlxSignal::addOnce>("addOnce");
    b.method<&FlxSignal::remove>("remove");
    b.method<&FlxSignal::has>("has");
    b.method<&FlxSignal::removeAll>("removeAll");
    b.method("dispatch", +[](runtime::Object* o, runtime::Args a) -> runtime::Dynamic {
        static_cast<FlxSignal*>(o)->dispatch(a);
        return nullptr;
    }, 0, -1);
}
