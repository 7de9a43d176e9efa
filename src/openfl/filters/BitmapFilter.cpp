#include "openfl/filters/BitmapFilter.h"

namespace openfl::filters {

openfl::display::Shader* BitmapFilter::__initShader(int32_t, openfl::display::BitmapData*) { return nullptr; }

}  // namespace openfl::filters

LUMEN_CLASS(openfl::filters::BitmapFilter, "openfl.filters.BitmapFilter", void) {
    using openfl::filters::BitmapFilter;
    b.var<&BitmapFilter::leftExtension>("leftExtension");
    b.var<&BitmapFilter::rightExtension>("rightExtension");
    b.var<&BitmapFilter::topExtension>("topExtension");
    b.var<&BitmapFilter::bottomExtension>("bottomExtension");
    b.var<&BitmapFilter::__numShaderPasses>("__numShaderPasses");
    b.var<&BitmapFilter::__preserveObject>("__preserveObject");
    b.var<&BitmapFilter::__renderDirty>("__renderDirty");
    b.var<&BitmapFilter::__smooth>("__smooth");
    b.var<&BitmapFilter::__shaderBlendMode>("__shaderBlendMode");
}
