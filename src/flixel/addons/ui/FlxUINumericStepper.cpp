/*
 * Keeps a number within a range and lets it be changed by typing or with a plus and a minus
 * button. Typing reaches typed() through the inner field's callback, and a button click reaches
 * step() from update(); both limit the value with clamped() and report through FlxUI::event(). The
 * value and the shown text may differ while the user types, until showValue() writes the number
 * back. Setting the value from code reports nothing.
 */
#include "flixel/addons/ui/FlxUINumericStepper.h"

#include <algorithm>
#include <cmath>

#include "flixel/FlxCamera.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/addons/ui/UIPointer.h"
#include "flixel/ui/UIStyle.h"
#include "flixel/math/FlxMath.h"
#include "runtime/FunctionObj.h"
#include "runtime/Values.h"

namespace flixel::addons::ui {

// A click is reported even when the value is already at its limit; a change only when the value
// has moved.
const std::string FlxUINumericStepper::CLICK_EVENT = "click_numeric_stepper";
const std::string FlxUINumericStepper::CHANGE_EVENT = "change_numeric_stepper";

namespace {

constexpr int32_t FIELD_WIDTH = 40;

// A square button face with a plus or minus sign.
runtime::Ref<FlxSprite> signButton(int32_t size, bool plus) {
    auto bitmap = style::box(size, size, style::BUTTON);
    // With size 14, mid is 7 and arm is 4, so the bar covers pixels 3 to 11 and is centred on 7.
    const int32_t mid = size / 2, arm = size / 2 - 3;
    bitmap->fillRect(runtime::make<openfl::geom::Rectangle>(mid - arm, mid - 1, 2 * arm + 1, 2), style::BUTTON_TEXT);
    if (plus) bitmap->fillRect(runtime::make<openfl::geom::Rectangle>(mid - 1, mid - arm, 2, 2 * arm + 1), style::BUTTON_TEXT);
    auto sprite = runtime::make<FlxSprite>();
    sprite->loadGraphic(runtime::Dynamic(bitmap), false, 0, 0, false, "");
    return sprite;
}

// Removes the noise that adding binary fractions leaves (0.1 + 0.2).
double cleaned(double value) { return flixel::math::FlxMath::roundDecimal(value, 10); }

}  // namespace

FlxUINumericStepper::FlxUINumericStepper(double x, double y, double stepSize, double defaultValue, double min, double max, int32_t decimals)
    : FlxSpriteGroup(x, y), stepSize(stepSize), min(min), max(max), decimals(std::max(decimals, 0)) {
    text_field = runtime::make<FlxUIInputText>(0, 0, FIELD_WIDTH, "", style::FONT_SIZE);
    // The inner field sends no events of its own, so listeners hear only the stepper's.
    text_field->broadcastToFlxUI = false;
    // The field lives inside this stepper, which takes the callback back when it goes.
    FlxUINumericStepper* self = this;
    text_field->callback = runtime::Dynamic(runtime::makeFunction([self](runtime::Args args) -> runtime::Dynamic {
        // Enter only tidies the text, as the edits before it have already set the value.
        if (args.size() > 1 && runtime::toString(args[1]) == FlxUIInputText::ENTER_ACTION) self->showValue();
        else if (args.size() > 0) self->typed(runtime::toString(args[0]));
        return {};
    }));
    const int32_t size = static_cast<int32_t>(text_field->get_height());
    button_plus = signButton(size, true);
    button_plus->x = FIELD_WIDTH + 1;
    button_minus = signButton(size, false);
    button_minus->x = FIELD_WIDTH + size + 2;
    add(text_field);
    add(button_plus);
    add(button_minus);
    // Comes last because it writes to text_field; it sends no event.
    set_value(defaultValue);
}

// The callback holds a bare pointer to this stepper, so it is removed in case the field outlives
// it.
FlxUINumericStepper::~FlxUINumericStepper() {
    if (text_field) text_field->callback = nullptr;
}

// Not-a-number becomes min. The lower limit is applied last, so min wins if it is greater than
// max.
double FlxUINumericStepper::clamped(double value) const {
    if (std::isnan(value)) return min;
    return std::max(min, std::min(max, value));
}

double FlxUINumericStepper::set_value(double value) {
    value_ = clamped(value);
    showValue();
    return value_;
}

// Rounds only what is shown: with 0 decimals a value of 2.7 reads "3", while value_ stays 2.7 and
// the next step starts from there.
void FlxUINumericStepper::showValue() {
    if (text_field) text_field->set_text(runtime::formatFloat(math::FlxMath::roundDecimal(value_, decimals)));
}

void FlxUINumericStepper::step(double by) {
    const double before = value_;
    // Cleaned before it is stored, so that repeated steps of 0.1 do not pile up rounding errors.
    set_value(cleaned(value_ + by));
    report(CLICK_EVENT);
    if (value_ != before) report(CHANGE_EVENT);
}

// Takes the number without rewriting the field, which would disturb the typing. With a range of 10
// to 99, "5" sets the value to 10 but stays on screen, and a following "0" makes it 50.
void FlxUINumericStepper::typed(const std::string& text) {
    const double read = runtime::parseFloat(text);
    if (std::isnan(read)) return;  // "" or "-" on the way to a number
    const double next = clamped(read);
    if (next == value_) return;
    value_ = next;
    report(CHANGE_EVENT);
}

void FlxUINumericStepper::report(const std::string& event) {
    FlxUI::event(event, runtime::Dynamic(runtime::Ref<FlxUINumericStepper>(this)), runtime::Dynamic(value_), params);
}

void FlxUINumericStepper::update(double elapsed) {
    // An event handler may release the stepper during this call, so a reference is held.
    runtime::Ref<FlxUINumericStepper> keep(this);
    FlxSpriteGroup::update(elapsed);
    if (!text_field) return;
    const bool focused = text_field->get_hasFocus();
    // The field has updated just above, so a focus lost in this frame is noticed now, and text
    // that is unfinished or out of range gives way to the real value.
    if (wasFocused_ && !focused) showValue();
    wasFocused_ = focused;
    FlxSprite* over = pointer::over(button_plus) ? button_plus.get() : pointer::over(button_minus) ? button_minus.get() : nullptr;
    // A press away from both buttons stores null, so sliding onto a button before letting go does
    // not count as a click.
    if (pointer::justPressed()) pressedButton_ = over;
    if (pointer::justReleased()) {
        // A click needs press and release on the same button.
        FlxSprite* clicked = over == pressedButton_ ? over : nullptr;
        pressedButton_ = nullptr;
        if (clicked) step(clicked == button_plus.get() ? stepSize : -stepSize);
    }
    // A held button keeps its pressed colour even when the pointer slides off it.
    for (FlxSprite* b : {button_plus.get(), button_minus.get()})
        b->set_color(b == pressedButton_ && pointer::pressed() ? style::BUTTON_DOWN : b == over ? style::BUTTON_HOVER : style::BUTTON);
}

void FlxUINumericStepper::destroy() {
    // Must come before the reference is dropped, as the field can no longer be reached afterwards.
    if (text_field) text_field->callback = nullptr;
    text_field = nullptr;
    button_plus = button_minus = nullptr;
    pressedButton_ = nullptr;
    params = nullptr;
    FlxSpriteGroup::destroy();
}

}  // namespace flixel::addons::ui

