// 10,000 moving, animated sprites from one atlas, drawn each frame by our layer, against a
// minimal raw GL program that moves the same quads and draws them from one buffer with one
// call, in the same run and context (offscreen Mesa). Both are timed per frame on the main
// thread's CPU clock, including the wait for the frame to finish; the ratio is ours / raw,
// and both must end with the same sprites on screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "Goal.h"
#include "ThreadCpuTime.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/FlxSprite.h"
#include "flixel/graphics/frames/FlxTileFrames.h"
#include "flixel/system/frontEnds/BitmapFrontEnd.h"
#include "lime/graphics/GL.h"
#include "lime/graphics/Program.h"
#include "lime/ui/Window.h"
#include "openfl/display/OpenGLRenderer.h"

namespace {

using namespace lime::graphics::gl;

constexpr int kSprites = 10000;
constexpr int kW = bench::ScreenGame::kWidth, kH = bench::ScreenGame::kHeight;
constexpr int kTile = 16, kTiles = 16;  // a 64 x 64 atlas of 16 tiles

std::unique_ptr<bench::ScreenGame> gScreen;  // made by the first benchmark that runs
double gOurs = 0, gRaw = 0;
// Sprites on screen in each side's last frame: what our layer drew of them (its quads less the
// camera's fill) and where the reference's quads are.
int gOursShown = 0, gRawShown = 0;
constexpr int kFrames = 600;  // both sides move their sprites the same way for as many frames

runtime::Ref<openfl::display::BitmapData> atlasBitmap() {
    auto bmp = runtime::make<openfl::display::BitmapData>(kTile * 4, kTile * 4, true, 0);
    for (int t = 0; t < kTiles; ++t)
        bmp->fillArea((t % 4) * kTile + 2, (t / 4) * kTile + 2, kTile - 4, kTile - 4, 0xFF000000u | (t * 0x0F0F0F + 0x203040));
    return bmp;
}

void setUp() {
    if (gScreen) return;
    auto state = runtime::make<flixel::FlxState>();
    gScreen = std::make_unique<bench::ScreenGame>([state] { return state; });
    auto graphic = flixel::FlxG::bitmap()->add(runtime::Dynamic(atlasBitmap()), false, "bench-atlas");
    auto frames = flixel::graphics::frames::FlxTileFrames::fromGraphic(graphic, kTile, kTile);
    std::mt19937 rng(3);
    for (int i = 0; i < kSprites; ++i) {
        // Drawn in the reference's order, so both sides move the same sprites.
        const int x = rng() % (kW - kTile), y = rng() % (kH - kTile);
        const int vx = static_cast<int>(rng() % 61) - 30, vy = static_cast<int>(rng() % 61) - 30;
        const auto frame = static_cast<int32_t>(rng() % kTiles);
        auto s = runtime::make<flixel::FlxSprite>(x, y);
        s->set_frames(frames);
        s->animation().add("spin", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 12, true, false, false);
        s->animation().play("spin", true, false, frame);
        s->velocity().set(vx, vy);
        state->add(s);
    }
}

void BM_Framework(benchmark::State& st) {
    setUp();
    double cpu = 0;
    int64_t frames = 0;
    for (auto _ : st) {
        const double t0 = bench::cpuSeconds();
        gScreen->game->step(1.0 / 60);
        gScreen->game->draw();
        glFinish();
        cpu += bench::cpuSeconds() - t0;
        ++frames;
    }
    gOurs = cpu / frames;
    auto* renderer = openfl::display::OpenGLRenderer::get();
    st.counters["draw_calls"] = renderer->drawCalls / static_cast<double>(frames);
    renderer->quadsDrawn = 0;
    gScreen->game->draw();
    gOursShown = static_cast<int>(renderer->quadsDrawn) - 1;
    st.counters["cpu_ms_per_frame"] = gOurs * 1000;
    renderer->drawCalls = 0;
}

// The reference: positions advance by velocity, four vertices per quad are written into one
// buffer (position and texture coordinate) and drawn with one call.
void BM_RawGL(benchmark::State& st) {
    setUp();
    struct Quad {
        float x, y, vx, vy;
        int frame;
    };
    struct V {
        float x, y, u, v;
    };
    std::mt19937 rng(3);
    std::vector<Quad> quads(kSprites);
    for (auto& q : quads)
        q = {float(rng() % (kW - kTile)), float(rng() % (kH - kTile)), float(int(rng() % 61) - 30), float(int(rng() % 61) - 30), int(rng() % kTiles)};
    std::vector<V> verts(kSprites * 4);
    std::vector<uint32_t> idx(kSprites * 6);
    for (uint32_t q = 0; q < kSprites; ++q) {
        const uint32_t b = q * 4;
        uint32_t* p = &idx[q * 6];
        p[0] = b, p[1] = b + 1, p[2] = b + 2, p[3] = b + 1, p[4] = b + 3, p[5] = b + 2;
    }
    lime::graphics::Program prog;
    prog.build("#version 120\nattribute vec4 openfl_Position; attribute vec2 openfl_TextureCoord; varying vec2 uv; uniform mat4 openfl_Matrix;\n"
               "void main() { uv = openfl_TextureCoord; gl_Position = openfl_Matrix * openfl_Position; }",
               "#version 120\nvarying vec2 uv; uniform sampler2D bitmap; void main() { gl_FragColor = texture2D(bitmap, uv); }");
    auto bmp = atlasBitmap();
    const GLuint tex = bmp->texture();
    GLuint vao, vbo, ibo;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, idx.size() * 4, idx.data(), GL_STATIC_DRAW);
    const float m[16] = {2.0f / kW, 0, 0, 0, 0, -2.0f / kH, 0, 0, 0, 0, -1, 0, -1, 1, 0, 1};
    double cpu = 0;
    int64_t frames = 0;
    const float dt = 1.0f / 60, du = 0.25f;
    double clock = 0;
    for (auto _ : st) {
        const double t0 = bench::cpuSeconds();
        clock += dt;
        for (size_t i = 0; i < quads.size(); ++i) {
            Quad& q = quads[i];
            q.x += q.vx * dt;
            q.y += q.vy * dt;
            const int f = (q.frame + static_cast<int>(clock * 12)) % kTiles;
            const float u0 = (f % 4) * du, v0 = (f / 4) * du;
            V* v = &verts[i * 4];
            v[0] = {q.x, q.y, u0, v0};
            v[1] = {q.x + kTile, q.y, u0 + du, v0};
            v[2] = {q.x, q.y + kTile, u0, v0 + du};
            v[3] = {q.x + kTile, q.y + kTile, u0 + du, v0 + du};
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kW, kH);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(prog.id());
        glUniformMatrix4fv(prog.uMatrix, 1, GL_FALSE, m);
        glUniform1i(prog.uBitmap, 0);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, verts.size() * sizeof(V), verts.data(), GL_STREAM_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(V), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(8));
        glBindTexture(GL_TEXTURE_2D, tex);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDrawElements(GL_TRIANGLES, kSprites * 6, GL_UNSIGNED_INT, nullptr);
        glFinish();
        cpu += bench::cpuSeconds() - t0;
        ++frames;
    }
    gRawShown = static_cast<int>(std::count_if(quads.begin(), quads.end(), [](const Quad& q) {
        return q.x < kW && q.x + kTile > 0 && q.y < kH && q.y + kTile > 0;
    }));
    glBindVertexArray(0);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteVertexArrays(1, &vao);
    gRaw = cpu / frames;
    st.counters["cpu_ms_per_frame"] = gRaw * 1000;
}

BENCHMARK(BM_Framework)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK(BM_RawGL)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    constexpr double kGoal = 1.1;  // ours / raw GL
    bench::Verdict verdict;
    std::printf("10,000 sprites: ours %.3f ms, raw GL %.3f ms of main-thread CPU per frame\n", gOurs * 1000, gRaw * 1000);
    const auto shown = [](int n) { return std::to_string(n) + " sprites on screen at the end"; };
    if (verdict.agree("sprites / raw GL", shown(gOursShown), shown(gRawShown)))
        verdict.ratio("sprites / raw GL", gOurs, gRaw, kGoal);
    gScreen.reset();
    return verdict.exitStatus();
}
