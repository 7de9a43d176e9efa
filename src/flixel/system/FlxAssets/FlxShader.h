#pragma once
#include "flixel/graphics/tile/FlxGraphicsShader.h"

namespace flixel::system::FlxAssets {

// The shader base that game shaders extend.
class FlxShader : public flixel::graphics::tile::FlxGraphicsShader {
    LUMEN_OBJECT(FlxShader)
    FlxShader() = default;
    FlxShader(const std::string& fragment, const std::string& vertex) : FlxGraphicsShader(fragment, vertex) {}
};

}  // namespace flixel::system::FlxAssets
