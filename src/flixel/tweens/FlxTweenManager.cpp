/*
 * Drives a list of tweens in two passes per update: the eligible tweens move first, then those
 * that set `finished` get finish(). The list holds counted references while a tween points back
 * with a plain pointer, so add() sets that pointer and clear() resets it. Callbacks run inside
 * both passes and may change the list, so the loops walk copies and test each tween again before
 * using it.
 */
#include "flixel/tweens/FlxTweenManager.h"

#include <algorithm>

#include "runtime/Access.h"
#include "runtime/ListSnapshot.h"

namespace flixel::tweens {

// A listed tween can outlive the manager through other references, so its back pointer is cleared
// here.
FlxTweenManager::~FlxTweenManager() { clear(); }

runtime::Ref<FlxTween> FlxTweenManager::add(const runtime::Ref<FlxTween>& tween, bool start) {
    if (!tween) return tween;
    // Leaving the old manager first keeps two managers from advancing one tween. It is not
    // destroyed, since it lives on here.
    if (tween->manager && tween->manager != this) tween->manager->remove(tween, false);
    tween->manager = this;
    // A second entry for the same tween would advance it twice a frame.
    if (std::find(tweens_.begin(), tweens_.end(), tween) == tweens_.end()) tweens_.push_back(tween);
    if (start) tween->start();
    return tween;
}

runtime::Ref<FlxTween> FlxTweenManager::remove(const runtime::Ref<FlxTween>& tween, bool destroy) {
    if (!tween) return tween;
    // An update already under way still has the tween in its snapshot; the cleared flag makes its
    // first pass skip it.
    tween->active = false;
    auto it = std::find(tweens_.begin(), tweens_.end(), tween);
    if (it != tweens_.end()) tweens_.erase(it);
    if (destroy && !tween->isDestroyed()) tween->destroy();
    return tween;
}

void FlxTweenManager::update(double elapsed) {
    if (!active) return;
    // Callbacks may add, cancel or restart tweens, so walk a snapshot.
    const runtime::ListSnapshot<runtime::Ref<FlxTween>> snapshot(tweens_);
    // The last update's storage, so a frame where tweens finish allocates nothing (an update
    // nested in a callback starts with none).
    std::vector<runtime::Ref<FlxTween>> done = std::move(spareDone_);
    for (const runtime::Ref<FlxTween>& t : snapshot) {
        // Tested at each tween's turn, because a callback earlier in this pass may have cancelled,
        // moved or destroyed it.
        if (!t->active || t->manager != this || t->isDestroyed()) continue;
        t->update(elapsed);
        if (t->finished) done.push_back(t);
    }
    // The conditions are tested again, because the finish() of an earlier tween may have changed
    // this one.
    for (const runtime::Ref<FlxTween>& t : done)
        if (t->finished && t->manager == this && !t->isDestroyed()) t->finish();
    done.clear();
    spareDone_ = std::move(done);
}

void FlxTweenManager::clear() {
    std::vector<runtime::Ref<FlxTween>> old;
    // The member list is empty before any tween is released; `old` keeps them alive until the
    // function returns.
    old.swap(tweens_);
    for (const runtime::Ref<FlxTween>& t : old) {
        t->active = false;
        if (t->manager == this) t->manager = nullptr;
    }
}

void FlxTweenManager::forEach(const runtime::Dynamic& function) {
    // The function may add or remove tweens; one removed during the walk is still passed to it.
    std::vector<runtime::Ref<FlxTween>> snapshot = tweens_;
    for (const runtime::Ref<FlxTween>& t : snapshot) {
        runtime::Dynamic arg(t);
        runtime::call(function, runtime::Args(&arg, 1));
    }
}

}  // namespace flixel::tweens

LUMEN_CLASS(flixel::tweens::FlxTweenManager, "flixel.tweens.FlxTweenManager", flixel::FlxBasic) {
    using flixel::tweens::FlxTweenManager;
    b.constructor<>();
    b.method<&FlxTweenManager::add>("add", {false});
    b.method<&FlxTweenManager::remove>("remove", {true});
    b.method<&FlxTweenManager::update>("update");
    b.method<&FlxTweenManager::clear>("clear");
    b.method<&FlxTweenManager::forEach>("forEach");
}
