/*
 * Holds the state of one gamepad and answers questions about it. setButton and setAxis feed in
 * changes, and each axis change also drives the digital stick and trigger inputs, so sticks can be
 * queried like buttons. Button state sits in one InputSlot per input code, and update ages those
 * slots from just pressed to held and from just released to up. Queries read the slots, or the
 * axis values with the dead zone applied. Fresh activity is reported to the manager when there is
 * one.
 */
#include "flixel/input/gamepad/FlxGamepad.h"

#include <cmath>

#include "flixel/input/gamepad/FlxGamepadManager.h"
#include "runtime/Values.h"

namespace flixel::input::gamepad {

using ID = FlxGamepadInputID;

// The three lists differ only in the state they are given, and each is handed this pad.
FlxGamepad::FlxGamepad(int32_t id, FlxGamepadManager* manager, std::string name, runtime::Dynamic model)
    : id(id), name(std::move(name)), model(std::move(model)),
      pressed(runtime::make<lists::FlxGamepadButtonList>(FlxInputState::PRESSED, this)),
      justPressed(runtime::make<lists::FlxGamepadButtonList>(FlxInputState::JUST_PRESSED, this)),
      justReleased(runtime::make<lists::FlxGamepadButtonList>(FlxInputState::JUST_RELEASED, this)),
      manager_(manager) {}

// A dead zone set on the manager overrides the pad's own; a pad without a manager uses its own.
double FlxGamepad::get_activeDeadZone() const {
    return manager_ && manager_->globalDeadZone ? *manager_->globalDeadZone : deadZone;
}

// ANY and NONE are handled before the range check, as they are not slot indices: NONE is true when
// no button is in the state. Other codes out of range give false.
bool FlxGamepad::checkStatus(int32_t input, int32_t state) const {
    if (input == ID::ANY) return anyButton(state);
    if (input == ID::NONE) return !anyButton(state);
    if (input < 0 || input > ID::MAX_CODE) return false;
    return inputs_[static_cast<size_t>(input)].has(state);
}

// True as soon as one entry matches; a null or empty list gives false. Without the NONE test, an
// empty slot would match whenever nothing is pressed.
bool FlxGamepad::checkList(const runtime::Ref<runtime::ArrayObj>& list, int32_t state) const {
    if (!list) return false;
    for (const runtime::Dynamic& v : list->items) {
        int32_t input = runtime::toInt(v);
        if (input != ID::NONE && checkStatus(input, state)) return true;  // NONE in a list is an empty slot
    }
    return false;
}

bool FlxGamepad::anyPressed(const runtime::Ref<runtime::ArrayObj>& l) const { return checkList(l, FlxInputState::PRESSED); }
bool FlxGamepad::anyJustPressed(const runtime::Ref<runtime::ArrayObj>& l) const { return checkList(l, FlxInputState::JUST_PRESSED); }
bool FlxGamepad::anyJustReleased(const runtime::Ref<runtime::ArrayObj>& l) const { return checkList(l, FlxInputState::JUST_RELEASED); }

bool FlxGamepad::anyButton(int32_t state) const { return firstIn(state) != ID::NONE; }

// Buttons are tried first, then every axis; one reading outside the dead zone is enough.
bool FlxGamepad::anyInput() const {
    if (anyButton(FlxInputState::PRESSED)) return true;
    for (int a = 0; a < AXIS_COUNT; ++a)
        if (axisReading(static_cast<Axis>(a)) != 0) return true;
    return false;
}

// The lowest code wins when several match. RELEASED is not searched and gives NONE, so anyButton
// is false for it.
int32_t FlxGamepad::firstIn(int32_t state) const {
    if (state == FlxInputState::RELEASED) return ID::NONE;
    for (size_t i = 0; i < inputs_.size(); ++i)
        if (inputs_[i].has(state)) return static_cast<int32_t>(i);
    return ID::NONE;
}

double FlxGamepad::axisReading(Axis a) const {
    double v = axes_[a];
    return std::fabs(v) < get_activeDeadZone() ? 0 : v;
}

double FlxGamepad::getXAxis(int32_t stick) const {
    if (stick == ID::LEFT_ANALOG_STICK) return axisReading(LEFT_X);
    if (stick == ID::RIGHT_ANALOG_STICK) return axisReading(RIGHT_X);
    return 0;
}

double FlxGamepad::getYAxis(int32_t stick) const {
    if (stick == ID::LEFT_ANALOG_STICK) return axisReading(LEFT_Y);
    if (stick == ID::RIGHT_ANALOG_STICK) return axisReading(RIGHT_Y);
    return 0;
}

// Triggers have a single axis. A stick code gives its horizontal axis, and any other code gives 0.
double FlxGamepad::getAxis(int32_t input) const {
    switch (input) {
        case ID::LEFT_TRIGGER: return axisReading(TRIGGER_LEFT);
        case ID::RIGHT_TRIGGER: return axisReading(TRIGGER_RIGHT);
        default: return getXAxis(input);
    }
}

// Meant to run once a frame: a press reads as just pressed after the first update that follows and
// as held after the second, so extra calls cut the "just" states short.
void FlxGamepad::update() {
    for (InputSlot& s : inputs_) s.update();
}

// Held buttons go straight to up without passing through just released.
void FlxGamepad::reset() {
    inputs_.fill(InputSlot{});
    axes_.fill(0);
}

void FlxGamepad::setButton(int32_t input, bool down) {
    if (input < 0 || input > ID::MAX_CODE) return;
    InputSlot& s = inputs_[static_cast<size_t>(input)];
    // Repeated events are dropped here. A second press() on a slot that is just pressed would turn
    // it into held too early, and a second release() would cut just released short.
    if (down == s.isDown()) return;
    if (down) s.press();
    else s.release();
    // Only presses count as activity, not releases.
    if (down && manager_) manager_->noteActivity(this);
}

void FlxGamepad::setAxis(Axis axis, double value) {
    axes_[axis] = value;
    // The value is stored first because axisReading reads it back; drift inside the dead zone does
    // not count as activity.
    if (manager_ && axisReading(axis) != 0) manager_->noteActivity(this);
    updateDigital();
}

// Turns axes into presses and releases, with up and left as the negative directions. With a zone
// of 0.2, a left y of -0.5 presses LEFT_STICK_DIGITAL_UP and a return to -0.1 releases it. The
// comparison is strict, so exactly 0.2 gives an axis reading but no press.
void FlxGamepad::updateDigital() {
    double dz = get_activeDeadZone();
    auto set = [&](int32_t input, bool down) {
        InputSlot& s = inputs_[static_cast<size_t>(input)];
        // Only a change of side touches the slot, so a stick held over does not restart its press
        // with every axis event.
        if (down != s.isDown()) {
            if (down) s.press();
            else s.release();
        }
    };
    set(ID::LEFT_STICK_DIGITAL_UP, axes_[LEFT_Y] < -dz);
    set(ID::LEFT_STICK_DIGITAL_DOWN, axes_[LEFT_Y] > dz);
    set(ID::LEFT_STICK_DIGITAL_LEFT, axes_[LEFT_X] < -dz);
    set(ID::LEFT_STICK_DIGITAL_RIGHT, axes_[LEFT_X] > dz);
    set(ID::RIGHT_STICK_DIGITAL_UP, axes_[RIGHT_Y] < -dz);
    set(ID::RIGHT_STICK_DIGITAL_DOWN, axes_[RIGHT_Y] > dz);
    set(ID::RIGHT_STICK_DIGITAL_LEFT, axes_[RIGHT_X] < -dz);
    set(ID::RIGHT_STICK_DIGITAL_RIGHT, axes_[RIGHT_X] > dz);
    set(ID::LEFT_TRIGGER_BUTTON, axes_[TRIGGER_LEFT] > dz);
    set(ID::LEFT_TRIGGER, axes_[TRIGGER_LEFT] > dz);
    set(ID::RIGHT_TRIGGER_BUTTON, axes_[TRIGGER_RIGHT] > dz);
    set(ID::RIGHT_TRIGGER, axes_[TRIGGER_RIGHT] > dz);
}

}  // namespace flixel::input::gamepad

