#pragma once
// The bytes of every texture the GL context holds, level 0 at 4 bytes a texel (the game makes
// only RGBA8 textures and no mipmaps). A software renderer keeps each of them in the process's
// own heap, where smaps cannot tell it from the game's blocks.
#include <cstddef>

#include "lime/graphics/GL.h"

namespace bench {

class HeldTextures {
public:
    HeldTextures() {
        GLint bound = 0;
        ::glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        // Names come in rising order, and no screen deletes thousands in a row: a run that long ends them.
        constexpr GLuint kUnusedRun = 4096;
        for (GLuint name = 1, unused = 0; unused < kUnusedRun; ++name) {
            if (!::glIsTexture(name)) {
                ++unused;
                continue;
            }
            unused = 0;
            GLint width = 0, height = 0;
            ::glBindTexture(GL_TEXTURE_2D, name);
            ::glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
            ::glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
            bytes_ += static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
        }
        ::glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    }

    double mb() const { return static_cast<double>(bytes_) / (1 << 20); }

private:
    size_t bytes_ = 0;
};

}  // namespace bench
