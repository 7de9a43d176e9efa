/*
 * The alpha value goes through `set_alpha`, at construction too, and reaches the transform when
 * the base class calls `process`.
 */
#pragma once
#include "animatlas/effects/FlxColorEffect.h"

namespace animatlas::effects {

// Multiplies the alpha channel.
class FlxAlpha : public FlxColorEffect {
    LUMEN_OBJECT(FlxAlpha)

    explicit FlxAlpha(double alpha) { set_alpha(alpha); }

    double alpha = 0;
    double get_alpha() const { return alpha; }
    double set_alpha(double value);
    void process() override;
};

}  // namespace animatlas::effects
