/*
 * Drives the glow shader it owns through the `on` and `amt` uniforms, skipping one the shader does
 * not have.
 */
#include "shaders/Bloom.h"

#include "runtime/ArrayObj.h"

namespace shaders {

Bloom::Bloom() : shader(runtime::make<Bloomfast>()) {
    on(true);
    if (auto* p = shader->parameter("amt")) p->value = runtime::makeArray({0.2});
}

void Bloom::on(bool value) {
    if (auto* p = shader->parameter("on")) p->value = runtime::makeArray({value});
}

// Neither uniform depends on time, so a call each frame changes nothing.
void Bloom::update(double) {}

}  // namespace shaders

LUMEN_CLASS(shaders::Bloom, "shaders.Bloom", void) {
    using shaders::Bloom;
    b.constructor<>();
    b.var<&Bloom::shader>("shader");
    b.method<&Bloom::on>("on");
    b.method<&Bloom::update>("update");
}
