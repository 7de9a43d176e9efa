#pragma once
#include "flixel/animation/FlxAnimationController.h"

namespace backend::animation {

// The controller of notes, receptors, splashes and characters: their animations follow the
// global animation speed (the song's playback rate) unless followGlobalSpeed is cleared.
class LumenAnimationController : public flixel::animation::FlxAnimationController {
    LUMEN_OBJECT(LumenAnimationController)
    explicit LumenAnimationController(flixel::FlxSprite* sprite = nullptr) : FlxAnimationController(sprite) {}

    bool followGlobalSpeed = true;

    void update(double elapsed) override;
};

}  // namespace backend::animation
