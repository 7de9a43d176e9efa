/*
 * Draws a glow in two stages: blur passes that spread the image's alpha along one axis at a time,
 * then one pass that combines the result with the source bitmap. __initShader picks the shader and
 * its uniforms by pass index. Both shaders are static and shared by every glow, so the uniforms
 * are written again on each call.
 */
#include "openfl/filters/GlowFilter.h"

#include <cmath>

#include "openfl/filters/GlowShader.h"

namespace openfl::filters {

GlowFilter::GlowFilter(int32_t c, double a, double bx, double by, double s, int32_t q, bool in, bool ko)
    : color(c), alpha(a), blurX(bx), blurY(by), strength(s), quality(q), inner(in), knockout(ko) {
    // An inner glow stays within the image, so no margin is set for it.
    if (!inner) {
        leftExtension = rightExtension = blurX > 0 ? static_cast<int32_t>(std::ceil(std::min(blurX, 256.0))) : 0;
        topExtension = bottomExtension = blurY > 0 ? static_cast<int32_t>(std::ceil(std::min(blurY, 256.0))) : 0;
    }
    __preserveObject = true;
    // The extra one is the combining pass, which comes after the blurs of both axes.
    __numShaderPasses = horizontalPasses() + verticalPasses() + 1;
}

BlurAlphaShader& GlowFilter::blurAlphaShader() {
    static BlurAlphaShader* const shader = runtime::make<BlurAlphaShader>().detach();
    return *shader;
}

int32_t GlowFilter::horizontalPasses() const { return BitmapFilterShader::blurPassCount(blurX, quality); }
int32_t GlowFilter::verticalPasses() const { return BitmapFilterShader::blurPassCount(blurY, quality); }

openfl::display::Shader* GlowFilter::__initShader(int32_t pass, openfl::display::BitmapData* source) {
    const int32_t h = horizontalPasses(), v = verticalPasses();
    // 0xFF8000 splits into r = 1, g = 128 / 255 (about 0.5) and b = 0.
    const double r = ((color >> 16) & 0xFF) / 255.0, g = ((color >> 8) & 0xFF) / 255.0, b = (color & 0xFF) / 255.0;
    if (pass < h + v) {
        BlurAlphaShader& blur = blurAlphaShader();
        if (pass < h)
            blur.setFloats("uRadius", {BitmapFilterShader::blurPassRadius(blurX, pass), 0});
        else
            blur.setFloats("uRadius", {0, BitmapFilterShader::blurPassRadius(blurY, pass - h)});
        blur.setFloats("uColor", {r, g, b, 1});
        // Strength goes in on the last blur pass only, so it does not build up from pass to pass:
        // with h = v = 1, pass 0 gets 1 and pass 1 gets the strength.
        blur.setFloats("uStrength", {pass == h + v - 1 ? strength : 1.0});
        return &blur;
    }
    static GlowShader* const glow = runtime::make<GlowShader>().detach();
    // The combining pass needs the original image beside the blurred one, so it is bound as a
    // second input.
    if (auto* in = glow->input("sourceBitmap")) in->input = source;
    // The glow's alpha enters only here; the blur passes carry 1 in its place.
    glow->setFloats("uColor", {r, g, b, alpha});
    glow->setInt("inner", inner ? 1 : 0);
    glow->setInt("knockout", knockout ? 1 : 0);
    return glow;
}

}  // namespace openfl::filters

LUMEN_CLASS(openfl::filters::GlowFilter, "openfl.filters.GlowFilter", openfl::filters::BitmapFilter) {
    using openfl::filters::GlowFilter;
    b.constructor<int32_t, double, double, double, double, int32_t, bool, bool>({0xFF0000, 1.0, 6.0, 6.0, 2.0, 1, false, false});
    b.var<&GlowFilter::color>("color");
    b.var<&GlowFilter::alpha>("alpha");
    b.var<&GlowFilter::blurX>("blurX");
    b.var<&GlowFilter::blurY>("blurY");
    b.var<&GlowFilter::strength>("strength");
    b.var<&GlowFilter::quality>("quality");
    b.var<&GlowFilter::inner>("inner");
    b.var<&GlowFilter::knockout>("knockout");
}
