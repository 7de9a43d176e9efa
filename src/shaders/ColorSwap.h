#pragma once
#include "shaders/ColorSwapShader.h"

namespace shaders {

// Hue, saturation and brightness shifts for the sprites that use its shader.
class ColorSwap : public runtime::Object {
    LUMEN_OBJECT(ColorSwap)
    ColorSwap();

    runtime::Ref<ColorSwapShader> shader;

    double get_hue() const { return hue_; }
    double get_saturation() const { return saturation_; }
    double get_brightness() const { return brightness_; }
    double set_hue(double value);
    double set_saturation(double value);
    double set_brightness(double value);

private:
    void writeTime();
    double hue_ = 0, saturation_ = 0, brightness_ = 0;
};

}  // namespace shaders
