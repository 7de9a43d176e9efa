#include "lime/graphics/ImageCodec.h"

#include <png.h>

#include <algorithm>
#include <bit>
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

ImageFault decodePNG(const uint8_t* data, size_t size, std::vector<uint32_t>& argb, int32_t& width, int32_t& height, int64_t pixelsAllowed) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) return ImageFault::NotAPicture;
    if (const ImageFault fault = sizeFault(image.width, image.height, pixelsAllowed); fault != ImageFault::None) {
        png_image_free(&image);
        return fault;
    }
    image.format = PNG_FORMAT_BGRA;  // little-endian words of 0xAARRGGBB
    try {
        argb.assign(static_cast<size_t>(image.width) * image.height, 0);
    } catch (const std::bad_alloc&) {
        png_image_free(&image);
        return ImageFault::TooLarge;
    }
    if (!png_image_finish_read(&image, nullptr, argb.data(), 0, nullptr)) {
        argb.clear();
        argb.shrink_to_fit();
        return ImageFault::NotAPicture;
    }
    width = static_cast<int32_t>(image.width);
    height = static_cast<int32_t>(image.height);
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
