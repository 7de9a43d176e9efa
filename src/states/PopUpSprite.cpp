/*
 * Keeps pop-ups on the screen by clamping their boxes after each update and again before each
 * draw.
 */
#include "states/PopUpSprite.h"

#include <algorithm>

#include "flixel/FlxG.h"

namespace states {

namespace {

// The far edge is applied first and 0 last, so 0 wins: size 1400 and end 1280 give min(50, -120),
// raised to 0.
double heldInside(double position, double size, double end) { return std::max(0.0, std::min(position, end - size)); }

void holdInside(flixel::FlxObject& box, double bottom) {
    box.set_x(heldInside(box.x, box.get_width(), flixel::FlxG::width));
    box.set_y(heldInside(box.y, box.get_height(), bottom));
}

}  // namespace

void PopUpSprite::update(double elapsed) {
    flixel::FlxSprite::update(elapsed);
    holdOnScreen();
}

void PopUpSprite::draw() {
    holdOnScreen();
    flixel::FlxSprite::draw();
}

void PopUpSprite::holdOnScreen() { holdInside(*this, std::min<double>(flixel::FlxG::height, floor)); }

void PopUpSprite::holdOnScreen(flixel::FlxObject& box) { holdInside(box, flixel::FlxG::height); }

}  // namespace states

LUMEN_CLASS(states::PopUpSprite, "states.PopUpSprite", flixel::FlxSprite) {
    b.constructor<>();
}
