/*
 * Renders multi-colour gradients by projecting each pixel centre onto the rotated direction and
 * turning its distance into a position among the colours. The sprite variant wraps the same
 * bitmap, and scripts get defaults of one-pixel steps, 90 degrees and smooth blending.
 */
#include "flixel/util/FlxGradient.h"

#include <algorithm>
#include <cmath>

#include "flixel/util/FlxColor.h"

namespace flixel::util {

runtime::Ref<openfl::display::BitmapData> FlxGradient::createGradientBitmapData(int32_t width, int32_t height, const std::vector<int32_t>& colors,
                                                                                int32_t chunkSize, double rotation, bool interpolate) {
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    auto bmp = runtime::make<openfl::display::BitmapData>(width, height, true, 0);
    // An empty colour list leaves a fully transparent bitmap of the clamped size.
    if (colors.empty()) return bmp;
    const double r = rotation * 3.14159265358979323846 / 180;
    const double dx = std::cos(r), dy = std::sin(r);
    // The span of the rectangle along the direction.
    const double c[4] = {0, width * dx, height * dy, width * dx + height * dy};
    // The extremes lie at corners. lo can be negative, as at 180 degrees where it is -width, and
    // subtracting it starts distances at 0.
    const double lo = *std::min_element(c, c + 4), hi = *std::max_element(c, c + 4);
    const double span = std::max(1e-9, hi - lo);
    const int32_t chunk = std::max(1, chunkSize);
    const size_t n = colors.size();
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            double d = (x + 0.5) * dx + (y + 0.5) * dy - lo;
            // Snaps to the start of the band: height 50 at 90 degrees with chunks of 10 gives t of
            // 0, 0.2, 0.4, 0.6 and 0.8.
            d = std::floor(d / chunk) * chunk;
            const double t = std::clamp(d / span, 0.0, 1.0);
            uint32_t out;
            if (n == 1) {
                out = static_cast<uint32_t>(colors[0]);
            } else {
                const double f = t * (n - 1);
                // Capping at n - 2 keeps colors[i + 1] in range if t is 1. With three colours t =
                // 0.75 gives f = 1.5, halfway between the second and third; without interpolation
                // lround picks the third.
                const size_t i = std::min(n - 2, static_cast<size_t>(f));
                out = interpolate ? static_cast<uint32_t>(FlxColor::interpolate(colors[i], colors[i + 1], f - i))
                                  : static_cast<uint32_t>(colors[std::min(n - 1, static_cast<size_t>(std::lround(f)))]);
            }
            bmp->pixels()[static_cast<size_t>(y) * width + x] = out;
        }
    bmp->markDirty();
    return bmp;
}

runtime::Ref<FlxSprite> FlxGradient::createGradientFlxSprite(int32_t width, int32_t height, const std::vector<int32_t>& colors, int32_t chunkSize,
                                                             double rotation, bool interpolate) {
    auto s = runtime::make<FlxSprite>();
    s->set_pixels(createGradientBitmapData(width, height, colors, chunkSize, rotation, interpolate));
    return s;
}

}  // namespace flixel::util

LUMEN_CLASS(flixel::util::FlxGradient, "flixel.util.FlxGradient", void) {
    using flixel::util::FlxGradient;
    b.staticMethod<&FlxGradient::createGradientBitmapData>("createGradientBitmapData", {1, 90.0, true});
    b.staticMethod<&FlxGradient::createGradientFlxSprite>("createGradientFlxSprite", {1, 90.0, true});
}
