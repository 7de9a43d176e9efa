#pragma once
// A gamepad that exists only as the platform layer's events: it connects when made and
// disconnects when it goes, and its buttons and axes are sent as a real pad's would be.
// `send` is where the events go: the window's queue (GameDriver) or a manager directly.
#include <functional>
#include <string>

#include "lime/ui/WindowEvent.h"

namespace support {

class VirtualPad {
public:
    using Send = std::function<void(const lime::ui::WindowEvent&)>;

    VirtualPad(Send send, std::string name, lime::ui::GamepadFamily family = lime::ui::GamepadFamily::XBOX)
        : send_(std::move(send)), id_(nextId()) {
        send_(lime::ui::WindowEvent::gamepadConnect(id_, std::move(name), family));
    }
    VirtualPad(const VirtualPad&) = delete;
    ~VirtualPad() { detach(); }
    void detach() {
        if (!attached_) return;
        attached_ = false;
        send_(lime::ui::WindowEvent::gamepadDisconnect(id_));
    }
    void button(lime::ui::GamepadButton b, bool down) { send_(lime::ui::WindowEvent::gamepadPress(id_, b, down)); }
    // Sticks -1 to 1, triggers 0 to 1.
    void axis(lime::ui::GamepadAxis a, double value) { send_(lime::ui::WindowEvent::gamepadMove(id_, a, value)); }

private:
    // Far above the ids the platform gives its own pads.
    static int32_t nextId() {
        static int32_t next = 1 << 20;
        return next++;
    }

    Send send_;
    int32_t id_;
    bool attached_ = true;
};

}  // namespace support
