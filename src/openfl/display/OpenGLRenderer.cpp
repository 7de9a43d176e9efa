/*
 * Gathers quads into batches and draws them with GL. addQuad looks for a run with the same shader,
 * blend and filtering, going back past runs the quad does not overlap, and appends the four
 * vertices to the list. Once a quad joins a run other than the newest, quadRuns records the run of
 * each quad, and render copies the vertices out run by run. The renderer belongs to one GL context
 * and is reached through get; beginTarget must come before scissor and render, which use the size,
 * direction and projection it sets.
 */
#include "openfl/display/OpenGLRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>

#include "lime/graphics/GL.h"
#include "lime/ui/Window.h"
#include "openfl/display/BlendMode.h"
#include "runtime/HeapPolicy.h"
#include "runtime/Log.h"
#include "runtime/Prefetch.h"

namespace openfl::display {

using namespace lime::graphics::gl;
namespace attr = lime::graphics;

namespace {

// Converts a float to a 16-bit half by moving the exponent from bias 127 to bias 15 and keeping
// the top 10 mantissa bits. 1.0f has exponent field 127, so exp is 15 and the result is 0x3C00.
// Infinity and NaN take the clamp branch and come out as plus or minus 65504.
uint16_t toHalf(float f) {
    uint32_t b;
    std::memcpy(&b, &f, 4);
    const uint32_t sign = (b >> 16) & 0x8000;
    const int32_t exp = static_cast<int32_t>((b >> 23) & 0xFF) - 127 + 15;
    uint32_t mant = b & 0x7FFFFF;
    if (exp <= 0) {  // tiny values (and zero) flush to signed zero
        return static_cast<uint16_t>(sign);
    }
    if (exp >= 31) return static_cast<uint16_t>(sign | 0x7BFF);  // clamp to the largest half
    mant += 0x1000;  // round to nearest
    // Rounding carried out of the mantissa: the value becomes the next power of two, so the
    // exponent rises by one and the limit has to be checked again.
    if (mant & 0x800000) {
        mant = 0;
        if (exp + 1 >= 31) return static_cast<uint16_t>(sign | 0x7BFF);
        return static_cast<uint16_t>(sign | ((exp + 1) << 10));
    }
    return static_cast<uint16_t>(sign | (exp << 10) | (mant >> 13));
}

// The clamp comes before the narrowing to 16 bits, where a larger value would wrap around.
int16_t toOffset(float f) { return static_cast<int16_t>(std::clamp(std::lround(f), -32767L, 32767L)); }

}  // namespace

// A colour channel of 0..1 as a byte, rounded half away from zero. The float product is
// exact in a double, so adding a half there and truncating rounds it as lround would.
static uint8_t channelByte(float v) {
    const float scaled = v * 255;
    // Written as a negated test so that NaN also gives 0 and never reaches the integer cast.
    if (!(scaled > 0)) return 0;
    if (scaled >= 255) return 255;
    return static_cast<uint8_t>(static_cast<double>(scaled) + 0.5);
}

// The colour block of a quad's vertices, as two words to store in each; `unit` is the
// texture unit of a plain run. Built in registers: read back from bytes just stored, the
// four copies would each wait for the stores to land.
struct ColorBlock {
    // low fills bytes 0 to 7 of the vertex's colour block and high fills bytes 8 to 15; high stays
    // zero for plain and bare quads.
    uint64_t low = 0, high = 0;
};

// Where a value of `size` bytes at byte `offset` of a word sits in the word as a number.
constexpr int shiftAt(int offset, int size) { return std::endian::native == std::endian::little ? 8 * offset : 8 * (8 - offset - size); }

// Packs the colour in one of two layouts, which render must read back the same way. Plain and bare
// quads store four tint bytes and then the texture unit; the others store four half floats
// (multipliers and alpha) and then four signed 16-bit offsets.
static ColorBlock encode(const QuadColor& c, bool plain, bool bare, int32_t unit) {
    ColorBlock out;
    const auto at = [](uint64_t value, int offset, int size) { return value << shiftAt(offset, size); };
    if (bare) {
        out.low = at(0xFF, 0, 1) | at(0xFF, 1, 1) | at(0xFF, 2, 1) | at(0xFF, 3, 1) | at(static_cast<uint8_t>(unit), 4, 1);
    } else if (plain) {
        // The tint is premultiplied, as the texels are: red 1 at alpha 0.5 stores 128 for red and
        // 128 for alpha.
        out.low = at(channelByte(c.mr * c.alpha), 0, 1) | at(channelByte(c.mg * c.alpha), 1, 1) | at(channelByte(c.mb * c.alpha), 2, 1) |
                  at(channelByte(c.alpha), 3, 1) | at(static_cast<uint8_t>(unit), 4, 1);
    } else {
        out.low = at(toHalf(c.mr), 0, 2) | at(toHalf(c.mg), 2, 2) | at(toHalf(c.mb), 4, 2) | at(toHalf(c.alpha), 6, 2);
        // The unsigned cast stops sign extension: -1 must go in as 0xFFFF, or its upper bits would
        // overwrite the neighbouring offsets in the word.
        const auto offset = [](float f) { return static_cast<uint16_t>(toOffset(f)); };
        out.high = at(offset(c.orr), 0, 2) | at(offset(c.og), 2, 2) | at(offset(c.ob), 4, 2) | at(offset(c.oa), 6, 2);
    }
    return out;
}

// How many quads ahead addQuad asks for the lines it will write.
constexpr size_t kWriteAhead = 8;

// The boxes cover at least what was added, gaps included, so a false hit is possible. That costs a
// batch, never the drawing order.
bool RunArea::overlaps(const Box& b) const {
    for (int i = 0; i < count; ++i)
        if (boxes[i].overlaps(b)) return true;
    return false;
}

// Grows the first box whose x range meets the new one, else opens another box. A box over x 0 to
// 100 takes a quad at 50 to 150 and becomes 0 to 150.
void RunArea::add(const Box& b) {
    int into = -1;
    for (int i = 0; i < count && into < 0; ++i)
        if (boxes[i].x0 <= b.x1 && b.x0 <= boxes[i].x1) into = i;  // the same column
    if (into < 0 && count < kBoxes) {
        boxes[count++] = b;
        return;
    }
    // With the boxes used up and no column matching, the last one is stretched, so the quad is
    // still covered.
    Box& box = boxes[into < 0 ? count - 1 : into];
    box = {std::min(box.x0, b.x0), std::min(box.y0, b.y0), std::max(box.x1, b.x1), std::max(box.y1, b.y1)};
}

// Finds the run a quad may join, from the newest backwards over at most kLookBack runs. Returns
// runs.size() when a new run is needed. On a match, unit is the slot of the texture; a value equal
// to textureCount means the caller still has to add the texture there.
size_t DrawList::runFor(uint32_t texture, const Shader* shader, int32_t blend, bool smooth, bool hasTransform, bool plain, bool bare,
                        const RunArea::Box& box, int32_t& unit) const {
    const size_t lowest = runs.size() > kLookBack ? runs.size() - kLookBack : 0;
    for (size_t i = runs.size(); i-- > lowest;) {
        const DrawRun& r = runs[i];
        if (r.shader.get() == shader && r.blend == blend && r.smooth == smooth && r.hasTransform == hasTransform && r.plain == plain &&
            r.bare == bare) {
            for (unit = 0; unit < r.textureCount; ++unit)
                if (r.textures[unit] == texture) return i;
            // Only the plain layout has a unit byte in its vertices, so other runs stay with a
            // single texture. The loop above has left unit at the first free slot.
            if (plain && r.textureCount < DrawRun::kMaxTextures) return i;
        }
        // Tested after the match, since a quad may join a run it overlaps: it is drawn behind that
        // run's earlier quads in order. Going past an overlapped run would put the quad underneath
        // it.
        if (areas[i].overlaps(box)) break;  // the quad must stay after this run
    }
    unit = 0;
    return runs.size();
}

void DrawList::addQuad(const float (&xy)[8], const float (&uv)[4], const QuadColor& color, uint32_t texture, float texW, float texH,
                       Shader* shader, int32_t blend, bool smooth, bool hasTransform) {
    const uint32_t quad = static_cast<uint32_t>(vertices.size() / 4);
    const bool plain = !shader && color.plain();
    // Bare quads multiply by one throughout, so they can use the programs without a tint.
    const bool bare = plain && color.mr == 1 && color.mg == 1 && color.mb == 1 && color.alpha == 1;
    const RunArea::Box box{std::min({xy[0], xy[2], xy[4], xy[6]}), std::min({xy[1], xy[3], xy[5], xy[7]}),
                           std::max({xy[0], xy[2], xy[4], xy[6]}), std::max({xy[1], xy[3], xy[5], xy[7]})};
    int32_t unit = 0;
    const size_t run = runFor(texture, shader, blend, smooth, hasTransform, plain, bare, box, unit);
    if (run == runs.size()) {
        DrawRun r;
        r.textures[0] = texture;
        r.textureWidth = texW;
        r.textureHeight = texH;
        r.shader = shader;
        r.blend = blend;
        r.smooth = smooth;
        r.hasTransform = hasTransform;
        r.plain = plain;
        r.bare = bare;
        // Right as a draw position only while the list is in order; for a reordered list, render
        // uses the starts that writeOrdered works out.
        r.firstQuad = quad;
        runs.push_back(std::move(r));
        // areas runs parallel to runs, so both must grow together.
        areas.emplace_back();
    } else {
        // Joining the newest run keeps its quads contiguous, so nothing needs recording until an
        // older run is joined.
        if (run + 1 != runs.size() && !reordered) {
            // The first quad out of order: from now on each quad's run is written down.
            quadRuns.resize(quad);
            // Up to this point each run is one unbroken stretch, so its range can be filled in
            // afterwards: runs of 2 and 3 quads give 0 0 1 1 1.
            for (size_t r = 0; r < runs.size(); ++r)
                std::fill_n(quadRuns.begin() + runs[r].firstQuad, runs[r].quadCount, static_cast<uint32_t>(r));
            reordered = true;
        }
        DrawRun& r = runs[run];
        // runFor gave the first free slot, so the texture is new to this run and takes it.
        if (unit == r.textureCount) r.textures[r.textureCount++] = texture;
    }
    ++runs[run].quadCount;
    areas[run].add(box);
    // Once reordering has begun, each quad needs an entry here, even one that joins the newest run
    // or starts its own.
    if (reordered) quadRuns.push_back(static_cast<uint32_t>(run));
    // Written in place, each field once: the list is the one copy until it is rendered.
    const size_t at = vertices.size();
    vertices.resize(at + 4);
    // Taken after the resize, which may move the vertices.
    QuadVertex* v = &vertices[at];
    // The lines a few quads on, asked for now: a frame's list is larger than the caches keep
    // between frames, and each quad's stores would otherwise wait for their lines.
    if (at + 4 * kWriteAhead + 4 <= vertices.capacity()) {
        // The capacity check above keeps these addresses inside the vector's storage, though they
        // lie past its size.
        runtime::fetchForWrite(v + 4 * kWriteAhead);
        runtime::fetchForWrite(v + 4 * kWriteAhead + 2);
    }
    const ColorBlock block = encode(color, plain, bare, unit);
    for (int i = 0; i < 4; ++i) {
        std::memcpy(v[i].color, &block.low, 8);
        std::memcpy(v[i].color + 8, &block.high, 8);
    }
    // Corners go top left, top right, bottom left, bottom right, with uv as left, top, right,
    // bottom. ensureIndices builds its triangles on this order.
    v[0].x = xy[0], v[0].y = xy[1], v[0].u = uv[0], v[0].v = uv[1];
    v[1].x = xy[2], v[1].y = xy[3], v[1].u = uv[2], v[1].v = uv[1];
    v[2].x = xy[4], v[2].y = xy[5], v[2].u = uv[0], v[2].v = uv[3];
    v[3].x = xy[6], v[3].y = xy[7], v[3].u = uv[2], v[3].v = uv[3];
}

void DrawList::addQuad(const openfl::geom::Matrix& m, double w, double h, const float (&uv)[4], const QuadColor& color, uint32_t texture,
                       float texW, float texH, Shader* shader, int32_t blend, bool smooth, bool hasTransform) {
    // Transforms the corners (0,0), (w,0), (0,h) and (w,h) in double and narrows at the end. With
    // a and d of 2, b and c of 0, tx 10, ty 20, w 5 and h 4, they land on (10,20), (20,20),
    // (10,28) and (20,28).
    const float xy[8] = {float(m.tx),
                         float(m.ty),
                         float(m.a * w + m.tx),
                         float(m.b * w + m.ty),
                         float(m.c * h + m.tx),
                         float(m.d * h + m.ty),
                         float(m.a * w + m.c * h + m.tx),
                         float(m.b * w + m.d * h + m.ty)};
    addQuad(xy, uv, color, texture, texW, texH, shader, blend, smooth, hasTransform);
}

namespace {
std::unique_ptr<OpenGLRenderer> gRenderer;
// The context gRenderer was built for; 0 means none yet.
uint64_t gRendererContext = 0;

// A reordered list's vertices run by run, with each run's first quad; `fill` is scratch.
void writeOrdered(const DrawList& list, char* to, std::vector<uint32_t>& firstQuads, std::vector<uint32_t>& fill) {
    // A counting sort by run: running totals give each run's start, so counts of 2, 3 and 1 start
    // at quads 0, 2 and 5.
    firstQuads.resize(list.runs.size());
    uint32_t next = 0;
    for (size_t r = 0; r < list.runs.size(); ++r) {
        firstQuads[r] = next;
        next += list.runs[r].quadCount;
    }
    // fill moves on as quads are placed, while firstQuads must keep the starts for the draw calls.
    // Taking quads in list order preserves their order within each run.
    fill.assign(firstQuads.begin(), firstQuads.end());
    constexpr size_t kQuadBytes = 4 * sizeof(QuadVertex);
    for (size_t q = 0; q < list.quadRuns.size(); ++q)
        std::memcpy(to + static_cast<size_t>(fill[list.quadRuns[q]]++) * kQuadBytes, &list.vertices[q * 4], kQuadBytes);
}
}  // namespace

// Gives null without a context. When the context has changed, a new renderer replaces the old one,
// so callers should ask again instead of keeping the pointer across a change of window.
OpenGLRenderer* OpenGLRenderer::get() {
    const uint64_t ctx = lime::ui::Window::contextId();
    if (!ctx) return nullptr;
    if (!gRenderer || gRendererContext != ctx) {
        // The new renderer is built before the old one goes. If a shader fails and the constructor
        // throws, gRendererContext keeps its value and the next call tries again.
        gRenderer.reset(new OpenGLRenderer());
        gRendererContext = ctx;
    }
    return gRenderer.get();
}

OpenGLRenderer::OpenGLRenderer() : context_(lime::ui::Window::contextId()) {
    // A software driver takes megabytes of scratch memory per frame and frees it at the end;
    // handed back to the system each time, every frame pays again in page faults.
    runtime::HeapPolicy::apply();
    if (!defaultProgram_.build(Shader::expandVertex(Shader::defaultVertexSource()), Shader::expandFragment(Shader::defaultFragmentSource())))
        throw std::runtime_error("built-in sprite shader: " + defaultProgram_.log());
    // Most sprites only tint and fade: in premultiplied colour that is one multiply.
    if (!plainProgram_.build("#version 120\nattribute vec4 openfl_Position;\nattribute vec2 openfl_TextureCoord;\nattribute vec4 lumen_Tint;\n"
                             "varying vec2 uv;\nvarying vec4 tint;\nuniform mat4 openfl_Matrix;\n"
                             "void main() {\n  uv = openfl_TextureCoord;\n  tint = lumen_Tint;\n"
                             "  gl_Position = openfl_Matrix * openfl_Position;\n}\n",
                             "#version 120\nvarying vec2 uv;\nvarying vec4 tint;\nuniform sampler2D bitmap;\n"
                             "void main() { gl_FragColor = texture2D(bitmap, uv) * tint; }\n"))
        throw std::runtime_error("built-in plain shader: " + plainProgram_.log());
    // Untinted, opaque-as-drawn sprites need no colour at all: the fewest varyings to set up.
    if (!bareProgram_.build("#version 120\nattribute vec4 openfl_Position;\nattribute vec2 openfl_TextureCoord;\nvarying vec2 uv;\n"
                            "uniform mat4 openfl_Matrix;\nvoid main() {\n  uv = openfl_TextureCoord;\n"
                            "  gl_Position = openfl_Matrix * openfl_Position;\n}\n",
                            "#version 120\nvarying vec2 uv;\nuniform sampler2D bitmap;\nvoid main() { gl_FragColor = texture2D(bitmap, uv); }\n"))
        throw std::runtime_error("built-in bare shader: " + bareProgram_.log());
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &ibo_);
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    // One opaque white texel: multiplied by a tint it gives the tint itself, so a flat colour can
    // be drawn as a textured quad.
    const uint32_t px = 0xFFFFFFFF;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Set once here and not repeated by render, so code that changes this state has to restore it.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
}

