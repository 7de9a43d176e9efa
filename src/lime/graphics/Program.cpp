/*
 * Turns a vertex and a fragment source into one linked GL program. build drops the previous
 * program, compiles both stages, fixes the attribute slots and links, and only then stores the id,
 * the context it belongs to and the uniform locations. A failure leaves id_ at 0 and the reason in
 * log_.
 */
#include "lime/graphics/Program.h"

#include <vector>

#include "lime/graphics/GL.h"
#include "lime/ui/Window.h"

namespace lime::graphics {

using namespace gl;

namespace {

// What the driver logged for a shader or a program; the two read the same way.
std::string infoLog(GLuint object, PFNGLGETSHADERIVPROC getParameter, PFNGLGETSHADERINFOLOGPROC getLog) {
    GLint len = 0;
    getParameter(object, GL_INFO_LOG_LENGTH, &len);
    // One byte more than the reported length, so a length of 0 still gives a terminated, empty
    // string.
    std::vector<char> buf(static_cast<size_t>(len) + 1);
    getLog(object, len, nullptr, buf.data());
    return buf.data();
}

GLuint compile(GLenum type, const std::string& src, std::string& log) {
    GLuint s = glCreateShader(type);
    const char* text = src.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        log += (type == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + infoLog(s, glGetShaderiv, glGetShaderInfoLog);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

Program::~Program() { release(); }

void Program::release() {
    // An id means something only in the context that made it; once the window's context has
    // changed, the same number could name another program, so it is just forgotten.
    if (id_ && context_ == ui::Window::contextId()) glDeleteProgram(id_);
    id_ = 0;
}

bool Program::build(const std::string& vs, const std::string& fs) {
    release();
    log_.clear();
    if (!ui::Window::contextId()) {
        log_ = "no GL context";
        return false;
    }
    GLuint v = compile(GL_VERTEX_SHADER, vs, log_);
    GLuint f = compile(GL_FRAGMENT_SHADER, fs, log_);
    // Both stages are compiled before this test, so the log can hold the errors of both.
    if (!v || !f) {
        if (v) glDeleteShader(v);
        if (f) glDeleteShader(f);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    // Attribute slots take effect at link time, so they must be bound before glLinkProgram.
    glBindAttribLocation(p, kPosition, "openfl_Position");
    glBindAttribLocation(p, kTextureCoord, "openfl_TextureCoord");
    glBindAttribLocation(p, kAlpha, "openfl_Alpha");
    glBindAttribLocation(p, kColorMultiplier, "openfl_ColorMultiplier");
    glBindAttribLocation(p, kColorOffset, "openfl_ColorOffset");
    glBindAttribLocation(p, kFlxAlpha, "alpha");
    glBindAttribLocation(p, kFlxColorMult, "colorMultiplier");
    glBindAttribLocation(p, kFlxColorOffset, "colorOffset");
    glBindAttribLocation(p, kTint, "lumen_Tint");
    glBindAttribLocation(p, kUnit, "lumen_Unit");
    glLinkProgram(p);
    // Attached shaders are only flagged for deletion here; they go when the program does.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        log_ += "link: " + infoLog(p, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(p);
        return false;
    }
    id_ = p;
    context_ = ui::Window::contextId();
    uMatrix = uniform("openfl_Matrix");
    uTextureSize = uniform("openfl_TextureSize");
    uBitmap = uniform("bitmap");
    uHasColorTransform = uniform("openfl_HasColorTransform");
    uHasTransform = uniform("hasTransform");
    uFlxHasColorTransform = uniform("hasColorTransform");
    return true;
}

int32_t Program::uniform(const char* name) const { return id_ ? glGetUniformLocation(id_, name) : -1; }

}  // namespace lime::graphics
