#pragma once
// The base of the shaders that filters run in their passes. A pass draws the previous
// pass's output as `bitmap` (premultiplied colour, no colour transform) into a buffer of
// the same size, so openfl_TextureSize is the size of both.
#include "openfl/display/Shader.h"

namespace openfl::filters {

class BitmapFilterShader : public openfl::display::Shader {
    LUMEN_OBJECT(BitmapFilterShader)
    BitmapFilterShader() = default;
    BitmapFilterShader(const std::string& fragmentSource, const std::string& vertexSource) : Shader(fragmentSource, vertexSource) {}

    // Writes a float or vector uniform.
    void setFloats(const char* name, std::initializer_list<double> values);
    void setInt(const char* name, int32_t value);

    // Blur passes along one axis: how many a blur amount and quality take, and the radius
    // of a pass (it halves every second pass, so the passes together reach the amount).
    static int32_t blurPassCount(double blur, int32_t quality);
    static double blurPassRadius(double blur, int32_t pass);
    // A one-dimensional Gaussian sum of nine samples of `bitmap` over uRadius pixels.
    static const std::string& gaussianSum();
};

}  // namespace openfl::filters
