/*
 * Holds the GL function pointers and the texture helpers built on them. The pointers start null,
 * so loadGL must run with a context current before anything calls through them.
 * allocateTransparent then picks its path by whether glClearTexImage was kept.
 */
#include "lime/graphics/GL.h"

#include <SDL.h>

#include <vector>

namespace lime::graphics::gl {
#define LUMEN_GL_DEFINE(type, name) type name = nullptr;
LUMEN_GL_FUNCTIONS(LUMEN_GL_DEFINE)
LUMEN_GL_OPTIONAL_FUNCTIONS(LUMEN_GL_DEFINE)
#undef LUMEN_GL_DEFINE
}  // namespace lime::graphics::gl

namespace lime::graphics {

bool loadGL() {
    // A missing required name clears `ok` but the lookups go on, so the other pointers are still
    // set; optional names never affect the result.
    bool ok = true;
#define LUMEN_GL_LOAD(type, name)                                                  \
    gl::name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#name));               \
    ok = ok && gl::name != nullptr;
    LUMEN_GL_FUNCTIONS(LUMEN_GL_LOAD)
#undef LUMEN_GL_LOAD
#define LUMEN_GL_LOAD_OPTIONAL(type, name) gl::name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#name));
    LUMEN_GL_OPTIONAL_FUNCTIONS(LUMEN_GL_LOAD_OPTIONAL)
#undef LUMEN_GL_LOAD_OPTIONAL
    // A resolved name is no promise that the driver implements it.
    if (!extensionSupported("GL_ARB_clear_texture")) gl::glClearTexImage = nullptr;
    return ok;
}

bool extensionSupported(const char* name) { return SDL_GL_ExtensionSupported(name) == SDL_TRUE; }

GLuint newPixelTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The default minifying filter expects mipmaps, and a texture with only level 0 would be
    // incomplete under it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return texture;
}

void allocateTransparent(GLuint texture, int32_t width, int32_t height) {
    if (gl::glClearTexImage) {
        // Null data reserves storage with undefined texels, so the clear must follow. This call
        // acts on the bound texture and the clear on `texture`: both must be the same one.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
        gl::glClearTexImage(texture, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);  // null: zeros
        return;
    }
    // Widened before multiplying, so the product is not computed in 32 bits.
    const std::vector<uint32_t> zero(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, zero.data());
}

}  // namespace lime::graphics
