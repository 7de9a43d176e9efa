#include "lime/graphics/ImageCodec.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#define STB_IMAGE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include "lime/graphics/PictureBudget.h"

namespace lime::graphics {

namespace {

static_assert(std::endian::native == std::endian::little, "BGRA bytes read as one ARGB word");

// Whether a picture of this size may be decoded now, and why not.
ImageFault sizeFault(int64_t w, int64_t h, int64_t pixelsAllowed) {
    if (!(w > 0 && h > 0 && w <= kMaxImageSide && h <= kMaxImageSide && w * h <= kMaxImagePixels)) return ImageFault::TooLarge;
    return w * h <= pixelsAllowed ? ImageFault::None : ImageFault::OverBudget;
}

// libpng reports a fault by a long jump back to the setjmp of the call that met it. The
// functions holding those setjmps keep no C++ object on their frames, so nothing with a
// destructor is jumped over; the pixel buffer is sized in between, outside them.
struct PngSource {
    const uint8_t* data;
    size_t size;
    size_t at;
};

void readPngBytes(png_structp png, png_bytep out, size_t n) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (source->size - source->at < n) png_error(png, "truncated");
    std::memcpy(out, source->data + source->at, n);
    source->at += n;
}

[[noreturn]] void stopPng(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignorePngWarning(png_structp, png_const_charp) {}

// Reads the header and asks for 8-bit BGRA rows (the little-endian words of 0xAARRGGBB) as
// the file stores them: palette, grey and tRNS expanded, 16-bit samples cut to their high
// byte, no gamma or colour-space conversion, interlacing undone by the row reader.
bool readPngHeader(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return true;
}

bool readPngRows(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, info);
    return true;
}

// Frees libpng's reading state however the decoding ends.
struct PngReading {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stopPng, ignorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    ~PngReading() { png_destroy_read_struct(&png, &info, nullptr); }
};

ImageFault decodePNG(const uint8_t* data, size_t size, std::vector<uint32_t>& argb, int32_t& width, int32_t& height, int64_t pixelsAllowed) {
    PngReading reading;
    if (!reading.info) return ImageFault::NotAPicture;
    PngSource source{data, size, 0};
    png_set_read_fn(reading.png, &source, readPngBytes);
    if (!readPngHeader(reading.png, reading.info)) return ImageFault::NotAPicture;
    const png_uint_32 w = png_get_image_width(reading.png, reading.info);
    const png_uint_32 h = png_get_image_height(reading.png, reading.info);
    if (const ImageFault fault = sizeFault(w, h, pixelsAllowed); fault != ImageFault::None) return fault;
    if (png_get_rowbytes(reading.png, reading.info) != size_t{w} * 4) return ImageFault::NotAPicture;
    std::vector<png_bytep> rows;
    try {
        argb.assign(size_t{w} * h, 0);
        rows.resize(h);
    } catch (const std::bad_alloc&) {
        argb.clear();
        return ImageFault::TooLarge;
    }
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = reinterpret_cast<png_bytep>(argb.data() + size_t{y} * w);
    if (!readPngRows(reading.png, reading.info, rows.data())) {
        argb.clear();
        argb.shrink_to_fit();
        return ImageFault::NotAPicture;
    }
    width = static_cast<int32_t>(w);
    height = static_cast<int32_t>(h);
    return ImageFault::None;
}

ImageFault decodeOther(const uint8_t* data, size_t size, std::vector<uint32_t>& argb, int32_t& width, int32_t& height, int64_t pixelsAllowed) {
    int w = 0, h = 0, n = 0;
    if (!stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &n)) return ImageFault::NotAPicture;
    if (const ImageFault fault = sizeFault(w, h, pixelsAllowed); fault != ImageFault::None) return fault;
    unsigned char* rgba = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &n, 4);
    if (!rgba) return ImageFault::NotAPicture;
    try {
        argb.resize(static_cast<size_t>(w) * h);
    } catch (const std::bad_alloc&) {
        stbi_image_free(rgba);
        return ImageFault::TooLarge;
    }
    for (size_t i = 0; i < argb.size(); ++i) {
        const unsigned char* p = rgba + i * 4;
        argb[i] = (static_cast<uint32_t>(p[3]) << 24) | (static_cast<uint32_t>(p[0]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[2];
    }
    stbi_image_free(rgba);
    width = w;
    height = h;
    return ImageFault::None;
}

}  // namespace

std::string describe(ImageFault fault) {
    switch (fault) {
        case ImageFault::None: return "";
        case ImageFault::Missing: return "missing";
        case ImageFault::NotAPicture: return "not a picture";
        case ImageFault::TooLarge:
            return "too large (more than " + std::to_string(kMaxImagePixels / 1000000) + " million pixels or " + std::to_string(kMaxImageSide) +
                   " on a side)";
        case ImageFault::OverBudget:
            return "past the budget for pictures held at once (" + std::to_string(PictureBudget::limitBytes >> 20) + " MB decoded, " +
                   std::to_string(PictureBudget::heldBytes() >> 20) + " MB held now)";
    }
    return "";
}

ImageFault decodeImage(const uint8_t* data, size_t size, std::vector<uint32_t>& argb, int32_t& width, int32_t& height, int64_t pixelsAllowed) {
    if (!data || size == 0 || size > 0x7FFFFFFF) return ImageFault::NotAPicture;
    if (png_sig_cmp(data, 0, std::min<size_t>(size, 8)) == 0) return decodePNG(data, size, argb, width, height, pixelsAllowed);
    return decodeOther(data, size, argb, width, height, pixelsAllowed);
}

ImageFault decodeImageFile(const std::string& path, std::vector<uint32_t>& argb, int32_t& width, int32_t& height, int64_t pixelsAllowed) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return ImageFault::Missing;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodeImage(bytes.data(), bytes.size(), argb, width, height, pixelsAllowed);
}

std::vector<uint8_t> encodePNG(const std::vector<uint32_t>& argb, int32_t width, int32_t height) {
    std::vector<uint8_t> rgba(argb.size() * 4);
    for (size_t i = 0; i < argb.size(); ++i) {
        rgba[i * 4] = (argb[i] >> 16) & 0xFF;
        rgba[i * 4 + 1] = (argb[i] >> 8) & 0xFF;
        rgba[i * 4 + 2] = argb[i] & 0xFF;
        rgba[i * 4 + 3] = argb[i] >> 24;
    }
    std::vector<uint8_t> out;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* o = static_cast<std::vector<uint8_t>*>(ctx);
            o->insert(o->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, width, height, 4, rgba.data(), width * 4);
    return out;
}

}  // namespace lime::graphics
