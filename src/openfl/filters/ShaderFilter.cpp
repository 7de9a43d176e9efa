/*
 * Registers the shader filter for scripts; one made without a shader holds null.
 */
#include "openfl/filters/ShaderFilter.h"

LUMEN_CLASS(openfl::filters::ShaderFilter, "openfl.filters.ShaderFilter", openfl::filters::BitmapFilter) {
    using openfl::filters::ShaderFilter;
    b.constructor<runtime::Ref<openfl::display::Shader>>({nullptr});
    b.var<&ShaderFilter::shader>("shader");
}
