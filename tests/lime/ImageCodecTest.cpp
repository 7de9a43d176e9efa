// PNG pictures decode to the samples they store, in every colour type, bit depth and layout,
// whatever gamma or colour-space chunk they carry; damaged ones are refused, unless only what
// follows their pixels is damaged. Bytes of other formats are no picture, and a file that
// claims more than it holds costs no memory for the claim.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "lime/graphics/ImageCodec.h"
#include "support/PeakMemory.h"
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

// Bytes that do not open with the PNG signature reach no decoder, whatever the file is called:
// headers that once crashed or overran the general decoder, and whole pictures of formats the
// game does not use.
TEST(OtherFormats, AreNoPictures) {
    const std::string cases[] = {
        std::string("P6\n1000 1000\n65535\n"),                  // 16-bit samples promised, none there
        std::string("\xFF\xD8\xFF\xC4\x00\x05\x00\xFF\x3F", 9),  // a JPEG table cut short
        std::string("P5\n99999999999999999999 1\n255\n"),       // a size past any integer
        std::string("P5\n2 1\n255\n\x80\x40", 13),              // a whole grey picture
        std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14),
        std::string("\x89PNG\r\n", 6),                          // the signature cut short
    };
    for (const std::string& bytes : cases) {
        const Decoded d = decode(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        EXPECT_EQ(d.fault, ImageFault::NotAPicture) << bytes;
        EXPECT_TRUE(d.argb.empty()) << bytes;
    }
}

// The signature and header of a picture, then `rest`.
std::vector<uint8_t> headerThen(uint32_t width, uint32_t height, const std::string& rest, uint8_t interlace = 0, char depth = 8,
                                char colourType = PNG_COLOR_TYPE_RGB) {
    std::string body;
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) body += static_cast<char>(v >> shift);
    body += std::string{depth, colourType, 0, 0, static_cast<char>(interlace)};
    const std::string png = "\x89PNG\r\n\x1a\n" + support::pngChunk("IHDR", body) + rest;
    return std::vector<uint8_t>(png.begin(), png.end());
}

// A chunk's length and type, and none of the body they announce.
std::string chunkStart(const char* type, uint32_t length) {
    std::string s;
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>(length >> shift);
    return s + type;
}

// How much the process's peak resident memory grows while `what` decodes, in MB.
long growthWhileDecoding(const std::vector<uint8_t>& what, ImageFault& fault) {
    support::resetPeak();
    const long before = support::peakMB();
    fault = decode(what).fault;
    return support::peakMB() - before;
}

constexpr long kFewMB = 16;

// A 41-byte file whose chunk after the header claims 2 GB: of every kind libpng would keep
// and of a kind it does not know, the claim is never allocated.
TEST(PngChunks, ClaimingGigabytesCostNoMemory) {
    for (const char* type : {"tEXt", "zTXt", "iTXt", "sPLT", "pCAL", "sCAL", "iCCP", "eXIf", "hIST", "sBIT", "zzZz"}) {
        const std::vector<uint8_t> png = headerThen(16, 16, chunkStart(type, 0x7FFFFFFF));
        ASSERT_EQ(png.size(), 41u);
        ImageFault fault;
        EXPECT_LT(growthWhileDecoding(png, fault), kFewMB) << type;
        EXPECT_EQ(fault, ImageFault::NotAPicture) << type;
    }
}

// A header that claims 8192 x 8192 pixels (256 MB decoded) over the data of two rows: the
// picture is refused, having cost about what its rows hold, interlaced or not.
TEST(PngLimits, AHeaderClaimingMoreRowsThanItsDataHoldsCostsNoMemory) {
    constexpr uint32_t kSide = 8192;
    const std::string rows(2 * (1 + kSide * 3), '\0');
    std::string packed(compressBound(static_cast<uLong>(rows.size())), '\0');
    uLongf size = static_cast<uLongf>(packed.size());
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()), 9);
    packed.resize(size);
    for (uint8_t interlace : {0, 1}) {
        const std::vector<uint8_t> png = headerThen(kSide, kSide, support::pngChunk("IDAT", packed) + support::pngChunk("IEND", ""), interlace);
        EXPECT_LT(png.size(), 160u);
        ImageFault fault;
        EXPECT_LT(growthWhileDecoding(png, fault), kFewMB) << "interlace " << int(interlace);
        EXPECT_EQ(fault, ImageFault::NotAPicture);
    }
}

