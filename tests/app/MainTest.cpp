#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "GameStatics.h"
#include "ApplicationMain.h"
#include "Main.h"
#include "backend/ALSoftConfig.h"
#include "backend/ClientPrefs.h"
#include "backend/GameOverlays.h"
#include "flixel/FlxG.h"
#include "lime/app/Application.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "runtime/Registry.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] [[gnu::noinline]] void failDeepInside() { throw std::runtime_error("forced failure"); }
[[gnu::noinline]] void faultDeepInside() {
    std::raise(SIGSEGV);
    asm volatile("");  // keeps the call from becoming a jump, so this frame stays on the stack
}
volatile bool gDeeper = true;
// Recurses until the thread's stack runs out: the fault then comes with no stack left.
[[gnu::noinline]] int overflowDeepInside(int depth) {
    volatile char room[512];
    room[0] = static_cast<char>(depth);
    const int below = gDeeper ? overflowDeepInside(depth + 1) : 0;
    return below + room[0];
}

std::string readAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs `crash` in a child with the game's crash handler, in a folder of its own; the dump it
// left, or what went wrong instead.
std::string dumpAfter(void (*crash)()) {
    fs::path dir = fs::temp_directory_path() / ("crash-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
    pid_t child = fork();
    if (child == 0) {
        fs::current_path(dir);
        Main::installCrashHandler();
        crash();
        std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::string dump = "no dump";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 1) dump = "the child did not exit with code 1";
    else if (fs::exists(dir / "crash"))
        for (const auto& entry : fs::directory_iterator(dir / "crash"))
            dump = entry.path().filename().string().rfind("LumenEngine_", 0) == 0 ? readAll(entry.path()) : "dump misnamed";
    fs::remove_all(dir);
    return dump;
}

}  // namespace

TEST(Crash, UncaughtErrorLeavesADumpWithTheStack) {
    // The test framework would catch the error; the game loop has no handler above it,
    // which a noexcept frame stands in for here.
    const std::string text = dumpAfter([] { []() noexcept { failDeepInside(); }(); });
    // A source position where the build has debug information, else the function's name.
    EXPECT_TRUE(text.find("MainTest.cpp (line ") != std::string::npos || text.find("failDeepInside") != std::string::npos) << text;
    EXPECT_NE(text.find("\nUncaught Error: forced failure\n"), std::string::npos) << text;
}

struct FatalSignal {
    const char* name;
    void (*crash)();
    const char* function;
};
void PrintTo(const FatalSignal& c, std::ostream* out) { *out << c.name; }

class FatalSignalCrash : public ::testing::TestWithParam<FatalSignal> {};

TEST_P(FatalSignalCrash, LeavesADumpWithTheStack) {
    const std::string text = dumpAfter(GetParam().crash);
    const size_t error = text.find("\nUncaught Error: signal 11 (Segmentation fault)\n");
    ASSERT_NE(error, std::string::npos) << text;
    // The frames written inside the handler come first: module and offset of each.
    EXPECT_NE(text.substr(0, error).find("test_app("), std::string::npos) << text;
    const size_t positions = text.find("The same stack with source positions:");
    ASSERT_NE(positions, std::string::npos) << text;
    // A source position where the build has debug information, else the function's name.
    EXPECT_TRUE(text.find("MainTest.cpp (line ", positions) != std::string::npos || text.find(GetParam().function, positions) != std::string::npos)
        << text;
}

