// The picture decoder on arbitrary bytes, as mods hand it pictures: given whole (a zip entry)
// and read from a file. Bytes that are no PNG, or a PNG whose rows do not all decode, give no
// pixels; nothing may crash, read past the bytes or allocate for what the bytes only claim; and
// both ways of reading give the same answer and the same pixels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "ScratchFolder.h"
#include "SheetUse.h"
#include "lime/graphics/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using lime::graphics::ImageFault;
    static const ScratchFolder folder("picture", [] {});
    ScratchFolder::Inside inside(folder);
    std::vector<uint32_t> given, read;
    int32_t width = 0, height = 0, readWidth = 0, readHeight = 0;
    const ImageFault fault = lime::graphics::decodeImage(data, size, given, width, height);
    if (fault == ImageFault::None && given.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) std::abort();
    if (fault != ImageFault::None && !given.empty()) std::abort();
    writeInput("picture.png", data, size);
    const ImageFault readFault = lime::graphics::decodeImageFile("picture.png", read, readWidth, readHeight);
    if (readFault != fault || read != given || (fault == ImageFault::None && (readWidth != width || readHeight != height))) std::abort();
    return 0;
}