LUMEN_CLASS(flixel::addons::ui::FlxUINumericStepper, "flixel.addons.ui.FlxUINumericStepper", flixel::group::FlxSpriteGroup) {
    using flixel::addons::ui::FlxUINumericStepper;
    // Same order as the C++ constructor: position, step, starting value, min, max, decimals.
    b.constructor<double, double, double, double, double, double, int32_t>({0.0, 0.0, 1.0, 0.0, -999.0, 999.0, 0});
    b.staticVar<&FlxUINumericStepper::CLICK_EVENT>("CLICK_EVENT");
    b.staticVar<&FlxUINumericStepper::CHANGE_EVENT>("CHANGE_EVENT");
    b.var<&FlxUINumericStepper::name>("name");
    b.var<&FlxUINumericStepper::stepSize>("stepSize");
    b.var<&FlxUINumericStepper::min>("min");
    b.var<&FlxUINumericStepper::max>("max");
    b.var<&FlxUINumericStepper::decimals>("decimals");
    b.var<&FlxUINumericStepper::params>("params");
    b.var<&FlxUINumericStepper::text_field>("text_field");
    b.var<&FlxUINumericStepper::button_plus>("button_plus");
    b.var<&FlxUINumericStepper::button_minus>("button_minus");
    b.property<&FlxUINumericStepper::get_value, &FlxUINumericStepper::set_value>("value");
    b.method<&FlxUINumericStepper::update>("update");
    b.method<&FlxUINumericStepper::destroy>("destroy");
}
