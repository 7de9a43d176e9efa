/*
 * Registers the whole-transform effect with the script runtime: scripts construct it from a colour
 * transform and reach that same object through `colorTransform` or its accessor methods.
 */
#include "animatlas/effects/FlxAdvanced.h"

LUMEN_CLASS(animatlas::effects::FlxAdvanced, "animatlas.effects.FlxAdvanced", animatlas::effects::FlxColorEffect) {
    using animatlas::effects::FlxAdvanced;
    b.constructor<runtime::Ref<openfl::geom::ColorTransform>>();
    b.property<&FlxAdvanced::get_colorTransform, &FlxAdvanced::set_colorTransform>("colorTransform");
    b.method<&FlxAdvanced::get_colorTransform>("get_colorTransform");
    b.method<&FlxAdvanced::set_colorTransform>("set_colorTransform");
}
