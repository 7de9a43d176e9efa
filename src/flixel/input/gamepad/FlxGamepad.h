#pragma once
// One connected gamepad. Buttons, the triggers (also as buttons)
// and the digital directions of both sticks have input states; the sticks and triggers
// also read as axes, with readings inside the dead zone taken as 0. A stick counts as
// pushed in a direction when its axis goes past the dead zone.
#include <array>
#include <string>

#include "flixel/input/FlxInputState.h"
#include "flixel/input/gamepad/FlxGamepadInputID.h"
#include "flixel/input/gamepad/lists/FlxGamepadButtonList.h"
#include "runtime/ArrayObj.h"

namespace flixel::input::gamepad {

class FlxGamepadManager;

class FlxGamepad : public runtime::Object {
    LUMEN_OBJECT(FlxGamepad)
    FlxGamepad(int32_t id, FlxGamepadManager* manager, std::string name, runtime::Dynamic model);

    enum Axis { LEFT_X, LEFT_Y, RIGHT_X, RIGHT_Y, TRIGGER_LEFT, TRIGGER_RIGHT, AXIS_COUNT };

    const int32_t id;
    const std::string name;
    runtime::Dynamic model;  // a FlxGamepadModel value
    bool connected = true;
    double deadZone = 0.15;
    const runtime::Ref<lists::FlxGamepadButtonList> pressed;
    const runtime::Ref<lists::FlxGamepadButtonList> justPressed;
    const runtime::Ref<lists::FlxGamepadButtonList> justReleased;

    runtime::Dynamic get_detectedModel() const { return model; }
    // The dead zone in force: the manager's global one when it has one.
    double get_activeDeadZone() const;

    bool checkStatus(int32_t input, int32_t state) const;
    bool anyPressed(const runtime::Ref<runtime::ArrayObj>& inputs) const;
    bool anyJustPressed(const runtime::Ref<runtime::ArrayObj>& inputs) const;
    bool anyJustReleased(const runtime::Ref<runtime::ArrayObj>& inputs) const;
    bool anyButton(int32_t state) const;
    bool anyInput() const;
    int32_t firstPressedID() const { return firstIn(FlxInputState::PRESSED); }
    int32_t firstJustPressedID() const { return firstIn(FlxInputState::JUST_PRESSED); }
    int32_t firstJustReleasedID() const { return firstIn(FlxInputState::JUST_RELEASED); }
    // LEFT_ANALOG_STICK / RIGHT_ANALOG_STICK: -1 (left, up) to 1.
    double getXAxis(int32_t stick) const;
    double getYAxis(int32_t stick) const;
    // A trigger (0 to 1) or a stick's X axis.
    double getAxis(int32_t input) const;
    void update();
    void reset();

    // Feeding from events: an input code, or an axis (-1 to 1; triggers 0 to 1).
    void setButton(int32_t input, bool down);
    void setAxis(Axis axis, double value);

private:
    int32_t firstIn(int32_t state) const;
    bool checkList(const runtime::Ref<runtime::ArrayObj>& inputs, int32_t state) const;
    double axisReading(Axis a) const;
    void updateDigital();

    FlxGamepadManager* manager_;
    std::array<InputSlot, FlxGamepadInputID::MAX_CODE + 1> inputs_{};
    std::array<double, AXIS_COUNT> axes_{};
};

}  // namespace flixel::input::gamepad
