/*
 * Registers FlxGroup for scripts; maxSize defaults to 0, meaning no limit.
 */
#include "flixel/group/FlxGroup.h"

LUMEN_CLASS(flixel::group::FlxGroup, "flixel.group.FlxGroup", flixel::group::FlxTypedGroup) {
    b.constructor<int32_t>({0});
}
