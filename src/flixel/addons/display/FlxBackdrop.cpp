/*
 * Tiles one sprite frame across each camera it draws on. The sprite's matrix is built once per
 * camera and shifted by whole tile steps for each copy, so scale, angle and flips are the same in
 * all of them.
 */
#include "flixel/addons/display/FlxBackdrop.h"

#include <cmath>

#include "flixel/FlxCamera.h"
#include "flixel/util/FlxAxes.h"

namespace flixel::addons::display {

FlxBackdrop::FlxBackdrop(const runtime::Dynamic& graphic, int32_t axes, double sx, double sy)
    : FlxSprite(0, 0, graphic), repeatAxes(axes), spacing_(runtime::make<math::FlxPoint>(sx, sy)) {}

// The sprite's own box says nothing about where its copies land, so it is never culled by it.
bool FlxBackdrop::isOnScreen(runtime::Ref<FlxCamera>) { return true; }

void FlxBackdrop::draw() {
    if (!frame_ || frame_->type == graphics::frames::FlxFrame::Type::EMPTY || alpha_ == 0) return;
    const double tileW = std::fabs(scale_->x) * frameWidth + spacing_->x, tileH = std::fabs(scale_->y) * frameHeight + spacing_->y;
    // A positive step is what makes both loops below end. Negative spacing can overlap copies, but
    // not by a whole tile.
    if (tileW <= 0 || tileH <= 0) return;
    for (const auto& cam : getCameras()) {
        if (!cam || !cam->visible || !cam->exists) continue;
        openfl::geom::Matrix base;
        buildMatrix(*cam, base);
        const double mx = cam->get_viewMarginX(), my = cam->get_viewMarginY();
        const double left = mx, right = cam->get_width() - mx, top = my, bottom = cam->get_height() - my;
        // Where the sprite's own copy starts on the camera, moved back to the first copy
        // that reaches the view's left and top edges.
        double sx, sy;
        screenPosition(*cam, sx, sy);
        const bool repX = repeatAxes & util::FlxAxes::X, repY = repeatAxes & util::FlxAxes::Y;
        // With sx 130, left 0 and tileW 50, ceil(2.6) is 3 and the first copy starts at -20; with
        // sx -70, ceil(-1.4) is -1 and it starts at -20 again.
        const double startX = repX ? sx - std::ceil((sx - left) / tileW) * tileW : sx;
        const double startY = repY ? sy - std::ceil((sy - top) / tileH) * tileH : sy;
        // On an axis that does not repeat, the equality holds for the first pass only, so one copy
        // is drawn at the sprite's own place.
        for (double ty = startY; repY ? ty < bottom : ty == startY; ty += tileH)
            for (double tx = startX; repX ? tx < right : tx == startX; tx += tileW) {
                openfl::geom::Matrix m = base;
                m.translate(tx - sx, ty - sy);
                cam->drawPixels(*frame_, m, *colorTransform_, blend_, antialiasing, shader.get());
            }
    }
}

}  // namespace flixel::addons::display

LUMEN_CLASS(flixel::addons::display::FlxBackdrop, "flixel.addons.display.FlxBackdrop", flixel::FlxSprite) {
    using flixel::addons::display::FlxBackdrop;
    b.constructor<runtime::Dynamic, int32_t, double, double>({nullptr, flixel::util::FlxAxes::XY, 0.0, 0.0});
    b.var<&FlxBackdrop::repeatAxes>("repeatAxes");
    b.property<&FlxBackdrop::get_spacing>("spacing");
}
