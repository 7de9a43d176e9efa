// 20 characters drawn from an animation atlas of 50 symbols each (a main symbol placing 49
// looping part symbols, each with its own keyframes), updated and drawn every frame, against
// the same 20 characters made of sheet sprites, one a part, each with its own looping
// animation, in the same run and context (offscreen Mesa).
// The update and the draw submission (the tree walk and the quads handed to the renderer,
// and the renderer's own CPU work) are timed apart on the main thread's CPU clock; the
// ratios are atlas / sheet, and both must draw the same number of quads.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "Goal.h"
#include "ThreadCpuTime.h"
#include "animatlas/AtlasSprite.h"
#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/FlxSprite.h"
#include "flixel/FlxState.h"
#include "flixel/graphics/frames/FlxTileFrames.h"
#include "flixel/system/frontEnds/BitmapFrontEnd.h"
#include "lime/graphics/GL.h"
#include "lime/graphics/ImageCodec.h"
#include "lime/ui/Window.h"
#include "openfl/display/OpenGLRenderer.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/JsonPrinter.h"

namespace {

using runtime::Dynamic;

constexpr int kCharacters = 20;
constexpr int kParts = 49;  // plus the main symbol: 50
constexpr int kW = bench::ScreenGame::kWidth, kH = bench::ScreenGame::kHeight;

Dynamic obj(std::initializer_list<std::pair<const char*, Dynamic>> fields) {
    auto o = runtime::makeAnon();
    for (const auto& [k, v] : fields) o->set(k, v);
    return Dynamic(o);
}
Dynamic list(std::vector<Dynamic> items) { return Dynamic(runtime::makeArray(std::move(items))); }
Dynamic matrix(double x, double y) { return list({1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, x, y, 0.0, 1.0}); }

// The atlas: 8 pieces of 12 x 12 on one page; part k shows piece (k + frame) % 8 in each of
// its 6 frames; the main symbol puts every part on a layer of its own, 6 keyframes long.
// Atlas folders are read only inside a game's assets: the benchmark runs in a scratch game
// folder of its own (gRoot) and returns the atlas's path there.
std::filesystem::path gRoot;

std::filesystem::path writeAtlas() {
    gRoot = std::filesystem::temp_directory_path() / ("lumen-atlas-bench-" + std::to_string(getpid()));
    const std::filesystem::path folder = "assets/images/bench";
    std::filesystem::create_directories(gRoot / folder);
    std::filesystem::current_path(gRoot);
    std::vector<uint32_t> pixels(96 * 12);
    std::vector<Dynamic> sprites;
    for (int p = 0; p < 8; ++p) {
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) pixels[static_cast<size_t>(y * 96 + p * 12 + x)] = 0xFF000000u | (0x203040u + 0x1A1A1Au * p);
        sprites.push_back(obj({{"SPRITE", obj({{"name", "p" + std::to_string(p)}, {"x", p * 12}, {"y", 0}, {"w", 12}, {"h", 12}})}}));
    }
    const auto png = lime::graphics::encodePNG(pixels, 96, 12);
    std::ofstream(folder / "spritemap1.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::ofstream(folder / "spritemap1.json")
        << runtime::printJson(obj({{"ATLAS", obj({{"SPRITES", list(sprites)}})}, {"meta", obj({{"image", "spritemap1.png"}})}}));
    std::vector<Dynamic> symbols, mainLayers;
    for (int k = 0; k < kParts; ++k) {
        std::vector<Dynamic> keys;
        for (int f = 0; f < 6; ++f)
            keys.push_back(obj({{"I", f}, {"DU", 1}, {"E", list({obj({{"ASI", obj({{"N", "p" + std::to_string((k + f) % 8)}, {"M3D", matrix(0, 0)}})}})})}}));
        const std::string name = "part" + std::to_string(k);
        symbols.push_back(obj({{"SN", name}, {"TL", obj({{"L", list({obj({{"LN", "l"}, {"FR", list(keys)}})})}})}}));
        const Dynamic si = obj({{"SN", name}, {"ST", "G"}, {"LP", "LP"}, {"FF", 0}, {"TRP", obj({{"x", 0}, {"y", 0}})},
                                {"M3D", matrix((k % 7) * 14, (k / 7) * 14)}});
        mainLayers.push_back(obj({{"LN", name}, {"FR", list({obj({{"I", 0}, {"DU", 24}, {"E", list({obj({{"SI", si}})})}})})}}));
    }
    const Dynamic animation = obj({{"AN", obj({{"N", "bench"}, {"SN", "main"}, {"TL", obj({{"L", list(mainLayers)}})}})},
                                   {"SD", obj({{"S", list(symbols)}})},
                                   {"MD", obj({{"FRT", 24}})}});
    std::ofstream(folder / "Animation.json") << runtime::printJson(animation);
    return folder;
}

std::unique_ptr<bench::ScreenGame> gScreen;  // made by the first benchmark that runs
runtime::Ref<flixel::FlxState> gState;
std::filesystem::path gFolder;
struct Times {
    double update = 0, draw = 0;
    double quads = 0;  // handed to the GPU a frame
};
Times gAtlas, gSheet;
std::vector<runtime::Ref<flixel::FlxBasic>> gShown;

void show(const runtime::Ref<flixel::FlxBasic>& b) {
    gState->add(b);
    gShown.push_back(b);
}

void clearShown() {
    for (const auto& b : gShown) gState->remove(b, true);
    gShown.clear();
}

void setUp() {
    if (gScreen) return;
    gState = runtime::make<flixel::FlxState>();
    gScreen = std::make_unique<bench::ScreenGame>([] { return gState; });
    gFolder = writeAtlas();
}

Times run(benchmark::State& st) {
    Times t;
    int64_t frames = 0;
    auto* renderer = openfl::display::OpenGLRenderer::get();
    renderer->quadsDrawn = 0;
    renderer->drawCalls = 0;
    for (auto _ : st) {
        const double t0 = bench::cpuSeconds();
        gScreen->game->step(1.0 / 60);
        const double t1 = bench::cpuSeconds();
        gScreen->game->draw();
        glFinish();
        t.draw += bench::cpuSeconds() - t1;
        t.update += t1 - t0;
        ++frames;
    }
    t.update /= frames;
    t.draw /= frames;
    t.quads = static_cast<double>(renderer->quadsDrawn) / static_cast<double>(frames);
    st.counters["draw_calls"] = renderer->drawCalls / static_cast<double>(frames);
    st.counters["update_ms"] = t.update * 1000;
    st.counters["draw_ms"] = t.draw * 1000;
    return t;
}

void BM_AtlasCharacters(benchmark::State& st) {
    setUp();
    clearShown();
    for (int i = 0; i < kCharacters; ++i) {
        auto s = runtime::make<animatlas::AtlasSprite>((i % 5) * 240 + 20, (i / 5) * 170 + 20, gFolder.string());
        s->anim->play("bench", true, false, i % 6);
        show(s);
    }
    gAtlas = run(st);
}

void BM_SheetCharacters(benchmark::State& st) {
    setUp();
    clearShown();
    auto graphic = flixel::FlxG::bitmap()->add(runtime::Dynamic(gFolder.string() + "/spritemap1.png"), false, "bench-sheet");
    auto frames = flixel::graphics::frames::FlxTileFrames::fromGraphic(graphic, 12, 12);
    // The same work as an atlas character: its 49 parts as sprites where the atlas places
    // them, each looping through its own 6 pieces at 24 fps.
    for (int i = 0; i < kCharacters; ++i)
        for (int k = 0; k < kParts; ++k) {
            auto s = runtime::make<flixel::FlxSprite>((i % 5) * 240 + 20 + (k % 7) * 14, (i / 5) * 170 + 20 + (k / 7) * 14);
            s->set_frames(frames);
            std::vector<int32_t> pieces;
            for (int f = 0; f < 6; ++f) pieces.push_back((k + f) % 8);
            s->animation().add("part", pieces, 24, true, false, false);
            s->animation().play("part", true, false, i % 6);
            show(s);
        }
    gSheet = run(st);
}

BENCHMARK(BM_AtlasCharacters)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SheetCharacters)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    constexpr double kGoal = 2;  // atlas / sheet, for the update and for the draw
    bench::Verdict verdict;
    std::printf("20 characters, main-thread CPU per frame: atlas (50 symbols each) update %.3f ms, draw %.3f ms; "
                "sheet sprites update %.3f ms, draw %.3f ms\n",
                gAtlas.update * 1000, gAtlas.draw * 1000, gSheet.update * 1000, gSheet.draw * 1000);
    const auto quads = [](const Times& t) { return std::to_string(static_cast<int>(t.quads)) + " quads a frame"; };
    if (verdict.agree("atlas / sheet characters", quads(gAtlas), quads(gSheet))) {
        verdict.ratio("atlas / sheet characters, update", gAtlas.update, gSheet.update, kGoal);
        verdict.ratio("atlas / sheet characters, draw", gAtlas.draw, gSheet.draw, kGoal);
    }
    clearShown();
    gState = nullptr;
    gScreen.reset();
    std::error_code ec;
    std::filesystem::remove_all(gRoot, ec);
    return verdict.exitStatus();
}
