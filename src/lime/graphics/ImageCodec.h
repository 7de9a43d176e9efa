#pragma once
// Image decoding and PNG encoding (stb_image / stb_image_write live in ImageCodec.cpp only).
#include <cstdint>
#include <string>
#include <vector>

namespace lime::graphics {

// Decodes to ARGB (straight alpha), top row first; false when the data is no image.
bool decodeImage(const uint8_t* data, size_t size, std::vector<uint32_t>& argb, int32_t& width, int32_t& height);
bool decodeImageFile(const std::string& path, std::vector<uint32_t>& argb, int32_t& width, int32_t& height);
// Encodes ARGB pixels as PNG bytes.
std::vector<uint8_t> encodePNG(const std::vector<uint32_t>& argb, int32_t width, int32_t height);

}  // namespace lime::graphics
