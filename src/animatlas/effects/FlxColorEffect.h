#pragma once
// Colour effects turn one colour setting of a symbol instance or key frame (a tint, a
// brightness, an alpha, a whole transform) into a colour transform for drawing. The
// transform is made on first use and recomputed only after a setting changed; the effect
// owns it, except that FlxAdvanced shares the one it was given.
#include "openfl/geom/ColorTransform.h"
#include "runtime/ClassBuilder.h"

namespace animatlas::effects {

class FlxColorEffect : public runtime::Object {
    LUMEN_OBJECT(FlxColorEffect)

    bool renderDirty = true;  // the transform must be computed before its next use
    runtime::Ref<openfl::geom::ColorTransform> c_Transform;

    // The transform, made (identity) when there is none and recomputed when dirty.
    runtime::Ref<openfl::geom::ColorTransform> __create();
    // Writes the settings into the transform now, making it when there is none, and notes
    // the write for what drew with it; scripts call it as process().
    void refresh();
    // Writes the effect's settings into c_Transform (never null here); the plain effect writes nothing.
    virtual void process() {}
};

}  // namespace animatlas::effects
