/*
 * Blends each pixel towards a vector filled with its own alpha, so transparent parts stay
 * transparent while opaque ones turn white.
 */
#include "shaders/White.h"

#include "runtime/ArrayObj.h"

namespace shaders {

const std::string& White::fragmentSource() {
    static const std::string s = R"(#pragma header
uniform float progress;

void main() {
    vec4 color = flixel_texture2D(bitmap, openfl_TextureCoordv);
    gl_FragColor = mix(color, vec4(color.a), progress);
}
)";
    return s;
}

White::White() : FlxShader(fragmentSource(), "") {
    // Starting at 0 leaves the picture unchanged until `progress` is set.
    if (auto* p = parameter("progress")) p->value = runtime::makeArray({0.0});
}

}  // namespace shaders

LUMEN_CLASS(shaders::White, "shaders.White", flixel::system::FlxAssets::FlxShader) {
    b.constructor<>();
}
