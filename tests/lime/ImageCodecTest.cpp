// PNG pictures decode to the samples they store, in every colour type, bit depth and layout,
// whatever gamma or colour-space chunk they carry; damaged ones are refused.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "lime/graphics/ImageCodec.h"
#include "support/PngWriter.h"

namespace {

using lime::graphics::ImageFault;

enum class Chunk { None, Gamma, Srgb, Profile };

struct Format {
    const char* name;
    int colourType;
    int depth;
    bool transparency;  // a tRNS chunk: a key colour, or alpha for part of the palette
};

const Format kFormats[] = {
    {"Grey1", PNG_COLOR_TYPE_GRAY, 1, false},       {"Grey2", PNG_COLOR_TYPE_GRAY, 2, false},
    {"Grey4", PNG_COLOR_TYPE_GRAY, 4, false},       {"Grey8", PNG_COLOR_TYPE_GRAY, 8, false},
    {"Grey16", PNG_COLOR_TYPE_GRAY, 16, false},     {"GreyKey2", PNG_COLOR_TYPE_GRAY, 2, true},
    {"GreyKey8", PNG_COLOR_TYPE_GRAY, 8, true},     {"GreyKey16", PNG_COLOR_TYPE_GRAY, 16, true},
    {"GreyAlpha8", PNG_COLOR_TYPE_GA, 8, false},    {"GreyAlpha16", PNG_COLOR_TYPE_GA, 16, false},
    {"Rgb8", PNG_COLOR_TYPE_RGB, 8, false},         {"Rgb16", PNG_COLOR_TYPE_RGB, 16, false},
    {"RgbKey8", PNG_COLOR_TYPE_RGB, 8, true},       {"RgbKey16", PNG_COLOR_TYPE_RGB, 16, true},
    {"Rgba8", PNG_COLOR_TYPE_RGBA, 8, false},       {"Rgba16", PNG_COLOR_TYPE_RGBA, 16, false},
    {"Palette1", PNG_COLOR_TYPE_PALETTE, 1, false}, {"Palette2", PNG_COLOR_TYPE_PALETTE, 2, false},
    {"Palette4", PNG_COLOR_TYPE_PALETTE, 4, false}, {"Palette8", PNG_COLOR_TYPE_PALETTE, 8, false},
    {"PaletteAlpha1", PNG_COLOR_TYPE_PALETTE, 1, true}, {"PaletteAlpha2", PNG_COLOR_TYPE_PALETTE, 2, true},
    {"PaletteAlpha4", PNG_COLOR_TYPE_PALETTE, 4, true}, {"PaletteAlpha8", PNG_COLOR_TYPE_PALETTE, 8, true},
};

void PrintTo(const Format& f, std::ostream* out) { *out << f.name; }

// Odd sizes, so every pass of the interlacing holds pixels and rows end inside a byte.
constexpr int kWidth = 11;
constexpr int kHeight = 9;

// A sample that differs by pixel and channel and uses the whole range of the depth.
uint32_t sampleAt(int x, int y, int channel, int depth) {
    uint32_t h = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u ^ static_cast<uint32_t>(channel + 1) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 13;
    return h & ((1u << depth) - 1);
}

// The picture: its samples as the file stores them, and the ARGB words they stand for.
struct Picture {
    Format format;
    support::PngLayout layout;
    std::vector<uint32_t> argb;
};

int channelsOf(int colourType) {
    switch (colourType) {
        case PNG_COLOR_TYPE_GRAY: return 1;
        case PNG_COLOR_TYPE_GA: return 2;
        case PNG_COLOR_TYPE_RGB: return 3;
        case PNG_COLOR_TYPE_RGBA: return 4;
        default: return 1;
    }
}

void pack(std::vector<png_byte>& row, int index, uint32_t value, int depth) {
    if (depth == 16) {
        row[index * 2] = static_cast<png_byte>(value >> 8);
        row[index * 2 + 1] = static_cast<png_byte>(value);
    } else {
        const int bit = index * depth;
        row[bit / 8] |= static_cast<png_byte>(value << (8 - depth - bit % 8));
    }
}

Picture pictureOf(const Format& f) {
    Picture p{f, {}, {}};
    p.layout.width = kWidth;
    p.layout.height = kHeight;
    p.layout.colourType = f.colourType;
    p.layout.depth = f.depth;
    const int channels = channelsOf(f.colourType);
    const uint32_t top = (1u << f.depth) - 1;
    auto to8 = [&](uint32_t v) { return f.depth == 16 ? v >> 8 : v * 255 / top; };
    if (f.colourType == PNG_COLOR_TYPE_PALETTE) {
        for (uint32_t i = 0; i <= top; ++i)
            p.layout.palette.push_back({static_cast<png_byte>(sampleAt(int(i), 0, 7, 8)), static_cast<png_byte>(sampleAt(int(i), 1, 7, 8)),
                                 static_cast<png_byte>(sampleAt(int(i), 2, 7, 8))});
        // Fewer alpha values than colours: the rest stay opaque.
        if (f.transparency)
            for (uint32_t i = 0; i < (top + 2) / 2; ++i) p.layout.paletteAlpha.push_back(static_cast<png_byte>(sampleAt(int(i), 3, 7, 8)));
    }
    const int stored = f.colourType == PNG_COLOR_TYPE_PALETTE ? 1 : channels;
    // The key colour is the colour of the first pixel, so some pixels match it.
    png_color_16 key{};
    key.gray = key.red = static_cast<png_uint_16>(sampleAt(0, 0, 0, f.depth));
    key.green = static_cast<png_uint_16>(sampleAt(0, 0, 1, f.depth));
    key.blue = static_cast<png_uint_16>(sampleAt(0, 0, 2, f.depth));
    if (f.transparency && f.colourType != PNG_COLOR_TYPE_PALETTE) p.layout.key = key;
    for (int y = 0; y < kHeight; ++y) {
        std::vector<png_byte> row((kWidth * stored * f.depth + 7) / 8, 0);
        for (int x = 0; x < kWidth; ++x) {
            // Every third pixel repeats the first, for the key colour.
            const int sx = (x + y) % 3 == 0 ? 0 : x, sy = (x + y) % 3 == 0 ? 0 : y;
            uint32_t s[4];
            for (int c = 0; c < stored; ++c) {
                s[c] = sampleAt(sx, sy, c, f.depth);
                pack(row, x * stored + c, s[c], f.depth);
            }
            uint32_t a = 255, r, g, b;
            switch (f.colourType) {
                case PNG_COLOR_TYPE_PALETTE:
                    r = p.layout.palette[s[0]].red, g = p.layout.palette[s[0]].green, b = p.layout.palette[s[0]].blue;
                    if (s[0] < p.layout.paletteAlpha.size()) a = p.layout.paletteAlpha[s[0]];
                    break;
                case PNG_COLOR_TYPE_GRAY:
                case PNG_COLOR_TYPE_GA:
                    r = g = b = to8(s[0]);
                    if (channels == 2) a = to8(s[1]);
                    if (f.transparency && s[0] == key.gray) a = 0;
                    break;
                default:
                    r = to8(s[0]), g = to8(s[1]), b = to8(s[2]);
                    if (channels == 4) a = to8(s[3]);
                    if (f.transparency && s[0] == key.red && s[1] == key.green && s[2] == key.blue) a = 0;
            }
            p.argb.push_back(a << 24 | r << 16 | g << 8 | b);
        }
        p.layout.rows.push_back(std::move(row));
    }
    return p;
}

// The picture's file, written as it lays its samples out.
std::vector<uint8_t> encode(Picture p, bool interlaced) {
    p.layout.interlaced = interlaced;
    std::vector<uint8_t> png = support::writePng(p.layout);
    EXPECT_FALSE(png.empty());
    return png;
}

// A small colour profile with no tags, of the picture's colour space.
std::string profileChunk(bool grey) {
    std::string profile(132, '\0');
    auto at = [&](size_t i, uint32_t v) {
        for (int k = 0; k < 4; ++k) profile[i + k] = static_cast<char>(v >> (24 - 8 * k));
    };
    at(0, 132);
    at(8, 0x02100000);
    profile.replace(12, 4, "mntr");
    profile.replace(16, 4, grey ? "GRAY" : "RGB ");
    profile.replace(20, 4, "XYZ ");
    profile.replace(36, 4, "acsp");
    at(68, 0x0000F6D6);  // the D50 white
    at(72, 0x00010000);
    at(76, 0x0000D32D);
    std::string packed(compressBound(static_cast<uLong>(profile.size())), '\0');
    uLongf size = static_cast<uLongf>(packed.size());
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(profile.data()), static_cast<uLong>(profile.size()));
    packed.resize(size);
    return support::pngChunk("iCCP", std::string("profile\0\0", 9) + packed);
}

