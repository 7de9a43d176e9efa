#pragma once
#include "animatlas/effects/FlxColorEffect.h"

namespace animatlas::effects {

// A whole colour transform, used as given: the effect shares the caller's object.
class FlxAdvanced : public FlxColorEffect {
    LUMEN_OBJECT(FlxAdvanced)

    explicit FlxAdvanced(runtime::Ref<openfl::geom::ColorTransform> transform) { set_colorTransform(std::move(transform)); }

    runtime::Ref<openfl::geom::ColorTransform> get_colorTransform() const { return c_Transform; }
    runtime::Ref<openfl::geom::ColorTransform> set_colorTransform(runtime::Ref<openfl::geom::ColorTransform> transform) {
        return c_Transform = std::move(transform);
    }
};

}  // namespace animatlas::effects
