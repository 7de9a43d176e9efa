/*
 * Counts time towards a period and runs a callback each time one is full. start puts the timer on
 * its manager and zeroes both counters; the manager's update then drives this update until the
 * last loop or cancel takes the timer off. The counters, active and finished carry the state
 * between frames, and callbacks may change them in the middle of an update.
 */
#include "flixel/util/FlxTimer.h"

#include "flixel/util/FlxTimerManager.h"
#include "runtime/Access.h"

namespace flixel::util {

double (*FlxTimer::songClock)() = nullptr;
runtime::Ref<FlxTimerManager> FlxTimer::globalManager = runtime::make<FlxTimerManager>();

// Choosing a manager does not join it: the timer is on no list until start.
FlxTimer::FlxTimer(runtime::Ref<FlxTimerManager> owner) : manager(owner ? owner.get() : globalManager.get()) {}

runtime::Ref<FlxTimer> FlxTimer::start(double newTime, const runtime::Dynamic& callback, int32_t newLoops) {
    if (manager) manager->add(this);
    songPos = songClock ? songClock() : 0;
    active = true;
    finished = false;
    time = newTime < 0 ? 0 : newTime;
    loops = newLoops < 0 ? 0 : newLoops;
    onComplete = callback;
    timeCounter_ = 0;
    loopsCounter_ = 0;
    return this;
}

runtime::Ref<FlxTimer> FlxTimer::reset(double newTime) {
    return start(newTime < 0 ? time : newTime, onComplete, loops);
}

void FlxTimer::cancel() {
    // These flags also end the loop in update when a callback cancels its own timer.
    finished = true;
    active = false;
    if (manager) manager->remove(this);
}

void FlxTimer::destroy() {
    runtime::Ref<FlxTimer> keep(this);  // the manager may hold the last reference
    cancel();
    onComplete = nullptr;
    markDestroyed();
}

void FlxTimer::update(double elapsed) {
    if (songBased) {
        // Rebuilt from the start every frame; loops already counted are taken off so a
        // song-based timer with several loops fires each period once.
        if (songClock) timeCounter_ = (songClock() - songPos) / 1000 - loopsCounter_ * time;
    } else {
        timeCounter_ += elapsed;
    }
    // One long frame can complete several periods: with time 0.5 and elapsed 1.2 the callback runs
    // twice and 0.2 is carried over.
    while (timeCounter_ >= time && active && !finished) {
        timeCounter_ -= time;
        ++loopsCounter_;
        // Finishing comes before the callback, so a callback that calls start or reset clears
        // finished and rejoins the manager, and nothing afterwards undoes it. With loops at 0 this
        // branch is never taken.
        if (loops > 0 && loopsCounter_ >= loops) {
            finished = true;
            if (manager) manager->remove(this);
        }
        // A copy, because the callback may replace onComplete or clear it through destroy while it
        // is running.
        runtime::Dynamic callback = onComplete;
        // Read before the callback, which may restart the timer with another time.
        bool zeroPeriod = time <= 0;
        if (callback.isFunction()) {
            runtime::Dynamic self(this);
            runtime::call(callback, runtime::Args(&self, 1));
        }
        // A zero period would count forever: it loops once per update instead.
        if (zeroPeriod) break;
    }
}

}  // namespace flixel::util

LUMEN_CLASS(flixel::util::FlxTimer, "flixel.util.FlxTimer", void) {
    using flixel::util::FlxTimer;
    b.constructor<runtime::Ref<flixel::util::FlxTimerManager>>({nullptr});
    b.var<&FlxTimer::songBased>("songBased");
    b.var<&FlxTimer::songPos>("songPos");
    b.var<&FlxTimer::time>("time");
    b.var<&FlxTimer::loops>("loops");
    b.var<&FlxTimer::active>("active");
    b.var<&FlxTimer::finished>("finished");
    b.var<&FlxTimer::onComplete>("onComplete");
    b.property<&FlxTimer::get_manager>("manager");
    b.property<&FlxTimer::get_timeLeft>("timeLeft");
    b.property<&FlxTimer::get_elapsedTime>("elapsedTime");
    b.property<&FlxTimer::get_loopsLeft>("loopsLeft");
    b.property<&FlxTimer::get_elapsedLoops>("elapsedLoops");
    b.property<&FlxTimer::get_progress>("progress");
    b.method<&FlxTimer::start>("start", {1.0, nullptr, 1});
    b.method<&FlxTimer::reset>("reset", {-1.0});
    b.method<&FlxTimer::cancel>("cancel");
    b.method<&FlxTimer::destroy>("destroy");
    b.method<&FlxTimer::update>("update");
    b.staticVar<&FlxTimer::globalManager>("globalManager");
}
