/*
 * Registers shader parameters with the script runtime; `arraySize` is left out, so scripts see
 * name, type, index and value.
 */
#include "openfl/display/ShaderParameter.h"

LUMEN_CLASS(openfl::display::ShaderParameter, "openfl.display.ShaderParameter", void) {
    using openfl::display::ShaderParameter;
    b.var<&ShaderParameter::name>("name");
    b.var<&ShaderParameter::type>("type");
    b.var<&ShaderParameter::index>("index");
    b.var<&ShaderParameter::value>("value");
}
