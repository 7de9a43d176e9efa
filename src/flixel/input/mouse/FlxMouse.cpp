/*
 * Turns window mouse events into game-screen coordinates, button states and wheel steps, and maps
 * the pointer into camera and world space. handleEvent() writes the position and buttons at once
 * but only accumulates the wheel; update() then publishes the wheel, the motion since the previous
 * update and the world point. Position queries use the current screenX and screenY, so they can be
 * newer than x and y, which change only in update().
 */
#include "flixel/input/mouse/FlxMouse.h"

#include <cmath>

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/FlxObject.h"
#include "flixel/group/FlxTypedGroup.h"
#include "lime/ui/Mouse.h"
#include "lime/ui/Window.h"

namespace flixel::input::mouse {

bool FlxMouse::set_visible(bool v) {
    visible_ = v;
    lime::ui::Mouse::setCursorVisible(v);
    return v;
}

runtime::Ref<math::FlxPoint> FlxMouse::getScreenPosition(const runtime::Ref<FlxCamera>& cam, const runtime::Ref<math::FlxPoint>& point) const {
    runtime::Ref<math::FlxPoint> out = point ? point : runtime::make<math::FlxPoint>();
    runtime::Ref<FlxCamera> camera = cam ? cam : FlxG::camera();
    if (!camera) return out->set(screenX, screenY);
    // A zoom of 0 counts as 1 to avoid dividing by zero. With a camera at x 0, width 1280 and zoom
    // 2, screenX 960 gives (960 - 640) / 2 + 640 = 800.
    double zoom = camera->get_zoom() != 0 ? camera->get_zoom() : 1;
    double halfW = camera->get_width() / 2.0, halfH = camera->get_height() / 2.0;
    return out->set((screenX - camera->x - halfW) / zoom + halfW, (screenY - camera->y - halfH) / zoom + halfH);
}

runtime::Ref<math::FlxPoint> FlxMouse::getWorldPosition(const runtime::Ref<FlxCamera>& cam, const runtime::Ref<math::FlxPoint>& point) const {
    // The camera is resolved here, before the call, so that the view position and the scroll come
    // from the same one. With no camera at all the result is the plain screen position.
    runtime::Ref<FlxCamera> camera = cam ? cam : FlxG::camera();
    runtime::Ref<math::FlxPoint> out = getScreenPosition(camera, point);
    if (camera) out->add(camera->scroll().x, camera->scroll().y);
    return out;
}

// The same mapping as getWorldPosition(), but written to plain doubles so that update() and
// overlaps() need no point object.
void FlxMouse::worldOf(const FlxCamera& camera, double& wx, double& wy) const {
    double zoom = camera.get_zoom() != 0 ? camera.get_zoom() : 1;
    double halfW = camera.get_width() / 2.0, halfH = camera.get_height() / 2.0;
    wx = (screenX - camera.x - halfW) / zoom + halfW + camera.scroll().x;
    wy = (screenY - camera.y - halfH) / zoom + halfH + camera.scroll().y;
}

bool FlxMouse::overlaps(const runtime::Ref<FlxBasic>& object, const runtime::Ref<FlxCamera>& camera) const {
    if (!object || !object->exists) return false;
    if (auto* group = dynamic_cast<group::FlxTypedGroup*>(object.get())) {
        // The camera is passed down as given, so when it is null each member is tested against its
        // own cameras. Nested groups recurse, and the first hit ends the search.
        for (const auto& m : group->members)
            if (overlaps(m, camera)) return true;
        return false;
    }
    auto* obj = dynamic_cast<FlxObject*>(object.get());
    if (!obj) return false;
    auto test = [&](const FlxCamera& c) {
        // The object's world position as this camera draws it: scroll factor applied.
        double wx = 0, wy = 0;
        worldOf(c, wx, wy);
        // worldOf() added the full scroll, but an object moves on screen by only scroll times its
        // factor, so the rest is taken off. With scroll 100, factor 0 and wx 150, px is 50: the
        // object stays fixed to the view.
        double px = wx - c.scroll().x * (1 - obj->get_scrollFactor()->x);
        double py = wy - c.scroll().y * (1 - obj->get_scrollFactor()->y);
        return obj->overlapsPoint(px, py);
    };
    if (camera) return test(*camera);
    for (const auto& c : object->getCameras())
        if (c && test(*c)) return true;
    return false;
}

void FlxMouse::update() {
    for (InputSlot& b : buttons_) b.update();
    // Steps from several events add up in pendingWheel_ and are handed over once; clearing it
    // makes `wheel` fall back to 0 on the next update unless more steps arrive.
    wheel = pendingWheel_;
    pendingWheel_ = 0;
    // The deltas must be taken before lastX_ and lastY_ are overwritten below, or they would
    // always be 0.
    deltaScreenX = screenX - lastX_;
    deltaScreenY = screenY - lastY_;
    justMoved = deltaScreenX != 0 || deltaScreenY != 0;
    lastX_ = screenX;
    lastY_ = screenY;
    if (auto camera = FlxG::camera()) {
        double wx = 0, wy = 0;
        worldOf(*camera, wx, wy);
        x = wx;
        y = wy;
    } else {
        x = screenX;
        y = screenY;
    }
}

// Clears buttons and wheel only. The position and its last values stay, so a reset does not show
// up as a jump in the next deltas.
void FlxMouse::reset() {
    for (InputSlot& b : buttons_) b = InputSlot{};
    wheel = pendingWheel_ = 0;
}

void FlxMouse::setScreenPosition(int32_t gameX, int32_t gameY) {
    screenX = gameX;
    screenY = gameY;
}

void FlxMouse::setButton(Button button, bool down) {
    // Disabling blocks buttons and, in handleEvent(), the wheel; the pointer position is still
    // followed.
    if (!enabled) return;
    if (down) buttons_[button].press();
    else buttons_[button].release();
}

void FlxMouse::handleEvent(const lime::ui::WindowEvent& e) {
    using Type = lime::ui::WindowEvent::Type;
    // Undoes the drawing steps in order: window units to drawable pixels, then the viewport's
    // offset and scale, then the game's filters. With density 2, offset 100 and scale 1.5, window
    // x 200 becomes (400 - 100) / 1.5 = 200.
    auto toGame = [](int32_t wx, int32_t wy, int32_t& gx, int32_t& gy) {
        double scale = 1, ox = 0, oy = 0;
        if (FlxGame* game = FlxG::game()) game->viewport(scale, ox, oy);
        // Events are in window units; the viewport is in drawable pixels (they differ on
        // high-density screens).
        double density = 1;
        if (auto* w = lime::ui::Window::current()) {
            int32_t dw = 0, dh = 0;
            w->drawableSize(dw, dh);
            // A window of zero width leaves the density at 1. The ratio of the widths serves both
            // axes.
            if (w->get_width() > 0) density = static_cast<double>(dw) / w->get_width();
        }
        double x = (wx * density - ox) / scale, y = (wy * density - oy) / scale;
        if (FlxGame* game = FlxG::game()) game->shownPointSource(x, y);
        // floor rather than a plain cast, which rounds toward zero: -0.5 must become -1, outside
        // the game area, and not pixel 0.
        gx = static_cast<int32_t>(std::floor(x));
        gy = static_cast<int32_t>(std::floor(y));
    };
    switch (e.type) {
        case Type::MOUSE_MOVE: toGame(e.x, e.y, screenX, screenY); break;
        case Type::MOUSE_DOWN:
        case Type::MOUSE_UP: {
            // The position is set before the button, so a click counts where it happened even if
            // no move event came first.
            toGame(e.x, e.y, screenX, screenY);
            bool down = e.type == Type::MOUSE_DOWN;
            switch (e.mouseButton) {
                case lime::ui::MouseButton::LEFT: setButton(LEFT, down); break;
                case lime::ui::MouseButton::MIDDLE: setButton(MIDDLE, down); break;
                case lime::ui::MouseButton::RIGHT: setButton(RIGHT, down); break;
                case lime::ui::MouseButton::OTHER: break;
            }
            break;
        }
        case Type::MOUSE_WHEEL:
            if (enabled) addWheel(e.wheel);
            break;
        default: break;
    }
}

}  // namespace flixel::input::mouse

