#pragma once
// BitmapData: an image, held as CPU pixels, as a GL texture, or both.
//
// Pixels are 32-bit ARGB, not premultiplied, row by row from the top. The texture is made
// from them on first use (premultiplied, as every draw blends premultiplied colour) and
// re-uploaded when the pixels change. `disposeImage` drops the CPU copy of a bitmap that
// lives on the GPU only; a render target (`createRenderTarget`) starts GPU-only and reads
// back with `readBack`. The texture is freed with the bitmap (or by `dispose`). A bitmap made
// by `fromTexture` shows a texture that its owner fills and frees; it holds a reference only.
// A bitmap read from a file and not changed since lets its pixels go once they are on the
// texture (the driver holds the image then) and decodes the file again when asked for them.
// A bitmap of one colour (made filled, or filled whole since) holds no pixels until they are
// asked for, and its texture is a single texel of that colour: it draws the same stretched.
// A bitmap read from a file that was decoded ahead (PicturePreload) starts as that file's
// premultiplied texels, uploaded as they are; it reads its pixels from the file when asked.
// A decoded bitmap (and a budgeted target) counts its size against lime's PictureBudget until
// it is freed or disposed; a picture past the budget is not decoded (ImageFault::OverBudget).
#include <cstdint>
#include <string>
#include <vector>

#include "lime/graphics/ImageCodec.h"
#include "openfl/display3D/textures/RectangleTexture.h"
#include "openfl/geom/Point.h"
#include "openfl/geom/Rectangle.h"
#include "runtime/ClassBuilder.h"

namespace openfl::display {

class BitmapData : public runtime::Object {
    LUMEN_OBJECT(BitmapData)
    BitmapData() = default;
    BitmapData(int32_t width, int32_t height, bool transparent = true, int32_t fillColor = static_cast<int32_t>(0xFFFFFFFF));
    ~BitmapData() override;

    // Decodes a PNG; null when the file cannot be read, is no PNG, or the
    // picture is past the picture budget.
    static runtime::Ref<BitmapData> fromFile(const std::string& path);
    // The same, saying why when it gives null.
    static runtime::Ref<BitmapData> fromFile(const std::string& path, lime::graphics::ImageFault& fault);
    static runtime::Ref<BitmapData> fromBytes(const uint8_t* data, size_t size);
    // An off-screen target of the given size that cameras and filters draw into.
    static runtime::Ref<BitmapData> createRenderTarget(int32_t width, int32_t height);
    // The same for a picture made from a mod's data and kept (an atlas filter's): it counts
    // against the picture budget as a decoded one does; null when it would pass the budget.
    static runtime::Ref<BitmapData> createBudgetedTarget(int32_t width, int32_t height);
    // A GPU-only bitmap of the texture's size that draws the texture itself; null for null.
    static runtime::Ref<BitmapData> fromTexture(const runtime::Ref<display3D::textures::RectangleTexture>& texture);

    int32_t width = 0;
    int32_t height = 0;
    bool transparent = true;
    // False once the CPU copy is gone (GPU-only bitmaps and render targets before readBack).
    bool readable = true;

    runtime::Ref<geom::Rectangle> get_rect() const { return runtime::make<geom::Rectangle>(0, 0, width, height); }

    int32_t getPixel32(int32_t x, int32_t y) const;
    int32_t getPixel(int32_t x, int32_t y) const { return getPixel32(x, y) & 0xFFFFFF; }
    void setPixel32(int32_t x, int32_t y, int32_t color);
    void setPixel(int32_t x, int32_t y, int32_t color);
    void fillRect(const runtime::Ref<geom::Rectangle>& rect, int32_t color);
    void fillArea(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t color);
    // Copies a rectangle of `source` to `dest`; with mergeAlpha the source is blended over.
    void copyPixels(const runtime::Ref<BitmapData>& source, const runtime::Ref<geom::Rectangle>& sourceRect,
                    const runtime::Ref<geom::Point>& destPoint, runtime::Dynamic alphaBitmapData, runtime::Dynamic alphaPoint,
                    bool mergeAlpha);
    void copyArea(const BitmapData& source, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy, bool mergeAlpha);
    runtime::Ref<BitmapData> clone() const;
    void lock() {}
    void unlock() {}
    // Frees the pixels and the texture; the bitmap then has no size.
    void dispose();
    // Uploads now and drops the CPU pixels (the cache-on-GPU path of the asset loader).
    void disposeImage();
    // A bitmap its file stands for goes to its texture now and lets its pixels go (read
    // again from the file if asked for); any other bitmap is left as it is.
    void uploadFromFile();

    // Raw pixel access for the layer's own code (ARGB, straight alpha); the writable form
    // counts as a change, so the file no longer stands for the pixels.
    std::vector<uint32_t>& pixels() {
        willChange();
        return pixels_;
    }
    const std::vector<uint32_t>& pixels() const {
        ensurePixels();
        return pixels_;
    }
    // Marks the pixels changed so the next draw uploads them.
    void markDirty() { dirty_ = true; }

    // The GL texture, uploaded if needed (0 when there is no GL context or no image).
    uint32_t texture();
    // The image can no longer be drawn: disposed, or held only by the texture of a GL context
    // that has gone (the GPU-only cache of an earlier window).
    bool isLost() const;
    // The framebuffer of a render target, made on first use.
    uint32_t framebuffer();
    // Copies a render target's contents into the CPU pixels (un-premultiplying them).
    void readBack();

private:
    void releaseGL();
    // Counts the picture's size against the budget, and gives it back.
    void claimBudget();
    void releaseClaim();
    // Decodes the file again when the pixels were let go.
    void ensurePixels() const;
    // Before the pixels are written: they are back, and kept from now on.
    void willChange();
    // Every pixel is `color`: the pixels go (until asked for again).
    void becomeUniform(uint32_t color);
    // Holds every pixel again, and uploads them at full size next time.
    void leaveUniform();
    // The pixels changed, or the bitmap has gone: the texels decoded ahead no longer stand for them.
    void dropReadyTexels();
    mutable std::vector<uint32_t> pixels_;
    bool uniform_ = false;       // every pixel is uniformColor_; pixels_ may be empty
    uint32_t uniformColor_ = 0;
    std::string sourceFile_;       // the file that holds exactly these pixels, while unchanged
    mutable bool released_ = false;  // the pixels are only in the texture and the file
    std::vector<uint32_t> readyTexels_;  // premultiplied, decoded ahead, until the first upload
    runtime::Ref<display3D::textures::RectangleTexture> sourceTexture_;
    uint32_t texture_ = 0;
    uint32_t framebuffer_ = 0;
    uint64_t contextId_ = 0;  // the GL context that owns the texture
    bool dirty_ = true;
    bool gpuOnly_ = false;
    int64_t claimedBytes_ = 0;  // of the picture budget
};

}  // namespace openfl::display
