#include "openfl/display/OpenGLRenderer.h"

#include <cstddef>
#include <stdexcept>

#include "lime/graphics/GL.h"
#include "lime/ui/Window.h"
#include "openfl/display/BlendMode.h"
#include "runtime/Log.h"

namespace openfl::display {

using namespace lime::graphics::gl;
namespace attr = lime::graphics;

void DrawList::addQuad(const QuadVertex (&v)[4], uint32_t texture, float texW, float texH, Shader* shader, int32_t blend, bool smooth,
                       bool hasTransform) {
    const uint32_t quad = static_cast<uint32_t>(vertices.size() / 4);
    if (runs.empty() || runs.back().texture != texture || runs.back().shader.get() != shader || runs.back().blend != blend ||
        runs.back().smooth != smooth || runs.back().hasTransform != hasTransform) {
        DrawRun r;
        r.texture = texture;
        r.textureWidth = texW;
        r.textureHeight = texH;
        r.shader = shader;
        r.blend = blend;
        r.smooth = smooth;
        r.hasTransform = hasTransform;
        r.firstQuad = quad;
        runs.push_back(std::move(r));
    }
    ++runs.back().quadCount;
    vertices.insert(vertices.end(), v, v + 4);
}

namespace {
std::unique_ptr<OpenGLRenderer> gRenderer;
uint64_t gRendererContext = 0;
}  // namespace

OpenGLRenderer* OpenGLRenderer::get() {
    const uint64_t ctx = lime::ui::Window::contextId();
    if (!ctx) return nullptr;
    if (!gRenderer || gRendererContext != ctx) {
        gRenderer.reset(new OpenGLRenderer());
        gRendererContext = ctx;
    }
    return gRenderer.get();
}

OpenGLRenderer::OpenGLRenderer() : context_(lime::ui::Window::contextId()) {
    if (!defaultProgram_.build(Shader::expandVertex(Shader::defaultVertexSource()), Shader::expandFragment(Shader::defaultFragmentSource())))
        throw std::runtime_error("built-in sprite shader: " + defaultProgram_.log());
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const uint32_t px = 0xFFFFFFFF;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
}

OpenGLRenderer::~OpenGLRenderer() {
    if (context_ != lime::ui::Window::contextId()) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteTextures(1, &white_);
}

uint32_t OpenGLRenderer::whiteTexture() { return white_; }

void OpenGLRenderer::beginTarget(BitmapData* target, int32_t width, int32_t height) {
    if (target) {
        glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer());
        width = target->width;
        height = target->height;
        flipY_ = false;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        flipY_ = true;
    }
    targetW_ = width;
    targetH_ = height;
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    // Pixels with y down; the window's rows run bottom-up, a render target's top-down.
    const float sy = flipY_ ? -2.0f / height : 2.0f / height;
    const float ty = flipY_ ? 1.0f : -1.0f;
    const float m[16] = {2.0f / width, 0, 0, 0, 0, sy, 0, 0, 0, 0, -1, 0, -1, ty, 0, 1};
    std::copy(m, m + 16, projection_);
}

