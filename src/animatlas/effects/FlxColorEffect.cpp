/*
 * Computes an effect's colour transform only when it is asked for and dirty. `refresh` makes the
 * object if needed, has the subclass's `process` fill it, then notes the write.
 */
#include "animatlas/effects/FlxColorEffect.h"

namespace animatlas::effects {

runtime::Ref<openfl::geom::ColorTransform> FlxColorEffect::__create() {
    if (!renderDirty) return c_Transform;
    refresh();
    renderDirty = false;
    return c_Transform;
}

void FlxColorEffect::refresh() {
    if (!c_Transform) c_Transform = runtime::make<openfl::geom::ColorTransform>();
    process();
    c_Transform->noteWrite();
}

}  // namespace animatlas::effects

LUMEN_CLASS(animatlas::effects::FlxColorEffect, "animatlas.effects.FlxColorEffect", void) {
    using animatlas::effects::FlxColorEffect;
    b.constructor(+[](runtime::Args) -> runtime::Ref<runtime::Object> { return runtime::make<FlxColorEffect>(); }, 0, 0);
    b.var<&FlxColorEffect::renderDirty>("renderDirty");
    b.var<&FlxColorEffect::c_Transform>("c_Transform");
    b.method<&FlxColorEffect::__create>("__create");
    // Scripts get `refresh` under this name, because the virtual `process` relies on the transform
    // existing.
    b.method<&FlxColorEffect::refresh>("process");
}
