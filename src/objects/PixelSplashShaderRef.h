#pragma once
#include "objects/PixelSplashShader.h"
#include "shaders/RGBPalette.h"

namespace objects {

// A splash's own shader, given the colours of whichever palette the splash is shown with.
class PixelSplashShaderRef : public runtime::Object {
    LUMEN_OBJECT(PixelSplashShaderRef)
    PixelSplashShaderRef();

    runtime::Ref<PixelSplashShader> shader;

    // The palette's colours and mix; without one the texture is drawn as it is (mult 0).
    void copyValues(const runtime::Ref<shaders::RGBPalette>& tempShader);
};

}  // namespace objects
