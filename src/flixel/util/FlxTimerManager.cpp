/*
 * Holds the started timers and advances them once per update. The list owns references to its
 * timers, while each timer points back with a plain pointer, so clear has to cut those pointers
 * before the manager goes. Both update and forEach walk copies of the list, because the code they
 * call may change it.
 */
#include "flixel/util/FlxTimerManager.h"

#include <algorithm>

#include "runtime/Access.h"

namespace flixel::util {

FlxTimerManager::~FlxTimerManager() { clear(); }

void FlxTimerManager::add(const runtime::Ref<FlxTimer>& timer) {
    if (!timer) return;
    if (timer->manager && timer->manager != this) timer->manager->remove(timer);
    timer->manager = this;
    // A restarted timer keeps its single place; a second entry would advance it twice a frame.
    if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) timers_.push_back(timer);
}

// The timer's manager pointer stays set, so a cancelled timer can be started again here.
void FlxTimerManager::remove(const runtime::Ref<FlxTimer>& timer) {
    auto it = std::find(timers_.begin(), timers_.end(), timer);
    if (it != timers_.end()) timers_.erase(it);
}

void FlxTimerManager::update(double elapsed) {
    if (!active) return;
    // Callbacks may add, cancel or restart timers, so walk a snapshot.
    std::vector<runtime::Ref<FlxTimer>> snapshot = timers_;
    for (const runtime::Ref<FlxTimer>& t : snapshot) {
        if (t->manager != this || !t->active || t->finished || t->time < 0) continue;
        // An earlier callback may have taken this timer off through remove, which leaves its flags
        // untouched.
        if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) continue;
        t->update(elapsed);
    }
}

void FlxTimerManager::clear() {
    std::vector<runtime::Ref<FlxTimer>> old;
    old.swap(timers_);
    for (const runtime::Ref<FlxTimer>& t : old)
        if (t->manager == this) t->manager = nullptr;
}

void FlxTimerManager::forEach(const runtime::Dynamic& function) {
    std::vector<runtime::Ref<FlxTimer>> snapshot = timers_;
    for (const runtime::Ref<FlxTimer>& t : snapshot) {
        runtime::Dynamic arg(t);
        runtime::call(function, runtime::Args(&arg, 1));
    }
}

}  // namespace flixel::util

LUMEN_CLASS(flixel::util::FlxTimerManager, "flixel.util.FlxTimerManager", flixel::FlxBasic) {
    using flixel::util::FlxTimerManager;
    b.constructor<>();
    b.method<&FlxTimerManager::add>("add");
    b.method<&FlxTimerManager::remove>("remove");
    b.method<&FlxTimerManager::update>("update");
    b.method<&FlxTimerManager::clear>("clear");
    b.method<&FlxTimerManager::forEach>("forEach");
}
