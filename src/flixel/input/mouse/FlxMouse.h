#pragma once
// FlxG.mouse: the pointer in game pixels and its three buttons and wheel.
//
// Window events arrive in window pixels; they are turned into game-screen pixels through
// the game's viewport (the game area is scaled to fit the window and centred), and through
// the game's filters to the point of the picture they show there. A camera's
// view of that point undoes the camera's position and zoom (zoom scales about the camera's
// centre); its world point adds the camera's scroll. x and y are the world point in the
// main camera (FlxG.camera). update(), once a frame after the events, moves the wheel and
// motion of the events into this frame's `wheel`, `justMoved` and deltas.
#include "flixel/FlxCamera.h"
#include "flixel/input/FlxInputState.h"
#include "flixel/math/FlxPoint.h"
#include "lime/ui/WindowEvent.h"

namespace flixel::input::mouse {

class FlxMouse : public runtime::Object {
    LUMEN_OBJECT(FlxMouse)
    enum Button { LEFT, MIDDLE, RIGHT };

    bool enabled = true;
    int32_t screenX = 0;  // game-screen pixels
    int32_t screenY = 0;
    double x = 0;  // the world point in the main camera
    double y = 0;
    int32_t wheel = 0;  // wheel steps this frame, positive away from the user
    bool justMoved = false;
    int32_t deltaScreenX = 0;
    int32_t deltaScreenY = 0;

    bool get_pressed() const { return buttons_[LEFT].isDown(); }
    bool get_justPressed() const { return buttons_[LEFT].has(FlxInputState::JUST_PRESSED); }
    bool get_justReleased() const { return buttons_[LEFT].has(FlxInputState::JUST_RELEASED); }
    bool get_pressedRight() const { return buttons_[RIGHT].isDown(); }
    bool get_justPressedRight() const { return buttons_[RIGHT].has(FlxInputState::JUST_PRESSED); }
    bool get_justReleasedRight() const { return buttons_[RIGHT].has(FlxInputState::JUST_RELEASED); }
    bool get_pressedMiddle() const { return buttons_[MIDDLE].isDown(); }
    bool get_justPressedMiddle() const { return buttons_[MIDDLE].has(FlxInputState::JUST_PRESSED); }
    bool get_justReleasedMiddle() const { return buttons_[MIDDLE].has(FlxInputState::JUST_RELEASED); }
    bool get_visible() const { return visible_; }
    bool set_visible(bool v);

    // The point in a camera's view (null: the main camera), written into `point` when given.
    runtime::Ref<math::FlxPoint> getScreenPosition(const runtime::Ref<FlxCamera>& camera, const runtime::Ref<math::FlxPoint>& point) const;
    runtime::Ref<math::FlxPoint> getWorldPosition(const runtime::Ref<FlxCamera>& camera, const runtime::Ref<math::FlxPoint>& point) const;
    runtime::Ref<math::FlxPoint> getPosition(const runtime::Ref<math::FlxPoint>& point) const { return getWorldPosition(nullptr, point); }
    // Whether the pointer is over an object (over any member of a group) as seen by the
    // camera (null: each camera the object draws on).
    bool overlaps(const runtime::Ref<FlxBasic>& object, const runtime::Ref<FlxCamera>& camera) const;
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

    void update();
    void reset();

    // Feeding: a position in game-screen pixels, a button, wheel steps.
    void setScreenPosition(int32_t gameX, int32_t gameY);
    void setButton(Button button, bool down);
    void addWheel(int32_t steps) { pendingWheel_ += steps; }
    // The window's mouse events, in window pixels; anything else is ignored.
    void handleEvent(const lime::ui::WindowEvent& event);

private:
    void worldOf(const FlxCamera& camera, double& wx, double& wy) const;

    InputSlot buttons_[3];
    bool visible_ = true;
    int32_t pendingWheel_ = 0;
    int32_t lastX_ = 0, lastY_ = 0;
};

}  // namespace flixel::input::mouse
