/*
 * Owns one GL texture and ties it to the context that was current at construction. Uploads and
 * deletion both compare that context's id with the current one first, because a GL name means
 * nothing, or something else, in another context.
 */
#include "openfl/display3D/textures/RectangleTexture.h"

#include <vector>

#include "lime/graphics/GL.h"
#include "lime/ui/Window.h"

namespace openfl::display3D::textures {

using namespace lime::graphics::gl;

RectangleTexture::RectangleTexture(int32_t width, int32_t height) : width_(width), height_(height) {
    contextId_ = lime::ui::Window::contextId();
    // With no context the object still exists with its size, but it has no texture, and uploads do
    // nothing.
    if (!contextId_) return;
    texture_ = lime::graphics::newPixelTexture();
    // Starts transparent: nothing shows until the first upload.
    std::vector<uint32_t> clear(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    // This format and type put blue in the lowest byte of each 32-bit pixel, which on a
    // little-endian machine is blue, green, red, alpha in memory.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, clear.data());
}

RectangleTexture::~RectangleTexture() { dispose(); }

uint32_t RectangleTexture::glTexture() const { return contextId_ && contextId_ == lime::ui::Window::contextId() ? texture_ : 0; }

void RectangleTexture::uploadFromByteArray(const uint8_t* bytes, size_t length, size_t offset) {
    const uint32_t tex = glTexture();
    // The offset is checked first because the unsigned subtraction would wrap past zero. A 2 by 2
    // image needs 16 bytes: with length 20, offset 4 is accepted and offset 5 leaves 15 and is
    // refused.
    if (!tex || !bytes || offset > length || length - offset < byteSize()) return;
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, bytes + offset);
}

void RectangleTexture::dispose() {
    if (texture_ && contextId_ == lime::ui::Window::contextId()) glDeleteTextures(1, &texture_);
    // Clearing both makes a second call harmless, such as the destructor's after an explicit
    // dispose.
    texture_ = 0;
    contextId_ = 0;
}

}  // namespace openfl::display3D::textures

LUMEN_CLASS(openfl::display3D::textures::RectangleTexture, "openfl.display3D.textures.RectangleTexture", void) {
    using openfl::display3D::textures::RectangleTexture;
    b.property<&RectangleTexture::get_width>("width");
    b.property<&RectangleTexture::get_height>("height");
    b.method<&RectangleTexture::dispose>("dispose");
}
