#pragma once
// Writes PNG files of any colour type, bit depth and layout with libpng's writer, from rows
// packed as the file stores them, and places extra chunks after the header: fixtures for
// what the game's picture reader must take as stored.
#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace support {

struct PngLayout {
    int width = 1, height = 1;
    int colourType = PNG_COLOR_TYPE_RGB;
    int depth = 8;
    bool interlaced = false;
    std::vector<std::vector<png_byte>> rows;  // packed as in the file
    std::vector<png_color> palette;
    std::vector<png_byte> paletteAlpha;      // a tRNS chunk of palette alpha
    std::optional<png_color_16> key;         // a tRNS chunk of one transparent colour
};

namespace png_writing {

inline void appendBytes(png_structp png, png_bytep data, size_t n) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}
inline void flushNothing(png_structp) {}

// Kept free of objects with destructors: libpng's faults jump back to the setjmp here.
inline bool write(png_structp png, png_infop info, const PngLayout& p, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(p.width), static_cast<png_uint_32>(p.height), p.depth, p.colourType,
                 p.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!p.palette.empty()) png_set_PLTE(png, info, p.palette.data(), static_cast<int>(p.palette.size()));
    if (!p.paletteAlpha.empty()) png_set_tRNS(png, info, p.paletteAlpha.data(), static_cast<int>(p.paletteAlpha.size()), nullptr);
    if (p.key) png_set_tRNS(png, info, nullptr, 0, &*p.key);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

inline void putWord(std::string& s, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>(v >> shift);
}

}  // namespace png_writing

// The file's bytes; empty when libpng refuses the layout.
inline std::vector<uint8_t> writePng(const PngLayout& p) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, png_writing::appendBytes, png_writing::flushNothing);
    std::vector<png_bytep> rows;
    for (const auto& r : p.rows) rows.push_back(const_cast<png_bytep>(r.data()));
    if (!png_writing::write(png, info, p, rows.data())) out.clear();
    png_destroy_write_struct(&png, &info);
    return out;
}

// One chunk: length, type, body and checksum.
inline std::string pngChunk(const std::string& type, const std::string& body) {
    std::string s;
    png_writing::putWord(s, static_cast<uint32_t>(body.size()));
    const std::string typed = type + body;
    s += typed;
    png_writing::putWord(s, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
    return s;
}

// A gAMA chunk that calls the samples linear light.
inline std::string linearGammaChunk() {
    std::string body;
    png_writing::putWord(body, 100000);
    return pngChunk("gAMA", body);
}

// Puts a chunk right after the header chunk.
inline void addAfterHeader(std::vector<uint8_t>& png, const std::string& chunk) {
    constexpr long kHeaderEnd = 8 + 25;
    png.insert(png.begin() + kHeaderEnd, chunk.begin(), chunk.end());
}

}  // namespace support
