#pragma once
// Tweens an ARGB colour channel by channel. With a sprite, each update writes the colour's
// RGB to its `color` and the colour's alpha to its `alpha` (by field name).
#include "flixel/tweens/FlxTween.h"

namespace flixel::tweens::misc {

class ColorTween : public FlxTween {
    LUMEN_OBJECT(ColorTween)
    using FlxTween::FlxTween;

    int32_t color = 0;
    int32_t startColor = 0;
    int32_t endColor = 0;
    runtime::Dynamic sprite;

    void tween(double duration, int32_t fromColor, int32_t toColor, const runtime::Dynamic& sprite);
    void update(double elapsed) override;
    void destroy() override;
};

}  // namespace flixel::tweens::misc
