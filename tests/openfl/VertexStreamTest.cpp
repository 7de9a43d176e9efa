#include "openfl/display/VertexStream.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/HiddenWindow.h"

using openfl::display::VertexStream;
using namespace lime::graphics::gl;

namespace {

// Mapped storage (true) or staged uploads (false).
class VertexStreamTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { window = support::hiddenWindow(8, 8); }
    void TearDown() override { window = nullptr; }

    // What the buffer bound to GL_ARRAY_BUFFER holds at `offset`.
    static std::vector<char> readBack(size_t offset, size_t bytes) {
        static const auto getSubData = reinterpret_cast<PFNGLGETBUFFERSUBDATAPROC>(SDL_GL_GetProcAddress("glGetBufferSubData"));
        std::vector<char> out(bytes);
        glFinish();
        getSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), out.data());
        return out;
    }
    static std::vector<char> pattern(size_t bytes, int seed) {
        std::vector<char> p(bytes);
        for (size_t i = 0; i < bytes; ++i) p[i] = static_cast<char>((i * 31 + static_cast<size_t>(seed) * 7) & 0x7F);
        return p;
    }

    runtime::Ref<lime::ui::Window> window;
};

TEST_P(VertexStreamTest, ListsReadBackWhereTheyWentOverFramesAndGrowth) {
    VertexStream stream(GetParam());
    if (GetParam() && !stream.mapped()) GTEST_SKIP() << "the driver offers no buffer storage";
    // Frames of two lists each: the first outgrows the first segments, a 3 MB one halfway
    // outgrows those, and the last frames fill segments until they come round to the first.
    const size_t sizes[] = {300'000, 96,     300'000, 450'000, 3'000'000, 1'000'000, 1'000'000, 2'000'000,   64,
                            1'500'000, 700'000, 32,   2'000'000, 2'500'000, 4'000'000, 16,      5'000'000, 5'000'000};
    int seed = 0;
    for (size_t i = 0; i + 1 < std::size(sizes); i += 2) {
        size_t offsets[2];
        for (int l = 0; l < 2; ++l) {
            const auto data = pattern(sizes[i + l], ++seed);
            std::memcpy(stream.reserve(data.size()), data.data(), data.size());
            offsets[l] = stream.commit();
            EXPECT_EQ(readBack(offsets[l], data.size()), data) << "frame " << i / 2 << ", list " << l;
        }
        // Mapped lists of a frame lie side by side: the first is still whole, drawn
        // or not.
        if (stream.mapped()) {
            EXPECT_EQ(offsets[0] % 64, 0u);
            EXPECT_EQ(offsets[1] % 64, 0u);
            EXPECT_EQ(readBack(offsets[0], sizes[i]), pattern(sizes[i], seed - 1)) << "frame " << i / 2;
        }
        stream.endFrame();
    }
}

INSTANTIATE_TEST_SUITE_P(Storage, VertexStreamTest, ::testing::Bool(), [](const auto& info) { return info.param ? "Mapped" : "Uploaded"; });

}  // namespace