// The chunk placed right after the header.
void addChunk(std::vector<uint8_t>& png, Chunk kind, bool grey) {
    switch (kind) {
        case Chunk::None: return;
        case Chunk::Gamma: support::addAfterHeader(png, support::linearGammaChunk()); return;
        case Chunk::Srgb: support::addAfterHeader(png, support::pngChunk("sRGB", std::string(1, '\0'))); return;
        case Chunk::Profile: support::addAfterHeader(png, profileChunk(grey)); return;
    }
}

struct Decoded {
    ImageFault fault;
    std::vector<uint32_t> argb;
    int32_t width = 0, height = 0;
};

Decoded decode(const std::vector<uint8_t>& png) {
    Decoded d;
    d.fault = lime::graphics::decodeImage(png.data(), png.size(), d.argb, d.width, d.height);
    return d;
}

using PngCase = std::tuple<Format, bool, Chunk>;

class StoredSamples : public ::testing::TestWithParam<PngCase> {};

TEST_P(StoredSamples, AreTheDecodedPixels) {
    const auto& [format, interlaced, extra] = GetParam();
    const Picture picture = pictureOf(format);
    std::vector<uint8_t> png = encode(picture, interlaced);
    addChunk(png, extra, format.colourType == PNG_COLOR_TYPE_GRAY || format.colourType == PNG_COLOR_TYPE_GA);
    const Decoded d = decode(png);
    ASSERT_EQ(d.fault, ImageFault::None);
    EXPECT_EQ(d.width, kWidth);
    EXPECT_EQ(d.height, kHeight);
    ASSERT_EQ(d.argb.size(), picture.argb.size());
    for (size_t i = 0; i < d.argb.size(); ++i)
        ASSERT_EQ(d.argb[i], picture.argb[i]) << "pixel (" << i % kWidth << ", " << i / kWidth << ") " << std::hex << d.argb[i] << " for "
                                              << picture.argb[i];
}