// A script calling anyButton without an argument asks for state 1, PRESSED.
LUMEN_CLASS(flixel::input::gamepad::FlxGamepad, "flixel.input.gamepad.FlxGamepad", void) {
    using flixel::input::gamepad::FlxGamepad;
    b.var<&FlxGamepad::id>("id");
    b.var<&FlxGamepad::name>("name");
    b.var<&FlxGamepad::model>("model");
    b.var<&FlxGamepad::connected>("connected");
    b.var<&FlxGamepad::deadZone>("deadZone");
    b.var<&FlxGamepad::pressed>("pressed");
    b.var<&FlxGamepad::justPressed>("justPressed");
    b.var<&FlxGamepad::justReleased>("justReleased");
    b.property<&FlxGamepad::get_detectedModel>("detectedModel");
    b.method<&FlxGamepad::checkStatus>("checkStatus");
    b.method<&FlxGamepad::anyPressed>("anyPressed");
    b.method<&FlxGamepad::anyJustPressed>("anyJustPressed");
    b.method<&FlxGamepad::anyJustReleased>("anyJustReleased");
    b.method<&FlxGamepad::anyButton>("anyButton", {1});
    b.method<&FlxGamepad::anyInput>("anyInput");
    b.method<&FlxGamepad::firstPressedID>("firstPressedID");
    b.method<&FlxGamepad::firstJustPressedID>("firstJustPressedID");
    b.method<&FlxGamepad::firstJustReleasedID>("firstJustReleasedID");
    b.method<&FlxGamepad::getXAxis>("getXAxis");
    b.method<&FlxGamepad::getYAxis>("getYAxis");
    b.method<&FlxGamepad::getAxis>("getAxis");
    b.method<&FlxGamepad::update>("update");
    b.method<&FlxGamepad::reset>("reset");
}
