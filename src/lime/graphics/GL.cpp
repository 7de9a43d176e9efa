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

}  // namespace lime::graphics
