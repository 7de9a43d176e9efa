#pragma once
#include <string>

#include "openfl/display/BitmapData.h"
#include "runtime/ClassBuilder.h"

namespace openfl::display {

// A sampler uniform: `shader.data.<name>.input` is the bitmap bound to it. The sampler
// called `bitmap` always gets the texture being drawn.
class ShaderInput : public runtime::Object {
    LUMEN_OBJECT(ShaderInput)
    ShaderInput() = default;
    ShaderInput(std::string name, int32_t index) : name(std::move(name)), index(index) {}

    std::string name;
    int32_t index = 0;
    runtime::Ref<BitmapData> input;
    std::string filter = "nearest";  // "nearest" or "linear"
    std::string wrap = "clamp";      // "clamp" or "repeat"
    int32_t get_width() const { return input ? input->width : 0; }
    int32_t get_height() const { return input ? input->height : 0; }
};

}  // namespace openfl::display
