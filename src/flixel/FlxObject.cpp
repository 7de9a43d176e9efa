/*
 * Moves an object by its speed each frame, places it on a camera, and answers overlap and
 * visibility questions about its rectangle. update runs the motion step only while `moves` is set,
 * and that step changes position and angle through the virtual setters, so a subclass that
 * overrides them sees the movement. World positions become screen positions in screenPosition,
 * which getScreenPosition and isOnScreen share. The last block makes the class known to scripts.
 */
#include "flixel/FlxObject.h"

#include <cmath>

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/util/FlxAxes.h"

namespace flixel {

using math::FlxPoint;

namespace {

// One frame of velocity change: acceleration, or drag towards zero, then the speed cap.
double computeVelocity(double v, double accel, double drag, double max, double elapsed) {
    // Acceleration switches drag off for the frame. Drag stops at zero instead of reversing: with
    // d = 5, a speed of 10 becomes 5 and -10 becomes -5, while 3 passes neither test and becomes
    // 0.
    if (accel != 0) {
        v += accel * elapsed;
    } else if (drag != 0) {
        const double d = drag * elapsed;
        if (v - d > 0) v -= d;
        else if (v + d < 0) v += d;
        else v = 0;
    }
    // A max of 0 means no cap.
    if (v != 0 && max != 0) {
        if (v > max) v = max;
        else if (v < -max) v = -max;
    }
    return v;
}

// One axis of a frame's motion: the speed after both half steps, and the distance moved
// between them. Without acceleration or drag a finite speed within the cap stays, so the
// half steps are zero and are not worked out (adding zero still turns -0 into +0, as they do).
double moveAlong(double& v, double accel, double drag, double max, double elapsed) {
    if (accel == 0 && drag == 0 && std::isfinite(v) && (v == 0 || max == 0 || std::fabs(v) <= max)) {
        v += 0.0;
        return v * elapsed;
    }
    // Half the change comes before the move and half after. From rest with acceleration 100 over
    // 0.1 s the full change is 10, so v is 5 while moving, the distance is 0.5, and v ends at 10.
    const double delta = 0.5 * (computeVelocity(v, accel, drag, max, elapsed) - v);
    v += delta;
    const double moved = v * elapsed;
    v += delta;
    return moved;
}

}  // namespace

// The object makes its own points here, and the methods below use them without a null check, so
// they must stay set.
FlxObject::FlxObject(double x, double y, double width, double height)
    : x(x), y(y), width(width), height(height),
      velocity_(runtime::make<FlxPoint>()), acceleration_(runtime::make<FlxPoint>()), drag_(runtime::make<FlxPoint>()),
      maxVelocity_(runtime::make<FlxPoint>(10000, 10000)), scrollFactor_(runtime::make<FlxPoint>(1, 1)) {}

void FlxObject::update(double elapsed) {
    if (moves) updateMotion(elapsed);
}

void FlxObject::updateMotion(double elapsed) {
    // Half the velocity change before moving and half after: exact for constant acceleration.
    // Nothing turns without an angular speed or acceleration (drag keeps a zero speed at zero).
    if (angularVelocity != 0 || angularAcceleration != 0) {
        const double delta = 0.5 * (computeVelocity(angularVelocity, angularAcceleration, angularDrag, maxAngular, elapsed) - angularVelocity);
        angularVelocity += delta;
        set_angle(angle + angularVelocity * elapsed);
        angularVelocity += delta;
    }

    const double dx = moveAlong(velocity_->x, acceleration_->x, drag_->x, maxVelocity_->x, elapsed);
    const double dy = moveAlong(velocity_->y, acceleration_->y, drag_->y, maxVelocity_->y, elapsed);
    // The setters are virtual and may do more than store a number, so an axis that did not move
    // skips its call.
    if (dx != 0) set_x(x + dx);
    if (dy != 0) set_y(y + dy);
}

void FlxObject::destroy() { FlxBasic::destroy(); }

void FlxObject::setPosition(double nx, double ny) {
    set_x(nx);
    set_y(ny);
}

void FlxObject::setSize(double w, double h) {
    set_width(w);
    set_height(h);
}

runtime::Ref<FlxObject> FlxObject::screenCenter(const runtime::Dynamic& axes) {
    screenCenterAxes(util::FlxAxes::fromDynamic(axes));
    return this;
}

void FlxObject::screenCenterAxes(int32_t axes) {
    // The axes are bit flags, so both can apply. A 200 wide object in a 1280 wide game lands at x
    // = 540.
    if (axes & util::FlxAxes::X) set_x((FlxG::width - get_width()) / 2);
    if (axes & util::FlxAxes::Y) set_y((FlxG::height - get_height()) / 2);
}

// A point passed in is overwritten and returned; a new one is made only when it is null.
runtime::Ref<FlxPoint> FlxObject::getMidpoint(runtime::Ref<FlxPoint> point) const {
    if (!point) point = runtime::make<FlxPoint>();
    return point->set(get_x() + get_width() * 0.5, get_y() + get_height() * 0.5);
}

// With x = 300, a camera scroll of 100 and a scroll factor of 0.5, sx is 250.
void FlxObject::screenPosition(const FlxCamera& camera, double& sx, double& sy) const {
    sx = x - camera.scroll().x * scrollFactor_->x;
    sy = y - camera.scroll().y * scrollFactor_->y;
}

runtime::Ref<FlxPoint> FlxObject::getScreenPosition(runtime::Ref<FlxPoint> point, runtime::Ref<FlxCamera> camera) const {
    if (!point) point = runtime::make<FlxPoint>();
    if (!camera) camera = FlxG::camera();
    // With no camera at all the world position is the answer, whereas isOnScreen says false in
    // that case.
    if (!camera) return point->set(x, y);
    double sx, sy;
    screenPosition(*camera, sx, sy);
    return point->set(sx, sy);
}

bool FlxObject::isOnScreen(runtime::Ref<FlxCamera> camera) {
    if (!camera) camera = FlxG::camera();
    if (!camera) return false;
    double sx, sy;
    screenPosition(*camera, sx, sy);
    return camera->containsRect(sx, sy, width, height);
}

// The comparisons are strict, so rectangles that only touch do not overlap: one from 0 to 10 and
// another starting at 10 give false. Anything that is not a FlxObject, or no longer exists, gives
// false too.
bool FlxObject::overlaps(const runtime::Ref<FlxBasic>& other) const {
    auto* o = dynamic_cast<FlxObject*>(other.get());
    if (!o || !o->exists) return false;
    return o->x + o->width > x && o->x < x + width && o->y + o->height > y && o->y < y + height;
}

// Through the accessors: a sprite group measures itself from its members.
bool FlxObject::overlapsPoint(double px, double py) const {
    const double left = get_x(), top = get_y();
    // Left and top edges count as inside, right and bottom do not, so a point on the border of two
    // adjoining objects hits just one of them.
    return px >= left && px < left + get_width() && py >= top && py < top + get_height();
}

// Only the linear velocity is cleared here; acceleration, drag and the angular values carry on
// into the object's next use.
void FlxObject::reset(double nx, double ny) {
    revive();
    velocity_->set(0, 0);
    setPosition(nx, ny);
}

runtime::Ref<math::FlxRect> FlxObject::getHitbox(runtime::Ref<math::FlxRect> rect) const {
    if (!rect) rect = runtime::make<math::FlxRect>();
    return rect->set(x, y, width, height);
}

}  // namespace flixel