// Damage only after the pixel data (a lost end chunk, checksums, a chunk cut off or claiming far
// more than follows) leaves the pixels whole: they show.
TEST(PngDamagedAfterItsPixels, IsShown) {
    for (bool interlaced : {false, true}) {
        const Picture picture = pictureOf({"Rgba8", PNG_COLOR_TYPE_RGBA, 8, false});
        const std::vector<uint8_t> good = encode(picture, interlaced);
        const std::string bytes(good.begin(), good.end());
        constexpr size_t kEndChunk = 12;
        const std::string pixels = bytes.substr(0, bytes.size() - kEndChunk);
        std::string badEnd = bytes;
        badEnd.back() ^= 1;
        const std::string cases[] = {
            pixels,
            badEnd,
            pixels + chunkStart("tEXt", 100) + "Comment\0cut",
            pixels + chunkStart("tEXt", 0x7FFFFFFF),
            pixels + support::pngChunk("IDAT", std::string(20, '\x5A')) + bytes.substr(pixels.size()),
            pixels + "\x00\x00garbage",
        };
        for (size_t c = 0; c < std::size(cases); ++c) {
            SCOPED_TRACE("case " + std::to_string(c) + (interlaced ? ", interlaced" : ""));
            const Decoded d = decode(std::vector<uint8_t>(cases[c].begin(), cases[c].end()));
            ASSERT_EQ(d.fault, ImageFault::None);
            EXPECT_EQ(d.argb, picture.argb);
        }
    }
}

}  // namespace

namespace {

// A file as its chunks, each with the checksum it stores; written back as they stand.
struct StoredChunk {
    std::string type, body;
    uint32_t checksum;
};

uint32_t checksumOf(const StoredChunk& c) {
    const std::string typed = c.type + c.body;
    return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
}

std::vector<StoredChunk> chunksOf(const std::vector<uint8_t>& png) {
    std::vector<StoredChunk> out;
    auto word = [&](size_t at) { return uint32_t{png[at]} << 24 | uint32_t{png[at + 1]} << 16 | uint32_t{png[at + 2]} << 8 | png[at + 3]; };
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = word(at);
        out.push_back({std::string(png.begin() + at + 4, png.begin() + at + 8), std::string(png.begin() + at + 8, png.begin() + at + 8 + length),
                       word(at + 8 + length)});
        at += 12 + length;
    }
    return out;
}

std::vector<uint8_t> fileOf(const std::vector<StoredChunk>& chunks, const std::string& signature = "\x89PNG\r\n\x1a\n") {
    std::string s = signature;
    for (const StoredChunk& c : chunks) {
        for (uint32_t v : {static_cast<uint32_t>(c.body.size())})
            for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>(v >> shift);
        s += c.type + c.body;
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>(c.checksum >> shift);
    }
    return std::vector<uint8_t>(s.begin(), s.end());
}

// The file with its chunks changed by `change`, and, with `fixed`, every checksum made right.
template <class Change>
std::vector<uint8_t> rechunked(const std::vector<uint8_t>& png, bool fixed, Change&& change) {
    std::vector<StoredChunk> chunks = chunksOf(png);
    change(chunks);
    if (fixed)
        for (StoredChunk& c : chunks) c.checksum = checksumOf(c);
    return fileOf(chunks);
}

StoredChunk& chunkOf(std::vector<StoredChunk>& chunks, const char* type) {
    for (StoredChunk& c : chunks)
        if (c.type == type) return c;
    throw std::runtime_error(std::string("no ") + type);
}

// The pixel data split into three chunks.
void splitPixels(std::vector<StoredChunk>& chunks) {
    for (size_t i = 0; i < chunks.size(); ++i)
        if (chunks[i].type == "IDAT") {
            const std::string body = chunks[i].body;
            const size_t third = body.size() / 3;
            chunks[i].body = body.substr(0, third);
            chunks.insert(chunks.begin() + i + 1, {{"IDAT", body.substr(third, third), 0}, {"IDAT", body.substr(2 * third), 0}});
            for (size_t k = i; k < i + 3; ++k) chunks[k].checksum = checksumOf(chunks[k]);
            return;
        }
}

}  // namespace

