/*
 * Runs the timing shared by the tween kinds: delay, progress, easing, direction, callbacks and
 * repetition. The static factories build a concrete tween, give it its targets and hand it to the
 * global manager. start() resets the time, update() turns time into the eased `scale`, and at the
 * end it only raises `finished`. Counting the run, calling onComplete and looping or leaving the
 * manager happen in finish(), which update() does not call itself.
 */
#include "flixel/tweens/FlxTween.h"

#include <algorithm>

#include "flixel/tweens/FlxTweenManager.h"
#include "flixel/tweens/FlxTweenType.h"
#include "flixel/tweens/misc/ColorTween.h"
#include "flixel/tweens/misc/NumTween.h"
#include "flixel/tweens/misc/VarTween.h"
#include "flixel/util/FlxTimer.h"
#include "runtime/Access.h"
#include "runtime/Values.h"

namespace flixel::tweens {

runtime::Ref<FlxTweenManager> FlxTween::globalManager = runtime::make<FlxTweenManager>();

namespace {

// A missing field and null options both come back as null, so callers need no separate check.
runtime::Dynamic option(const runtime::Dynamic& options, const char* name) {
    runtime::Dynamic v;
    if (!options.isNull() && runtime::hasField(options, name)) v = runtime::getField(options, name);
    return v;
}

// Keeps an omitted option distinct from 0: update() falls back to 1 for an omitted setEnd, but
// honours an explicit 0.
std::optional<double> optionalNumber(const runtime::Dynamic& v) {
    if (v.isNull()) return std::nullopt;
    return runtime::toFloat(v);
}

void callWith(const runtime::Dynamic& fn, FlxTween* tween) {
    if (!fn.isFunction()) return;
    runtime::Dynamic self(tween);
    runtime::call(fn, runtime::Args(&self, 1));
}

}  // namespace

FlxTween::FlxTween(const runtime::Dynamic& options, FlxTweenManager* owner)
    : manager(owner ? owner : globalManager.get()) {
    active = false;
    set_type(runtime::toInt(option(options, "type")));
    onStart = option(options, "onStart");
    onUpdate = option(options, "onUpdate");
    onComplete = option(options, "onComplete");
    ease = option(options, "ease");
    setEnd = optionalNumber(option(options, "setEnd"));
    setStart = optionalNumber(option(options, "setStart"));
    startDelay = runtime::toFloat(option(options, "startDelay"));
    loopDelay = runtime::toFloat(option(options, "loopDelay"));
}

int32_t FlxTween::set_type(int32_t type) {
    // A bare BACKWARD gains PERSIST, so finish() still has a kind left after masking the flag out.
    // BACKWARD combined with another type is kept as given.
    if (type == 0) type = FlxTweenType::ONESHOT;
    else if (type == FlxTweenType::BACKWARD) type = FlxTweenType::PERSIST | FlxTweenType::BACKWARD;
    type_ = type;
    backward = (type & FlxTweenType::BACKWARD) != 0;
    return type;
}

double FlxTween::clock() const { return util::FlxTimer::songClock ? util::FlxTimer::songClock() : 0; }

double FlxTween::get_percent() const {
    // Avoids dividing by zero; an instant tween is either not done or complete.
    if (duration <= 0) return finished ? 1 : 0;
    return std::max(secondsSinceStart_ - delayToUse_, 0.0) / duration;
}

double FlxTween::set_percent(double value) {
    // The delay is added so that get_percent() returns the same value: with duration 2 and delay
    // 0.5, setting 0.25 stores 1.0. Any remaining delay is thereby skipped.
    secondsSinceStart_ = duration * value + delayToUse_;
    return value;
}

runtime::Ref<FlxTween> FlxTween::start() {
    secondsSinceStart_ = 0;
    songPos = clock();
    delayToUse_ = executions > 0 ? loopDelay : startDelay;
    // Left alone on repeats, so onStart fires for the first run and not again on each loop.
    if (executions == 0) running_ = false;
    active = true;
    finished = false;
    return this;
}

void FlxTween::cancel() {
    active = false;
    if (manager) manager->remove(this, false);
}

void FlxTween::destroy() {
    runtime::Ref<FlxTween> keep(this);  // the manager may hold the last reference
    cancel();
    onStart = onUpdate = onComplete = ease = nullptr;
    FlxBasic::destroy();
}

void FlxTween::update(double elapsed) {
    if (songBased) {
        // Derived from the clock rather than summed from frames, so the tween follows jumps of the
        // song position. Dividing by 1000 gives seconds. Without a clock the time stands still.
        if (util::FlxTimer::songClock) secondsSinceStart_ = (clock() - songPos) / 1000;
    } else {
        secondsSinceStart_ += elapsed;
    }
    double delay = delayToUse_;
    if (secondsSinceStart_ < delay) return;
    // Can exceed 1 on the last frame, when the eased result is replaced further down.
    double progress = duration > 0 ? std::max(secondsSinceStart_ - delay, 0.0) / duration : 1;
    scale = ease.isFunction() ? runtime::toFloat(runtime::call(ease, runtime::Args(std::array{runtime::Dynamic(progress)}))) : progress;
    // The result is flipped, not the input: a quadIn tween running backward at progress 0.5 gives
    // 1 - 0.25 = 0.75.
    if (backward) scale = 1 - scale;
    if (secondsSinceStart_ > delay && !running_) {
        running_ = true;
        callWith(onStart, this);
    }
    if (secondsSinceStart_ >= duration + delay) {
        // Sets the end value outright, whatever the ease returned. FlxEaser::spring returns 0 at t
        // = 1, yet a forward tween still ends at 1 unless setEnd is 0. This frame skips onUpdate.
        scale = backward ? setStart.value_or(0) : setEnd.value_or(1);
        finished = true;
    } else {
        callWith(onUpdate, this);
    }
}

void FlxTween::finish() {
    // Must precede start() below, which picks loopDelay once the count is above 0.
    ++executions;
    // Taken before the callback, which may change the time: 2.05 seconds with duration 2 and no
    // delay leaves 0.05.
    double overshoot = secondsSinceStart_ - delayToUse_ - duration;
    FlxTweenManager* owner = manager;
    callWith(onComplete, this);
    if (manager != owner || !finished || isDestroyed()) return;  // the callback cancelled or restarted it
    // Direction is masked out so that, say, LOOPING with BACKWARD still counts as looping.
    int32_t kind = type_ & ~FlxTweenType::BACKWARD;
    if (kind == FlxTweenType::LOOPING || kind == FlxTweenType::PINGPONG) {
        // start() does not touch `backward`, so the flip lasts for the whole next leg.
        if (kind == FlxTweenType::PINGPONG) backward = !backward;
        start();
        // Frame time past the end counts toward the next loop.
        if (!songBased && overshoot > 0 && duration > 0) secondsSinceStart_ = overshoot;
        return;
    }
    active = false;
    // Other kinds, such as PERSIST, stay with the manager, inactive, and can be started again.
    if (kind == FlxTweenType::ONESHOT && manager) manager->remove(this, true);
}

runtime::Ref<FlxTween> FlxTween::tween(const runtime::Dynamic& object, const runtime::Dynamic& values, double duration,
                                       const runtime::Dynamic& options) {
    auto t = runtime::make<misc::VarTween>(options, globalManager.get());
    t->tween(object, values, duration);
    return globalManager->add(t, true);
}

runtime::Ref<FlxTween> FlxTween::num(double from, double to, double duration, const runtime::Dynamic& options,
                                     const runtime::Dynamic& tweenFunction) {
    auto t = runtime::make<misc::NumTween>(options, globalManager.get());
    t->tween(from, to, duration, tweenFunction);
    return globalManager->add(t, true);
}

runtime::Ref<FlxTween> FlxTween::color(const runtime::Dynamic& sprite, double duration, int32_t fromColor, int32_t toColor,
                                       const runtime::Dynamic& options) {
    auto t = runtime::make<misc::ColorTween>(options, globalManager.get());
    // ColorTween takes the duration first and the sprite last, unlike the other two kinds.
    t->tween(duration, fromColor, toColor, sprite);
    return globalManager->add(t, true);
}

}  // namespace flixel::tweens