const char* chunkName(Chunk c) {
    switch (c) {
        case Chunk::None: return "";
        case Chunk::Gamma: return "WithGamma";
        case Chunk::Srgb: return "WithSrgb";
        case Chunk::Profile: return "WithProfile";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(EachLayout, StoredSamples,
                         ::testing::Combine(::testing::ValuesIn(kFormats), ::testing::Bool(),
                                            ::testing::Values(Chunk::None, Chunk::Gamma, Chunk::Srgb, Chunk::Profile)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Interlaced" : "") +
                                    chunkName(std::get<2>(info.param));
                         });

// The figures a player would see wrong: one grey shade under a linear gamma, and a 16-bit grey.
TEST(PngShades, StayAsStored) {
    Picture grey = pictureOf({"Grey8", PNG_COLOR_TYPE_GRAY, 8, false});
    for (auto& row : grey.layout.rows) std::fill(row.begin(), row.end(), png_byte{100});
    std::vector<uint8_t> png = encode(grey, false);
    addChunk(png, Chunk::Gamma, true);
    EXPECT_EQ(decode(png).argb.at(0), 0xFF646464u);

    Picture deep = pictureOf({"Grey16", PNG_COLOR_TYPE_GRAY, 16, false});
    for (auto& row : deep.layout.rows)
        for (size_t i = 0; i < row.size(); i += 2) row[i] = 0x90, row[i + 1] = 0x00;
    EXPECT_EQ(decode(encode(deep, true)).argb.at(0), 0xFF909090u);
}

// Offset of a chunk's type in the file.
size_t chunkAt(const std::vector<uint8_t>& png, const char* type) {
    const std::string bytes(png.begin(), png.end());
    return bytes.find(type);
}

// The file with one byte of its header's body changed, and the header's checksum made right.
std::vector<uint8_t> withHeaderByte(std::vector<uint8_t> png, size_t index, uint8_t value) {
    constexpr size_t kType = 12, kBody = 16, kChecksum = 29;
    png[kBody + index] = value;
    const uint32_t crc = static_cast<uint32_t>(crc32(0, png.data() + kType, 17));
    for (int k = 0; k < 4; ++k) png[kChecksum + k] = static_cast<uint8_t>(crc >> (24 - 8 * k));
    return png;
}

TEST(DamagedPng, IsRefused) {
    const std::vector<uint8_t> good = encode(pictureOf({"Rgb8", PNG_COLOR_TYPE_RGB, 8, false}), false);
    ASSERT_EQ(decode(good).fault, ImageFault::None);
    auto changed = [&](auto&& change) {
        std::vector<uint8_t> png = good;
        change(png);
        return png;
    };
    const size_t data = chunkAt(good, "IDAT");
    const long dataChunk = static_cast<long>(data - 4), endChunk = 12;
    const std::string garbage = support::pngChunk("IDAT", std::string(40, '\x5A'));
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"a signature with a line feed lost", changed([](auto& p) { p.erase(p.begin() + 6); })},
        {"pixel data whose checksum is wrong", changed([&](auto& p) { p[data + 8] ^= 0x40; })},
        {"a header whose checksum is wrong", changed([](auto& p) { p[29] ^= 1; })},
        {"an unknown colour type", withHeaderByte(good, 9, 1)},
        {"a bit depth of 3", withHeaderByte(good, 8, 3)},
        {"no pixel data", changed([&](auto& p) { p.erase(p.begin() + dataChunk, p.end() - endChunk); })},
        {"cut inside the pixel data", changed([&](auto& p) { p.resize(data + 20); })},
        {"cut after the header", changed([](auto& p) { p.resize(33); })},
        {"garbage where the compressed pixels are", changed([&](auto& p) {
             p.erase(p.begin() + dataChunk, p.end() - endChunk);
             p.insert(p.begin() + dataChunk, garbage.begin(), garbage.end());
         })},
    };
    for (const Case& c : cases) {
        const Decoded d = decode(c.bytes);
        EXPECT_EQ(d.fault, ImageFault::NotAPicture) << c.what;
        EXPECT_TRUE(d.argb.empty()) << c.what;
    }
}

// The limits are told from the header, before anything is sized for the pixels.
TEST(PngLimits, AreToldFromTheHeader) {
    const std::vector<uint8_t> small = encode(pictureOf({"Rgb8", PNG_COLOR_TYPE_RGB, 8, false}), false);
    std::vector<uint8_t> wide = withHeaderByte(small, 2, 0x50);  // 20,491 pixels wide
    std::vector<uint32_t> argb;
    int32_t w = 0, h = 0;
    EXPECT_EQ(lime::graphics::decodeImage(wide.data(), wide.size(), argb, w, h), ImageFault::TooLarge);
    EXPECT_EQ(lime::graphics::decodeImage(small.data(), small.size(), argb, w, h, kWidth * kHeight - 1), ImageFault::OverBudget);
    EXPECT_TRUE(argb.empty());
    EXPECT_EQ(lime::graphics::decodeImage(small.data(), small.size(), argb, w, h, kWidth * kHeight), ImageFault::None);
}

}  // namespace
