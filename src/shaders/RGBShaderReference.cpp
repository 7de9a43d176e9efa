/*
 * Gives one sprite its own colours only once they differ from a palette it shares. The constructor
 * reads the shared values and puts the palette's shader on the sprite. A setter that gets a value
 * different from `_original` first calls cloneOriginal(), which swaps `parent` for a private copy
 * and clears `allowNew`, so later writes go straight to `parent`.
 */
#include "shaders/RGBShaderReference.h"

#include <cmath>

namespace shaders {

RGBShaderReference::RGBShaderReference(runtime::Ref<flixel::FlxSprite> owner, runtime::Ref<RGBPalette> ref)
    : parent(ref), _owner(std::move(owner)), _original(ref) {
    // With no palette given, both fields hold the same fresh one, so the setters can read
    // `_original` without a check.
    if (!parent) parent = _original = runtime::make<RGBPalette>();
    setOwnerShader(parent);
    r_ = parent->get_r();
    set_g(parent->get_g());
    set_b(parent->get_b());
    set_mult(parent->get_mult());
}

void RGBShaderReference::setOwnerShader(const runtime::Ref<RGBPalette>& palette) {
    if (_owner) _owner->shader = palette ? runtime::Ref<openfl::display::Shader>(palette->shader) : nullptr;
}

// The copy has to come before the write, or the write would recolour the other sprites on the
// shared palette. Setting the shared colour again keeps the sharing.
int32_t RGBShaderReference::set_r(int32_t color) {
    if (allowNew && color != _original->get_r()) cloneOriginal();
    return r_ = parent->set_r(color);
}

int32_t RGBShaderReference::set_g(int32_t color) {
    if (allowNew && color != _original->get_g()) cloneOriginal();
    return g_ = parent->set_g(color);
}

int32_t RGBShaderReference::set_b(int32_t color) {
    if (allowNew && color != _original->get_b()) cloneOriginal();
    return b_ = parent->set_b(color);
}

double RGBShaderReference::set_mult(double value) {
    const double old = _original->get_mult();
    if (allowNew && (value != old || std::isnan(value) || std::isnan(old))) cloneOriginal();
    return mult_ = parent->set_mult(value);
}

bool RGBShaderReference::set_enabled(bool value) {
    // `parent` is kept while the shader is off, so switching on again brings back the same
    // colours.
    setOwnerShader(value ? parent : nullptr);
    return enabled_ = value;
}

void RGBShaderReference::cloneOriginal() {
    if (!allowNew) return;
    allowNew = false;
    // A `parent` that was exchanged earlier is kept, not overwritten by a copy.
    if (parent != _original) return;
    auto copy = runtime::make<RGBPalette>();
    copy->set_r(_original->get_r());
    copy->set_g(_original->get_g());
    copy->set_b(_original->get_b());
    copy->set_mult(_original->get_mult());
    parent = copy;
    // Until this call the sprite still draws with the shared shader.
    setOwnerShader(parent);
}

}  // namespace shaders

LUMEN_CLASS(shaders::RGBShaderReference, "shaders.RGBShaderReference", void) {
    using shaders::RGBShaderReference;
    b.constructor<runtime::Ref<flixel::FlxSprite>, runtime::Ref<shaders::RGBPalette>>();
    b.property<&RGBShaderReference::get_r, &RGBShaderReference::set_r>("r");
    b.property<&RGBShaderReference::get_g, &RGBShaderReference::set_g>("g");
    b.property<&RGBShaderReference::get_b, &RGBShaderReference::set_b>("b");
    b.property<&RGBShaderReference::get_mult, &RGBShaderReference::set_mult>("mult");
    b.property<&RGBShaderReference::get_enabled, &RGBShaderReference::set_enabled>("enabled");
    b.var<&RGBShaderReference::parent>("parent");
    b.var<&RGBShaderReference::_owner>("_owner");
    b.var<&RGBShaderReference::_original>("_original");
    b.var<&RGBShaderReference::allowNew>("allowNew");
    b.method<&RGBShaderReference::set_r>("set_r");
    b.method<&RGBShaderReference::set_g>("set_g");
    b.method<&RGBShaderReference::set_b>("set_b");
    b.method<&RGBShaderReference::set_mult>("set_mult");
    b.method<&RGBShaderReference::set_enabled>("set_enabled");
    b.method<&RGBShaderReference::cloneOriginal>("cloneOriginal");
}
