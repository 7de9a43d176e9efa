/*
 * Keeps one image in whichever form is cheapest: a single colour, straight-alpha pixels,
 * premultiplied texels decoded ahead, a file to decode again, or a GL texture. Reads go through
 * ensurePixels, which rebuilds pixels_ from the other forms. Edits go through willChange, which
 * also drops the forms that would become stale, and then set dirty_. texture() uploads when dirty_
 * is set or the GL context has changed, and may free the pixels afterwards. Memory claimed from
 * the picture budget is given back by dispose or the destructor.
 */
#include "openfl/display/BitmapData.h"

#include <algorithm>
#include <utility>

#include "lime/graphics/GL.h"
#include "lime/graphics/ImageCodec.h"
#include "lime/graphics/PictureBudget.h"
#include "lime/ui/Window.h"
#include "openfl/display/PicturePreload.h"
#include "openfl/display/Premultiply.h"

namespace openfl::display {

using namespace lime::graphics::gl;

namespace {

// Alpha 0 returns 0 and so avoids dividing by zero. Half of alpha is added to round: at alpha 128
// a stored 64 becomes (64 * 255 + 64) / 128 = 128. The cap at 255 handles channels larger than
// their alpha.
uint32_t unpremultiply(uint32_t c) {
    const uint32_t a = c >> 24;
    if (a == 255 || a == 0) return a == 0 ? 0 : c;
    auto m = [a](uint32_t v) { return std::min<uint32_t>(255, (v * 255 + a / 2) / a); };
    return (a << 24) | (m((c >> 16) & 0xFF) << 16) | (m((c >> 8) & 0xFF) << 8) | m(c & 0xFF);
}

// Source-over of straight-alpha colours.
uint32_t blendOver(uint32_t dst, uint32_t src) {
    const uint32_t sa = src >> 24;
    if (sa == 255) return src;
    if (sa == 0) return dst;
    // Alpha 0 and 255 have returned already, so ao is above zero and the division below is
    // defined. White at alpha 128 over opaque black gives 128 in each channel and alpha 255.
    const double as = sa / 255.0, ad = (dst >> 24) / 255.0;
    const double ao = as + ad * (1 - as);
    auto ch = [&](int shift) {
        const double cs = ((src >> shift) & 0xFF), cd = ((dst >> shift) & 0xFF);
        return static_cast<uint32_t>(std::clamp((cs * as + cd * ad * (1 - as)) / ao + 0.5, 0.0, 255.0));
    };
    return (static_cast<uint32_t>(ao * 255 + 0.5) << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

}  // namespace

// No pixel buffer is allocated here; the image is only a size and a colour until something needs
// real pixels. Negative sizes become 0, and an opaque image forces the alpha of its fill to 255.
BitmapData::BitmapData(int32_t w, int32_t h, bool transparent, int32_t fillColor)
    : width(std::max(0, w)), height(std::max(0, h)), transparent(transparent) {
    uint32_t c = static_cast<uint32_t>(fillColor);
    if (!transparent) c |= 0xFF000000u;
    becomeUniform(c);
}

void BitmapData::leaveUniform() {
    // willChange writes the colour out as pixels. The texture must then be uploaded again, because
    // a uniform image has one of a single texel.
    willChange();
    dirty_ = true;
}

void BitmapData::becomeUniform(uint32_t color) {
    uniform_ = true;
    uniformColor_ = color;
    // Clearing alone would keep the capacity, so shrink_to_fit is asked to hand the memory back.
    pixels_.clear();
    pixels_.shrink_to_fit();
    dropReadyTexels();
    dirty_ = true;
}

BitmapData::~BitmapData() {
    releaseGL();
    releaseClaim();
}

void BitmapData::claimBudget() {
    // The product is widened before multiplying: 32768 by 32768 pixels at 4 bytes is 4294967296,
    // too large for 32 bits.
    claimedBytes_ = int64_t{width} * height * 4;
    lime::graphics::PictureBudget::claim(claimedBytes_);
}

void BitmapData::releaseClaim() {
    // The amount is set to 0 as it is given back, so the destructor after a dispose releases
    // nothing twice.
    lime::graphics::PictureBudget::release(std::exchange(claimedBytes_, 0));
}

namespace {

// A load refused for the budget first lets go what was decoded ahead and not taken, then
// tries once more: what is held ahead never costs a load its room.
template <class Load>
lime::graphics::ImageFault withRoom(const Load& load) {
    lime::graphics::ImageFault fault = load();
    if (fault == lime::graphics::ImageFault::OverBudget && PicturePreload::letGo()) fault = load();
    return fault;
}

}  // namespace

runtime::Ref<BitmapData> BitmapData::fromFile(const std::string& path) {
    lime::graphics::ImageFault fault;
    return fromFile(path, fault);
}

runtime::Ref<BitmapData> BitmapData::fromFile(const std::string& path, lime::graphics::ImageFault& fault) {
    auto b = runtime::make<BitmapData>();
    b->sourceFile_ = path;
    fault = lime::graphics::ImageFault::None;
    // A picture decoded ahead brings its texels and perhaps a finished texture, for which dirty_
    // is cleared so it is not uploaded again. released_ tells ensurePixels that pixels_ is empty
    // and the file stands for it.
    if (std::optional<PicturePreload::Picture> ahead = PicturePreload::take(path)) {
        // Ready for the texture; straight pixels, when asked for, come from the file as after an upload.
        b->width = ahead->width;
        b->height = ahead->height;
        b->readyTexels_ = std::move(ahead->premultiplied);
        if (ahead->texture) {
            b->texture_ = ahead->texture;
            b->contextId_ = ahead->context;
            b->dirty_ = false;
        }
        b->claimedBytes_ = ahead->claimedBytes;
        b->released_ = true;
        return b;
    }
    fault = withRoom([&] { return lime::graphics::decodeClaimedImageFile(path, b->pixels_, b->width, b->height); });
    if (fault != lime::graphics::ImageFault::None) return nullptr;
    // There is no claim call here, unlike in fromBytes; the amount is only recorded so that
    // releaseClaim can give it back.
    b->claimedBytes_ = int64_t{b->width} * b->height * 4;
    return b;
}

runtime::Ref<BitmapData> BitmapData::fromBytes(const uint8_t* data, size_t size) {
    auto b = runtime::make<BitmapData>();
    if (withRoom([&] {
            // The pixels left in the budget are passed as the limit, and the claim follows only
            // after the decode succeeded. sourceFile_ stays empty, so these pixels are kept after
            // an upload.
            return lime::graphics::decodeImage(data, size, b->pixels_, b->width, b->height, lime::graphics::PictureBudget::pixelsLeft());
        }) != lime::graphics::ImageFault::None)
        return nullptr;
    b->claimBudget();
    return b;
}

// No GL call happens here; texture() creates the storage on first use. Sizes below 1 are raised to
// 1.
runtime::Ref<BitmapData> BitmapData::createRenderTarget(int32_t w, int32_t h) {
    auto b = runtime::make<BitmapData>();
    b->width = std::max(1, w);
    b->height = std::max(1, h);
    b->readable = false;
    b->gpuOnly_ = true;
    return b;
}

runtime::Ref<BitmapData> BitmapData::createBudgetedTarget(int32_t w, int32_t h) {
    auto b = createRenderTarget(w, h);
    // The load given to withRoom is only a size check, so a target that does not fit gets the same
    // second try as an image. Null is returned if it still does not fit.
    if (withRoom([&] {
            return int64_t{b->width} * b->height <= lime::graphics::PictureBudget::pixelsLeft() ? lime::graphics::ImageFault::None
                                                                                                : lime::graphics::ImageFault::OverBudget;
        }) != lime::graphics::ImageFault::None)
        return nullptr;
    b->claimBudget();
    return b;
}

runtime::Ref<BitmapData> BitmapData::fromTexture(const runtime::Ref<display3D::textures::RectangleTexture>& texture) {
    if (!texture) return nullptr;
    auto b = runtime::make<BitmapData>();
    b->width = texture->get_width();
    b->height = texture->get_height();
    b->readable = false;
    b->gpuOnly_ = true;
    // texture() hands out this object's GL name while texture_ stays 0, so releaseGL does not
    // delete a texture owned by another object.
    b->sourceTexture_ = texture;
    b->contextId_ = lime::ui::Window::contextId();  // owns only a framebuffer made for readBack
    return b;
}

void BitmapData::releaseGL() {
    sourceTexture_ = nullptr;
    // GL names mean something only in the context that made them. In another context the same
    // numbers could belong to other objects, so they are forgotten without being deleted.
    if (contextId_ && contextId_ == lime::ui::Window::contextId()) {
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        if (texture_) glDeleteTextures(1, &texture_);
    }
    framebuffer_ = 0;
    texture_ = 0;
    contextId_ = 0;
}

void BitmapData::ensurePixels() const {
    // The image stays uniform after this, since reading pixels does not change them.
    if (uniform_ && pixels_.empty()) pixels_.assign(static_cast<size_t>(width) * height, uniformColor_);
    if (!released_) return;
    released_ = false;
    int32_t w = 0, h = 0;
    // A file whose size now differs is refused, because pixels_ must hold exactly width * height
    // entries for the indexing elsewhere.
    if (lime::graphics::decodeImageFile(sourceFile_, pixels_, w, h) == lime::graphics::ImageFault::None && w == width && h == height) return;
    // The file changed or went away since: the texels decoded ahead, or the texture when it is
    // current, still hold the image.
    pixels_.assign(static_cast<size_t>(width) * height, 0);
    if (!readyTexels_.empty()) {
        std::transform(readyTexels_.begin(), readyTexels_.end(), pixels_.begin(), unpremultiply);
        return;
    }
    if (texture_ && !dirty_ && contextId_ == lime::ui::Window::contextId()) const_cast<BitmapData*>(this)->readBack();
}

void BitmapData::willChange() {
    // This must come first: it rebuilds the pixels from the colour, the file or the ready texels,
    // which the next lines discard. Leaving the file name would let a later upload drop the edited
    // pixels and reload the old image.
    ensurePixels();
    sourceFile_.clear();
    uniform_ = false;
    dropReadyTexels();
}

void BitmapData::dropReadyTexels() {
    readyTexels_.clear();
    readyTexels_.shrink_to_fit();
}

int32_t BitmapData::getPixel32(int32_t x, int32_t y) const {
    if (!readable || x < 0 || y < 0 || x >= width || y >= height) return 0;
    // A uniform image answers from its colour without allocating pixels.
    if (uniform_) return static_cast<int32_t>(uniformColor_);
    ensurePixels();
    return static_cast<int32_t>(pixels_[static_cast<size_t>(y) * width + x]);
}

void BitmapData::setPixel32(int32_t x, int32_t y, int32_t color) {
    if (!readable || x < 0 || y < 0 || x >= width || y >= height) return;
    willChange();
    uint32_t c = static_cast<uint32_t>(color);
    if (!transparent) c |= 0xFF000000u;
    pixels_[static_cast<size_t>(y) * width + x] = c;
    dirty_ = true;
}

void BitmapData::setPixel(int32_t x, int32_t y, int32_t color) {
    if (!readable || x < 0 || y < 0 || x >= width || y >= height) return;
    willChange();
    uint32_t& p = pixels_[static_cast<size_t>(y) * width + x];
    // Only the colour is replaced and the pixel's own alpha stays, unlike in setPixel32.
    p = (p & 0xFF000000u) | (static_cast<uint32_t>(color) & 0xFFFFFF);
    dirty_ = true;
}

void BitmapData::fillRect(const runtime::Ref<geom::Rectangle>& rect, int32_t color) {
    if (!rect) return;
    // The casts cut fractions off towards zero, so a width of 10.9 fills 10 columns.
    fillArea(static_cast<int32_t>(rect->x), static_cast<int32_t>(rect->y), static_cast<int32_t>(rect->width),
             static_cast<int32_t>(rect->height), static_cast<uint32_t>(color));
}

void BitmapData::fillArea(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t color) {
    if (!readable) return;
    if (!transparent) color |= 0xFF000000u;
    // The area is clipped to the image: x -2 with width 5 fills columns 0 to 2.
    const int32_t x0 = std::max(0, x), y0 = std::max(0, y);
    const int32_t x1 = std::min(width, x + w), y1 = std::min(height, y + h);
    // Filling everything needs none of the old content, so the file is forgotten without being
    // decoded and the image shrinks to one colour. released_ must be cleared, or ensurePixels
    // would go looking for the file.
    if (x0 == 0 && y0 == 0 && x1 == width && y1 == height) {
        sourceFile_.clear();
        released_ = false;
        becomeUniform(color);
        return;
    }
    willChange();
    for (int32_t yy = y0; yy < y1; ++yy) std::fill_n(pixels_.begin() + static_cast<size_t>(yy) * width + x0, std::max(0, x1 - x0), color);
    dirty_ = true;
}

void BitmapData::copyPixels(const runtime::Ref<BitmapData>& source, const runtime::Ref<geom::Rectangle>& sourceRect,
                            const runtime::Ref<geom::Point>& destPoint, runtime::Dynamic, runtime::Dynamic, bool mergeAlpha) {
    if (!source || !sourceRect || !destPoint) return;
    copyArea(*source, static_cast<int32_t>(sourceRect->x), static_cast<int32_t>(sourceRect->y), static_cast<int32_t>(sourceRect->width),
             static_cast<int32_t>(sourceRect->height), static_cast<int32_t>(destPoint->x), static_cast<int32_t>(destPoint->y), mergeAlpha);
}

void BitmapData::copyArea(const BitmapData& src, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy, bool mergeAlpha) {
    if (!readable || !src.readable) return;
    // The source may be a colour or a released file, so its pixels are built before src.pixels_ is
    // indexed.
    src.ensurePixels();
    willChange();
    for (int32_t yy = 0; yy < h; ++yy) {
        const int32_t syy = sy + yy, dyy = dy + yy;
        if (syy < 0 || syy >= src.height || dyy < 0 || dyy >= height) continue;
        for (int32_t xx = 0; xx < w; ++xx) {
            const int32_t sxx = sx + xx, dxx = dx + xx;
            // Pixels outside either image are skipped one by one, which keeps the rest aligned:
            // with sx -1 and dx 0, source column 0 lands in column 1.
            if (sxx < 0 || sxx >= src.width || dxx < 0 || dxx >= width) continue;
            const uint32_t s = src.pixels_[static_cast<size_t>(syy) * src.width + sxx];
            uint32_t& d = pixels_[static_cast<size_t>(dyy) * width + dxx];
            d = mergeAlpha ? blendOver(d, s) : s;
            if (!transparent) d |= 0xFF000000u;
        }
    }
    dirty_ = true;
}

runtime::Ref<BitmapData> BitmapData::clone() const {
    auto b = runtime::make<BitmapData>();
    b->width = width;
    b->height = height;
    b->transparent = transparent;
    b->readable = readable;
    b->uniform_ = uniform_;
    b->uniformColor_ = uniformColor_;
    // A uniform image is copied as its colour alone.
    if (!uniform_) {
        ensurePixels();
        b->pixels_ = pixels_;
    }
    // Copied after ensurePixels, because that call clears the name when it had to read the image
    // back from the texture.
    b->sourceFile_ = sourceFile_;
    if (!readable) {
        // A GPU-only image has nothing on the CPU to copy; the clone starts blank.
        b->readable = true;
        b->pixels_.assign(static_cast<size_t>(width) * height, 0);
    }
    return b;
}

void BitmapData::dispose() {
    releaseGL();
    releaseClaim();
    released_ = false;
    uniform_ = false;
    sourceFile_.clear();
    pixels_.clear();
    pixels_.shrink_to_fit();
    dropReadyTexels();
    // A size of 0 makes the pixel accessors return early, texture() return 0 and isLost report
    // true.
    width = height = 0;
}

void BitmapData::disposeImage() {
    if (uniform_) leaveUniform();  // a GPU-only texture must hold every pixel
    // This call also uploads pending changes, so the texture is up to date before the pixels go.
    if (texture() == 0) return;  // keep the pixels when nothing could take them
    // The file is dropped along with its flag, so from here on the texture is the only copy and is
    // lost with its context.
    released_ = false;
    sourceFile_.clear();
    pixels_.clear();
    pixels_.shrink_to_fit();
    readable = false;
    gpuOnly_ = true;
}

void BitmapData::uploadFromFile() {
    // A released image without ready texels has been uploaded before, and asking again could mean
    // decoding its file once more.
    if (!sourceFile_.empty() && (!released_ || !readyTexels_.empty())) texture();
}

bool BitmapData::isLost() const {
    if (width <= 0 || height <= 0) return true;
    if (sourceTexture_ || uniform_ || !pixels_.empty() || !sourceFile_.empty()) return false;  // its texture can be made again
    // What is left is an image held only by its texture, which is gone once the context it belongs
    // to is no longer current.
    return contextId_ != lime::ui::Window::contextId();
}

uint32_t BitmapData::texture() {
    if (sourceTexture_) return sourceTexture_->glTexture();
    const uint64_t ctx = lime::ui::Window::contextId();
    if (!ctx || width <= 0 || height <= 0) return 0;
    // After a context change the old names are dropped and the image is marked for upload into a
    // new texture.
    if (contextId_ != ctx) {
        texture_ = framebuffer_ = 0;
        contextId_ = ctx;
        dirty_ = true;
    }
    if (!texture_) {
        texture_ = lime::graphics::newPixelTexture();
        if (gpuOnly_) {
            // A GPU-only image starts as transparent black instead of undefined memory. There is
            // no bind here, so the upload relies on newPixelTexture leaving the texture bound.
            std::vector<uint32_t> zero(static_cast<size_t>(width) * height, 0);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, zero.data());
            dirty_ = false;
        }
    }
    if (dirty_ && !gpuOnly_ && uniform_) {
        // One texel is the same colour at every texture coordinate, so it serves a quad of any
        // size. A 1280 by 720 fill uploads 4 bytes instead of 3686400.
        const uint32_t texel = premultiply(uniformColor_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &texel);
        dirty_ = false;
        pixels_.clear();  // made again from the colour when asked for
        pixels_.shrink_to_fit();
    }
    if (dirty_ && !gpuOnly_) {
        // Pixels that the file stands for go after the upload: premultiplied where they are,
        // with no second image-sized buffer, or already by the worker that decoded them ahead.
        const bool ahead = !readyTexels_.empty();
        if (!ahead) ensurePixels();
        std::vector<uint32_t> kept;
        // Without a file pixels_ is the only straight-alpha copy, so the premultiplying is done on
        // a duplicate.
        if (!ahead && sourceFile_.empty()) kept = pixels_;
        std::vector<uint32_t>& pm = ahead ? readyTexels_ : sourceFile_.empty() ? kept : pixels_;
        if (!ahead) std::transform(pm.begin(), pm.end(), pm.begin(), premultiply);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // Each pixel is a 32-bit word with alpha in the top byte, then red, green and blue, which
        // this format and type pair describes.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pm.data());
        dirty_ = false;
        dropReadyTexels();
        // For an image decoded here pixels_ now holds premultiplied values, so it must not be read
        // as straight pixels; ensurePixels decodes the file again when needed.
        if (!sourceFile_.empty()) {
            pixels_.clear();
            pixels_.shrink_to_fit();
            released_ = true;
        }
    }
    return texture_;
}

uint32_t BitmapData::framebuffer() {
    if (uniform_) leaveUniform();  // drawn into: it needs a texture of its full size
    // This must run before framebuffer_ is tested, because texture() resets it to 0 when the
    // context has changed.
    const uint32_t tex = texture();
    if (!tex) return 0;
    if (!framebuffer_) {
        glGenFramebuffers(1, &framebuffer_);
        // A newly made framebuffer is left bound, while one that exists already is returned
        // without binding.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    }
    return framebuffer_;
}

void BitmapData::readBack() {
    const uint32_t fb = framebuffer();
    if (!fb) return;
    std::vector<uint32_t> pm(static_cast<size_t>(width) * height);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pm.data());
    // The texture holds premultiplied colour, so it is converted back before it enters pixels_.
    pixels_.resize(pm.size());
    std::transform(pm.begin(), pm.end(), pixels_.begin(), unpremultiply);
    released_ = false;
    uniform_ = false;
    // From now on the pixels stand for the image themselves, so a later upload must not drop them
    // in favour of the file.
    sourceFile_.clear();
    readable = true;
}

}  // namespace openfl::display

LUMEN_CLASS(openfl::display::BitmapData, "openfl.display.BitmapData", void) {
    using openfl::display::BitmapData;
    // Width and height have no defaults; an image made without the rest is transparent-capable and
    // filled with opaque white.
    b.constructor<int32_t, int32_t, bool, int32_t>({true, static_cast<int32_t>(0xFFFFFFFF)});
    b.var<&BitmapData::width>("width");
    b.var<&BitmapData::height>("height");
    b.var<&BitmapData::transparent>("transparent");
    b.var<&BitmapData::readable>("readable");
    b.property<&BitmapData::get_rect>("rect");
    // fromFile has two overloads, and the cast selects the one that takes only a path.
    b.staticMethod<static_cast<runtime::Ref<BitmapData> (*)(const std::string&)>(&BitmapData::fromFile)>("fromFile");
    b.staticMethod<&BitmapData::fromTexture>("fromTexture");
    b.method<&BitmapData::getPixel32>("getPixel32");
    b.method<&BitmapData::getPixel>("getPixel");
    b.method<&BitmapData::setPixel32>("setPixel32");
    b.method<&BitmapData::setPixel>("setPixel");
    b.method<&BitmapData::fillRect>("fillRect");
    b.method<&BitmapData::copyPixels>("copyPixels", {nullptr, nullptr, false});
    b.method<&BitmapData::clone>("clone");
    b.method<&BitmapData::lock>("lock");
    b.method<&BitmapData::unlock>("unlock");
    b.method<&BitmapData::dispose>("dispose");
    b.method<&BitmapData::disposeImage>("disposeImage");
}