// Every kind of damage a corrupt-file suite covers, made from a good file: a broken signature
// (each byte, line ends converted either way), header fields no picture has (colour types,
// bit depths, a zero side, compression, filter and interlace methods), a wrong header
// checksum, a missing header, palette or pixel data, and pixel data that fails a check of its
// own: a chunk checksum (one of several chunks, or the last over intact data), the compressed
// stream's header, its own checksum wrong or cut off, bytes past its end, the file cut in the
// last checksum. Each is refused, interlaced or not; the good file, also split in chunks, is exact.
TEST(CorruptPng, EveryKindIsRefused) {
    const Picture picture = pictureOf({"Rgb8", PNG_COLOR_TYPE_RGB, 8, false});
    const Picture palette = pictureOf({"Palette4", PNG_COLOR_TYPE_PALETTE, 4, false});
    for (bool interlaced : {false, true}) {
        const std::vector<uint8_t> good = encode(picture, interlaced);
        ASSERT_EQ(decode(good).argb, picture.argb);
        ASSERT_EQ(decode(rechunked(good, false, splitPixels)).argb, picture.argb);
        std::string crlf(good.begin(), good.end()), lf = crlf;
        crlf.replace(6, 1, "\r\n");
        lf.erase(4, 1);
        struct Case {
            std::string what;
            std::vector<uint8_t> bytes;
        };
        std::vector<Case> cases = {
            {"a line feed turned into CR LF", std::vector<uint8_t>(crlf.begin(), crlf.end())},
            {"the CR LF turned into a line feed", std::vector<uint8_t>(lf.begin(), lf.end())},
            {"colour type 1", withHeaderByte(good, 9, 1)},
            {"colour type 5", withHeaderByte(good, 9, 5)},
            {"colour type 7", withHeaderByte(good, 9, 7)},
            {"colour type 9", withHeaderByte(good, 9, 9)},
            {"bit depth 0", withHeaderByte(good, 8, 0)},
            {"bit depth 3", withHeaderByte(good, 8, 3)},
            {"bit depth 99", withHeaderByte(good, 8, 99)},
            {"a colour picture of 4 bits", withHeaderByte(good, 8, 4)},
            {"a width of 0", withHeaderByte(withHeaderByte(good, 2, 0), 3, 0)},
            {"a height of 0", withHeaderByte(withHeaderByte(good, 6, 0), 7, 0)},
            {"compression method 1", withHeaderByte(good, 10, 1)},
            {"filter method 1", withHeaderByte(good, 11, 1)},
            {"interlace method 2", withHeaderByte(good, 12, 2)},
            {"a wrong header checksum", rechunked(good, false, [](auto& c) { chunkOf(c, "IHDR").checksum ^= 1; })},
            {"no header", rechunked(good, false, [](auto& c) { c.erase(c.begin()); })},
            {"no pixel data", rechunked(good, false, [](auto& c) { std::erase_if(c, [](const StoredChunk& k) { return k.type == "IDAT"; }); })},
            {"a palette picture with no palette",
             rechunked(encode(palette, interlaced), false, [](auto& c) { std::erase_if(c, [](const StoredChunk& k) { return k.type == "PLTE"; }); })},
            {"the last pixel chunk's checksum wrong over intact data", rechunked(good, false, [](auto& c) { chunkOf(c, "IDAT").checksum ^= 0x100; })},
            {"a middle pixel chunk's checksum wrong", rechunked(good, false, [](auto& c) {
                 splitPixels(c);
                 (&chunkOf(c, "IDAT"))[1].checksum ^= 1;
             })},
            {"the compressed stream's header wrong", rechunked(good, true, [](auto& c) { chunkOf(c, "IDAT").body[0] ^= 0x70; })},
            {"the compressed stream's checksum wrong", rechunked(good, true, [](auto& c) { chunkOf(c, "IDAT").body.back() ^= 1; })},
            {"the compressed stream's checksum cut off", rechunked(good, true, [](auto& c) { chunkOf(c, "IDAT").body.resize(chunkOf(c, "IDAT").body.size() - 4); })},
            {"bytes past the end of the compressed stream", rechunked(good, true, [](auto& c) { chunkOf(c, "IDAT").body += "garbage"; })},
            {"the file cut in the last pixel chunk's checksum", std::vector<uint8_t>(good.begin(), good.end() - 12 - 2)},
        };
        for (size_t i = 0; i < 8; ++i) {
            std::vector<uint8_t> signature = good;
            signature[i] ^= 0x20;
            cases.push_back({"signature byte " + std::to_string(i) + " changed", signature});
        }
        for (const Case& c : cases) {
            const Decoded d = decode(c.bytes);
            EXPECT_EQ(d.fault, ImageFault::NotAPicture) << c.what << (interlaced ? ", interlaced" : "");
            EXPECT_TRUE(d.argb.empty()) << c.what;
        }
    }
}

// An interlaced header claiming 8192 x 8192 one-bit pixels over a first pass's worth of data
// (about 200 bytes): refused at the cost of the same bytes without interlacing, where room for
// the whole picture was once made as the first pass's rows came.
TEST(PngLimits, AnInterlacedFileCostsWhatItsBytesCanFill) {
    constexpr uint32_t kSide = 8192;
    const std::string firstPass(kSide / 8 * (1 + kSide / 8 / 8), '\0');
    std::string packed(compressBound(static_cast<uLong>(firstPass.size())), '\0');
    uLongf size = static_cast<uLongf>(packed.size());
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(firstPass.data()), static_cast<uLong>(firstPass.size()), 9);
    packed.resize(size);
    for (uint8_t interlace : {1, 0}) {
        const std::vector<uint8_t> png =
            headerThen(kSide, kSide, support::pngChunk("IDAT", packed) + support::pngChunk("IEND", ""), interlace, 1, PNG_COLOR_TYPE_GRAY);
        EXPECT_LT(png.size(), 400u);
        ImageFault fault;
        EXPECT_LT(growthWhileDecoding(png, fault), kFewMB) << "interlace " << int(interlace);
        EXPECT_EQ(fault, ImageFault::NotAPicture);
    }
}
