#pragma once
#include "flixel/FlxSprite.h"

namespace flixel::addons::display {

// A grid of cells in two colours; with `alternate`, each row starts with the other colour
// (a checkerboard).
class FlxGridOverlay : public runtime::Object {
    LUMEN_OBJECT(FlxGridOverlay)
    static runtime::Ref<openfl::display::BitmapData> createGrid(int32_t cellWidth, int32_t cellHeight, int32_t width, int32_t height,
                                                              bool alternate, int32_t color1, int32_t color2);
    // Width or height -1 takes the game's.
    static runtime::Ref<FlxSprite> create(int32_t cellWidth, int32_t cellHeight, int32_t width, int32_t height, bool alternate, int32_t color1,
                                          int32_t color2);
};

}  // namespace flixel::addons::display
