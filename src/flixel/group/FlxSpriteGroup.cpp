/*
 * Registers FlxSpriteGroup for scripts; the defaults are position (0, 0) and no size limit.
 */
#include "flixel/group/FlxSpriteGroup.h"

LUMEN_CLASS(flixel::group::FlxSpriteGroup, "flixel.group.FlxSpriteGroup", flixel::group::FlxTypedSpriteGroup) {
    b.constructor<double, double, int32_t>({0.0, 0.0, 0});
}
