#include "backend/LumenCamera.h"

#include <cmath>

namespace backend {

void LumenCamera::update(double elapsed) {
    if (target) updateFollowDelta(elapsed);
    updateScroll();
    updateFlash(elapsed);
    updateFade(elapsed);
    updateFlashSpritePosition();
    updateShake(elapsed);
}

void LumenCamera::updateFollowDelta(double elapsed) {
    if (!target) return;
    updateScrollTarget();
    double mult = 1 - std::exp(-elapsed * followLerp);
    // A view with nothing in it has nothing to show on the way either: rather than cross the
    // empty world to a far target for seconds, it is there at once.
    if (mult > 0 && showedNothing()) mult = 1;
    scroll().x = mult * (_scrollTarget->x - scroll().x) + scroll().x;
    scroll().y = mult * (_scrollTarget->y - scroll().y) + scroll().y;
}

double LumenCamera::set_followLerp(double value) { return followLerp = value; }

}  // namespace backend

LUMEN_CLASS(backend::LumenCamera, "backend.LumenCamera", flixel::FlxCamera) {
    using backend::LumenCamera;
    b.constructor<double, double, int32_t, int32_t, double>({0.0, 0.0, 0, 0, 0.0});
    b.method<&LumenCamera::update>("update");
    b.method<&LumenCamera::updateFollowDelta>("updateFollowDelta", {0.0});
    b.method<&LumenCamera::set_followLerp>("set_followLerp");
    b.property<&LumenCamera::get_followLerp, &LumenCamera::set_followLerp>("followLerp");
}
