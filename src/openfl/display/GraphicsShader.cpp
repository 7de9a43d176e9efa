/*
 * Registers the class under Shader, with a script constructor that ignores its arguments.
 */
#include "openfl/display/GraphicsShader.h"

LUMEN_CLASS(openfl::display::GraphicsShader, "openfl.display.GraphicsShader", openfl::display::Shader) {
    using openfl::display::GraphicsShader;
    b.constructor(+[](runtime::Args) -> runtime::Ref<runtime::Object> { return runtime::make<GraphicsShader>(); }, 0, 1, {nullptr});
}
