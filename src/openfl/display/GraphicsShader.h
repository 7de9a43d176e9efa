#pragma once
#include "openfl/display/Shader.h"

namespace openfl::display {

// The shader sprites draw with; subclasses pass their own fragment (and vertex) source,
// empty for the default stage.
class GraphicsShader : public Shader {
    LUMEN_OBJECT(GraphicsShader)
    GraphicsShader() = default;
    GraphicsShader(const std::string& fragment, const std::string& vertex) : Shader(fragment, vertex) {}
};

}  // namespace openfl::display
