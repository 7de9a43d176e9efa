/*
 * Draws a bitmap as one textured quad, after combining its local transform with that of the
 * target. Asking the bitmap data for its texture may upload pending pixels, and nothing is drawn
 * when it yields none.
 */
#include "openfl/display/Bitmap.h"

#include <cmath>

#include "openfl/display/BlendMode.h"

namespace openfl::display {

namespace {
constexpr float kWholeTexture[4] = {0, 0, 1, 1};
}

void Bitmap::render(DrawList& list, const geom::Matrix& toTarget) {
    if (!visible || alpha <= 0 || !bitmapData || bitmapData->width <= 0 || bitmapData->height <= 0) return;
    const uint32_t texture = bitmapData->texture();
    if (!texture) return;
    geom::Matrix m = localTransform();
    m.concat(toTarget);
    const bool unscaled = m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1;
    // Only the translation is rounded. An unscaled bitmap in "auto" at x 10.4 is drawn at 10,
    // while one scaled by 2 stays at 10.4, so scaled motion is not forced into whole-pixel steps.
    if (pixelSnapping == "always" || (pixelSnapping == "auto" && unscaled)) {
        m.tx = std::round(m.tx);
        m.ty = std::round(m.ty);
    }
    const float w = static_cast<float>(bitmapData->width), h = static_cast<float>(bitmapData->height);
    list.addQuad(m, w, h, kWholeTexture, QuadColor::of(static_cast<float>(alpha)), texture, w, h, nullptr, BlendMode::NORMAL, smoothing);
}

}  // namespace openfl::display

LUMEN_CLASS(openfl::display::Bitmap, "openfl.display.Bitmap", openfl::display::DisplayObject) {
    using openfl::display::Bitmap;
    b.constructor<runtime::Ref<openfl::display::BitmapData>, std::string, bool>({nullptr, std::string("auto"), false});
    b.var<&Bitmap::bitmapData>("bitmapData");
    b.var<&Bitmap::pixelSnapping>("pixelSnapping");
    b.var<&Bitmap::smoothing>("smoothing");
}
