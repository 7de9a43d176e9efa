/*
 * Registers FlxShader on top of FlxGraphicsShader, with a constructor that takes no arguments and
 * builds a default shader.
 */
#include "flixel/system/FlxAssets/FlxShader.h"

LUMEN_CLASS(flixel::system::FlxAssets::FlxShader, "flixel.system.FlxAssets.FlxShader", flixel::graphics::tile::FlxGraphicsShader) {
    using flixel::system::FlxAssets::FlxShader;
    b.constructor(+[](runtime::Args) -> runtime::Ref<runtime::Object> { return runtime::make<FlxShader>(); }, 0, 0);
}