OpenGLRenderer::~OpenGLRenderer() {
    // The names belong to the context that made them; in another context the same numbers could be
    // someone else's objects.
    if (context_ != lime::ui::Window::contextId()) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &ibo_);
    glDeleteTextures(1, &white_);
}

uint32_t OpenGLRenderer::whiteTexture() { return white_; }

// Points drawing at a bitmap's framebuffer, or at the window for null. A bitmap's own size
// replaces the width and height passed in.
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
    // Also matters to clear, because glClear is limited by the scissor.
    glDisable(GL_SCISSOR_TEST);
    // Pixels with y down; the window's rows run bottom-up, a render target's top-down.
    const float sy = flipY_ ? -2.0f / height : 2.0f / height;
    const float ty = flipY_ ? 1.0f : -1.0f;
    // Column by column, as GL expects. In an 800 by 600 window, x 0 and 800 map to -1 and 1, and y
    // 0 and 600 map to 1 and -1; in a render target y 0 maps to -1.
    const float m[16] = {2.0f / width, 0, 0, 0, 0, sy, 0, 0, 0, 0, -1, 0, -1, ty, 0, 1};
    std::copy(m, m + 16, projection_);
}

void OpenGLRenderer::clear(uint32_t argb) {
    const float a = (argb >> 24) / 255.0f;
    // The target holds premultiplied colour, so 0x80FF0000 clears to about 0.5 red at 0.5 alpha.
    glClearColor(((argb >> 16) & 0xFF) / 255.0f * a, ((argb >> 8) & 0xFF) / 255.0f * a, (argb & 0xFF) / 255.0f * a, a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void OpenGLRenderer::scissor(int32_t x, int32_t y, int32_t w, int32_t h) {
    // A scissor covering the whole target is no scissor; leaving it off spares the driver.
    if (w < 0 || (x <= 0 && y <= 0 && x + w >= targetW_ && y + h >= targetH_)) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // GL counts window rows from the bottom: in a window 600 high, y 10 with h 100 starts at row
    // 490.
    glScissor(x, flipY_ ? targetH_ - y - h : y, std::max(0, w), std::max(0, h));
}

void OpenGLRenderer::applyBlend(int32_t mode) {
    // Source-over for premultiplied colour: the source is added as it is, without a further
    // multiply by its alpha.
    GLenum eq = GL_FUNC_ADD, src = GL_ONE, dst = GL_ONE_MINUS_SRC_ALPHA;
    switch (mode) {
        case BlendMode::ADD: dst = GL_ONE; break;
        // Gives s*d + d*(1 - alpha): an opaque 0.5 over 0.8 gives 0.4, and a transparent texel
        // leaves the target unchanged.
        case BlendMode::MULTIPLY: src = GL_DST_COLOR; break;
        case BlendMode::SCREEN: dst = GL_ONE_MINUS_SRC_COLOR; break;
        // Reversed, so the source is taken from the target: 0.5 over 0.8 leaves 0.3.
        case BlendMode::SUBTRACT: eq = GL_FUNC_REVERSE_SUBTRACT; dst = GL_ONE; break;
        // GL_MAX and GL_MIN ignore the blend factors, so dst has no effect in this case and the
        // next.
        case BlendMode::LIGHTEN: eq = GL_MAX; dst = GL_ONE; break;
        case BlendMode::DARKEN: eq = GL_MIN; dst = GL_ONE; break;
        case BlendMode::DIFFERENCE:
        // Gives s*(1 - d) + d*(1 - s): white over 0.3 gives 0.7, and black leaves the target as it
        // is.
        case BlendMode::INVERT: src = GL_ONE_MINUS_DST_COLOR; dst = GL_ONE_MINUS_SRC_COLOR; break;
        case BlendMode::ERASE: src = GL_ZERO; break;
        case BlendMode::ALPHA: src = GL_ZERO; dst = GL_SRC_ALPHA; break;
        default: break;  // normal, layer, overlay, hard light, shader: plain source-over
    }
    glBlendEquation(eq);
    // These two only scale what is already there, and alpha must shrink with the colour to stay
    // premultiplied. At source alpha 0.25, erase keeps 0.75 of both and alpha keeps 0.25.
    if (mode == BlendMode::ERASE || mode == BlendMode::ALPHA)
        glBlendFuncSeparate(src, dst, src, dst);
    else
        glBlendFuncSeparate(src, dst, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void OpenGLRenderer::ensureIndices(uint32_t quads) {
    if (quads <= indexQuads_) return;
    // Doubling keeps rebuilds rare: from an empty buffer, 1500 quads give room for 2048.
    uint32_t n = std::max<uint32_t>(1024, indexQuads_ * 2);
    while (n < quads) n *= 2;
    std::vector<uint32_t> idx(static_cast<size_t>(n) * 6);
    for (uint32_t q = 0; q < n; ++q) {
        const uint32_t b = q * 4;
        uint32_t* p = &idx[static_cast<size_t>(q) * 6];
        // Two triangles per quad, 0 1 2 and 1 3 2, sharing the diagonal between top right and
        // bottom left.
        p[0] = b, p[1] = b + 1, p[2] = b + 2, p[3] = b + 1, p[4] = b + 3, p[5] = b + 2;
    }
    // This binding is stored in the bound vertex array, which is why render binds vao_ before
    // calling here.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(), GL_STATIC_DRAW);
    indexQuads_ = n;
}

// Builds the program for this many textures on first use and keeps it. count must be at least 2,
// since the last sampler is reached through a plain else.
lime::graphics::Program& OpenGLRenderer::multiTextureProgram(bool bare, int32_t count) {
    lime::graphics::Program& p = multiTexturePrograms_[bare][count];
    if (p.valid()) return p;
    // The tint programs with one sampler per unit, chosen by the vertex's unit.
    const std::string tint = bare ? "" : "varying vec4 tint;\n";
    std::string vs = "#version 120\nattribute vec4 openfl_Position;\nattribute vec2 openfl_TextureCoord;\nattribute float lumen_Unit;\n" +
                     std::string(bare ? "" : "attribute vec4 lumen_Tint;\n") + tint +
                     "varying vec2 uv;\nvarying float unit;\nuniform mat4 openfl_Matrix;\nvoid main() {\n  uv = openfl_TextureCoord;\n"
                     "  unit = lumen_Unit;\n" + (bare ? "" : "  tint = lumen_Tint;\n") +
                     "  gl_Position = openfl_Matrix * openfl_Position;\n}\n";
    std::string fs = "#version 120\nvarying vec2 uv;\nvarying float unit;\n" + tint;
    for (int32_t u = 0; u < count; ++u) fs += "uniform sampler2D bitmap" + std::to_string(u) + ";\n";
    fs += "void main() {\n  vec4 c;\n";
    // The unit arrives as an interpolated float, so it is compared at the halves. For three
    // textures: below 0.5 takes bitmap0, below 1.5 takes bitmap1, the rest bitmap2.
    for (int32_t u = 0; u < count; ++u) {
        const std::string fetch = "c = texture2D(bitmap" + std::to_string(u) + ", uv);\n";
        if (u == 0) fs += "  if (unit < 0.5) " + fetch;
        else if (u + 1 < count) fs += "  else if (unit < " + std::to_string(u) + ".5) " + fetch;
        else fs += "  else " + fetch;
    }
    fs += bare ? "  gl_FragColor = c;\n}\n" : "  gl_FragColor = c * tint;\n}\n";
    if (!p.build(vs, fs)) throw std::runtime_error("built-in multi-texture shader: " + p.log());
    // glUniform1i writes to the program in use, so it must be bound first. The sampler units stay
    // with the program, so setting them once is enough.
    glUseProgram(p.id());
    for (int32_t u = 0; u < count; ++u) glUniform1i(p.uniform(("bitmap" + std::to_string(u)).c_str()), u);
    return p;
}

// Builds at most one program per call, spreading the cost of linking. True means one was built and
// more may remain; false means the set is complete. Counts start at 2 because single textures use
// the plain and bare programs.
bool OpenGLRenderer::linkAhead() {
    for (bool bare : {false, true})
        for (int32_t count = 2; count <= DrawRun::kMaxTextures; ++count)
            if (!multiTexturePrograms_[bare][count].valid()) {
                multiTextureProgram(bare, count);
                return true;
            }
    return false;
}

void OpenGLRenderer::render(const DrawList& list) {
    if (list.empty()) return;
    quadsDrawn += list.vertices.size() / 4;
    glBindVertexArray(vao_);
    ensureIndices(static_cast<uint32_t>(list.vertices.size() / 4));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const size_t bytes = list.vertices.size() * sizeof(QuadVertex);
    // Reserve, fill, commit, in that order: commit gives the base offset that the attribute
    // pointers below are built on.
    char* to = vertices_.reserve(bytes);
    if (list.reordered) writeOrdered(list, to, firstQuads_, nextQuads_);
    else std::memcpy(to, list.vertices.data(), bytes);
    const size_t base = vertices_.commit();
    const GLsizei stride = sizeof(QuadVertex);
    auto at = [base](size_t offset) { return reinterpret_cast<void*>(base + offset); };
    glEnableVertexAttribArray(attr::kPosition);
    glVertexAttribPointer(attr::kPosition, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(QuadVertex, x)));
    glEnableVertexAttribArray(attr::kTextureCoord);
    glVertexAttribPointer(attr::kTextureCoord, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(QuadVertex, u)));
    // With its array disabled, an attribute reads one constant for every vertex. These are the
    // neutral values: alpha and multipliers 1, offsets 0.
    glDisableVertexAttribArray(attr::kFlxAlpha);
    glVertexAttrib1f(attr::kFlxAlpha, 1.0f);
    glDisableVertexAttribArray(attr::kFlxColorMult);
    glVertexAttrib4f(attr::kFlxColorMult, 1, 1, 1, 1);
    glDisableVertexAttribArray(attr::kFlxColorOffset);
    glVertexAttrib4f(attr::kFlxColorOffset, 0, 0, 0, 0);
    glActiveTexture(GL_TEXTURE0);

    lime::graphics::Program* current = nullptr;
    int layout = -1;  // which reading of the colour block the attributes are set up for
    for (size_t r = 0; r < list.runs.size(); ++r) {
        const DrawRun& run = list.runs[r];
        const uint32_t firstQuad = list.reordered ? firstQuads_[r] : run.firstQuad;
        const bool plainRun = run.plain && !run.shader;
        // layout starts at -1, which equals neither true nor false, so the first run always sets
        // up its attributes.
        if (layout != plainRun) {
            layout = plainRun;
            const size_t color = offsetof(QuadVertex, color);
            if (plainRun) {
                glDisableVertexAttribArray(attr::kColorMultiplier);
                glDisableVertexAttribArray(attr::kAlpha);
                glDisableVertexAttribArray(attr::kColorOffset);
                glEnableVertexAttribArray(attr::kTint);
                // Normalized, so a byte of 255 reaches the shader as 1.0. The unit below is not,
                // so a byte of 2 arrives as 2.0.
                glVertexAttribPointer(attr::kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(color));
                glEnableVertexAttribArray(attr::kUnit);
                glVertexAttribPointer(attr::kUnit, 1, GL_UNSIGNED_BYTE, GL_FALSE, stride, at(color + 4));
            } else {
                glDisableVertexAttribArray(attr::kTint);
                glDisableVertexAttribArray(attr::kUnit);
                glEnableVertexAttribArray(attr::kColorMultiplier);
                // Offsets 0, 6 and 8 mirror the half floats and shorts that encode packs; change
                // both together.
                glVertexAttribPointer(attr::kColorMultiplier, 3, GL_HALF_FLOAT, GL_FALSE, stride, at(color));
                glEnableVertexAttribArray(attr::kAlpha);
                glVertexAttribPointer(attr::kAlpha, 1, GL_HALF_FLOAT, GL_FALSE, stride, at(color + 6));
                glEnableVertexAttribArray(attr::kColorOffset);
                glVertexAttribPointer(attr::kColorOffset, 4, GL_SHORT, GL_FALSE, stride, at(color + 8));
            }
        }
        lime::graphics::Program* p = nullptr;
        if (run.shader) p = run.shader->use();
        // Reached for runs without a shader and also when use gives null, so such a run is still
        // drawn with a built-in program.
        if (!p) {
            if (run.textureCount > 1) p = &multiTextureProgram(run.bare, run.textureCount);
            else p = run.bare ? &bareProgram_ : plainRun ? &plainProgram_ : &defaultProgram_;
            if (current != p) glUseProgram(p->id());
        }
        current = p;
        // Uniform values belong to the program and a location of -1 means it has no such uniform,
        // so these are set for each run.
        if (p->uMatrix >= 0) glUniformMatrix4fv(p->uMatrix, 1, GL_FALSE, projection_);
        if (p->uTextureSize >= 0) glUniform2f(p->uTextureSize, run.textureWidth, run.textureHeight);
        if (p->uBitmap >= 0) glUniform1i(p->uBitmap, 0);
        if (p->uHasColorTransform >= 0) glUniform1i(p->uHasColorTransform, run.hasTransform);
        if (p->uHasTransform >= 0) glUniform1i(p->uHasTransform, run.hasTransform);
        if (p->uFlxHasColorTransform >= 0) glUniform1i(p->uFlxHasColorTransform, run.hasTransform);
        const GLint filter = run.smooth ? GL_LINEAR : GL_NEAREST;
        // Counts down so that unit 0 is the active one afterwards. The filter is stored in the
        // texture, and another run may draw the same texture with the other setting, so it is set
        // each time.
        for (int32_t unit = run.textureCount; unit-- > 0;) {
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, run.textures[unit]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        }
        applyBlend(run.blend);
        // The vertex range named, so the driver reads only this run's vertices, not the whole store.
        const GLuint firstVertex = firstQuad * 4;
        // For firstQuad 10 and 3 quads: vertices 40 to 51, 18 indices, starting 240 bytes into the
        // index buffer.
        glDrawRangeElements(GL_TRIANGLES, firstVertex, firstVertex + run.quadCount * 4 - 1, static_cast<GLsizei>(run.quadCount * 6),
                            GL_UNSIGNED_INT, reinterpret_cast<void*>(static_cast<uintptr_t>(firstQuad) * 6 * sizeof(uint32_t)));
        ++drawCalls;
    }
    // Unbound so that later attribute or index buffer calls elsewhere do not alter vao_.
    glBindVertexArray(0);
}

void OpenGLRenderer::endFrame() { vertices_.endFrame(); }

}  // namespace openfl::display
