#pragma once
// A GL texture of a fixed size filled from 32-bit BGRA bytes (blue, green, red, alpha in
// memory), made by Context3D::createRectangleTexture in the current context. The texture is
// deleted by `dispose` or with the object, and only by the context that made it.
#include <cstddef>
#include <cstdint>

#include "runtime/ClassBuilder.h"

namespace openfl::display3D::textures {

class RectangleTexture : public runtime::Object {
    LUMEN_OBJECT(RectangleTexture)
    RectangleTexture(int32_t width, int32_t height);
    ~RectangleTexture() override;

    // Replaces the whole image with width x height x 4 bytes starting at `offset`; a source
    // shorter than that is refused and leaves the image as it was.
    void uploadFromByteArray(const uint8_t* bytes, size_t length, size_t offset);
    void dispose();

    int32_t get_width() const { return width_; }
    int32_t get_height() const { return height_; }
    // The GL name, 0 once disposed or when its context is gone.
    uint32_t glTexture() const;
    size_t byteSize() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4; }

private:
    int32_t width_, height_;
    uint32_t texture_ = 0;
    uint64_t contextId_ = 0;
};

}  // namespace openfl::display3D::textures
