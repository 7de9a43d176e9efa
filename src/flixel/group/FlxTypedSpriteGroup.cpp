/*
 * Wraps an inner FlxTypedGroup in a sprite, so that a change to the wrapper's position, angle,
 * scale and the like carries over to the sprites inside. The inner group owns the list and runs
 * the members; this class adjusts them as they come and go. sync compares the wrapper's fields
 * with the `last` values and passes on the differences, and it runs before members are added,
 * updated or drawn. Alpha, colour and flips go through their setters instead.
 */
#include "flixel/group/FlxTypedSpriteGroup.h"

#include <algorithm>
#include <limits>

#include "flixel/FlxCamera.h"

namespace flixel::group {

// The last position starts at (x, y), so the first sync sees no move to pass on.
FlxTypedSpriteGroup::FlxTypedSpriteGroup(double x, double y, int32_t maxSize)
    : FlxSprite(x, y), group_(runtime::make<FlxTypedGroup>(maxSize)), lastX_(x), lastY_(y) {}

// Walks the live list without a copy, so `f` must not add or remove members. Free slots and
// members that are not sprites fail the cast and are skipped.
template <class F>
void FlxTypedSpriteGroup::eachSprite(F&& f) {
    for (auto& m : group_->members)
        if (auto* s = dynamic_cast<FlxSprite*>(m.get())) f(*s);
}

// Turns a sprite's own values into ones relative to the group: at (100, 50) with alpha 0.5, a
// sprite at (5, 5) with alpha 0.8 ends at (105, 55) with alpha 0.4. Running it twice on a sprite
// would apply the offset and fade twice.
void FlxTypedSpriteGroup::preAdd(FlxSprite& s) {
    s.set_x(s.x + x);
    s.set_y(s.y + y);
    s.set_alpha(s.get_alpha() * alpha_);
    s.scrollFactor().set(scrollFactor_->x, scrollFactor_->y);
    if (hasOwnCameras()) s.setCameras(cameras_);
}

runtime::Ref<FlxSprite> FlxTypedSpriteGroup::add(const runtime::Ref<FlxSprite>& sprite) {
    if (!sprite || group_->contains(sprite)) return sprite;
    // Has to precede preAdd. If x was written from 0 to 10 but not yet passed on, a sprite at 5
    // would go to 15 here and be moved again to 25 by the next sync.
    sync();
    preAdd(*sprite);
    group_->add(sprite);
    return sprite;
}

runtime::Ref<FlxSprite> FlxTypedSpriteGroup::insert(int32_t position, const runtime::Ref<FlxSprite>& sprite) {
    if (!sprite || group_->contains(sprite)) return sprite;
    sync();
    preAdd(*sprite);
    group_->insert(position, sprite);
    return sprite;
}

// Takes the group's position off again, so a sprite at (130, 70) leaves a group at (100, 50) at
// (30, 20). Alpha, scroll factor and cameras stay as they are.
runtime::Ref<FlxSprite> FlxTypedSpriteGroup::remove(const runtime::Ref<FlxSprite>& sprite, bool splice) {
    if (!sprite || !group_->contains(sprite)) return sprite;
    sync();
    sprite->set_x(sprite->x - x);
    sprite->set_y(sprite->y - y);
    group_->remove(sprite, splice);
    return sprite;
}

runtime::Ref<FlxSprite> FlxTypedSpriteGroup::replace(const runtime::Ref<FlxSprite>& oldSprite, const runtime::Ref<FlxSprite>& newSprite) {
    if (!newSprite || !group_->contains(oldSprite)) return nullptr;
    sync();
    preAdd(*newSprite);
    group_->replace(oldSprite, newSprite);
    return newSprite;
}

runtime::Ref<FlxBasic> FlxTypedSpriteGroup::recycle(const runtime::Dynamic& objectClass, const runtime::Dynamic& factory, bool force, bool revive) {
    sync();
    const auto before = group_->members.size();
    auto m = group_->recycle(objectClass, factory, force, revive);
    if (group_->members.size() > before)
        if (auto* s = dynamic_cast<FlxSprite*>(m.get())) preAdd(*s);
    return m;
}

// Position and angle pass on the change, so members keep their own offsets: x going from 10 to 25
// moves a member from 40 to 55. Scale, scroll factor, visible and active are copied and overwrite
// what members had. Nested sprite groups pass a move further down through their own set_x and
// set_y.
void FlxTypedSpriteGroup::sync() {
    if (x != lastX_) {
        const double d = x - lastX_;
        eachSprite([d](FlxSprite& s) { s.set_x(s.x + d); });
        lastX_ = x;
    }
    if (y != lastY_) {
        const double d = y - lastY_;
        eachSprite([d](FlxSprite& s) { s.set_y(s.y + d); });
        lastY_ = y;
    }
    if (angle != lastAngle_) {
        const double d = angle - lastAngle_;
        eachSprite([d](FlxSprite& s) { s.set_angle(s.angle + d); });
        lastAngle_ = angle;
    }
    if (scale_->x != lastScaleX_ || scale_->y != lastScaleY_) {
        const double sx = scale_->x, sy = scale_->y;
        eachSprite([sx, sy](FlxSprite& s) { s.scale().set(sx, sy); });
        lastScaleX_ = sx;
        lastScaleY_ = sy;
    }
    if (scrollFactor_->x != lastSfX_ || scrollFactor_->y != lastSfY_) {
        const double fx = scrollFactor_->x, fy = scrollFactor_->y;
        eachSprite([fx, fy](FlxSprite& s) { s.scrollFactor().set(fx, fy); });
        lastSfX_ = fx;
        lastSfY_ = fy;
    }
    if (visible != lastVisible_) {
        const bool v = visible;
        eachSprite([v](FlxSprite& s) { s.visible = v; });
        lastVisible_ = v;
    }
    if (active != lastActive_) {
        const bool v = active;
        eachSprite([v](FlxSprite& s) { s.active = v; });
        lastActive_ = v;
    }
}

double FlxTypedSpriteGroup::set_x(double v) {
    x = v;
    sync();
    return x;
}

double FlxTypedSpriteGroup::set_y(double v) {
    y = v;
    sync();
    return y;
}

double FlxTypedSpriteGroup::set_angle(double v) {
    angle = v;
    sync();
    return angle;
}

// Scaling keeps the members' relative fades: going from 0.5 to 0.25 gives factor 0.5, so a member
// at 0.8 goes to 0.4. From 0 there is no ratio to use, so every sprite gets the new alpha
// outright, as with directAlpha.
double FlxTypedSpriteGroup::set_alpha(double a) {
    a = std::clamp(a, 0.0, 1.0);
    const double old = alpha_;
    if (a == old) return a;
    if (!directAlpha && old != 0) {
        const double factor = a / old;
        eachSprite([factor](FlxSprite& s) { s.set_alpha(s.get_alpha() * factor); });
    } else {
        eachSprite([a](FlxSprite& s) { s.set_alpha(a); });
    }
    alpha_ = a;
    return a;
}

int32_t FlxTypedSpriteGroup::set_color(int32_t c) {
    eachSprite([c](FlxSprite& s) { s.set_color(c); });
    return FlxSprite::set_color(c);
}

// Members are toggled, not set, so one that faced the other way still does afterwards. The
// comparison matters: without it, setting the same value twice would turn them back.
bool FlxTypedSpriteGroup::set_flipX(bool v) {
    if (v != flipX_) eachSprite([](FlxSprite& s) { s.set_flipX(!s.get_flipX()); });
    return flipX_ = v;
}

bool FlxTypedSpriteGroup::set_flipY(bool v) {
    if (v != flipY_) eachSprite([](FlxSprite& s) { s.set_flipY(!s.get_flipY()); });
    return flipY_ = v;
}

// The span from the leftmost edge to the rightmost: sprites at 10 (width 20) and 50 (width 30)
// give 80 - 10 = 70. Members that are hidden or do not exist count too. With no sprites, `hi`
// stays below `lo` and the result is 0.
double FlxTypedSpriteGroup::get_width() const {
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (auto& m : group_->members)
        if (auto* s = dynamic_cast<FlxSprite*>(m.get())) {
            lo = std::min(lo, s->x);
            hi = std::max(hi, s->x + s->get_width());
        }
    return hi > lo ? hi - lo : 0;
}

double FlxTypedSpriteGroup::get_height() const {
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (auto& m : group_->members)
        if (auto* s = dynamic_cast<FlxSprite*>(m.get())) {
            lo = std::min(lo, s->y);
            hi = std::max(hi, s->y + s->get_height());
        }
    return hi > lo ? hi - lo : 0;
}

// The inner group needs the cameras as well, since its draw is what makes them the default for
// members.
void FlxTypedSpriteGroup::setCameras(CameraList cameras) {
    group_->setCameras(cameras);
    FlxBasic::setCameras(std::move(cameras));
}

// Members run before the group's own motion. The second sync passes that motion on within the same
// frame.
void FlxTypedSpriteGroup::update(double elapsed) {
    sync();
    group_->update(elapsed);
    if (moves) updateMotion(elapsed);
    sync();
}

// Draws the members only; the wrapper's own graphic is not drawn.
void FlxTypedSpriteGroup::draw() {
    sync();
    group_->draw();
}

void FlxTypedSpriteGroup::destroy() {
    if (isDestroyed()) return;
    group_->destroy();
    FlxSprite::destroy();
}

// The inner group is killed along with its members, so revive has to go through it as well.
void FlxTypedSpriteGroup::kill() {
    group_->kill();
    FlxBasic::kill();
}

void FlxTypedSpriteGroup::revive() {
    group_->revive();
    FlxBasic::revive();
}

// One existing, visible sprite on screen is enough; an empty group is never on screen.
bool FlxTypedSpriteGroup::isOnScreen(runtime::Ref<FlxCamera> camera) {
    for (auto& m : group_->members)
        if (auto* s = dynamic_cast<FlxSprite*>(m.get()))
            if (s->exists && s->visible && s->isOnScreen(camera)) return true;
    return false;
}

}  // namespace flixel::group