// Position, size and angle are bound through their virtual accessors, so a script's write reaches
// a subclass's override. The motion points have getters only: a script changes their coordinates
// but cannot replace the point.
LUMEN_CLASS(flixel::FlxObject, "flixel.FlxObject", flixel::FlxBasic) {
    using flixel::FlxObject;
    b.constructor<double, double, double, double>({0.0, 0.0, 0.0, 0.0});
    b.property<&FlxObject::get_x, &FlxObject::set_x>("x");
    b.property<&FlxObject::get_y, &FlxObject::set_y>("y");
    b.property<&FlxObject::get_width, &FlxObject::set_width>("width");
    b.property<&FlxObject::get_height, &FlxObject::set_height>("height");
    b.property<&FlxObject::get_angle, &FlxObject::set_angle>("angle");
    b.var<&FlxObject::moves>("moves");
    b.var<&FlxObject::immovable>("immovable");
    b.var<&FlxObject::solid>("solid");
    b.var<&FlxObject::angularVelocity>("angularVelocity");
    b.var<&FlxObject::angularAcceleration>("angularAcceleration");
    b.var<&FlxObject::angularDrag>("angularDrag");
    b.var<&FlxObject::maxAngular>("maxAngular");
    b.var<&FlxObject::elasticity>("elasticity");
    b.property<&FlxObject::get_velocity>("velocity");
    b.property<&FlxObject::get_acceleration>("acceleration");
    b.property<&FlxObject::get_drag>("drag");
    b.property<&FlxObject::get_maxVelocity>("maxVelocity");
    b.property<&FlxObject::get_scrollFactor>("scrollFactor");
    b.method<&FlxObject::setPosition>("setPosition", {0.0, 0.0});
    b.method<&FlxObject::setSize>("setSize");
    b.method<&FlxObject::screenCenter>("screenCenter", {flixel::util::FlxAxes::XY});
    b.method<&FlxObject::getMidpoint>("getMidpoint", {nullptr});
    b.method<&FlxObject::getScreenPosition>("getScreenPosition", {nullptr, nullptr});
    b.method<&FlxObject::isOnScreen>("isOnScreen", {nullptr});
    b.method<&FlxObject::overlaps>("overlaps");
    b.method<&FlxObject::overlapsPoint>("overlapsPoint");
    b.method<&FlxObject::reset>("reset");
    b.method<&FlxObject::getHitbox>("getHitbox", {nullptr});
}
