#pragma once
// A three-colour palette: keeps the uniforms of its own RGBPaletteShader in step with the
// colours that replace the sheet's red, green and blue channels and with the mix factor.
// Colours are ARGB; the alpha byte is ignored.
#include "shaders/RGBPaletteShader.h"

namespace shaders {

class RGBPalette : public runtime::Object {
    LUMEN_OBJECT(RGBPalette)
    RGBPalette();

    runtime::Ref<RGBPaletteShader> shader;

    int32_t get_r() const { return r_; }
    int32_t get_g() const { return g_; }
    int32_t get_b() const { return b_; }
    double get_mult() const { return mult_; }
    int32_t set_r(int32_t color);
    int32_t set_g(int32_t color);
    int32_t set_b(int32_t color);
    // Clamped to [0, 1].
    double set_mult(double value);

private:
    void writeColor(const char* uniform, int32_t color);
    int32_t r_ = 0, g_ = 0, b_ = 0;
    double mult_ = 0;
};

}  // namespace shaders
