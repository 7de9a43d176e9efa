/*
 * Renders a bevel as a chain of shader passes and keeps the numbers that chain depends on.
 * `__initShader` hands out the shader of each pass: horizontal alpha blurs first, then vertical
 * ones, then one combine shader that reads the blurred alpha together with the source picture.
 * `__updateSize` derives the offsets, margins and pass counts from the settings. The shaders are
 * shared by all bevel filters, so each pass sets the uniforms it uses again.
 */
#include "animatlas/filters/BevelFilter.h"

#include <cmath>

#include "openfl/filters/BitmapFilterShader.h"
#include "openfl/filters/GlowFilter.h"

namespace animatlas::filters {

namespace {

using openfl::filters::BitmapFilterShader;

// The combine pass: h and s are the blurred alpha sampled toward and away from the light,
// each masked by the other; `bevel` mixes the two colours by them. Each type then puts the
// bevel on the image (`sourceBitmap`) its own way.
const char* kVertex = R"(#pragma header
uniform vec2 offset;
varying vec4 textureCoords;
void main(void) {
#pragma body
    textureCoords = vec4(openfl_TextureCoord - offset / openfl_TextureSize, openfl_TextureCoord + offset / openfl_TextureSize);
}
)";

// The text stops inside `main`: the constructor below appends one output statement and the closing
// brace. Deep inside a shape h and s are both 1, so highlight and shadow are both 0 and the bevel
// shows only near edges. With a positive x offset, a pixel on a shape's left edge has h inside the
// shape and s outside it, and takes the highlight.
const char* kShared = R"(#pragma header
uniform vec4 uColorH;
uniform vec4 uColorS;
uniform int knockout;
uniform sampler2D sourceBitmap;
varying vec4 textureCoords;
void main(void) {
    float h = texture2D(bitmap, textureCoords.zw).a;
    float s = texture2D(bitmap, textureCoords.xy).a;
    vec4 highlight = vec4(h) * (1.0 - s);
    vec4 shadow = vec4(s) * (1.0 - h);
    vec4 bevel = uColorS * shadow + uColorH * highlight;
    vec4 src = texture2D(sourceBitmap, openfl_TextureCoordv);
)";

class CombineShader : public BitmapFilterShader {
public:
    explicit CombineShader(const char* output) : BitmapFilterShader(std::string(kShared) + output + "}\n", kVertex) {}
};

// Made on the first call and detached from its Ref, so the one instance outlives every filter. The
// inner bevel is scaled by the source's alpha and the output keeps that alpha, so nothing is drawn
// outside the image.
CombineShader& innerCombine() {
    static CombineShader* const s = runtime::make<CombineShader>(
        "    gl_FragColor = knockout != 0 ? bevel * src.a : vec4(src.rgb * (1.0 - bevel.a) + bevel.rgb * src.a, src.a);\n").detach();
    return *s;
}

// The factor 1 - src.a leaves the bevel only where the image is transparent or partly so; opaque
// pixels come out unchanged.
CombineShader& outerCombine() {
    static CombineShader* const s =
        runtime::make<CombineShader>("    gl_FragColor = knockout != 0 ? bevel * (1.0 - src.a) : src + bevel * (1.0 - src.a);\n").detach();
    return *s;
}

// The bevel is added both over the image and around it, with no mask from the source's alpha.
CombineShader& fullCombine() {
    static CombineShader* const s = runtime::make<CombineShader>("    gl_FragColor = knockout != 0 ? bevel : src + bevel;\n").detach();
    return *s;
}

// A float setting counts as changed when it differs, and always when either side is NaN.
bool changed(double a, double b) { return !(a == b); }

}  // namespace

BevelFilter::BevelFilter(double distance, double angle, int32_t highlightColor, double highlightAlpha, int32_t shadowColor,
                         double shadowAlpha, double blurX, double blurY, double strength, int32_t quality, std::string type, bool knockout)
    : __angle(angle), __blurX(blurX), __blurY(blurY), __distance(distance), __highlightAlpha(highlightAlpha),
      __highlightColor(highlightColor), __knockout(knockout), __quality(quality), __shadowAlpha(shadowAlpha),
      __shadowColor(shadowColor), __strength(strength), __type(std::move(type)) {
    // Needs the members above already set, since the margins, offsets and pass counts all come
    // from them.
    __updateSize();
    // The last pass samples the source picture after the blur passes have run, so the source has
    // to survive them.
    __preserveObject = true;
    __needSecondBitmapData = true;
    __renderDirty = true;
}

// The new value is stored before `__updateSize` runs, because that method reads the field. An
// equal value changes nothing and causes no new rendering.
double BevelFilter::set_angle(double v) {
    if (changed(v, __angle)) {
        __angle = v;
        __renderDirty = true;
        __updateSize();
    }
    return v;
}

double BevelFilter::set_blurX(double v) {
    if (changed(v, __blurX)) {
        __blurX = v;
        __renderDirty = true;
        __updateSize();
    }
    return v;
}

