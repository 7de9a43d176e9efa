#pragma once
// One sprite's view of a palette. Sprites of a lane share the lane's palette; the first
// change through a reference that differs from the shared values copies the palette, so
// only that sprite changes. The reference sets its owner's `shader` and holds the owner;
// the owner drops the link when it is destroyed (see releaseOwner).
#include "flixel/FlxSprite.h"
#include "shaders/RGBPalette.h"

namespace shaders {

class RGBShaderReference : public runtime::Object {
    LUMEN_OBJECT(RGBShaderReference)
    RGBShaderReference(runtime::Ref<flixel::FlxSprite> owner, runtime::Ref<RGBPalette> ref);

    runtime::Ref<RGBPalette> parent;
    runtime::Ref<flixel::FlxSprite> _owner;
    runtime::Ref<RGBPalette> _original;
    bool allowNew = true;

    int32_t get_r() const { return r_; }
    int32_t get_g() const { return g_; }
    int32_t get_b() const { return b_; }
    double get_mult() const { return mult_; }
    bool get_enabled() const { return enabled_; }
    int32_t set_r(int32_t color);
    int32_t set_g(int32_t color);
    int32_t set_b(int32_t color);
    double set_mult(double value);
    bool set_enabled(bool value);
    void cloneOriginal();

    // The owner is going away: forget it, which also ends the owner-reference cycle.
    void releaseOwner() { _owner = nullptr; }

private:
    void setOwnerShader(const runtime::Ref<RGBPalette>& palette);
    int32_t r_ = 0, g_ = 0, b_ = 0;
    double mult_ = 1;
    bool enabled_ = true;
};

}  // namespace shaders
