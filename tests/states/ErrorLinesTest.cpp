// The red error lines of the play screen last from when the player can see them: a broken
// character file of the build's song, whose stage starts behind a black curtain, still shows
// its line, once, on a frame where the stage is visible.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "lime/graphics/ImageCodec.h"
#include "lumenlua/DebugLuaText.h"
#include "support/PlayHarness.h"

namespace {

class ErrorLines : public support::PlayHarness {
protected:
    // Whether the last frame shows the stage: most of its pixels clearly lit, not under a
    // curtain that is nearly opaque.
    bool stageShown() {
        pixels = driver->game().readPixels(width, height);
        size_t lit = 0;
        for (uint32_t p : pixels) lit += std::max({(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF}) > 48;
        return !pixels.empty() && lit * 2 > pixels.size();
    }
    // The last frame read, under screenshots/ of the build folder, for a person to look at.
    void save(const std::string& name) const {
        const std::filesystem::path shots = folder->previousFolder() / "screenshots";
        std::filesystem::create_directories(shots);
        const std::vector<uint8_t> png = lime::graphics::encodePNG(pixels, width, height);
        std::ofstream(shots / (name + ".png"), std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    std::vector<uint32_t> pixels;
    int32_t width = 0, height = 0;
};

TEST_F(ErrorLines, ABrokenCharacterIsReportedWhereTheStageIsVisible) {
    write("mods/characters/pocklin1.json", "opponent: pocklin1\n");
    useSong("tollgate-hard", "tollgate");
    frameTime = 1.0 / 20;
    start();
    const std::string reported = "ERROR ON LOADING characters/pocklin1.json";
    auto linesShown = [&] {
        int lines = 0;
        for (const auto& m : play().luaDebugGroup->members)
            if (auto* t = dynamic_cast<lumenlua::DebugLuaText*>(m.get()); t && t->alive && t->get_alpha() > 0.5 && t->get_text().rfind(reported, 0) == 0)
                ++lines;
        return lines;
    };
    // The song's events load the opponent again for a later change: still one line.
    ASSERT_EQ(linesShown(), 1) << "the line is not shown once at the start";
    // Up to a minute of the song, far past the curtain's fade: the stage shows with the line.
    bool stageSeen = false;
    for (int frames = 0; frames < 60 * 20; ++frames) {
        step();
        if (!stageShown()) continue;
        stageSeen = true;
        break;
    }
    ASSERT_TRUE(stageSeen) << "the stage never showed";
    save("play-error-line");
    EXPECT_EQ(linesShown(), 1) << "the stage shows without the error line, or with it twice";
}

}  // namespace
