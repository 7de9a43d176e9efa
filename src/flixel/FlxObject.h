#pragma once
// An object with a position and a size in world pixels, simple motion (velocity,
// acceleration, drag, angular motion while `moves`) and a scroll factor that says how far
// it follows the camera's scroll (0: fixed on screen, 1: part of the world).
#include "flixel/FlxBasic.h"
#include "flixel/math/FlxPoint.h"
#include "flixel/math/FlxRect.h"

namespace flixel {

class FlxObject : public FlxBasic {
    LUMEN_OBJECT(FlxObject)
    FlxObject(double x = 0, double y = 0, double width = 0, double height = 0);

    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double angle = 0;
    bool moves = true;
    bool immovable = false;
    bool solid = true;
    double angularVelocity = 0, angularAcceleration = 0, angularDrag = 0, maxAngular = 10000;
    double elasticity = 0;

    runtime::Ref<math::FlxPoint> get_velocity() const { return velocity_; }
    runtime::Ref<math::FlxPoint> get_acceleration() const { return acceleration_; }
    runtime::Ref<math::FlxPoint> get_drag() const { return drag_; }
    runtime::Ref<math::FlxPoint> get_maxVelocity() const { return maxVelocity_; }
    runtime::Ref<math::FlxPoint> get_scrollFactor() const { return scrollFactor_; }
    math::FlxPoint& velocity() { return *velocity_; }
    math::FlxPoint& acceleration() { return *acceleration_; }
    math::FlxPoint& scrollFactor() { return *scrollFactor_; }

    // Script accessors of the position and size; overridden by groups that move members.
    virtual double get_x() const { return x; }
    virtual double set_x(double v) { return x = v; }
    virtual double get_y() const { return y; }
    virtual double set_y(double v) { return y = v; }
    virtual double get_width() const { return width; }
    virtual double set_width(double v) { return width = v; }
    virtual double get_height() const { return height; }
    virtual double set_height(double v) { return height = v; }
    virtual double get_angle() const { return angle; }
    virtual double set_angle(double v) { return angle = v; }

    void update(double elapsed) override;
    void destroy() override;

    void setPosition(double x, double y);
    void setSize(double width, double height);
    // Centres the object on the game area along the given axes (FlxAxes).
    runtime::Ref<FlxObject> screenCenter(const runtime::Dynamic& axes);
    void screenCenterAxes(int32_t axes);
    runtime::Ref<math::FlxPoint> getMidpoint(runtime::Ref<math::FlxPoint> point) const;
    // Position on the camera (after its scroll times the scroll factor).
    virtual runtime::Ref<math::FlxPoint> getScreenPosition(runtime::Ref<math::FlxPoint> point, runtime::Ref<FlxCamera> camera) const;
    void screenPosition(const FlxCamera& camera, double& sx, double& sy) const;
    virtual bool isOnScreen(runtime::Ref<FlxCamera> camera);
    bool overlaps(const runtime::Ref<FlxBasic>& other) const;
    bool overlapsPoint(double px, double py) const;
    void reset(double x, double y);
    runtime::Ref<math::FlxRect> getHitbox(runtime::Ref<math::FlxRect> rect) const;

protected:
    void updateMotion(double elapsed);
    runtime::Ref<math::FlxPoint> velocity_, acceleration_, drag_, maxVelocity_, scrollFactor_;
};

}  // namespace flixel
