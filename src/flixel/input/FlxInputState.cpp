/*
 * Exposes the four state numbers to scripts, which then share the values that InputSlot stores and
 * compares.
 */
#include "flixel/input/FlxInputState.h"

LUMEN_CLASS(flixel::input::FlxInputState, "flixel.input.FlxInputState", void) {
    using flixel::input::FlxInputState;
    b.staticVar<&FlxInputState::JUST_RELEASED>("JUST_RELEASED");
    b.staticVar<&FlxInputState::RELEASED>("RELEASED");
    b.staticVar<&FlxInputState::PRESSED>("PRESSED");
    b.staticVar<&FlxInputState::JUST_PRESSED>("JUST_PRESSED");
}
