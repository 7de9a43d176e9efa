#include "lime/graphics/ImageCodec.h"

#include <png.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include "lime/graphics/PictureBudget.h"
#include "runtime/RegularFile.h"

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
    const uint8_t* data;  // the bytes, or null to read `file`
    size_t size;
    size_t at;
    std::FILE* file;
    uint64_t rowsDecoded;  // rows that came whole out of the compressed data
    bool faultAtAChunkStart;  // the last fault came while a chunk's length and type were read
};

void readPngBytes(png_structp png, png_bytep out, size_t n) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (source->file) {
        if (std::fread(out, 1, n, source->file) != n) png_error(png, "truncated");
        return;
    }
    if (source->size - source->at < n) png_error(png, "truncated");
    std::memcpy(out, source->data + source->at, n);
    source->at += n;
}

// Runs on each row once libpng has inflated and unfiltered it, before it lands in the picture.
void countDecodedRow(png_structp png, png_row_infop, png_bytep) { ++static_cast<PngSource*>(png_get_io_ptr(png))->rowsDecoded; }

[[noreturn]] void stopPng(png_structp png, png_const_charp) {
    static_cast<PngSource*>(png_get_io_ptr(png))->faultAtAChunkStart = (png_get_io_state(png) & PNG_IO_MASK_LOC) == PNG_IO_CHUNK_HDR;
    png_longjmp(png, 1);
}
void ignorePngWarning(png_structp, png_const_charp) {}

// Reads the header; a picture within the limits is asked for as 8-bit BGRA rows (the
// little-endian words of 0xAARRGGBB) as the file stores them: palette, grey and tRNS
// expanded, 16-bit samples cut to their high byte, no gamma or colour-space conversion,
// interlacing undone by the row reader. The limits are checked before libpng sizes its rows.
// From the pixel data on, what libpng would only warn about (the compressed stream's own
// checksum, data past its end) refuses the picture too.
ImageFault readPngHeader(png_structp png, png_infop info, int64_t pixelsAllowed, int& passes, int& storedBits) {
    if (setjmp(png_jmpbuf(png))) return ImageFault::NotAPicture;
    png_read_info(png, info);
    const ImageFault fault = sizeFault(png_get_image_width(png, info), png_get_image_height(png, info), pixelsAllowed);
    if (fault != ImageFault::None) return fault;
    storedBits = png_get_bit_depth(png, info) * png_get_channels(png, info);
    png_set_benign_errors(png, 0);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    passes = png_set_interlace_handling(png);
    png_set_read_user_transform_fn(png, countDecodedRow);
    png_read_update_info(png, info);
    return ImageFault::None;
}

// The rows libpng decodes: every row, or each pass's rows that hold pixels when interlaced.
uint64_t rowsToDecode(png_uint_32 w, png_uint_32 h, int passes) {
    if (passes == 1) return h;
    uint64_t rows = 0;
    for (int pass = 0; pass < passes; ++pass)
        if (PNG_PASS_COLS(w, pass) > 0) rows += PNG_PASS_ROWS(h, pass);
    return rows;
}

// The fewest bytes the picture's rows inflate to: each pass's rows of packed pixels, a filter
// byte before each.
uint64_t inflatedSize(png_uint_32 w, png_uint_32 h, int passes, int storedBits) {
    auto rowBytes = [storedBits](uint64_t pixels) { return (pixels * storedBits + 7) / 8 + 1; };
    if (passes == 1) return h * rowBytes(w);
    uint64_t bytes = 0;
    for (int pass = 0; pass < passes; ++pass)
        if (PNG_PASS_COLS(w, pass) > 0) bytes += PNG_PASS_ROWS(h, pass) * rowBytes(PNG_PASS_COLS(w, pass));
    return bytes;
}

// Deflate makes at most 1032 bytes of each byte (plus a block's worth): a picture whose header
// claims more rows than the bytes left can hold is refused before any room is made for it,
// interlaced or not (its first pass alone would otherwise touch rows all down the picture).
bool theBytesCanHold(const PngSource& source, uint64_t inflated) {
    uint64_t left = source.size - source.at;
    if (source.file) {
        struct stat file {};
        const long at = std::ftell(source.file);
        if (fstat(fileno(source.file), &file) != 0 || at < 0) return true;
        left = file.st_size > at ? static_cast<uint64_t>(file.st_size - at) : 0;
    }
    constexpr uint64_t kDeflateMostGrowth = 1032, kOneBlock = 64 << 10;
    return left * kDeflateMostGrowth + kOneBlock >= inflated;
}

