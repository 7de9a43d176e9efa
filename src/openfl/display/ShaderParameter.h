#pragma once
#include <string>

#include "runtime/ClassBuilder.h"

namespace openfl::display {

// One uniform of a shader as scripts see it: `shader.data.<name>.value` is an array of
// numbers (or flags) that the renderer sends before each draw with the shader. A null
// value leaves the uniform at whatever the program last held (zero at first).
class ShaderParameter : public runtime::Object {
    LUMEN_OBJECT(ShaderParameter)
    ShaderParameter() = default;
    ShaderParameter(std::string name, std::string type, int32_t index) : name(std::move(name)), type(std::move(type)), index(index) {}

    std::string name;
    std::string type;  // GLSL type: "float", "vec2", "int", "bool", "mat4", ...
    int32_t index = 0;
    int32_t arraySize = 1;
    runtime::Dynamic value;
};

}  // namespace openfl::display
