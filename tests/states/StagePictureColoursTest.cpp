// Stage pictures draw with the colours their files store: a 16-bit picture and one whose gAMA
// chunk calls its samples linear reach the screen unconverted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "StageHost.h"
#include "objects/BGSprite.h"
#include "support/PngWriter.h"

namespace {

// One colour over the whole picture, each sample `depth` bits wide.
support::PngLayout oneColour(int colourType, int depth, std::vector<uint16_t> samples) {
    support::PngLayout p;
    p.width = 128, p.height = 96, p.colourType = colourType, p.depth = depth;
    std::vector<png_byte> row;
    for (int x = 0; x < p.width; ++x)
        for (uint16_t s : samples) {
            if (depth == 16) row.push_back(static_cast<png_byte>(s >> 8));
            row.push_back(static_cast<png_byte>(s));
        }
    p.rows.assign(static_cast<size_t>(p.height), row);
    return p;
}

TEST_F(StageTest, PicturesDrawWithTheColoursTheyStore) {
    std::vector<uint8_t> linear = support::writePng(oneColour(PNG_COLOR_TYPE_GRAY, 8, {100}));
    support::addAfterHeader(linear, support::linearGammaChunk());
    support::PngLayout deepInterlaced = oneColour(PNG_COLOR_TYPE_RGB, 16, {0x9000, 0x40FF, 0x20AA});
    deepInterlaced.interlaced = true;
    const struct {
        const char* image;
        std::vector<uint8_t> file;
        uint32_t drawn;
    } cases[] = {
        {"grey16", support::writePng(oneColour(PNG_COLOR_TYPE_GRAY, 16, {0x9000})), 0xFF909090},
        {"linearGrey", linear, 0xFF646464},
        {"colour16Interlaced", support::writePng(deepInterlaced), 0xFF904020},
    };
    std::filesystem::create_directories("mods/images");
    for (const auto& c : cases) {
        std::ofstream(std::string("mods/images/") + c.image + ".png", std::ios::binary)
            .write(reinterpret_cast<const char*>(c.file.data()), static_cast<std::streamsize>(c.file.size()));
        // Over the whole screen whatever the camera's zoom, as a stage's back wall stands.
        auto picture = runtime::make<objects::BGSprite>(std::string(c.image), -32, -24, 0, 0);
        ASSERT_EQ(picture->get_width(), 128) << c.image;
        host->add(picture);
        frame();
        EXPECT_EQ(at(W / 2, H / 2), c.drawn) << c.image << " drew " << std::hex << at(W / 2, H / 2);
        host->remove(picture, true);
    }
}

}  // namespace