// Scripts can reach the inner group through `group`, but a sprite added there skips preAdd and is
// not moved, faded or given the group's scroll factor.
LUMEN_CLASS(flixel::group::FlxTypedSpriteGroup, "flixel.group.FlxTypedSpriteGroup", flixel::FlxSprite) {
    using flixel::group::FlxTypedSpriteGroup;
    b.constructor<double, double, int32_t>({0.0, 0.0, 0});
    b.var<&FlxTypedSpriteGroup::directAlpha>("directAlpha");
    b.property<&FlxTypedSpriteGroup::get_group>("group");
    b.property<&FlxTypedSpriteGroup::get_members>("members");
    b.property<&FlxTypedSpriteGroup::get_length>("length");
    b.property<&FlxTypedSpriteGroup::get_maxSize, &FlxTypedSpriteGroup::set_maxSize>("maxSize");
    b.method<&FlxTypedSpriteGroup::add>("add");
    b.method<&FlxTypedSpriteGroup::insert>("insert");
    b.method<&FlxTypedSpriteGroup::remove>("remove", {false});
    b.method<&FlxTypedSpriteGroup::replace>("replace");
    b.method<&FlxTypedSpriteGroup::recycle>("recycle", {nullptr, nullptr, false, true});
    b.method<&FlxTypedSpriteGroup::forEach>("forEach", {false});
    b.method<&FlxTypedSpriteGroup::forEachAlive>("forEachAlive", {false});
    b.method<&FlxTypedSpriteGroup::clear>("clear");
    b.method<&FlxTypedSpriteGroup::sort>("sort", {-1});
    b.method<&FlxTypedSpriteGroup::countLiving>("countLiving");
    b.method<&FlxTypedSpriteGroup::countDead>("countDead");
}
