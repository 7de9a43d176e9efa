#pragma once
#include "openfl/display/Shader.h"
#include "openfl/filters/BitmapFilter.h"

namespace openfl::filters {

// Runs a shader over the whole image of a camera or of the game: `bitmap` is what was
// drawn, openfl_TextureSize its size. A filter around null passes the image through.
class ShaderFilter : public BitmapFilter {
    LUMEN_OBJECT(ShaderFilter)
    ShaderFilter() = default;
    explicit ShaderFilter(runtime::Ref<openfl::display::Shader> shader) : shader(std::move(shader)) {}
    runtime::Ref<openfl::display::Shader> shader;
};

}  // namespace openfl::filters
