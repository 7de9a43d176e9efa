#pragma once
// FlxG.gamepads: the connected game controllers. A pad takes the lowest free ID when it
// connects (the window's connect event, or already connected when the manager starts) and
// frees it when it goes; the other pads keep theirs. lastActive is the pad that most
// recently had a button pressed or a stick moved past its dead zone.
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "flixel/input/gamepad/FlxGamepad.h"
#include "lime/ui/WindowEvent.h"

namespace flixel::input::gamepad {

class FlxGamepadManager : public runtime::Object {
    LUMEN_OBJECT(FlxGamepadManager)
    FlxGamepadManager() = default;

    std::optional<double> globalDeadZone;
    runtime::Ref<FlxGamepad> lastActive;
    // Told of every pad that connects (true) or disconnects (false).
    std::vector<std::function<void(const runtime::Ref<FlxGamepad>&, bool)>> deviceListeners;

    int32_t get_numActiveGamepads() const;
    runtime::Ref<FlxGamepad> get_firstActive() const;
    runtime::Ref<FlxGamepad> getByID(int32_t id) const;
    runtime::Ref<FlxGamepad> getFirstActiveGamepad() const { return get_firstActive(); }
    int32_t getFirstActiveGamepadID() const;
    runtime::Dynamic getActiveGamepads() const;
    runtime::Dynamic getActiveGamepadIDs() const;
    // Over every connected pad.
    bool anyHasState(int32_t input, int32_t state) const;
    bool anyPressed(int32_t input) const { return anyHasState(input, FlxInputState::PRESSED); }
    bool anyJustPressed(int32_t input) const { return anyHasState(input, FlxInputState::JUST_PRESSED); }
    bool anyJustReleased(int32_t input) const { return anyHasState(input, FlxInputState::JUST_RELEASED); }
    bool anyButton(int32_t state) const;
    bool anyInput() const;
    bool anyMovedXAxis(int32_t stick) const;
    bool anyMovedYAxis(int32_t stick) const;
    void update();
    void reset();

    // Starts the platform's controller support; the pads already plugged in arrive as events.
    bool init();
    // The window's gamepad events (connect and disconnect, buttons, axes); others are ignored.
    void handleEvent(const lime::ui::WindowEvent& event);
    // Adds a pad without a device behind it (tests, replays); devices come through events.
    runtime::Ref<FlxGamepad> connect(const std::string& name, runtime::Dynamic model);
    void disconnect(const runtime::Ref<FlxGamepad>& pad);

    // A pad reports input.
    void noteActivity(FlxGamepad* pad);

private:
    runtime::Ref<FlxGamepad> padForDevice(int32_t device) const;

    std::vector<runtime::Ref<FlxGamepad>> slots_;
    std::unordered_map<int32_t, runtime::Ref<FlxGamepad>> devices_;  // by the platform's pad id
};

}  // namespace flixel::input::gamepad
