#pragma once
// What the window hands its listeners: the platform's events in the layer's own terms, so
// nothing above lime sees the platform's types. One flat struct with a field per kind of
// data; `type` says which fields mean something. Tests build these to inject input.
#include <cstdint>
#include <string>

#include "lime/ui/Gamepad.h"
#include "lime/ui/KeyCode.h"

namespace lime::ui {

enum class MouseButton : uint8_t { LEFT, MIDDLE, RIGHT, OTHER };

struct WindowEvent {
    enum class Type : uint8_t {
        QUIT,
        FOCUS_IN,
        FOCUS_OUT,
        RESIZE,
        KEY_DOWN,
        KEY_UP,
        MOUSE_MOVE,
        MOUSE_DOWN,
        MOUSE_UP,
        MOUSE_WHEEL,
        GAMEPAD_CONNECT,
        GAMEPAD_DISCONNECT,
        GAMEPAD_BUTTON_DOWN,
        GAMEPAD_BUTTON_UP,
        GAMEPAD_AXIS,
    };

    Type type = Type::QUIT;
    KeyCode key = KeyCode::UNKNOWN;
    MouseButton mouseButton = MouseButton::LEFT;
    int32_t x = 0, y = 0;            // the pointer, in window units (mouse events)
    int32_t wheel = 0;               // wheel steps, positive away from the user
    int32_t width = 0, height = 0;   // the new size (RESIZE)
    int32_t gamepad = -1;            // the pad's id (gamepad events)
    GamepadButton gamepadButton = GamepadButton::A;
    GamepadAxis gamepadAxis = GamepadAxis::LEFT_X;
    double axisValue = 0;            // sticks -1 (left, up) to 1, triggers 0 to 1
    GamepadFamily gamepadFamily = GamepadFamily::UNKNOWN;  // GAMEPAD_CONNECT
    std::string gamepadName;                               // GAMEPAD_CONNECT

    static WindowEvent of(Type type) {
        WindowEvent e;
        e.type = type;
        return e;
    }
    static WindowEvent keyPress(KeyCode key, bool down) {
        WindowEvent e = of(down ? Type::KEY_DOWN : Type::KEY_UP);
        e.key = key;
        return e;
    }
    static WindowEvent mouseMove(int32_t x, int32_t y) {
        WindowEvent e = of(Type::MOUSE_MOVE);
        e.x = x;
        e.y = y;
        return e;
    }
    static WindowEvent mousePress(MouseButton button, bool down, int32_t x, int32_t y) {
        WindowEvent e = of(down ? Type::MOUSE_DOWN : Type::MOUSE_UP);
        e.mouseButton = button;
        e.x = x;
        e.y = y;
        return e;
    }
    static WindowEvent mouseWheel(int32_t steps) {
        WindowEvent e = of(Type::MOUSE_WHEEL);
        e.wheel = steps;
        return e;
    }
    static WindowEvent resize(int32_t width, int32_t height) {
        WindowEvent e = of(Type::RESIZE);
        e.width = width;
        e.height = height;
        return e;
    }
    static WindowEvent gamepadConnect(int32_t id, std::string name, GamepadFamily family) {
        WindowEvent e = of(Type::GAMEPAD_CONNECT);
        e.gamepad = id;
        e.gamepadName = std::move(name);
        e.gamepadFamily = family;
        return e;
    }
    static WindowEvent gamepadDisconnect(int32_t id) {
        WindowEvent e = of(Type::GAMEPAD_DISCONNECT);
        e.gamepad = id;
        return e;
    }
    static WindowEvent gamepadPress(int32_t id, GamepadButton button, bool down) {
        WindowEvent e = of(down ? Type::GAMEPAD_BUTTON_DOWN : Type::GAMEPAD_BUTTON_UP);
        e.gamepad = id;
        e.gamepadButton = button;
        return e;
    }
    static WindowEvent gamepadMove(int32_t id, GamepadAxis axis, double value) {
        WindowEvent e = of(Type::GAMEPAD_AXIS);
        e.gamepad = id;
        e.gamepadAxis = axis;
        e.axisValue = value;
        return e;
    }
};

}  // namespace lime::ui
