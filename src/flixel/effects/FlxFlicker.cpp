/*
 * Blinks objects with a repeating timer: flicker creates and configures an instance, starts its
 * timer and files it under the object in a shared map, and each timer loop calls tick to toggle
 * visibility. The map entry keeps the instance alive, and the instance keeps the object alive,
 * until detach removes the entry. Both endings, the last tick and stop, go through detach.
 */
#include "flixel/effects/FlxFlicker.h"

#include <map>

#include "flixel/FlxG.h"
#include "flixel/util/FlxTimerManager.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"

namespace flixel::effects {

namespace {
// Raw pointers serve as keys because each stored flicker holds a reference to its object, so the
// address stays valid as long as the entry does.
std::map<FlxObject*, runtime::Ref<FlxFlicker>>& running() {
    static std::map<FlxObject*, runtime::Ref<FlxFlicker>> m;
    return m;
}
}  // namespace

runtime::Ref<FlxFlicker> FlxFlicker::flicker(const runtime::Ref<FlxObject>& object, double duration, double interval, bool endVisibility,
                                             bool forceRestart, const runtime::Dynamic& completionCallback,
                                             const runtime::Dynamic& progressCallback) {
    if (!object) return nullptr;
    auto& all = running();
    auto it = all.find(object.get());
    if (it != all.end()) {
        // The running flicker is returned as it is; the new durations and callbacks are ignored.
        if (!forceRestart) return it->second;
        it->second->stop();
    }
    // The interval is a divisor below, so zero or less is replaced by the length of the last
    // frame, or 1/60 s if that is not positive.
    if (interval <= 0) interval = FlxG::elapsed > 0 ? FlxG::elapsed : 1.0 / 60;
    auto f = runtime::make<FlxFlicker>();
    f->object = object;
    f->duration = duration;
    f->interval = interval;
    f->endVisibility = endVisibility;
    f->completionCallback = completionCallback;
    f->progressCallback = progressCallback;
    // Truncates: 0.5 s at 0.2 s gives 2 loops. A duration shorter than the interval gives 0 and is
    // raised to 1, because it takes a tick to end the flicker.
    int32_t loops = static_cast<int32_t>(duration / interval);
    if (loops <= 0) loops = 1;
    // The timer's function captures a plain pointer, since a reference would let the flicker and
    // its timer keep each other alive.
    FlxFlicker* raw = f.get();
    f->timer = runtime::make<util::FlxTimer>();
    f->timer->start(interval, runtime::Dynamic(runtime::makeFunction([raw](runtime::Args args) -> runtime::Dynamic {
                        if (auto* t = args.empty() ? nullptr : args[0].as<util::FlxTimer>()) raw->tick(*t);
                        return nullptr;
                    }, 1)),
                    loops);
    all[object.get()] = f;
    return f;
}

void FlxFlicker::tick(util::FlxTimer& t) {
    // detach erases the map's reference, possibly the last one, while this method still needs the
    // instance for the completion callback.
    runtime::Ref<FlxFlicker> keep(this);
    if (!object) return;
    object->visible = !object->visible;
    if (progressCallback.isFunction()) {
        runtime::Dynamic args[] = {runtime::Dynamic(this)};
        runtime::call(progressCallback, args);
    }
    if (t.get_loopsLeft() <= 0) {
        // Overrides the toggle just made, so the result does not depend on whether the number of
        // loops was odd or even.
        object->visible = endVisibility;
        auto done = completionCallback;
        // Detaching before the callback lets the callback start a new flicker on the same object.
        detach();
        if (done.isFunction()) {
            runtime::Dynamic args[] = {runtime::Dynamic(this)};
            runtime::call(done, args);
        }
    }
}

void FlxFlicker::detach() {
    if (timer) timer->cancel();
    timer = nullptr;
    if (object) running().erase(object.get());
    object = nullptr;
}

// Shows the object whatever endVisibility says, and does not call completionCallback.
void FlxFlicker::stop() {
    if (object) object->visible = true;
    detach();
}

bool FlxFlicker::isFlickering(const runtime::Ref<FlxObject>& object) { return object && running().count(object.get()) != 0; }

void FlxFlicker::stopFlickering(const runtime::Ref<FlxObject>& object) {
    if (!object) return;
    auto it = running().find(object.get());
    if (it != running().end()) it->second->stop();
}

}  // namespace flixel::effects

// With only an object given, a flicker lasts 1 s at 0.04 s, which is 25 toggles, ends visible and
// restarts one already running.
LUMEN_CLASS(flixel::effects::FlxFlicker, "flixel.effects.FlxFlicker", void) {
    using flixel::effects::FlxFlicker;
    b.staticMethod<&FlxFlicker::flicker>("flicker", {1.0, 0.04, true, true, nullptr, nullptr});
    b.staticMethod<&FlxFlicker::isFlickering>("isFlickering");
    b.staticMethod<&FlxFlicker::stopFlickering>("stopFlickering");
    b.var<&FlxFlicker::object>("object");
    b.var<&FlxFlicker::endVisibility>("endVisibility");
    b.var<&FlxFlicker::timer>("timer");
    b.var<&FlxFlicker::completionCallback>("completionCallback");
    b.var<&FlxFlicker::progressCallback>("progressCallback");
    b.var<&FlxFlicker::duration>("duration");
    b.var<&FlxFlicker::interval>("interval");
    b.method<&FlxFlicker::stop>("stop");
}
