/*
 * Steps a position through a list of frame indices as time passes and tells the parent controller
 * of each change. Time gathers in timer_, and update spends it one frame duration at a time; moves
 * go through set_curFrame, which reports to frameChanged, while changes of state go through
 * changed. A new animation is paused and finished, so nothing moves until play. The parent may be
 * null, in which case the reports are skipped.
 */
#include "flixel/animation/FlxAnimation.h"

#include <algorithm>
#include <cmath>

#include "flixel/FlxG.h"
#include "flixel/animation/FlxAnimationController.h"
#include "flixel/math/FlxRandom.h"

namespace flixel::animation {

FlxAnimation::FlxAnimation(FlxAnimationController* parent, std::string name, std::vector<int32_t> frames, double frameRate, bool looped,
                           bool flipX, bool flipY)
    : name(std::move(name)), frames_(std::move(frames)), looped_(looped), flipX_(flipX), flipY_(flipY), parent_(parent) {
    set_frameRate(frameRate);
}

double FlxAnimation::set_frameRate(double fps) {
    // A rate of 0 or below becomes a duration of 0, which isStill takes as standing still, rather
    // than a division by zero.
    set_frameDuration(fps > 0 ? 1.0 / fps : 0);
    return fps;
}

void FlxAnimation::changed() {
    if (parent_) parent_->animationChanged(this);
}

bool FlxAnimation::set_looped(bool v) {
    looped_ = v;
    changed();
    return v;
}

bool FlxAnimation::set_flipX(bool v) {
    flipX_ = v;
    changed();
    return v;
}

bool FlxAnimation::set_flipY(bool v) {
    flipY_ = v;
    changed();
    return v;
}

bool FlxAnimation::set_paused(bool v) {
    paused_ = v;
    changed();
    return v;
}

bool FlxAnimation::set_finished(bool v) {
    finished_ = v;
    changed();
    return v;
}

double FlxAnimation::set_frameDuration(double seconds) {
    frameDuration_ = seconds;
    changed();
    return seconds;
}

int32_t FlxAnimation::set_curFrame(int32_t frame) {
    const int32_t n = get_numFrames();
    // An empty list is handled apart, because std::clamp may not be given an upper bound of -1.
    const int32_t clamped = n == 0 ? 0 : std::clamp(frame, 0, n - 1);
    const bool changed = clamped != curFrame_;
    // Within the list, so whether the animation is still does not change (isStill).
    curFrame_ = clamped;
    // The controller hears of a write that moved nothing too; the flag tells the two cases apart.
    if (parent_) parent_->frameChanged(this, changed);
    return curFrame_;
}

void FlxAnimation::set_frames(const runtime::Dynamic& v) {
    // Read before the list is replaced, as the position can stay while the picture changes:
    // position 1 of {4, 5} and then of {4, 9} goes from 5 to 9.
    const int32_t shown = get_curIndex();
    frames_ = runtime::fromDynamic<std::vector<int32_t>>(v);
    const int32_t before = curFrame_;
    curFrame_ = frames_.empty() ? 0 : std::clamp(curFrame_, 0, get_numFrames() - 1);
    if (parent_) parent_->frameChanged(this, curFrame_ != before || get_curIndex() != shown);
    changed();
}

void FlxAnimation::play(bool force, bool rev, int32_t frame) {
    // In this case the frame argument is ignored and the position and timer are kept.
    if (!force && !finished_ && reversed == rev) {
        set_paused(false);
        return;
    }
    reversed = rev;
    paused_ = false;
    timer_ = 0;
    // The fields above are written directly, and this one setter reports them all together. A
    // duration of 0 finishes at once, leaving just the starting frame shown.
    set_finished(frameDuration_ == 0);
    const int32_t n = get_numFrames();
    if (n == 0) return;
    if (frame < 0) frame = FlxG::random()->intRange(0, n - 1, {});
    if (frame > n - 1) frame = n - 1;
    curFrame_ = -1;  // so the first frame always reports a change
    // Reversed, the start counts from the end: frame 1 of 5 becomes position 3. This call also
    // takes curFrame_ off -1, which get_curIndex could not use as an index.
    set_curFrame(reversed ? n - 1 - frame : frame);
}

void FlxAnimation::stop() {
    finished_ = true;
    set_paused(true);
}

void FlxAnimation::finish() {
    stop();
    set_curFrame(reversed ? 0 : get_numFrames() - 1);
}

void FlxAnimation::reverse() {
    reversed = !reversed;
    // A running animation just turns round where it is; a finished one starts again from the first
    // frame of its new direction.
    if (finished_) play(false, reversed, 0);
}

void FlxAnimation::update(double elapsed) {
    // Stopped, paused, at a rate of 0 or a looped single frame (held notes and arrows): nothing to count.
    if (isStill()) return;
    timer_ += elapsed;
    const int32_t last = get_numFrames() - 1;
    // A frame rate far above the game's would step millions of frames in one update: a
    // looped animation drops whole laps at once.
    if (const double lap = frameDuration_ * (last + 1); looped_ && timer_ > 2 * lap) timer_ = lap + std::fmod(timer_, lap);
    // The last frame is held for its full duration before the animation loops or finishes.
    while (timer_ >= frameDuration_ && !finished_) {
        timer_ -= frameDuration_;
        if (!reversed) {
            if (curFrame_ < last) set_curFrame(curFrame_ + 1);
            else if (looped_) set_curFrame(std::clamp(loopPoint, 0, last));
            else set_finished(true);
        } else {
            if (curFrame_ > 0) set_curFrame(curFrame_ - 1);
            else if (looped_) set_curFrame(last - std::clamp(loopPoint, 0, last));
            else set_finished(true);
        }
        // This notice is only for playing through to the end; stop and finish set finished_
        // without it.
        if (finished_ && parent_) parent_->animationFinished(this);
    }
}

void FlxAnimation::destroy() {
    frames_.clear();
    // The controller is told while parent_ is still set; after the next line changed would reach
    // nobody.
    changed();
    parent_ = nullptr;
    markDestroyed();
}

}  // namespace flixel::animation

