/*
 * Advances the current animation by the frame time, scaled first by the controller's own timeScale
 * and then, while followGlobalSpeed is set, by the game-wide animation scale.
 */
#include "backend/animation/LumenAnimationController.h"

#include "flixel/FlxG.h"

namespace backend::animation {

void LumenAnimationController::update(double elapsed) {
    if (!curAnim_) {
        FlxAnimationController::update(elapsed);  // nothing to advance
        return;
    }
    // With timeScale 1 and a global scale of 1.5, a frame of 0.02 s advances the animation by 0.03
    // s.
    double speed = timeScale;
    if (followGlobalSpeed) speed *= flixel::FlxG::animationTimeScale;
    curAnim_->update(elapsed * speed);
}

}  // namespace backend::animation

LUMEN_CLASS(backend::animation::LumenAnimationController, "backend.animation.LumenAnimationController",
            flixel::animation::FlxAnimationController) {
    b.var<&backend::animation::LumenAnimationController::followGlobalSpeed>("followGlobalSpeed");
    b.method<&backend::animation::LumenAnimationController::update>("update");
}