// `argb` has room for the picture but holds no pixel yet: each row is added just before the
// first pass that writes it, so memory is touched only as the data proves to hold rows. The
// last row's read also finishes the pixel data: the rest of the compressed stream and its
// checksum, and the checksum of the chunk it ends in. Nothing after that (the chunks that
// follow, their checksums) can refuse the picture, so png_read_end is never asked for.
bool readPngRows(png_structp png, std::vector<uint32_t>& argb, png_uint_32 w, png_uint_32 h, int passes) {
    if (setjmp(png_jmpbuf(png))) return false;
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < h; ++y) {
            png_bytep row = nullptr;
            if (passes == 1 || PNG_ROW_IN_INTERLACE_PASS(y, pass)) {
                if (argb.size() <= size_t{y} * w) argb.resize(size_t{y + 1} * w);
                row = reinterpret_cast<png_bytep>(argb.data() + size_t{y} * w);
            }
            png_read_row(png, row, nullptr);
        }
    return true;
}

// Frees libpng's reading state however the decoding ends.
struct PngReading {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stopPng, ignorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    ~PngReading() { png_destroy_read_struct(&png, &info, nullptr); }
};

// The pixels of a picture whose header is read, into `argb`.
// A fault is forgiven only once every row is out and the pixel data is finished, when it came
// from the start of a chunk after it (the file cut there, or a damaged chunk).
ImageFault readPngPixels(PngReading& reading, PngSource& source, std::vector<uint32_t>& argb, png_uint_32 w, png_uint_32 h, int passes) {
    argb.clear();
    try {
        argb.reserve(size_t{w} * h);  // address space only, until rows arrive
    } catch (const std::bad_alloc&) {
        return ImageFault::TooLarge;
    }
    if (!readPngRows(reading.png, argb, w, h, passes) && !(source.rowsDecoded >= rowsToDecode(w, h, passes) && source.faultAtAChunkStart)) {
        argb.clear();
        argb.shrink_to_fit();
        return ImageFault::NotAPicture;
    }
    return ImageFault::None;
}

// With `claim`, the picture's bytes are claimed from PictureBudget between its header and its
// pixels, and given back when the pixels do not decode.
ImageFault decodePNG(PngSource& source, std::vector<uint32_t>& argb, int32_t& width, int32_t& height, int64_t pixelsAllowed, bool claim) {
    PngReading reading;
    if (!reading.info) return ImageFault::NotAPicture;
    png_set_read_fn(reading.png, &source, readPngBytes);
    png_set_sig_bytes(reading.png, static_cast<int>(source.at));
    // Only the chunks that make the pixels are read: the others (text, palettes of
    // suggestions, colour spaces) are skipped a little at a time, so a chunk that claims
    // gigabytes costs nothing, and none can refuse a picture.
    png_set_keep_unknown_chunks(reading.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    int passes = 1, storedBits = 0;
    if (const ImageFault fault = readPngHeader(reading.png, reading.info, pixelsAllowed, passes, storedBits); fault != ImageFault::None) return fault;
    const png_uint_32 w = png_get_image_width(reading.png, reading.info);
    const png_uint_32 h = png_get_image_height(reading.png, reading.info);
    if (png_get_rowbytes(reading.png, reading.info) != size_t{w} * 4) return ImageFault::NotAPicture;
    if (!theBytesCanHold(source, inflatedSize(w, h, passes, storedBits))) return ImageFault::NotAPicture;
    const int64_t bytes = int64_t{w} * h * 4;
    if (claim && !PictureBudget::tryClaim(bytes)) return ImageFault::OverBudget;
    if (const ImageFault fault = readPngPixels(reading, source, argb, w, h, passes); fault != ImageFault::None) {
        if (claim) PictureBudget::release(bytes);
        return fault;
    }
    width = static_cast<int32_t>(w);
    height = static_cast<int32_t>(h);
    return ImageFault::None;
}

constexpr size_t kSignatureSize = 8;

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
    if (!data || size < kSignatureSize || png_sig_cmp(data, 0, kSignatureSize) != 0) return ImageFault::NotAPicture;
    PngSource source{data, size, kSignatureSize, nullptr, 0, false};
    return decodePNG(source, argb, width, height, pixelsAllowed, false);
}

namespace {

ImageFault decodeFile(const std::string& path, std::vector<uint32_t>& argb, int32_t& width, int32_t& height, int64_t pixelsAllowed, bool claim) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(runtime::RegularFile::openStream(path), std::fclose);
    if (!file) return ImageFault::Missing;
    png_byte signature[kSignatureSize];
    if (std::fread(signature, 1, kSignatureSize, file.get()) != kSignatureSize || png_sig_cmp(signature, 0, kSignatureSize) != 0)
        return ImageFault::NotAPicture;
    PngSource source{nullptr, 0, kSignatureSize, file.get(), 0, false};
    return decodePNG(source, argb, width, height, pixelsAllowed, claim);
}

}  // namespace

ImageFault decodeImageFile(const std::string& path, std::vector<uint32_t>& argb, int32_t& width, int32_t& height, int64_t pixelsAllowed) {
    return decodeFile(path, argb, width, height, pixelsAllowed, false);
}

ImageFault decodeClaimedImageFile(const std::string& path, std::vector<uint32_t>& argb, int32_t& width, int32_t& height) {
    return decodeFile(path, argb, width, height, kMaxImagePixels, true);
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