INSTANTIATE_TEST_SUITE_P(Crash, FatalSignalCrash,
                         ::testing::Values(FatalSignal{"Raised", faultDeepInside, "faultDeepInside"},
                                           FatalSignal{"StackOverflow", [] { overflowDeepInside(0); }, "overflowDeepInside"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Crash, ReportAndFileName) {
    using Frame = lime::system::CallStack::Frame;
    std::vector<Frame> stack = {{"f", "a.cpp", 12, "game"}, {"g", "", 0, "libc.so"}, {"", "", 0, "game"}, {"h", "b.cpp", 3, "game"}};
    std::string report = Main::crashReport("boom", stack);
    EXPECT_EQ(report.rfind("a.cpp (line 12)\ng (libc.so)\n? (game)\nb.cpp (line 3)\n\nUncaught Error: boom\n", 0), 0u) << report;
    EXPECT_EQ(Main::crashReport("x", {}).rfind("\nUncaught Error: x", 0), 0u);
    EXPECT_EQ(Main::crashFileName("2025-02-09 14:03:07"), "LumenEngine_2025-02-09_14'03'07.txt");
}

TEST(ApplicationEntry, AudioConfigBesideTheExecutable) {
    EXPECT_EQ(backend::ALSoftConfig::configPathFor("/opt/play/Game.bin"), "/opt/play/plugins/alsoft.ini");
    EXPECT_EQ(backend::ALSoftConfig::configPathFor("D:\\Play\\Game.exe"), "D:\\Play/plugins/alsoft.ini");
    const char* value = std::getenv("ALSOFT_CONF");
    ASSERT_NE(value, nullptr);
    EXPECT_TRUE(std::string(value).ends_with("/plugins/alsoft.ini"));
}

TEST(ApplicationEntry, WindowAttributesAndConfigOverrides) {
    auto a = ApplicationMain::windowAttributes({});
    EXPECT_EQ(a.width, 1280);
    EXPECT_EQ(a.height, 720);
    EXPECT_TRUE(a.resizable);
    EXPECT_FALSE(a.vsync);
    EXPECT_EQ(a.background, 0u);
    auto config = runtime::makeAnon();
    config->set("width", 640);
    config->set("nonsense", 5);
    auto b = ApplicationMain::windowAttributes(runtime::Dynamic(config));
    EXPECT_EQ(b.width, 640);
    EXPECT_EQ(b.height, 720);
}

TEST(FrameCounter, FormatsMemoryLikeTheFramework) {
    EXPECT_EQ(debug::FPSCounter::formatBytes(1536), "1.5kB");
    EXPECT_EQ(debug::FPSCounter::formatBytes(1048576), "1MB");
    EXPECT_EQ(debug::FPSCounter::formatBytes(1023), "1023Bytes");
    EXPECT_EQ(debug::FPSCounter::formatBytes(1024), "1kB");
    EXPECT_EQ(debug::FPSCounter::formatBytes(160714424.32), "153.27MB");
}

class GameStart : public ::testing::Test {
protected:
    void SetUp() override {
        lime::ui::WindowAttributes a = ApplicationMain::windowAttributes({});
        a.hidden = true;
        window = lime::ui::Window::create(a);
        Main::main();
    }
    void TearDown() override {
        GameStatics::reset();
        window = nullptr;
    }
    runtime::Ref<lime::ui::Window> window;
};

TEST_F(GameStart, FirstScreenWithTheFrameCounterOnTop) {
    auto& game = *Main::instance->gameObject;
    EXPECT_EQ(flixel::FlxG::width, 1280);
    EXPECT_EQ(flixel::FlxG::height, 720);
    game.stepFrames(3, 1.0 / 60);
    ASSERT_NE(Main::fpsVar, nullptr);
    EXPECT_EQ(Main::fpsVar->get_text().rfind("FPS: ", 0), 0u);
    EXPECT_NE(Main::fpsVar->get_text().find("\nMemory: "), std::string::npos);
    // The counter's text is drawn in window pixels in the top-left corner, over the dark first
    // screen (the screen effect's grain leaves it a few steps above black): bright pixels there.
    const auto litInCorner = [&game] {
        int32_t w = 0, h = 0;
        auto pixels = game.readPixels(w, h);
        int lit = 0;
        for (int y = 3; y < 40; ++y)
            for (int x = 10; x < 120; ++x) {
                const uint32_t p = pixels[static_cast<size_t>(y) * w + x];
                lit += ((p >> 16) & 0xFF) > 0x40 || ((p >> 8) & 0xFF) > 0x40 || (p & 0xFF) > 0x40;
            }
        return lit;
    };
    EXPECT_GT(litInCorner(), 20);
    Main::fpsVar->visible = false;
    game.stepFrames(1, 1.0 / 60);
    EXPECT_EQ(litInCorner(), 0);
}

// Scripts reach the overlays by Main's names, the game's own code through backend: a value
// set one way is read the other.
TEST_F(GameStart, MainsOverlayNamesAreTheBackendsOwn) {
    const runtime::Dynamic main(runtime::Registry::findClass("Main"));
    ASSERT_NE(backend::GameOverlays::fpsCounter, nullptr);
    EXPECT_EQ(runtime::getField(main, "fpsVar").objectPtr(), backend::GameOverlays::fpsCounter.get());
    EXPECT_TRUE(runtime::getField(main, "crt").same(backend::GameOverlays::crt));

    auto effects = runtime::makeArray();
    runtime::setField(main, "cameffs", runtime::Dynamic(effects));
    EXPECT_EQ(backend::GameOverlays::cameffs.get(), effects.get());

    // Loading the settings shows or hides the counter scripts see, whatever the save holds.
    backend::ClientPrefs::loadPrefs();
    runtime::setField(runtime::getField(main, "fpsVar"), "visible", !backend::ClientPrefs::data->showFPS);
    backend::ClientPrefs::loadPrefs();
    EXPECT_EQ(Main::fpsVar->visible, backend::ClientPrefs::data->showFPS);
}

TEST_F(GameStart, CamEffectsFollowTheShaderSetting) {
    auto effect = runtime::makeAnon();
    effect->set("shader", runtime::Dynamic());
    runtime::Dynamic e(effect);
    auto list = runtime::makeArray();
    backend::ClientPrefs::data->shaders = false;
    Main::addCamEffect(e, list);
    EXPECT_TRUE(list->items.empty());
    backend::ClientPrefs::data->shaders = true;
    Main::addCamEffect(e, list);
    Main::addCamEffect(e, list);
    EXPECT_EQ(list->items.size(), 1u);
    Main::removeCamEffect(e, list);
    EXPECT_TRUE(list->items.empty());
}