LUMEN_CLASS(flixel::input::mouse::FlxMouse, "flixel.input.mouse.FlxMouse", void) {
    using flixel::input::mouse::FlxMouse;
    b.var<&FlxMouse::enabled>("enabled");
    b.var<&FlxMouse::screenX>("screenX");
    b.var<&FlxMouse::screenY>("screenY");
    b.var<&FlxMouse::x>("x");
    b.var<&FlxMouse::y>("y");
    b.var<&FlxMouse::wheel>("wheel");
    b.var<&FlxMouse::justMoved>("justMoved");
    b.var<&FlxMouse::deltaScreenX>("deltaScreenX");
    b.var<&FlxMouse::deltaScreenY>("deltaScreenY");
    b.property<&FlxMouse::get_pressed>("pressed");
    b.property<&FlxMouse::get_justPressed>("justPressed");
    b.property<&FlxMouse::get_justReleased>("justReleased");
    b.property<&FlxMouse::get_pressedRight>("pressedRight");
    b.property<&FlxMouse::get_justPressedRight>("justPressedRight");
    b.property<&FlxMouse::get_justReleasedRight>("justReleasedRight");
    b.property<&FlxMouse::get_pressedMiddle>("pressedMiddle");
    b.property<&FlxMouse::get_justPressedMiddle>("justPressedMiddle");
    b.property<&FlxMouse::get_justReleasedMiddle>("justReleasedMiddle");
    b.property<&FlxMouse::get_visible, &FlxMouse::set_visible>("visible");
    // Both arguments may be left out: the main camera is used and a new point is returned.
    b.method<&FlxMouse::getScreenPosition>("getScreenPosition", {nullptr, nullptr});
    b.method<&FlxMouse::getWorldPosition>("getWorldPosition", {nullptr, nullptr});
    b.method<&FlxMouse::getPosition>("getPosition", {nullptr});
    b.method<&FlxMouse::overlaps>("overlaps", {nullptr});
    b.method<&FlxMouse::show>("show");
    b.method<&FlxMouse::hide>("hide");
    b.method<&FlxMouse::update>("update");
    b.method<&FlxMouse::reset>("reset");
}