LUMEN_CLASS(flixel::animation::FlxAnimation, "flixel.animation.FlxAnimation", void) {
    using flixel::animation::FlxAnimation;
    b.var<&FlxAnimation::name>("name");
    // State the sprite keeps is bound through its setters, so that a write from the runtime
    // reaches the controller as well.
    b.property<&FlxAnimation::get_frames, &FlxAnimation::set_frames>("frames");
    b.property<&FlxAnimation::get_looped, &FlxAnimation::set_looped>("looped");
    b.var<&FlxAnimation::loopPoint>("loopPoint");
    b.property<&FlxAnimation::get_flipX, &FlxAnimation::set_flipX>("flipX");
    b.property<&FlxAnimation::get_flipY, &FlxAnimation::set_flipY>("flipY");
    b.var<&FlxAnimation::reversed>("reversed");
    b.property<&FlxAnimation::get_paused, &FlxAnimation::set_paused>("paused");
    b.property<&FlxAnimation::get_finished, &FlxAnimation::set_finished>("finished");
    b.property<&FlxAnimation::get_frameDuration, &FlxAnimation::set_frameDuration>("frameDuration");
    b.property<&FlxAnimation::get_frameRate, &FlxAnimation::set_frameRate>("frameRate");
    b.property<&FlxAnimation::get_curFrame, &FlxAnimation::set_curFrame>("curFrame");
    b.property<&FlxAnimation::get_numFrames>("numFrames");
    b.property<&FlxAnimation::get_curIndex>("curIndex");
    b.property<&FlxAnimation::get_delay>("delay");
    b.method<&FlxAnimation::play>("play", {false, false, 0});
    b.method<&FlxAnimation::restart>("restart");
    b.method<&FlxAnimation::stop>("stop");
    b.method<&FlxAnimation::finish>("finish");
    b.method<&FlxAnimation::pause>("pause");
    b.method<&FlxAnimation::resume>("resume");
    b.method<&FlxAnimation::reverse>("reverse");
    b.method<&FlxAnimation::update>("update");
    b.method<&FlxAnimation::destroy>("destroy");
}
