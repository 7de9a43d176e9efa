#include "lime/graphics/GL.h"

#include <SDL.h>

namespace lime::graphics::gl {
#define LUMEN_GL_DEFINE(type, name) type name = nullptr;
LUMEN_GL_FUNCTIONS(LUMEN_GL_DEFINE)
LUMEN_GL_OPTIONAL_FUNCTIONS(LUMEN_GL_DEFINE)
#undef LUMEN_GL_DEFINE
}  // namespace lime::graphics::gl

namespace lime::graphics {

bool loadGL() {
    bool ok = true;
#define LUMEN_GL_LOAD(type, name)                                                  \
    gl::name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#name));               \
    ok = ok && gl::name != nullptr;
    LUMEN_GL_FUNCTIONS(LUMEN_GL_LOAD)
#undef LUMEN_GL_LOAD
#define LUMEN_GL_LOAD_OPTIONAL(type, name) gl::name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#name));
    LUMEN_GL_OPTIONAL_FUNCTIONS(LUMEN_GL_LOAD_OPTIONAL)
#undef LUMEN_GL_LOAD_OPTIONAL
    return ok;
}

bool extensionSupported(const char* name) { return SDL_GL_ExtensionSupported(name) == SDL_TRUE; }

GLuint newPixelTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return texture;
}

}  // namespace lime::graphics