void OpenGLRenderer::clear(uint32_t argb) {
    const float a = (argb >> 24) / 255.0f;
    glClearColor(((argb >> 16) & 0xFF) / 255.0f * a, ((argb >> 8) & 0xFF) / 255.0f * a, (argb & 0xFF) / 255.0f * a, a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void OpenGLRenderer::scissor(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (w < 0) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, flipY_ ? targetH_ - y - h : y, std::max(0, w), std::max(0, h));
}

void OpenGLRenderer::applyBlend(int32_t mode) {
    GLenum eq = GL_FUNC_ADD, src = GL_ONE, dst = GL_ONE_MINUS_SRC_ALPHA;
    switch (mode) {
        case BlendMode::ADD: dst = GL_ONE; break;
        case BlendMode::MULTIPLY: src = GL_DST_COLOR; break;
        case BlendMode::SCREEN: dst = GL_ONE_MINUS_SRC_COLOR; break;
        case BlendMode::SUBTRACT: eq = GL_FUNC_REVERSE_SUBTRACT; dst = GL_ONE; break;
        case BlendMode::LIGHTEN: eq = GL_MAX; dst = GL_ONE; break;
        case BlendMode::DARKEN: eq = GL_MIN; dst = GL_ONE; break;
        case BlendMode::DIFFERENCE:
        case BlendMode::INVERT: src = GL_ONE_MINUS_DST_COLOR; dst = GL_ONE_MINUS_SRC_COLOR; break;
        case BlendMode::ERASE: src = GL_ZERO; break;
        case BlendMode::ALPHA: src = GL_ZERO; dst = GL_SRC_ALPHA; break;
        default: break;  // normal, layer, overlay, hard light, shader: plain source-over
    }
    glBlendEquation(eq);
    if (mode == BlendMode::ERASE || mode == BlendMode::ALPHA)
        glBlendFuncSeparate(src, dst, src, dst);
    else
        glBlendFuncSeparate(src, dst, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void OpenGLRenderer::ensureIndices(uint32_t quads) {
    if (quads <= indexQuads_) return;
    uint32_t n = std::max<uint32_t>(1024, indexQuads_ * 2);
    while (n < quads) n *= 2;
    std::vector<uint32_t> idx(static_cast<size_t>(n) * 6);
    for (uint32_t q = 0; q < n; ++q) {
        const uint32_t b = q * 4;
        uint32_t* p = &idx[static_cast<size_t>(q) * 6];
        p[0] = b, p[1] = b + 1, p[2] = b + 2, p[3] = b + 1, p[4] = b + 3, p[5] = b + 2;
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(), GL_STATIC_DRAW);
    indexQuads_ = n;
}

void OpenGLRenderer::render(const DrawList& list) {
    if (list.empty()) return;
    glBindVertexArray(vao_);
    ensureIndices(static_cast<uint32_t>(list.vertices.size() / 4));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(QuadVertex)), list.vertices.data(), GL_STREAM_DRAW);
    const GLsizei stride = sizeof(QuadVertex);
    glEnableVertexAttribArray(attr::kPosition);
    glVertexAttribPointer(attr::kPosition, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, x)));
    glEnableVertexAttribArray(attr::kTextureCoord);
    glVertexAttribPointer(attr::kTextureCoord, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, u)));
    glEnableVertexAttribArray(attr::kAlpha);
    glVertexAttribPointer(attr::kAlpha, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, alpha)));
    glEnableVertexAttribArray(attr::kColorMultiplier);
    glVertexAttribPointer(attr::kColorMultiplier, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, mr)));
    glEnableVertexAttribArray(attr::kColorOffset);
    glVertexAttribPointer(attr::kColorOffset, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, orr)));
    glDisableVertexAttribArray(attr::kFlxAlpha);
    glVertexAttrib1f(attr::kFlxAlpha, 1.0f);
    glDisableVertexAttribArray(attr::kFlxColorMult);
    glVertexAttrib4f(attr::kFlxColorMult, 1, 1, 1, 1);
    glDisableVertexAttribArray(attr::kFlxColorOffset);
    glVertexAttrib4f(attr::kFlxColorOffset, 0, 0, 0, 0);
    glActiveTexture(GL_TEXTURE0);

    lime::graphics::Program* current = nullptr;
    for (const DrawRun& run : list.runs) {
        lime::graphics::Program* p = nullptr;
        if (run.shader) p = run.shader->use();
        if (!p) {
            p = &defaultProgram_;
            if (current != p) glUseProgram(p->id());
        }
        current = p;
        if (p->uMatrix >= 0) glUniformMatrix4fv(p->uMatrix, 1, GL_FALSE, projection_);
        if (p->uTextureSize >= 0) glUniform2f(p->uTextureSize, run.textureWidth, run.textureHeight);
        if (p->uBitmap >= 0) glUniform1i(p->uBitmap, 0);
        if (p->uHasColorTransform >= 0) glUniform1i(p->uHasColorTransform, run.hasTransform);
        if (p->uHasTransform >= 0) glUniform1i(p->uHasTransform, run.hasTransform);
        if (p->uFlxHasColorTransform >= 0) glUniform1i(p->uFlxHasColorTransform, run.hasTransform);
        glBindTexture(GL_TEXTURE_2D, run.texture);
        const GLint filter = run.smooth ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        applyBlend(run.blend);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quadCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(run.firstQuad) * 6 * sizeof(uint32_t)));
        ++drawCalls;
    }
    glBindVertexArray(0);
}

}  // namespace openfl::display