LUMEN_CLASS(flixel::tweens::FlxTween, "flixel.tweens.FlxTween", flixel::FlxBasic) {
    using flixel::tweens::FlxTween;
    b.var<&FlxTween::songBased>("songBased");
    b.var<&FlxTween::songPos>("songPos");
    b.var<&FlxTween::duration>("duration");
    b.var<&FlxTween::ease>("ease");
    b.var<&FlxTween::onStart>("onStart");
    b.var<&FlxTween::onUpdate>("onUpdate");
    b.var<&FlxTween::onComplete>("onComplete");
    // Goes through the setter so that `backward` is updated with the type.
    b.property<&FlxTween::get_type, &FlxTween::set_type>("type");
    b.var<&FlxTween::startDelay>("startDelay");
    b.var<&FlxTween::setStart>("setStart");
    b.var<&FlxTween::setEnd>("setEnd");
    b.var<&FlxTween::loopDelay>("loopDelay");
    b.var<&FlxTween::finished>("finished");
    b.var<&FlxTween::scale>("scale");
    b.var<&FlxTween::backward>("backward");
    b.var<&FlxTween::executions>("executions");
    b.property<&FlxTween::get_percent, &FlxTween::set_percent>("percent");
    b.property<&FlxTween::get_manager>("manager");
    b.method<&FlxTween::start>("start");
    b.method<&FlxTween::cancel>("cancel");
    b.method<&FlxTween::destroy>("destroy");
    b.method<&FlxTween::update>("update");
    // The defaults fill the trailing parameters: a duration of 1 second and null options.
    b.staticMethod<&FlxTween::tween>("tween", {1.0, nullptr});
    b.staticMethod<&FlxTween::num>("num", {1.0, nullptr, nullptr});
    b.staticMethod<&FlxTween::color>("color", {nullptr});
    b.staticVar<&FlxTween::globalManager>("globalManager");
}
