/*
 * Turns lists of frame indices, frame names or name prefixes into named animations, runs one of
 * them at a time and pushes its frame to the sprite. The lookups by prefix, number and name
 * resolve to indices into the sprite's frame collection and end in add, which checks them against
 * that collection, so the sprite needs its frames before animations are added. update drives the
 * current animation, which reports back through frameChanged and animationFinished; reports from
 * any other animation are ignored. Code that writes curAnim_ calls currentChanged afterwards,
 * because the sprite keeps data derived from it.
 */
#include "flixel/animation/FlxAnimationController.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/graphics/frames/FlxFramesCollection.h"
#include "flixel/math/FlxRandom.h"
#include "runtime/Access.h"
#include "runtime/ArrayObj.h"
#include "runtime/Log.h"
#include "runtime/Values.h"

namespace flixel::animation {

using graphics::frames::FlxFrame;
using graphics::frames::FlxFramesCollection;

namespace {

// The number written between the prefix and the extension (".png") of a frame name, or -1.
int64_t numberAfter(const std::string& name, size_t from) {
    // The search for the dot starts after the prefix, so a dot inside the prefix does not end the
    // number early. For "idle0012.png" and from = 4, end is 8, the digits run back to 4 and the
    // result is 12.
    size_t end = name.find('.', from);
    if (end == std::string::npos) end = name.size();
    size_t start = end;
    while (start > from && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    // No digits directly before the dot: -1 sorts such a frame ahead of the numbered ones.
    if (start == end) return -1;
    // At most 18 digits are read, because a longer run could exceed int64_t and make stoll throw.
    return std::stoll(name.substr(start, std::min<size_t>(end - start, 18)));
}

}  // namespace

FlxAnimationController::FlxAnimationController(FlxSprite* sprite) : sprite_(sprite) {}

FlxAnimationController::~FlxAnimationController() {
    // Callers may still hold animations obtained from getByName or curAnim, so each one is
    // detached before the controller goes.
    for (auto& [n, a] : animations_) a->detach();
}

void FlxAnimationController::update(double elapsed) {
    // The three factors multiply: 0.02 s with a timeScale of 2 and a global scale of 0.5 advances
    // the animation by 0.02 s. prerotated_ is held at frame 0 only while nothing is current.
    if (curAnim_) curAnim_->update(elapsed * timeScale * FlxG::animationTimeScale);
    else if (prerotated_ && sprite_) prerotated_->set_curFrame(0);
}

// Keeps the indices that exist in the sprite's collection, in the given order and with repeats.
// With 4 frames, {0, 3, 4, -1} becomes {0, 3}. Without a sprite or frames the count is 0, so every
// index is dropped.
void FlxAnimationController::add(const std::string& name, const std::vector<int32_t>& frames, double frameRate, bool looped, bool flipX,
                                 bool flipY) {
    const int32_t n = get_numFrames();
    std::vector<int32_t> valid;
    for (int32_t f : frames)
        if (f >= 0 && f < n) valid.push_back(f);
    // Returning before the map is touched leaves an existing animation of this name in place.
    if (valid.empty()) return;
    auto anim = runtime::make<FlxAnimation>(this, name, std::move(valid), frameRate, looped, flipX, flipY);
    // operator[] creates a null entry for a new name; the assignment at the end fills it.
    if (auto old = animations_[name]) {
        // Replacing the current animation leaves nothing current. The new one is only stored and
        // has to be started with play.
        if (old == curAnim_) {
            curAnim_ = nullptr;
            currentChanged();
        }
        old->detach();
    }
    animations_[name] = anim;
}

// Returns positions in the sprite's collection; an empty prefix matches every frame, and no sprite
// or no match gives an empty list.
std::vector<int32_t> FlxAnimationController::findByPrefixIndices(const std::string& prefix) const {
    std::vector<int32_t> out;
    FlxFramesCollection* frames = sprite_ ? sprite_->framesCollection() : nullptr;
    if (!frames) return out;
    for (size_t i = 0; i < frames->frames.size(); ++i)
        if (frames->frames[i]->name.rfind(prefix, 0) == 0) out.push_back(static_cast<int32_t>(i));
    // Sorting by number puts "run2.png" before "run10.png", which text order would reverse. The
    // sort is stable, so frames with equal numbers, or with none, stay in collection order.
    std::stable_sort(out.begin(), out.end(), [&](int32_t a, int32_t b) {
        return numberAfter(frames->frames[a]->name, prefix.size()) < numberAfter(frames->frames[b]->name, prefix.size());
    });
    return out;
}

// Appends the matching frames to the caller's own array, after whatever it already holds, and
// returns that same value. A value that is not an array comes back unchanged.
runtime::Dynamic FlxAnimationController::findByPrefix(const runtime::Dynamic& animFrames, const std::string& prefix) const {
    FlxFramesCollection* frames = sprite_ ? sprite_->framesCollection() : nullptr;
    auto* out = animFrames.arrayPtr();
    if (frames && out)
        for (int32_t i : findByPrefixIndices(prefix)) out->items.push_back(runtime::Dynamic(frames->frames[i]));
    return animFrames;
}

void FlxAnimationController::addByPrefix(const std::string& name, const std::string& prefix, double frameRate, bool looped, bool flipX,
                                         bool flipY) {
    auto idx = findByPrefixIndices(prefix);
    if (idx.empty()) return;
    add(name, idx, frameRate, looped, flipX, flipY);
}

void FlxAnimationController::addByIndices(const std::string& name, const std::string& prefix, const std::vector<int32_t>& indices,
                                          const std::string& postfix, double frameRate, bool looped, bool flipX, bool flipY) {
    FlxFramesCollection* frames = sprite_ ? sprite_->framesCollection() : nullptr;
    if (!frames) return;
    std::vector<int32_t> out;
    // One scan of the collection per wanted number, so the result follows the order of indices and
    // a repeated number repeats its frame. Numbers without a frame are skipped.
    for (int32_t want : indices) {
        for (size_t i = 0; i < frames->frames.size(); ++i) {
            const std::string& fn = frames->frames[i]->name;
            // The length test comes first: it stops prefix and postfix from overlapping in a short
            // name, which would make the unsigned lengths below wrap around.
            if (fn.size() < prefix.size() + postfix.size() || fn.rfind(prefix, 0) != 0 ||
                fn.compare(fn.size() - postfix.size(), postfix.size(), postfix) != 0)
                continue;
            // Only the text between prefix and postfix is parsed: "run0003.png" with "run" and
            // ".png" leaves "0003", which matches a wanted 3.
            auto number = runtime::parseInt(std::string_view(fn).substr(prefix.size(), fn.size() - prefix.size() - postfix.size()));
            if (number && *number == want) {
                out.push_back(static_cast<int32_t>(i));
                // The first match wins, so each wanted number adds at most one frame.
                break;
            }
        }
    }
    if (out.empty()) return;
    add(name, out, frameRate, looped, flipX, flipY);
}

void FlxAnimationController::addByNames(const std::string& name, const std::vector<std::string>& frameNames, double frameRate, bool looped,
                                        bool flipX, bool flipY) {
    FlxFramesCollection* frames = sprite_ ? sprite_->framesCollection() : nullptr;
    if (!frames) return;
    std::vector<int32_t> out;
    for (const auto& n : frameNames) {
        const int32_t i = frames->getIndexByName(n);
        // Unknown names are skipped rather than failing the whole animation.
        if (i >= 0) out.push_back(i);
    }
    if (!out.empty()) add(name, out, frameRate, looped, flipX, flipY);
}

runtime::Ref<FlxAnimation> FlxAnimationController::getByName(const std::string& name) const {
    // find, unlike operator[], does not leave a null entry behind for an unknown name.
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second;
}

void FlxAnimationController::remove(const std::string& name) {
    auto it = animations_.find(name);
    if (it == animations_.end()) return;
    // Removing the current animation leaves frameIndex_ as it was, so the controller still reports
    // the last frame.
    if (it->second == curAnim_) {
        curAnim_ = nullptr;
        currentChanged();
    }
    it->second->detach();
    animations_.erase(it);
}

void FlxAnimationController::rename(const std::string& oldName, const std::string& newName) {
    auto it = animations_.find(oldName);
    // A taken new name makes this a no-op, which also covers renaming an animation to its own
    // name.
    if (it == animations_.end() || animations_.count(newName)) return;
    // This reference keeps the animation alive between the erase and the insert. If it is current
    // it stays so, and get_name then reports the new name.
    auto anim = it->second;
    animations_.erase(it);
    anim->name = newName;
    animations_[newName] = anim;
}

std::vector<std::string> FlxAnimationController::getNameList() const {
    std::vector<std::string> out;
    // The map is ordered, so the names come out sorted, not in the order they were added.
    for (auto& [n, a] : animations_) out.push_back(n);
    return out;
}

void FlxAnimationController::play(const std::string& name, bool force, bool reversed, int32_t frame) {
    auto anim = getByName(name);
    if (!anim) {
        // insert reports true only for a name not seen before, which limits the log to one line
        // per name.
        if (reportedMissing_.insert(name).second) LUMEN_LOG("No animation called \"" + name + "\"");
        return;
    }
    // Only a different animation is stopped. Replaying the current one leaves its state alone, so
    // that its own play can weigh force against it.
    if (curAnim_ && curAnim_ != anim) curAnim_->stop();
    // Set before anim->play, because frameChanged drops reports from an animation that is not
    // current.
    curAnim_ = anim;
    currentChanged();
    anim->play(force, reversed, frame);
    // A frame-rate-0 animation and a replay of the same frame still show that frame.
    if (sprite_) sprite_->applyFrameIndex(anim->get_curIndex());
}

void FlxAnimationController::pause() {
    if (curAnim_) curAnim_->pause();
}

void FlxAnimationController::resume() {
    if (curAnim_) curAnim_->resume();
}

void FlxAnimationController::stop() {
    if (curAnim_) curAnim_->stop();
}

void FlxAnimationController::finish() {
    if (curAnim_) curAnim_->finish();
}

// Rewinds to frame 0 in the direction already in use and stops there; the animation remains
// current.
void FlxAnimationController::reset() {
    if (curAnim_) {
        curAnim_->play(true, curAnim_->reversed, 0);
        curAnim_->stop();
    }
}

void FlxAnimationController::destroy() {
    // Animations, callbacks and sprite_ are all let go before the sprite is told, so nothing it
    // triggers can reach a half-cleared controller.
    for (auto& [n, a] : animations_) a->detach();
    animations_.clear();
    curAnim_ = nullptr;
    prerotated_ = nullptr;
    callback = nullptr;
    finishCallback = nullptr;
    // The sprite stops keeping anything of a controller that no longer tells it of changes.
    FlxSprite* sprite = std::exchange(sprite_, nullptr);
    if (sprite) sprite->animationChanged();
    markDestroyed();
}

void FlxAnimationController::clearAnimations() {
    for (auto& [n, a] : animations_) a->detach();
    animations_.clear();
    curAnim_ = nullptr;
    currentChanged();
    // Written directly rather than through set_frameIndex, so no frame is applied to the sprite
    // here.
    frameIndex_ = 0;
}

void FlxAnimationController::randomFrame() {
    // The animation is dropped first so that its next update cannot move the sprite off the chosen
    // frame. This happens even when there are no frames to choose from.
    if (curAnim_) curAnim_->stop();
    curAnim_ = nullptr;
    currentChanged();
    const int32_t n = get_numFrames();
    if (n > 0) set_frameIndex(FlxG::random()->intRange(0, n - 1, {}));
}

// A new animation is started unforced from frame 0 after the old one stops. Null leaves nothing
// current, and assigning the current animation again does not restart it.
runtime::Ref<FlxAnimation> FlxAnimationController::set_curAnim(runtime::Ref<FlxAnimation> anim) {
    if (anim != curAnim_) {
        if (curAnim_) curAnim_->stop();
        if (anim) anim->play(false, false, 0);
    }
    curAnim_ = anim;
    currentChanged();
    return curAnim_;
}

// Returns the requested name even if play found no such animation and kept the current one.
std::string FlxAnimationController::set_name(const std::string& name) {
    play(name, false, false, 0);
    return name;
}

bool FlxAnimationController::set_paused(bool v) {
    if (curAnim_) v ? curAnim_->pause() : curAnim_->resume();
    return v;
}

bool FlxAnimationController::set_finished(bool v) {
    // Only true has an effect; false does not restart a finished animation.
    if (v && curAnim_) curAnim_->finish();
    return v;
}

int32_t FlxAnimationController::set_frameIndex(int32_t index) {
    const int32_t n = get_numFrames();
    // std::clamp needs its upper bound to be no lower than its lower one, and n - 1 would be -1
    // here.
    if (n == 0) return frameIndex_;
    // With 4 frames, 9 becomes 3 and -2 becomes 0. A running animation is not stopped, so its next
    // move overrides this index.
    frameIndex_ = std::clamp(index, 0, n - 1);
    if (sprite_) sprite_->applyFrameIndex(frameIndex_);
    return frameIndex_;
}

std::string FlxAnimationController::get_frameName() const {
    FlxFramesCollection* frames = sprite_ ? sprite_->framesCollection() : nullptr;
    auto f = frames ? frames->getByIndex(frameIndex_) : nullptr;
    return f ? f->name : std::string();
}

std::string FlxAnimationController::set_frameName(const std::string& name) {
    FlxFramesCollection* frames = sprite_ ? sprite_->framesCollection() : nullptr;
    if (!frames) return name;
    const int32_t i = frames->getIndexByName(name);
    // A known name ends the current animation before the frame is set; an unknown one changes
    // nothing, though the name is returned either way.
    if (i >= 0) {
        if (curAnim_) curAnim_->stop();
        curAnim_ = nullptr;
        currentChanged();
        set_frameIndex(i);
    }
    return name;
}

int32_t FlxAnimationController::get_numFrames() const {
    FlxFramesCollection* frames = sprite_ ? sprite_->framesCollection() : nullptr;
    return frames ? frames->get_numFrames() : 0;
}

void FlxAnimationController::frameChanged(FlxAnimation* anim, bool changed) {
    if (anim != curAnim_.get()) return;
    // The index is stored and applied before the callback runs, so the callback already sees the
    // new frame on the sprite.
    frameIndex_ = anim->get_curIndex();
    if (sprite_) sprite_->applyFrameIndex(frameIndex_);
    if (changed && callback.isFunction()) {
        // The second value is the position within the animation, the third the index in the
        // sprite's collection: for frames {5, 6, 7} at position 1 they are 1 and 6.
        runtime::Dynamic args[] = {anim->name, anim->get_curFrame(), frameIndex_};
        runtime::call(callback, args);
    }
}

void FlxAnimationController::animationChanged(FlxAnimation* anim) {
    if (anim == curAnim_.get()) currentChanged();
}

void FlxAnimationController::currentChanged() {
    // sprite_ is null after detach or destroy, and for a controller made without a sprite.
    if (sprite_) sprite_->animationChanged();
}

bool FlxAnimationController::isStill() const {
    // An animation of another controller tells that one of its changes, not this one.
    if (curAnim_) return curAnim_->parent() == this && curAnim_->isStill();
    // With nothing current, update touches only prerotated_, so without one there is nothing to
    // do.
    return !prerotated_;
}

void FlxAnimationController::animationFinished(FlxAnimation* anim) {
    if (anim != curAnim_.get() || !finishCallback.isFunction()) return;
    runtime::Dynamic args[] = {anim->name};
    runtime::call(finishCallback, args);
}

}  // namespace flixel::animation

// Makes the class available to scripts. The braced values fill omitted trailing arguments: add
// with just a name and frames gives a looping animation at a rate of 30 without flips. A property
// bound to a getter alone, such as numFrames, has no setter.
LUMEN_CLASS(flixel::animation::FlxAnimationController, "flixel.animation.FlxAnimationController", void) {
    using flixel::animation::FlxAnimationController;
    b.constructor(+[](runtime::Args args) -> runtime::Ref<runtime::Object> {
        return runtime::make<FlxAnimationController>(args.empty() ? nullptr : args[0].as<flixel::FlxSprite>());
    }, 0, 1, {nullptr});
    b.var<&FlxAnimationController::timeScale>("timeScale");
    b.var<&FlxAnimationController::callback>("callback");
    b.var<&FlxAnimationController::finishCallback>("finishCallback");
    b.property<&FlxAnimationController::get_curAnim, &FlxAnimationController::set_curAnim>("curAnim");
    b.property<&FlxAnimationController::get_name, &FlxAnimationController::set_name>("name");
    b.property<&FlxAnimationController::get_paused, &FlxAnimationController::set_paused>("paused");
    b.property<&FlxAnimationController::get_finished, &FlxAnimationController::set_finished>("finished");
    b.property<&FlxAnimationController::get_frameIndex, &FlxAnimationController::set_frameIndex>("frameIndex");
    b.property<&FlxAnimationController::get_frameName, &FlxAnimationController::set_frameName>("frameName");
    b.property<&FlxAnimationController::get_numFrames>("numFrames");
    b.method<&FlxAnimationController::update>("update");
    b.method<&FlxAnimationController::add>("add", {30.0, true, false, false});
    b.method<&FlxAnimationController::addByPrefix>("addByPrefix", {30.0, true, false, false});
    b.method<&FlxAnimationController::addByIndices>("addByIndices", {30.0, true, false, false});
    b.method<&FlxAnimationController::addByNames>("addByNames", {30.0, true, false, false});
    b.method<&FlxAnimationController::findByPrefix>("findByPrefix");
    b.method<&FlxAnimationController::getByName>("getByName");
    b.method<&FlxAnimationController::exists>("exists");
    b.method<&FlxAnimationController::remove>("remove");
    b.method<&FlxAnimationController::rename>("rename");
    b.method<&FlxAnimationController::getNameList>("getNameList");
    b.method<&FlxAnimationController::play>("play", {false, false, 0});
    b.method<&FlxAnimationController::pause>("pause");
    b.method<&FlxAnimationController::resume>("resume");
    b.method<&FlxAnimationController::stop>("stop");
    b.method<&FlxAnimationController::finish>("finish");
    b.method<&FlxAnimationController::reset>("reset");
    b.method<&FlxAnimationController::randomFrame>("randomFrame");
    b.method<&FlxAnimationController::destroy>("destroy");
}
