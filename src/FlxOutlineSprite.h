#pragma once
#include <vector>

#include "flixel/FlxSprite.h"
#include "flixel/math/FlxPoint.h"

// A sprite that can draw a flat-coloured rim around its image: sixteen shifted copies in the
// outline colour under the normal image, while the shaders setting is on.
class FlxOutlineSprite : public flixel::FlxSprite {
    LUMEN_OBJECT(FlxOutlineSprite)
    FlxOutlineSprite(double x = 0, double y = 0);

    double outline = 0;        // width in pixels; none unless above 0
    int32_t outlineColor = 0;  // ARGB; only red, green and blue are used
    double outlineAlpha = 1;   // times the sprite's own alpha
    std::vector<runtime::Ref<flixel::math::FlxPoint>> points;  // copy directions

    void draw() override;
};
