#pragma once
// The batched textured-quad renderer under every camera.
//
// Cameras collect quads into a DrawList during the frame: four vertices each, already in
// target pixels. Quads with the same texture, shader, blend mode and smoothing form one run,
// and each run is one draw call. A quad whose state differs from the last run's joins a
// recent run of its state when it overlaps nothing drawn after that run: the picture is the
// same, and rows of sprites that alternate between a few shaders (note lanes) stay batched.
// Runs of the built-in tint programs hold up to eight textures, one sampler unit each, with
// the unit in every vertex: overlapping small sprites of separate images (rating and combo
// pop-ups) stay one draw, in their order. `render` uploads a list once and walks its runs;
// targets are the window (y down, flipped by the projection) or a render-target bitmap
// (stored top row first like every other texture).
#include <cstdint>
#include <memory>
#include <vector>

#include "lime/graphics/Program.h"
#include "openfl/display/BitmapData.h"
#include "openfl/display/Shader.h"
#include "openfl/display/VertexStream.h"
#include "openfl/geom/Matrix.h"

namespace openfl::display {

// A quad's colour transform as drawn: multipliers, alpha and offsets (0..255 units).
struct QuadColor {
    float mr = 1, mg = 1, mb = 1, alpha = 1;
    float orr = 0, og = 0, ob = 0, oa = 0;
    static QuadColor of(float alpha, float mr = 1, float mg = 1, float mb = 1, float orr = 0, float og = 0, float ob = 0, float oa = 0) {
        return {mr, mg, mb, alpha, orr, og, ob, oa};
    }
    // Whether the plain program draws it exactly (it multiplies and does not clamp).
    bool plain() const { return orr == 0 && og == 0 && ob == 0 && oa == 0 && mr <= 1 && mg <= 1 && mb <= 1 && alpha <= 1; }
};

// 32 bytes. The colour block holds, for plain runs, the premultiplied tint as four bytes and
// the texture unit as the fifth; for the others, the multipliers and alpha as half floats
// and the offsets as shorts.
// Made unset: a list grows by four at a time and writes each field once.
struct QuadVertex {
    QuadVertex() {}
    float x, y, u, v;
    uint8_t color[16];
};

struct DrawRun {
    static constexpr int kMaxTextures = 8;
    uint32_t textures[kMaxTextures] = {};  // the first only, unless the run is plain
    int32_t textureCount = 1;
    float textureWidth = 1, textureHeight = 1;  // of the first texture (shaders read it)
    runtime::Ref<Shader> shader;  // null: the built-in sprite program
    int32_t blend = 10;           // BlendMode::NORMAL
    bool smooth = false;
    bool hasTransform = true;     // false for filter passes: the texture is shown as it is
    bool plain = true;            // no colour offsets and no multiplier above 1: a cheaper program
    bool bare = true;             // and no tint or fade at all: the cheapest
    uint32_t firstQuad = 0;  // in add order; only while no quad joined an earlier run
    uint32_t quadCount = 0;
};

// The screen area a run covers, as a few boxes (one per column of sprites it draws).
struct RunArea {
    static constexpr int kBoxes = 4;
    struct Box {
        float x0, y0, x1, y1;
        bool overlaps(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
    };
    Box boxes[kBoxes];
    int count = 0;
    bool overlaps(const Box& b) const;
    void add(const Box& b);
};

class DrawList {
public:
    // Appends a quad: corners (top-left, top-right, bottom-left, bottom-right) as x, y pairs
    // and the texture rectangle u0, v0, u1, v1; extends the last run when its state matches.
    void addQuad(const float (&xy)[8], const float (&uv)[4], const QuadColor& color, uint32_t texture, float texW, float texH,
                 Shader* shader, int32_t blend, bool smooth, bool hasTransform = true);
    // The same for a w x h rectangle placed by a matrix.
    void addQuad(const openfl::geom::Matrix& m, double w, double h, const float (&uv)[4], const QuadColor& color, uint32_t texture,
                 float texW, float texH, Shader* shader, int32_t blend, bool smooth, bool hasTransform = true);
    void clear() {
        vertices.clear();
        runs.clear();
        areas.clear();
        quadRuns.clear();
        reordered = false;
    }
    bool empty() const { return runs.empty(); }
    std::vector<QuadVertex> vertices;  // in add order
    std::vector<DrawRun> runs;         // in draw order
    std::vector<RunArea> areas;        // one per run
    // The run of each quad, kept only once the list is reordered: until then each run's
    // quads follow one another from its firstQuad.
    std::vector<uint32_t> quadRuns;
    bool reordered = false;  // some quad joined a run before the last

private:
    // How many runs back a quad may move; enough for the lanes of both strum lines.
    static constexpr size_t kLookBack = 12;
    // The run a quad joins (runs.size() for a new one) and its unit there (textureCount
    // when the texture is to be added).
    size_t runFor(uint32_t texture, const Shader* shader, int32_t blend, bool smooth, bool hasTransform, bool plain, bool bare,
                  const RunArea::Box& box, int32_t& unit) const;
};

class OpenGLRenderer {
public:
    // The renderer of the current GL context (made on first use); null without a context.
    static OpenGLRenderer* get();
    ~OpenGLRenderer();

    // Binds a target: 0 and the window size for the window, else a render target's size.
    void beginTarget(BitmapData* target, int32_t width, int32_t height);
    void clear(uint32_t argb);
    // Limits drawing to a rectangle of the target (pixels, y down); w < 0 turns it off.
    void scissor(int32_t x, int32_t y, int32_t w, int32_t h);
    void render(const DrawList& list);
    // The frame's lists are all rendered (before it is shown).
    void endFrame();
    // Links one of the built-in multi-texture programs not made yet, so that a screen being
    // prepared does not link them in its first draw; false once all are.
    bool linkAhead();
    // A 1x1 opaque white texture for fills and shapes.
    uint32_t whiteTexture();
    // Draw calls and quads issued since the counters were last reset (tests and benchmarks
    // read them).
    uint32_t drawCalls = 0;
    uint64_t quadsDrawn = 0;

private:
    OpenGLRenderer();
    void applyBlend(int32_t mode);
    void ensureIndices(uint32_t quads);
    // The built-in program drawing from `count` textures (2 and up), made on first use.
    lime::graphics::Program& multiTextureProgram(bool bare, int32_t count);
    lime::graphics::Program defaultProgram_;
    lime::graphics::Program plainProgram_;
    lime::graphics::Program bareProgram_;
    lime::graphics::Program multiTexturePrograms_[2][DrawRun::kMaxTextures + 1];  // [bare][count]
    uint32_t vao_ = 0, ibo_ = 0, white_ = 0;
    uint32_t indexQuads_ = 0;
    VertexStream vertices_;
    // A reordered list's first quad of each run, and where the next quad of each goes: kept
    // from list to list, so rendering allocates nothing once they have grown.
    std::vector<uint32_t> firstQuads_, nextQuads_;
    int32_t targetW_ = 0, targetH_ = 0;
    bool flipY_ = false;
    float projection_[16] = {};
    uint64_t context_ = 0;
};

}  // namespace openfl::display