double BevelFilter::set_blurY(double v) {
    if (changed(v, __blurY)) {
        __blurY = v;
        __renderDirty = true;
        __updateSize();
    }
    return v;
}

double BevelFilter::set_distance(double v) {
    if (changed(v, __distance)) {
        __distance = v;
        __renderDirty = true;
        __updateSize();
    }
    return v;
}

// The type matters for size as well as for the combine shader: switching between "inner" and
// another type turns the margins off or on.
std::string BevelFilter::set_type(std::string v) {
    if (v != __type) {
        __type = v;
        __renderDirty = true;
        __updateSize();
    }
    return v;
}

double BevelFilter::set_highlightAlpha(double v) {
    if (changed(v, __highlightAlpha)) __renderDirty = true;
    return __highlightAlpha = v;
}

int32_t BevelFilter::set_highlightColor(int32_t v) {
    if (v != __highlightColor) __renderDirty = true;
    return __highlightColor = v;
}

bool BevelFilter::set_knockout(bool v) {
    if (v != __knockout) __renderDirty = true;
    return __knockout = v;
}

int32_t BevelFilter::set_quality(int32_t v) {
    if (v != __quality) __renderDirty = true;
    return __quality = v;
}

double BevelFilter::set_shadowAlpha(double v) {
    if (changed(v, __shadowAlpha)) __renderDirty = true;
    return __shadowAlpha = v;
}

int32_t BevelFilter::set_shadowColor(int32_t v) {
    if (v != __shadowColor) __renderDirty = true;
    return __shadowColor = v;
}

double BevelFilter::set_strength(double v) {
    if (changed(v, __strength)) __renderDirty = true;
    return __strength = v;
}

// Only the settings are passed on; the constructor derives the rest again and the copy starts out
// dirty. Distance comes before angle in the argument order.
runtime::Ref<BevelFilter> BevelFilter::clone() const {
    return runtime::make<BevelFilter>(__distance, __angle, __highlightColor, __highlightAlpha, __shadowColor, __shadowAlpha, __blurX,
                                      __blurY, __strength, __quality, __type, __knockout);
}

void BevelFilter::__updateSize() {
    const double radians = 3.141592653589793 * __angle / 180;
    // Cutting toward zero also removes the tiny remainder of a sine or cosine that should be 0, as
    // at 90 or 180 degrees.
    __offsetX = std::trunc(std::cos(radians) * __distance);
    __offsetY = std::trunc(std::sin(radians) * __distance);
    // An inner bevel never leaves the image, so the picture needs no room around it.
    if (get_type() == "inner") {
        topExtension = bottomExtension = leftExtension = rightExtension = 0;
    } else {
        // Margins past any real bevel would only size a huge buffer; one that is no number is none.
        auto margin = [](double offset, double blur) {
            const double m = std::fabs(offset) + blur;
            // A NaN fails the comparison and gives 0. The limit is applied before the cast, since
            // converting a double too large for an int is undefined.
            return m > 0 ? static_cast<int32_t>(std::ceil(std::min(m, 1024.0))) : 0;
        };
        topExtension = bottomExtension = margin(__offsetY, __blurY);
        leftExtension = rightExtension = margin(__offsetX, __blurX);
    }
    __calculateNumShaderPasses();
}

void BevelFilter::__calculateNumShaderPasses() {
    __horizontalPasses = BitmapFilterShader::blurPassCount(__blurX, __quality);
    __verticalPasses = BitmapFilterShader::blurPassCount(__blurY, __quality);
    // The extra pass is the combine pass. With two horizontal and two vertical passes the total is
    // 5, and pass 4 combines.
    __numShaderPasses = __horizontalPasses + __verticalPasses + 1;
}

// Passes 0 to h - 1 blur horizontally, h to h + v - 1 vertically, and any later one combines. The
// caller gets a shared shader, so its settings hold only until the next call that picks the same
// one.
openfl::display::Shader* BevelFilter::__initShader(int32_t pass, openfl::display::BitmapData* source) {
    const int32_t h = __horizontalPasses, v = __verticalPasses;
    if (pass < h + v) {
        auto& blur = openfl::filters::GlowFilter::blurAlphaShader();
        if (pass < h)
            blur.setFloats("uRadius", {BitmapFilterShader::blurPassRadius(get_blurX(), pass), 0});
        else
            blur.setFloats("uRadius", {0, BitmapFilterShader::blurPassRadius(get_blurY(), pass - h)});
        // Black at full alpha is enough, because the combine shader reads only the alpha of the
        // blurred picture.
        blur.setFloats("uColor", {0, 0, 0, 1});
        // Strength goes into the last blur pass alone. Applied in each of four passes, a strength
        // of 2 would multiply up to 16.
        blur.setFloats("uStrength", {pass == h + v - 1 ? __strength : 1.0});
        return &blur;
    }
    CombineShader* combine = __type == "full" ? &fullCombine() : __type == "inner" ? &innerCombine() : __type == "outer" ? &outerCombine() : nullptr;
    // A type other than the three known ones has no combine shader, and the caller gets null for
    // this pass.
    if (!combine) return nullptr;
    if (auto* in = combine->input("sourceBitmap")) in->input = source;
    // Splits 0xRRGGBB into parts from 0 to 1: 0xFF8000 becomes 1, 0.502 and 0, with the alpha
    // given separately.
    auto setColour = [&](const char* name, int32_t c, double alpha) {
        combine->setFloats(name, {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, alpha});
    };
    setColour("uColorH", get_highlightColor(), get_highlightAlpha());
    setColour("uColorS", get_shadowColor(), get_shadowAlpha());
    combine->setInt("knockout", __knockout ? 1 : 0);
    // These are whole pixels; the vertex shader divides them by the texture size to get texture
    // coordinates.
    combine->setFloats("offset", {__offsetX, __offsetY});
    return combine;
}

}  // namespace animatlas::filters

