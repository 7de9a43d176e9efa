/*
 * Registers FlxGraphicsShader under its dotted script name; scripts build it without arguments,
 * while C++ can also pass two sources.
 */
#include "flixel/graphics/tile/FlxGraphicsShader.h"

LUMEN_CLASS(flixel::graphics::tile::FlxGraphicsShader, "flixel.graphics.tile.FlxGraphicsShader", openfl::display::GraphicsShader) {
    using flixel::graphics::tile::FlxGraphicsShader;
    b.constructor(+[](runtime::Args) -> runtime::Ref<runtime::Object> { return runtime::make<FlxGraphicsShader>(); }, 0, 0);
}
