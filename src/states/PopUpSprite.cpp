#include "states/PopUpSprite.h"

#include <algorithm>

#include "flixel/FlxG.h"

namespace states {

namespace {

double heldInside(double position, double size, double screen) { return std::max(0.0, std::min(position, screen - size)); }

}  // namespace

void PopUpSprite::update(double elapsed) {
    flixel::FlxSprite::update(elapsed);
    holdOnScreen();
}

void PopUpSprite::draw() {
    holdOnScreen();
    flixel::FlxSprite::draw();
}

void PopUpSprite::holdOnScreen() {
    set_x(heldInside(x, get_width(), flixel::FlxG::width));
    set_y(heldInside(y, get_height(), flixel::FlxG::height));
}

}  // namespace states

LUMEN_CLASS(states::PopUpSprite, "states.PopUpSprite", flixel::FlxSprite) {
    b.constructor<>();
}