namespace {

using animatlas::filters::BevelFilter;
using runtime::Dynamic;

// A null argument takes its default, as a left-out one does.
template <class T>
T orDefault(const Dynamic& v, T fallback) {
    return v.isNull() ? fallback : runtime::fromDynamic<T>(v);
}

// The defaults repeat those of the C++ constructor and must be changed together with them. The
// type is spelled out for the string because "inner" alone would deduce a character pointer.
runtime::Ref<runtime::Object> construct(runtime::Args a) {
    return runtime::make<BevelFilter>(orDefault(a[0], 4.0), orDefault(a[1], 45.0), orDefault<int32_t>(a[2], 0xFFFFFF), orDefault(a[3], 1.0),
                                      orDefault<int32_t>(a[4], 0), orDefault(a[5], 1.0), orDefault(a[6], 4.0), orDefault(a[7], 4.0),
                                      orDefault(a[8], 1.0), orDefault<int32_t>(a[9], 1), orDefault<std::string>(a[10], "inner"),
                                      orDefault(a[11], false));
}

}  // namespace

LUMEN_CLASS(animatlas::filters::BevelFilter, "animatlas.filters.BevelFilter", openfl::filters::BitmapFilter) {
    // All twelve arguments are optional; the null values stand in for those left out, and
    // `construct` turns each into its default.
    b.constructor(&construct, 0, 12, std::vector<Dynamic>(12));
    // These names are bound to the fields themselves, so writing one does not run its setter. The
    // properties further down do go through the setters.
    b.var<&BevelFilter::__angle>("__angle");
    b.var<&BevelFilter::__blurX>("__blurX");
    b.var<&BevelFilter::__blurY>("__blurY");
    b.var<&BevelFilter::__distance>("__distance");
    b.var<&BevelFilter::__highlightAlpha>("__highlightAlpha");
    b.var<&BevelFilter::__highlightColor>("__highlightColor");
    b.var<&BevelFilter::__knockout>("__knockout");
    b.var<&BevelFilter::__quality>("__quality");
    b.var<&BevelFilter::__shadowAlpha>("__shadowAlpha");
    b.var<&BevelFilter::__shadowColor>("__shadowColor");
    b.var<&BevelFilter::__strength>("__strength");
    b.var<&BevelFilter::__type>("__type");
    b.var<&BevelFilter::__horizontalPasses>("__horizontalPasses");
    b.var<&BevelFilter::__offsetX>("__offsetX");
    b.var<&BevelFilter::__offsetY>("__offsetY");
    b.var<&BevelFilter::__verticalPasses>("__verticalPasses");
    b.property<&BevelFilter::get_angle, &BevelFilter::set_angle>("angle");
    b.property<&BevelFilter::get_blurX, &BevelFilter::set_blurX>("blurX");
    b.property<&BevelFilter::get_blurY, &BevelFilter::set_blurY>("blurY");
    b.property<&BevelFilter::get_distance, &BevelFilter::set_distance>("distance");
    b.property<&BevelFilter::get_highlightAlpha, &BevelFilter::set_highlightAlpha>("highlightAlpha");
    b.property<&BevelFilter::get_highlightColor, &BevelFilter::set_highlightColor>("highlightColor");
    b.property<&BevelFilter::get_knockout, &BevelFilter::set_knockout>("knockout");
    b.property<&BevelFilter::get_quality, &BevelFilter::set_quality>("quality");
    b.property<&BevelFilter::get_shadowAlpha, &BevelFilter::set_shadowAlpha>("shadowAlpha");
    b.property<&BevelFilter::get_shadowColor, &BevelFilter::set_shadowColor>("shadowColor");
    b.property<&BevelFilter::get_strength, &BevelFilter::set_strength>("strength");
    b.property<&BevelFilter::get_type, &BevelFilter::set_type>("type");
    b.method<&BevelFilter::clone>("clone");
    b.method<&BevelFilter::__updateSize>("__updateSize");
    b.method<&BevelFilter::__calculateNumShaderPasses>("__calculateNumShaderPasses");
}
