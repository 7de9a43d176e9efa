#pragma once
#include "animatlas/effects/FlxColorEffect.h"

namespace animatlas::effects {

// Lightens toward white (positive) or darkens toward black (negative), -1 to 1.
class FlxBrightness : public FlxColorEffect {
    LUMEN_OBJECT(FlxBrightness)

    explicit FlxBrightness(double brightness) { set_brightness(brightness); }

    double brightness = 0;
    double get_brightness() const { return brightness; }
    double set_brightness(double value);
    void process() override;
};

}  // namespace animatlas::effects
