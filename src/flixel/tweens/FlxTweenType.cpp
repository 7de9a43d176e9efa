/*
 * Exposes the tween type numbers to scripts as static variables of the class
 * flixel.tweens.FlxTweenType.
 */
#include "flixel/tweens/FlxTweenType.h"

LUMEN_CLASS(flixel::tweens::FlxTweenType, "flixel.tweens.FlxTweenType", void) {
    using flixel::tweens::FlxTweenType;
    b.staticVar<&FlxTweenType::PERSIST>("PERSIST");
    b.staticVar<&FlxTweenType::LOOPING>("LOOPING");
    b.staticVar<&FlxTweenType::PINGPONG>("PINGPONG");
    b.staticVar<&FlxTweenType::ONESHOT>("ONESHOT");
    b.staticVar<&FlxTweenType::BACKWARD>("BACKWARD");
}
