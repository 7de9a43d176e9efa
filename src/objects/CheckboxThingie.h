#pragma once
// The animated check box beside an on/off option: resting ticked or clear, with a short
// transition when `daValue` changes; it can follow the option's text (`sprTracker`).
#include "flixel/FlxSprite.h"

namespace objects {

class CheckboxThingie : public flixel::FlxSprite {
    LUMEN_OBJECT(CheckboxThingie)
    CheckboxThingie(double x = 0, double y = 0, bool checked = false);

    runtime::Ref<flixel::FlxSprite> sprTracker;
    bool copyAlpha = true;
    double offsetX = 0;
    double offsetY = 0;

    bool get_daValue() const { return daValue_; }
    bool set_daValue(bool check);
    void animationFinished(const std::string& name);

    void update(double elapsed) override;

private:
    void show(const std::string& name, double offsetX, double offsetY);
    bool daValue_ = false;
};

}  // namespace objects
