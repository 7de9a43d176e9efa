#pragma once
// Short clips made with ffmpeg on first use, in a temporary folder of this test process,
// and an offscreen game with no sound device (LibVLC then takes its silent output too).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "flixel/FlxState.h"
#include "runtime/FunctionObj.h"
#include "support/GameDriver.h"

namespace videotest {

namespace fs = std::filesystem;

class Clips {
public:
    static Clips& get() {
        static Clips clips;
        return clips;
    }
    ~Clips() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const fs::path& folder() const { return dir_; }

    // 64 x 48, solid red (0xFF0000), 0.4 s at 25 frames per second.
    std::string red() { return make("red.mp4", "-f lavfi -i color=c=0xFF0000:s=64x48:d=0.4:r=25 -pix_fmt yuv420p"); }
    // The same red for 10 s: a test that must see it playing has all that time, however
    // slowly a busy machine steps the game, and moves on to the end once it has seen it.
    std::string longRed() { return make("long-red.mp4", "-f lavfi -i color=c=0xFF0000:s=64x48:d=10:r=25 -pix_fmt yuv420p"); }
    // A moving 64 x 48 test pattern with a 440 Hz tone, 3 s.
    std::string pattern() {
        return make("pattern.mp4",
                    "-f lavfi -i testsrc=s=64x48:d=3:r=25 -f lavfi -i sine=f=440:d=3 -shortest -pix_fmt yuv420p -c:a aac");
    }
    // 64 x 48 blue for 1.5 s (long enough to be seen on a busy machine), then 96 x 64 yellow
    // for 0.4 s, in one transport stream.
    std::string resizing() {
        const fs::path out = dir_ / "resize.ts";
        if (!fs::exists(out)) {
            make("part1.ts", "-f lavfi -i color=c=blue:s=64x48:d=1.5:r=25 -c:v libx264 -pix_fmt yuv420p");
            make("part2.ts", "-f lavfi -i color=c=yellow:s=96x64:d=0.4:r=25 -c:v libx264 -pix_fmt yuv420p");
            run("-i \"concat:" + (dir_ / "part1.ts").string() + "|" + (dir_ / "part2.ts").string() + "\" -c copy " + out.string());
        }
        return out.string();
    }
    // The pattern cut off after its first 3000 bytes: the index at the end of the file is lost.
    std::string truncated() {
        const fs::path out = dir_ / "truncated.mp4";
        if (!fs::exists(out)) {
            std::ifstream in(pattern(), std::ios::binary);
            std::string bytes(3000, '\0');
            in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            std::ofstream(out, std::ios::binary).write(bytes.data(), in.gcount());
        }
        return out.string();
    }
    // 64 x 48 solid green for 0.4 s in the container `format` (ffmpeg's name for it), under
    // `name` whatever its extension says.
    std::string green(const std::string& name, const std::string& format) {
        return make(name, "-f lavfi -i color=c=0x00FF00:s=64x48:d=0.4:r=25 -pix_fmt yuv420p -f " + format);
    }
    std::string missing() const { return (dir_ / "no-such-video.mp4").string(); }

private:
    Clips() : dir_(fs::temp_directory_path() / ("lumen-video-" + std::to_string(::getpid()))) { fs::create_directories(dir_); }
    void run(const std::string& args) {
        const std::string cmd = "ffmpeg -hide_banner -loglevel error -y " + args;
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    std::string make(const std::string& name, const std::string& args) {
        const fs::path out = dir_ / name;
        if (!fs::exists(out)) run(args + " " + out.string());
        return out.string();
    }
    fs::path dir_;
};

// A callback that counts its calls in `n`.
inline runtime::Dynamic counter(int& n) {
    return runtime::Dynamic(runtime::makeFunction([&n](runtime::Args) {
        ++n;
        return runtime::Dynamic();
    }));
}

// An offscreen game of 128 x 96 on an empty state, without a sound device.
class VideoGame : public ::testing::Test {
protected:
    void SetUp() override {
        state = runtime::make<flixel::FlxState>();
        game = std::make_unique<support::GameDriver>([this] { return state; }, 128, 96, support::GameDriver::Audio::NoDevice);
    }
    void TearDown() override {
        game.reset();
        state = nullptr;
    }
    // Steps frames at about real speed until `done` holds; the failure names `what`.
    ::testing::AssertionResult stepUntil(const std::function<bool()>& done, const std::string& what) {
        return game->runUntil(done, what);
    }
    // Steps frames at about real speed for `ms`: a window in which what must not happen
    // (a second end, an upload while paused) would show. Never a wait for what must happen.
    void stepFor(int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            game->step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    runtime::Ref<flixel::FlxState> state;
    std::unique_ptr<support::GameDriver> game;
};

}  // namespace videotest
