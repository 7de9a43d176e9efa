#pragma once
// A number with a typing field and + and − buttons. A button click moves the value by
// `stepSize` and reports "click_numeric_stepper", then "change_numeric_stepper" when the
// value moved. Typing a number changes the value as the text reads (clamped) and reports
// "change_numeric_stepper"; the text is rewritten in the stepper's own form when the field
// loses the focus or takes Enter. `value` is always within [min, max]: a value set from code
// is clamped too, and reports nothing. The text shows the value rounded to `decimals`.
#include <string>

#include "flixel/addons/ui/FlxUIInputText.h"
#include "flixel/group/FlxSpriteGroup.h"

namespace flixel::addons::ui {

class FlxUINumericStepper : public group::FlxSpriteGroup {
    LUMEN_OBJECT(FlxUINumericStepper)
    static const std::string CLICK_EVENT;
    static const std::string CHANGE_EVENT;

    FlxUINumericStepper(double x = 0, double y = 0, double stepSize = 1, double defaultValue = 0, double min = -999, double max = 999,
                        int32_t decimals = 0);
    ~FlxUINumericStepper() override;

    std::string name;
    double stepSize = 1;
    double min = -999;
    double max = 999;
    int32_t decimals = 0;
    runtime::Dynamic params;
    runtime::Ref<FlxUIInputText> text_field;
    runtime::Ref<FlxSprite> button_plus;
    runtime::Ref<FlxSprite> button_minus;

    double get_value() const { return value_; }
    double set_value(double value);

    void update(double elapsed) override;
    void destroy() override;

private:
    double clamped(double value) const;
    void showValue();
    void step(double by);
    void typed(const std::string& text);
    void report(const std::string& event);

    double value_ = 0;
    bool wasFocused_ = false;
    FlxSprite* pressedButton_ = nullptr;
};

}  // namespace flixel::addons::ui
