/*
 * Paints a two-colour grid pixel by pixel into a new bitmap, and can wrap that bitmap in a sprite.
 */
#include "flixel/addons/display/FlxGridOverlay.h"

#include <algorithm>

#include "flixel/FlxG.h"

namespace flixel::addons::display {

runtime::Ref<openfl::display::BitmapData> FlxGridOverlay::createGrid(int32_t cw, int32_t ch, int32_t width, int32_t height, bool alternate,
                                                                     int32_t color1, int32_t color2) {
    // Any negative size takes the game's, while 0 is raised to 1 by the clamp below.
    if (width < 0) width = FlxG::width;
    if (height < 0) height = FlxG::height;
    width = std::clamp(width, 1, 16384);
    height = std::clamp(height, 1, 16384);
    // A cell size under 1 would divide by zero in the loop.
    cw = std::max(1, cw);
    ch = std::max(1, ch);
    auto bmp = runtime::make<openfl::display::BitmapData>(width, height, true, 0);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            // With 10 by 10 cells, pixel (25, 10) gives 2 + 1 = 3, which is odd, so color2.
            // Without alternate the row is ignored: the same pixel gives 2, so color1, and the
            // grid becomes full-height vertical stripes.
            const int32_t cell = x / cw + (alternate ? y / ch : 0);
            bmp->pixels()[static_cast<size_t>(y) * width + x] = static_cast<uint32_t>(cell % 2 == 0 ? color1 : color2);
        }
    // The pixels were written directly, so the bitmap has to be told that they changed.
    bmp->markDirty();
    return bmp;
}

runtime::Ref<FlxSprite> FlxGridOverlay::create(int32_t cw, int32_t ch, int32_t width, int32_t height, bool alternate, int32_t color1,
                                               int32_t color2) {
    auto s = runtime::make<FlxSprite>();
    s->set_pixels(createGrid(cw, ch, width, height, alternate, color1, color2));
    return s;
}

}  // namespace flixel::addons::display

LUMEN_CLASS(flixel::addons::display::FlxGridOverlay, "flixel.addons.display.FlxGridOverlay", void) {
    using flixel::addons::display::FlxGridOverlay;
    const int32_t c1 = static_cast<int32_t>(0xFFE7E6E6), c2 = static_cast<int32_t>(0xFFD9D5D5);
    b.staticMethod<&FlxGridOverlay::createGrid>("createGrid", {-1, -1, true, c1, c2});
    b.staticMethod<&FlxGridOverlay::create>("create", {-1, -1, true, c1, c2});
}
