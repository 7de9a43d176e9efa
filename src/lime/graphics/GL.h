#pragma once
// The OpenGL entry points the layer uses, loaded once from the current context.
//
// GL 1.1 functions come straight from the system library; everything newer is resolved
// through SDL when the first context is made current (lime::graphics::loadGL), so the same
// code runs on drivers that only export the core 1.1 set.
#include <GL/gl.h>
#include <GL/glext.h>

#define LUMEN_GL_FUNCTIONS(X)                                                  \
    X(PFNGLCREATESHADERPROC, glCreateShader)                                   \
    X(PFNGLSHADERSOURCEPROC, glShaderSource)                                   \
    X(PFNGLCOMPILESHADERPROC, glCompileShader)                                 \
    X(PFNGLGETSHADERIVPROC, glGetShaderiv)                                     \
    X(PFNGLGETSHADERINFOLOGPROC, glGetShaderInfoLog)                           \
    X(PFNGLDELETESHADERPROC, glDeleteShader)                                   \
    X(PFNGLCREATEPROGRAMPROC, glCreateProgram)                                 \
    X(PFNGLATTACHSHADERPROC, glAttachShader)                                   \
    X(PFNGLBINDATTRIBLOCATIONPROC, glBindAttribLocation)                       \
    X(PFNGLLINKPROGRAMPROC, glLinkProgram)                                     \
    X(PFNGLGETPROGRAMIVPROC, glGetProgramiv)                                   \
    X(PFNGLGETPROGRAMINFOLOGPROC, glGetProgramInfoLog)                         \
    X(PFNGLDELETEPROGRAMPROC, glDeleteProgram)                                 \
    X(PFNGLUSEPROGRAMPROC, glUseProgram)                                       \
    X(PFNGLGETUNIFORMLOCATIONPROC, glGetUniformLocation)                       \
    X(PFNGLGETATTRIBLOCATIONPROC, glGetAttribLocation)                         \
    X(PFNGLGETACTIVEUNIFORMPROC, glGetActiveUniform)                           \
    X(PFNGLUNIFORM1IPROC, glUniform1i)                                         \
    X(PFNGLUNIFORM1IVPROC, glUniform1iv)                                       \
    X(PFNGLUNIFORM2IVPROC, glUniform2iv)                                       \
    X(PFNGLUNIFORM3IVPROC, glUniform3iv)                                       \
    X(PFNGLUNIFORM4IVPROC, glUniform4iv)                                       \
    X(PFNGLUNIFORM1FPROC, glUniform1f)                                         \
    X(PFNGLUNIFORM2FPROC, glUniform2f)                                         \
    X(PFNGLUNIFORM1FVPROC, glUniform1fv)                                       \
    X(PFNGLUNIFORM2FVPROC, glUniform2fv)                                       \
    X(PFNGLUNIFORM3FVPROC, glUniform3fv)                                       \
    X(PFNGLUNIFORM4FVPROC, glUniform4fv)                                       \
    X(PFNGLUNIFORMMATRIX2FVPROC, glUniformMatrix2fv)                           \
    X(PFNGLUNIFORMMATRIX3FVPROC, glUniformMatrix3fv)                           \
    X(PFNGLUNIFORMMATRIX4FVPROC, glUniformMatrix4fv)                           \
    X(PFNGLGENBUFFERSPROC, glGenBuffers)                                       \
    X(PFNGLDELETEBUFFERSPROC, glDeleteBuffers)                                 \
    X(PFNGLBINDBUFFERPROC, glBindBuffer)                                       \
    X(PFNGLBUFFERDATAPROC, glBufferData)                                       \
    X(PFNGLBUFFERSUBDATAPROC, glBufferSubData)                                 \
    X(PFNGLGENVERTEXARRAYSPROC, glGenVertexArrays)                             \
    X(PFNGLDELETEVERTEXARRAYSPROC, glDeleteVertexArrays)                       \
    X(PFNGLBINDVERTEXARRAYPROC, glBindVertexArray)                             \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, glEnableVertexAttribArray)             \
    X(PFNGLDISABLEVERTEXATTRIBARRAYPROC, glDisableVertexAttribArray)           \
    X(PFNGLVERTEXATTRIBPOINTERPROC, glVertexAttribPointer)                     \
    X(PFNGLVERTEXATTRIB1FPROC, glVertexAttrib1f)                               \
    X(PFNGLVERTEXATTRIB4FPROC, glVertexAttrib4f)                               \
    X(PFNGLBLENDFUNCSEPARATEPROC, glBlendFuncSeparate)                         \
    X(PFNGLGENFRAMEBUFFERSPROC, glGenFramebuffers)                             \
    X(PFNGLDELETEFRAMEBUFFERSPROC, glDeleteFramebuffers)                       \
    X(PFNGLBINDFRAMEBUFFERPROC, glBindFramebuffer)                             \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, glFramebufferTexture2D)                   \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, glCheckFramebufferStatus)               \
    X(PFNGLGENRENDERBUFFERSPROC, glGenRenderbuffers)                           \
    X(PFNGLDELETERENDERBUFFERSPROC, glDeleteRenderbuffers)                     \
    X(PFNGLBINDRENDERBUFFERPROC, glBindRenderbuffer)                           \
    X(PFNGLRENDERBUFFERSTORAGEPROC, glRenderbufferStorage)                     \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, glFramebufferRenderbuffer)             \
    X(PFNGLBLITFRAMEBUFFERPROC, glBlitFramebuffer)

// Newer entry points the layer uses where the driver has them; null where it does not.
#define LUMEN_GL_OPTIONAL_FUNCTIONS(X)                                         \
    X(PFNGLBUFFERSTORAGEPROC, glBufferStorage)                                 \
    X(PFNGLMAPBUFFERRANGEPROC, glMapBufferRange)                               \
    X(PFNGLUNMAPBUFFERPROC, glUnmapBuffer)                                     \
    X(PFNGLFENCESYNCPROC, glFenceSync)                                         \
    X(PFNGLCLIENTWAITSYNCPROC, glClientWaitSync)                               \
    X(PFNGLDELETESYNCPROC, glDeleteSync)                                       \
    X(PFNGLCLEARTEXIMAGEPROC, glClearTexImage)

namespace lime::graphics::gl {
#define LUMEN_GL_DECLARE(type, name) extern type name;
LUMEN_GL_FUNCTIONS(LUMEN_GL_DECLARE)
LUMEN_GL_OPTIONAL_FUNCTIONS(LUMEN_GL_DECLARE)
#undef LUMEN_GL_DECLARE
}  // namespace lime::graphics::gl

namespace lime::graphics {

// Resolves the entry points from the current context; false when one is missing.
bool loadGL();
// Whether the current context offers an extension ("GL_ARB_buffer_storage").
bool extensionSupported(const char* name);
// A new 2D texture, left bound, that shows its texels as they are: clamped at its edges and
// sampled nearest, never blended with a neighbour.
GLuint newPixelTexture();
// Gives the bound 2D texture `width` x `height` transparent texels. The driver fills them
// itself where it can, so no image-sized buffer of zeros is made, faulted in and copied.
void allocateTransparent(GLuint texture, int32_t width, int32_t height);

}  // namespace lime::graphics
