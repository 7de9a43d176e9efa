#pragma once
// A hit pop-up (a rating, the word "combo", a combo digit): a sprite that, after each move
// of its flight, is held inside the edges of the screen, so that no offset a player or a
// mod sets and no fall carries a part of it off the screen.
#include <limits>

#include "flixel/FlxSprite.h"

namespace states {

class PopUpSprite : public flixel::FlxSprite {
    LUMEN_OBJECT(PopUpSprite)
    PopUpSprite() = default;

    void update(double elapsed) override;
    // Also before drawing: a pop-up made during this frame's update is not yet held.
    void draw() override;
    // Moves the sprite's box inside the screen, and above `floor`, by the least distance (a
    // box larger than the screen keeps its left or top edge on the screen's).
    void holdOnScreen();
    // The same for any object's box, inside the screen: the calibration's sample pop-ups.
    static void holdOnScreen(flixel::FlxObject& box);

    // The lowest its box may reach besides the screen's bottom (PopUps.h: keepAboveTheReceptors).
    double floor = std::numeric_limits<double>::infinity();
};

}  // namespace states
