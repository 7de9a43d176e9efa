/*
 * Publishes the header's spring curve to scripts as a static method.
 */
#include "flixel/tweens/FlxEaser.h"

LUMEN_CLASS(flixel::tweens::FlxEaser, "flixel.tweens.FlxEaser", void) {
    b.staticMethod<&flixel::tweens::FlxEaser::spring>("spring");
}
