/*
 * Gives filters their default behaviour, which is to draw nothing of their own, and registers
 * their settings for scripts. A subclass with shader passes overrides the shader lookup and sets
 * its pass count.
 */
#include "openfl/filters/BitmapFilter.h"

namespace openfl::filters {

// Null means the pass is skipped, so a filter that sets a pass count without overriding this has
// no effect.
openfl::display::Shader* BitmapFilter::__initShader(int32_t, openfl::display::BitmapData*) { return nullptr; }

runtime::Ref<openfl::display::BitmapData> BitmapFilter::__applyFilter(const runtime::Ref<openfl::display::BitmapData>&,
                                                                      const runtime::Ref<openfl::display::BitmapData>& source, const runtime::Dynamic&,
                                                                      const runtime::Dynamic&) {
    // This is the same bitmap and not a copy, so drawing into the result also changes the source.
    // The target, rectangle and point are ignored.
    return source;
}

}  // namespace openfl::filters

LUMEN_CLASS(openfl::filters::BitmapFilter, "openfl.filters.BitmapFilter", void) {
    using openfl::filters::BitmapFilter;
    b.var<&BitmapFilter::leftExtension>("leftExtension");
    b.var<&BitmapFilter::rightExtension>("rightExtension");
    b.var<&BitmapFilter::topExtension>("topExtension");
    b.var<&BitmapFilter::bottomExtension>("bottomExtension");
    b.var<&BitmapFilter::__numShaderPasses>("__numShaderPasses");
    // Both spellings are bound to the same member, so a write through one is seen through the
    // other.
    b.var<&BitmapFilter::leftExtension>("__leftExtension");
    b.var<&BitmapFilter::rightExtension>("__rightExtension");
    b.var<&BitmapFilter::topExtension>("__topExtension");
    b.var<&BitmapFilter::bottomExtension>("__bottomExtension");
    b.var<&BitmapFilter::__needSecondBitmapData>("__needSecondBitmapData");
    b.var<&BitmapFilter::__preserveObject>("__preserveObject");
    b.var<&BitmapFilter::__renderDirty>("__renderDirty");
    b.var<&BitmapFilter::__smooth>("__smooth");
    b.var<&BitmapFilter::__shaderBlendMode>("__shaderBlendMode");
    // The virtual call lets a subclass's override run when a script asks through the base class.
    // The wrapper turns the raw shader pointer into a runtime value.
    b.method("__initShader", +[](runtime::Object* o, runtime::Args a) {
        return runtime::Dynamic(static_cast<BitmapFilter*>(o)->__initShader(runtime::toInt(a[0]), a[1].as<openfl::display::BitmapData>()));
    }, 2, 2);
    b.method<&BitmapFilter::__applyFilter>("__applyFilter");
}
