#pragma once
// The GPU context of the window, as the stage hands it out: it makes textures that code
// outside the renderer fills itself (video frames).
#include <string>

#include "openfl/display3D/textures/RectangleTexture.h"

namespace openfl::display3D {

class Context3D : public runtime::Object {
    LUMEN_OBJECT(Context3D)
    explicit Context3D(uint64_t contextId = 0) : contextId_(contextId) {}

    // A texture of any size (no power of two needed). Only the "bgra" format is known; null
    // for another format, a size below 1 or once the context is gone.
    runtime::Ref<textures::RectangleTexture> createRectangleTexture(int32_t width, int32_t height, const std::string& format,
                                                                    bool optimizeForRenderToTexture);
    uint64_t contextId() const { return contextId_; }

private:
    uint64_t contextId_;
};

}  // namespace openfl::display3D
