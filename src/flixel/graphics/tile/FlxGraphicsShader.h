#pragma once
#include "openfl/display/GraphicsShader.h"

namespace flixel::graphics::tile {

// The framework's sprite shader: the display layer's, whose header adds `hasTransform`,
// `hasColorTransform` and `flixel_texture2D` (our prelude has them for every shader).
class FlxGraphicsShader : public openfl::display::GraphicsShader {
    LUMEN_OBJECT(FlxGraphicsShader)
    FlxGraphicsShader() = default;
    FlxGraphicsShader(const std::string& fragment, const std::string& vertex) : GraphicsShader(fragment, vertex) {}
};

}  // namespace flixel::graphics::tile
