/*
 * Registers sampler inputs with the script runtime: the fields as variables, width and height
 * through getters alone, which give 0 without a bitmap.
 */
#include "openfl/display/ShaderInput.h"

LUMEN_CLASS(openfl::display::ShaderInput, "openfl.display.ShaderInput", void) {
    using openfl::display::ShaderInput;
    b.var<&ShaderInput::name>("name");
    b.var<&ShaderInput::index>("index");
    b.var<&ShaderInput::input>("input");
    b.var<&ShaderInput::filter>("filter");
    b.var<&ShaderInput::wrap>("wrap");
    b.property<&ShaderInput::get_width>("width");
    b.property<&ShaderInput::get_height>("height");
}
