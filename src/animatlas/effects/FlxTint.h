#pragma once
#include "animatlas/effects/FlxColorEffect.h"

namespace animatlas::effects {

// Blends the colour toward a tint: the top byte of `tint` is the amount (0-255), the low
// 24 bits the tint colour.
class FlxTint : public FlxColorEffect {
    LUMEN_OBJECT(FlxTint)

    FlxTint(int32_t color, double amount);

    int32_t tint = 0;
    int32_t get_tint() const { return tint; }
    int32_t set_tint(int32_t value);
    void process() override;
};

}  // namespace animatlas::effects
