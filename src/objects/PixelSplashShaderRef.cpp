/*
 * Fills the uniforms of a splash's shader by name: start values and block size in the constructor,
 * then a palette's colours and mix on each copyValues call.
 */
#include "objects/PixelSplashShaderRef.h"

#include "backend/PlaySession.h"
#include "runtime/ArrayObj.h"

namespace objects {

namespace {

// A name the shader does not declare is passed over without an error.
void setUniform(openfl::display::Shader& s, const char* name, runtime::Dynamic value) {
    if (auto* p = s.parameter(name)) p->value = std::move(value);
}

// A copy of a uniform's list, so the two shaders never share one array.
runtime::Dynamic copyOf(openfl::display::Shader& s, const char* name) {
    auto* p = s.parameter(name);
    if (!p) return nullptr;
    if (auto* arr = p->value.arrayPtr()) return runtime::Dynamic(runtime::makeArray(arr->items));
    return p->value;
}

}  // namespace

PixelSplashShaderRef::PixelSplashShaderRef() : shader(runtime::make<PixelSplashShader>()) {
    setUniform(*shader, "r", runtime::makeArray({0.0, 0.0, 0.0}));
    setUniform(*shader, "g", runtime::makeArray({0.0, 0.0, 0.0}));
    setUniform(*shader, "b", runtime::makeArray({0.0, 0.0, 0.0}));
    setUniform(*shader, "mult", runtime::makeArray({1.0}));
    // copyValues leaves uBlocksize alone, so the kind of stage at construction decides it. A block
    // of 1 keeps each texel in its own place.
    const double block = backend::PlaySession::isPixelStage() ? backend::PlaySession::daPixelZoom : 1.0;
    setUniform(*shader, "uBlocksize", runtime::makeArray({block, block}));
}

void PixelSplashShaderRef::copyValues(const runtime::Ref<shaders::RGBPalette>& tempShader) {
    if (!tempShader) {
        // The fragment program returns the plain texel when mult is 0, so old colours may stay in
        // r, g and b.
        setUniform(*shader, "mult", runtime::makeArray({0.0}));
        return;
    }
    for (const char* name : {"r", "g", "b", "mult"}) setUniform(*shader, name, copyOf(*tempShader->shader, name));
}

}  // namespace objects

LUMEN_CLASS(objects::PixelSplashShaderRef, "objects.PixelSplashShaderRef", void) {
    using objects::PixelSplashShaderRef;
    b.constructor<>();
    b.var<&PixelSplashShaderRef::shader>("shader");
    b.method<&PixelSplashShaderRef::copyValues>("copyValues");
}
