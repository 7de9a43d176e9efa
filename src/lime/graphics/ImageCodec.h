#pragma once
// Picture decoding and PNG encoding. The game's pictures are PNG, and only bytes that open
// with the PNG signature reach a decoder, whatever the file is called: libpng, straight into
// the caller's pixels, so a picture is held once while it decodes, and its memory grows only
// with the rows its data holds. Encoding goes through stb_image_write. Both live in
// ImageCodec.cpp only.
#include <cstdint>
#include <string>
#include <vector>

namespace lime::graphics {

// Why a picture gave no pixels.
enum class ImageFault { None, Missing, NotAPicture, TooLarge, OverBudget };
// "missing", "not a picture", "too large (...the limits)", "past the budget ..."; empty for None.
std::string describe(ImageFault fault);

// The largest picture decoded: no texture is wider or taller than the side, and the pixel
// budget (256 MB decoded) keeps one mod picture from taking the game's memory. Both are
// checked from the header, before anything is allocated for the pixels.
inline constexpr int32_t kMaxImageSide = 16384;
inline constexpr int64_t kMaxImagePixels = int64_t{8192} * 8192;

// Decodes to ARGB (straight alpha), top row first, with the colours the file stores: no gamma
// or colour-space chunk changes them, and 16-bit samples keep their high byte. A picture within
// the limits above but of more than `pixelsAllowed` pixels is OverBudget, told from the header
// as well. Bytes of any other format are NotAPicture; so is a PNG whose pixel data does not all
// decode and check out (every row, the checksums of its chunks and of the compressed stream),
// or whose bytes are too few to hold the rows its header claims, while one whose pixel data
// does is shown whatever follows it.
ImageFault decodeImage(const uint8_t* data, size_t size, std::vector<uint32_t>& argb, int32_t& width, int32_t& height,
                       int64_t pixelsAllowed = kMaxImagePixels);
ImageFault decodeImageFile(const std::string& path, std::vector<uint32_t>& argb, int32_t& width, int32_t& height,
                           int64_t pixelsAllowed = kMaxImagePixels);
// The same, the picture's bytes (4 a pixel) claimed from PictureBudget once its header gives
// its size and before its pixels are allocated, OverBudget when they do not fit: pictures
// decoded at once on several threads never pass the budget together. A picture whose pixels
// then fail gives its claim back; one decoded keeps it, for its holder to release.
ImageFault decodeClaimedImageFile(const std::string& path, std::vector<uint32_t>& argb, int32_t& width, int32_t& height);
// Encodes ARGB pixels as PNG bytes.
std::vector<uint8_t> encodePNG(const std::vector<uint32_t>& argb, int32_t width, int32_t height);

}  // namespace lime::graphics
