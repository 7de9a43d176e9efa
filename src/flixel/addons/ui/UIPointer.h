#pragma once
// How widgets read the pointer: over a visible object as one of its cameras sees it, and only
// when no open drop-down list lies over that point (the list is drawn on top, so it takes the
// click).
#include "flixel/FlxObject.h"

namespace flixel::addons::ui::pointer {

// `owner` is the widget asking: its own open list does not hide it from itself.
bool over(const runtime::Ref<FlxObject>& object, const FlxBasic* owner = nullptr);
// The pointer's x from the object's left edge, as the object's first camera sees it.
double localX(FlxObject& object);
bool justPressed();
bool justReleased();
bool pressed();

}  // namespace flixel::addons::ui::pointer
