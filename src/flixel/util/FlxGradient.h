#pragma once
#include <vector>

#include "flixel/FlxSprite.h"

namespace flixel::util {

// Gradients through several colours, evenly spaced, along a direction (90 degrees: top to
// bottom), optionally in bands of chunkSize pixels.
class FlxGradient : public runtime::Object {
    LUMEN_OBJECT(FlxGradient)
    static runtime::Ref<openfl::display::BitmapData> createGradientBitmapData(int32_t width, int32_t height, const std::vector<int32_t>& colors,
                                                                            int32_t chunkSize, double rotation, bool interpolate);
    static runtime::Ref<FlxSprite> createGradientFlxSprite(int32_t width, int32_t height, const std::vector<int32_t>& colors, int32_t chunkSize,
                                                           double rotation, bool interpolate);
};

}  // namespace flixel::util
