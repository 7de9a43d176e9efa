/*
 * Shows one frame of a picture on cameras with scale, rotation, colour, blending and clipping. The
 * loaders get a graphic from the bitmap cache and pass its frame collection to set_frames, which
 * counts the use of the graphic, picks the first frame and resets size and origin. baseFrame_ is
 * the frame as chosen and frame_ the one drawn, either the same object or a cut of it by
 * clipRect_, so a change to frame or rectangle has to go through refreshFrame. Drawing runs from
 * draw to drawOn for each usable camera, and buildMatrix places the frame.
 */
#include "flixel/FlxSprite.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/graphics/frames/FlxTileFrames.h"
#include "flixel/system/frontEnds/BitmapFrontEnd.h"
#include "flixel/util/FlxColor.h"
#include "openfl/display/BlendMode.h"
#include "runtime/Log.h"

namespace flixel {

using graphics::FlxGraphic;
using graphics::frames::FlxFrame;
using graphics::frames::FlxFramesCollection;
using math::FlxPoint;

bool FlxSprite::defaultAntialiasing = false;

namespace {

// A graphic shown whole: a collection of its one image frame, kept on the graphic.
runtime::Ref<FlxFramesCollection> imageFrames(const runtime::Ref<FlxGraphic>& g) {
    // A null result makes set_frames clear the sprite. Otherwise the collection is made once per
    // graphic, and sprites showing the same graphic share it.
    if (!g || g->isDestroyed()) return nullptr;
    if (auto cached = g->cachedFrames("image")) return cached;
    auto c = runtime::make<FlxFramesCollection>(g);
    c->pushFrame(g->get_imageFrame());
    g->cacheFrames("image", c);
    return c;
}

}  // namespace

FlxSprite::FlxSprite(double x, double y, const runtime::Dynamic& simpleGraphic)
    : FlxObject(x, y), offset_(runtime::make<FlxPoint>()), origin_(runtime::make<FlxPoint>()), scale_(runtime::make<FlxPoint>(1, 1)),
      animation_(runtime::make<animation::FlxAnimationController>(this)), colorTransform_(runtime::make<openfl::geom::ColorTransform>()) {
    // update and the flip checks read flags stored here rather than asking the controller, so they
    // must be set before first use.
    animationChanged();
    // Not through loadGraphic: a counted reference to an object still being built would free it.
    if (!simpleGraphic.isNull()) load(simpleGraphic, false, 0, 0, false, "");
}

FlxSprite::~FlxSprite() {
    // The controller was given a plain pointer to this sprite and may outlive it if something else
    // holds a reference, so the tie is cut first.
    if (animation_) animation_->detach();
    // Pairs with the increment in set_frames. After destroy the graphic is already null, so the
    // use is not given back twice.
    if (graphic_) graphic_->decrementUseCount();
}

double FlxSprite::set_alpha(double a) {
    a = std::clamp(a, 0.0, 1.0);
    // NaN fails both of clamp's comparisons and comes through unchanged, so it is caught here and
    // becomes 0.
    if (std::isnan(a)) a = 0;
    alpha_ = a;
    updateColorTransform();
    return alpha_;
}

int32_t FlxSprite::set_color(int32_t c) {
    // The alpha byte is forced to full because transparency is kept apart in alpha_: 0x80FF0000 is
    // stored as 0xFFFF0000.
    color_ = static_cast<uint32_t>(c) | 0xFF000000u;
    updateColorTransform();
    return static_cast<int32_t>(color_);
}

// Rebuilds the multipliers from color_ and alpha_. Colour 0xFFFF8000 gives red 1, green 128/255
// (about 0.502) and blue 0.
void FlxSprite::updateColorTransform() {
    if (!colorTransform_) colorTransform_ = runtime::make<openfl::geom::ColorTransform>();
    auto& t = *colorTransform_;
    const double r = util::FlxColor::red(color_) / 255.0, g = util::FlxColor::green(color_) / 255.0, b = util::FlxColor::blue(color_) / 255.0;
    // Notes set their alpha every frame, mostly to what it was: rewriting the same values
    // would only make the memory write them back.
    const auto same = [](double x, double y) { return std::bit_cast<uint64_t>(x) == std::bit_cast<uint64_t>(y); };
    // Comparing bits makes a NaN equal to itself, which == would not, and keeps 0 and -0 apart.
    if (!same(t.redMultiplier, r) || !same(t.greenMultiplier, g) || !same(t.blueMultiplier, b) || !same(t.alphaMultiplier, alpha_))
        t.setMultipliers(r, g, b, alpha_);
    useColorTransform = !t.isIdentity();
    dirty = true;
}

// The transform passed in is held, not copied, and null gives a fresh one. color_ and alpha_ are
// not read back from it, so the next set_color or set_alpha replaces its multipliers with those of
// the two fields.
runtime::Ref<openfl::geom::ColorTransform> FlxSprite::set_colorTransform(runtime::Ref<openfl::geom::ColorTransform> t) {
    colorTransform_ = t ? t : runtime::make<openfl::geom::ColorTransform>();
    useColorTransform = !colorTransform_->isIdentity();
    return colorTransform_;
}

runtime::Dynamic FlxSprite::set_blend(const runtime::Dynamic& b) {
    blend_ = b.isNull() ? openfl::display::BlendMode::NORMAL : openfl::display::BlendMode::fromDynamic(b);
    return blend_;
}

// The rectangle is held by reference. Changing its fields later does not recut the frame until
// refreshFrame runs again, for instance by setting the same rectangle once more.
runtime::Ref<math::FlxRect> FlxSprite::set_clipRect(runtime::Ref<math::FlxRect> rect) {
    clipRect_ = std::move(rect);
    refreshFrame();
    return clipRect_;
}

void FlxSprite::refreshFrame() {
    dirty = true;
    if (baseFrame_ && clipRect_) {
        // Clipped every frame (hold notes): a cut of the same frame by the same rectangle
        // stays; another is written over the last while nothing else holds it or its parts,
        // so a script that kept one still sees what it took.
        if (frame_ && frame_ != baseFrame_ && frame_->isCutOf(*baseFrame_, *clipRect_)) return;
        const auto own = [](const runtime::Object* o) { return o && o->refCount() == 1; };
        // The base frame must never be the target of the cut: it belongs to the collection, and
        // other sprites may be showing it. A count of 1 on the cut and on each of its parts means
        // that this sprite alone holds them.
        const bool reusable = frame_ != baseFrame_ && own(frame_.get()) && own(frame_->frame.get()) && own(frame_->sourceSize.get()) &&
                              own(frame_->offset.get());
        frame_ = baseFrame_->clipTo(*clipRect_, reusable ? frame_ : nullptr);
    } else {
        frame_ = baseFrame_;
    }
}

runtime::Ref<animation::FlxAnimationController> FlxSprite::set_animation(runtime::Ref<animation::FlxAnimationController> controller) {
    // Null is ignored, so a sprite keeps the controller it has.
    if (!controller) return animation_;
    if (animation_ && animation_ != controller) animation_->detach();
    animation_ = std::move(controller);
    animationChanged();
    return animation_;
}

// Stores what the update and flip checks need each frame. The stored flips are used only while the
// controller belongs to this sprite and the current animation to that controller; otherwise
// checkFlipX and checkFlipY ask the animation on each call. The flags are copies, so this must run
// again when the animation or its flips change.
void FlxSprite::animationChanged() {
    const animation::FlxAnimation* anim = animation_ ? animation_->curAnim() : nullptr;
    animationKept_ = animation_ && animation_->sprite() == this && (!anim || anim->parent() == animation_.get());
    animFlipX_ = anim && anim->get_flipX();
    animFlipY_ = anim && anim->get_flipY();
    animationStill_ = animationKept_ && animation_->isStill();
}

runtime::Ref<FlxGraphic> FlxSprite::set_graphic(runtime::Ref<FlxGraphic> g) {
    set_frames(imageFrames(g));
    return graphic_;
}

runtime::Ref<FlxFramesCollection> FlxSprite::set_frames(runtime::Ref<FlxFramesCollection> frames) {
    runtime::Ref<FlxGraphic> newGraphic = frames ? frames->parent : nullptr;
    // The use count moves only when the graphic really changes; another collection of the same
    // graphic leaves it alone.
    if (newGraphic != graphic_) {
        if (newGraphic) newGraphic->incrementUseCount();
        if (graphic_) graphic_->decrementUseCount();
        graphic_ = newGraphic;
    }
    frames_ = std::move(frames);
    // Existing animations were set up for the previous collection, so they are dropped with it.
    if (animation_) animation_->clearAnimations();
    if (frames_) {
        baseFrame_ = frames_->getByIndex(0);
        refreshFrame();
        // Width, height and origin go back to the new frame's own, while scale and offset stay. A
        // scaled sprite therefore needs updateHitbox again after its frames are replaced.
        resetHelpers();
        bakedRotationAngle = 0;
    } else {
        baseFrame_ = frame_ = nullptr;
    }
    return frames_;
}

// Returns the frame being drawn, which is a cut of the given one when a clip rectangle is set. The
// frame size follows the new frame, but the hitbox and origin do not.
runtime::Ref<FlxFrame> FlxSprite::set_frame(runtime::Ref<FlxFrame> f) {
    baseFrame_ = std::move(f);
    refreshFrame();
    if (baseFrame_) resetFrameSize();
    return frame_;
}

// Goes the same way as a loaded picture, so the animations are cleared and the hitbox is reset
// too.
runtime::Ref<openfl::display::BitmapData> FlxSprite::set_pixels(runtime::Ref<openfl::display::BitmapData> pixels) {
    set_graphic(FlxG::bitmap()->add(runtime::Dynamic(pixels), false, ""));
    return get_pixels();
}

void FlxSprite::applyFrameIndex(int32_t index) {
    if (!frames_) return;
    auto f = frames_->getByIndex(index);
    // A missing index or the frame already shown changes nothing, which spares the recut. On a
    // real change the hitbox and origin stay, so frames of different sizes do not disturb
    // collisions.
    if (!f || f == baseFrame_) return;
    baseFrame_ = f;
    refreshFrame();
    resetFrameSize();
}

runtime::Ref<FlxSprite> FlxSprite::loadGraphic(const runtime::Dynamic& source, bool animated, int32_t fw, int32_t fh, bool unique,
                                               const std::string& key) {
    load(source, animated, fw, fh, unique, key);
    return this;
}

void FlxSprite::load(const runtime::Dynamic& source, bool animated, int32_t fw, int32_t fh, bool unique, const std::string& key) {
    auto g = FlxG::bitmap()->add(source, unique, key);
    // A failed load leaves the sprite with the picture, frames and animations it had.
    if (!g) {
        if (source.isString()) LUMEN_LOG("Could not load image \"" + source.stringValue() + "\"");
        return;
    }
    const int32_t gw = g->get_width(), gh = g->get_height();
    // Missing tile sizes default to squares of the shorter side: a 600x100 sheet gives fw =
    // min(100, 600) = 100 and then fh = 100, six tiles in all. The sizes matter only when
    // animated; a still picture is shown whole.
    if (fw <= 0) fw = std::min(animated ? gh : gw, gw);
    if (fh <= 0) fh = std::min(animated ? fw : gh, gh);
    if (animated) set_frames(graphics::frames::FlxTileFrames::fromGraphic(g, fw, fh));
    else set_frames(imageFrames(g));
}

runtime::Ref<FlxSprite> FlxSprite::makeGraphic(int32_t width, int32_t height, int32_t color, bool unique, const std::string& key) {
    set_frames(imageFrames(FlxG::bitmap()->create(width, height, color, unique, key)));
    return this;
}

// Shares the other sprite's frame collection and takes its angle; scale, colour and animations are
// not carried over.
runtime::Ref<FlxSprite> FlxSprite::loadGraphicFromSprite(const runtime::Ref<FlxSprite>& sprite) {
    if (!sprite) return this;
    set_frames(sprite->frames_);
    set_angle(sprite->angle);
    return this;
}

// A side of zero or less follows the other and keeps the proportions: a 100x50 frame with (200, 0)
// gets scale 2 on both axes. Only the scale changes, so the hitbox needs updateHitbox afterwards.
void FlxSprite::setGraphicSize(double w, double h) {
    if (w <= 0 && h <= 0) return;
    const double sx = frameWidth ? w / frameWidth : 0, sy = frameHeight ? h / frameHeight : 0;
    scale_->set(sx, sy);
    if (w <= 0) scale_->x = sy;
    else if (h <= 0) scale_->y = sx;
}

// Fits the hitbox to the scaled picture. A 100 wide frame at scale 2 gets width 200 and offset
// -50; since scaling about the centre pushes the left edge 50 to the left, the offset brings it
// back to x. The size has to be set first because the offset is worked out from it.
void FlxSprite::updateHitbox() {
    set_width(std::fabs(scale_->x) * frameWidth);
    set_height(std::fabs(scale_->y) * frameHeight);
    offset_->set(-0.5 * (width - frameWidth), -0.5 * (height - frameHeight));
    centerOrigin();
}

// Centres the hitbox within the unscaled frame. The picture is drawn at the position minus the
// offset, so with adjustPosition a sprite whose offset was zero keeps its picture in place and its
// hitbox moves.
void FlxSprite::centerOffsets(bool adjustPosition) {
    offset_->x = (frameWidth - width) * 0.5;
    offset_->y = (frameHeight - height) * 0.5;
    if (adjustPosition) {
        set_x(x + offset_->x);
        set_y(y + offset_->y);
    }
}

void FlxSprite::centerOrigin() { origin_->set(frameWidth * 0.5, frameHeight * 0.5); }

void FlxSprite::resetFrameSize() {
    if (!baseFrame_) return;
    // sourceSize is the full size of the frame, while the rectangle in `frame` may be a smaller
    // part of it, placed by the frame's offset.
    frameWidth = static_cast<int32_t>(baseFrame_->sourceSize->x);
    frameHeight = static_cast<int32_t>(baseFrame_->sourceSize->y);
}

void FlxSprite::resetSizeFromFrame() {
    set_width(frameWidth);
    set_height(frameHeight);
}

void FlxSprite::resetHelpers() {
    resetFrameSize();
    resetSizeFromFrame();
    centerOrigin();
}

runtime::Ref<FlxPoint> FlxSprite::getGraphicMidpoint(runtime::Ref<FlxPoint> point) const {
    if (!point) point = runtime::make<FlxPoint>();
    return point->set(x + frameWidth * 0.5, y + frameHeight * 0.5);
}

// The colour and alpha fields are updated as well, so a later set_alpha or set_color builds on
// these values. Unlike in set_alpha, the alpha is not clamped.
void FlxSprite::setColorTransform(double rm, double gm, double bm, double am, double ro, double go, double bo, double ao) {
    color_ = util::FlxColor::fromRGBFloat(rm, gm, bm, 1);
    alpha_ = am;
    colorTransform_->setMultipliers(rm, gm, bm, am);
    colorTransform_->setOffsets(ro, go, bo, ao);
    useColorTransform = !colorTransform_->isIdentity();
}

bool FlxSprite::isSimpleRender() const { return angle == 0 && scale_->x == 1 && scale_->y == 1 && blend_ == 10 && !shader; }

bool FlxSprite::checkFlipX() const {
    // Comparing with != makes two flips cancel out: a flipped sprite playing a flipped animation
    // is drawn unflipped.
    if (animationKept_) return flipX_ != animFlipX_;
    bool f = flipX_;
    if (animation_ && animation_->curAnim()) f = f != animation_->curAnim()->get_flipX();
    return f;
}

bool FlxSprite::checkFlipY() const {
    if (animationKept_) return flipY_ != animFlipY_;
    bool f = flipY_;
    if (animation_ && animation_->curAnim()) f = f != animation_->curAnim()->get_flipY();
    return f;
}

runtime::Dynamic FlxSprite::getPixelAt(double wx, double wy) {
    if (!baseFrame_ || !graphic_ || !graphic_->bitmap() || baseFrame_->angle != 0) return nullptr;
    if (scale_->x == 0 || scale_->y == 0) return nullptr;
    // Undoes the offset, origin and scale steps of buildMatrix for a point in the world. With x =
    // 100, origin 50 and scale 2, the picture's left edge lies at 50, and wx = 50 gives lx = 0.
    const double lx = (wx - x + offset_->x - origin_->x) / scale_->x + origin_->x;
    const double ly = (wy - y + offset_->y - origin_->y) / scale_->y + origin_->y;
    const double fx = lx - baseFrame_->offset->x, fy = ly - baseFrame_->offset->y;
    // Margins outside the frame's stored rectangle have no pixels, so they give null instead of a
    // colour.
    if (fx < 0 || fy < 0 || fx >= baseFrame_->frame->width || fy >= baseFrame_->frame->height) return nullptr;
    return graphic_->bitmap()->getPixel32(static_cast<int32_t>(baseFrame_->frame->x + fx), static_cast<int32_t>(baseFrame_->frame->y + fy));
}

// Writes into the bitmap of this sprite's graphic, so every sprite showing the same graphic
// changes with it. The brush gives its unclipped base frame; its scale, angle and colour play no
// part.
void FlxSprite::stamp(const runtime::Ref<FlxSprite>& brush, int32_t sx, int32_t sy) {
    if (!brush || !brush->baseFrame_ || !brush->graphic_ || !graphic_ || !graphic_->bitmap() || !brush->graphic_->bitmap()) return;
    const FlxFrame& f = *brush->baseFrame_;
    graphic_->bitmap()->copyArea(*brush->graphic_->bitmap(), static_cast<int32_t>(f.frame->x), static_cast<int32_t>(f.frame->y),
                                 static_cast<int32_t>(f.frame->width), static_cast<int32_t>(f.frame->height),
                                 sx + static_cast<int32_t>(f.offset->x), sy + static_cast<int32_t>(f.offset->y), true);
}

void FlxSprite::update(double elapsed) {
    FlxObject::update(elapsed);
    updateAnimation(elapsed);
}

void FlxSprite::updateAnimation(double elapsed) {
    // A still animation is skipped altogether, so animationStill_ has to be refreshed by
    // animationChanged before a new animation can advance.
    if (animation_ && !animationStill_) animation_->update(elapsed);
}

// Scale and rotation act about the matrix's zero point, so the origin is moved there first;
// buildMatrix adds it back. The sine and cosine are kept until the angle changes, as most frames
// reuse them.
void FlxSprite::scaleAndRotateAboutOrigin(openfl::geom::Matrix& m) {
    m.translate(-origin_->x, -origin_->y);
    m.scale(scale_->x, scale_->y);
    if (bakedRotationAngle <= 0) {
        if (angle != trigAngle_) {
            const double r = angle * 3.14159265358979323846 / 180;
            sin_ = std::sin(r);
            cos_ = std::cos(r);
            trigAngle_ = angle;
        }
        if (angle != 0) m.rotateWithTrig(cos_, sin_);
    }
}

// Needs a non-null frame_, which the callers check. The order is flips, then scale and rotation
// about the origin, then the place on the camera.
void FlxSprite::buildMatrix(FlxCamera& camera, openfl::geom::Matrix& m) {
    frame_->prepareTransform(m, checkFlipX(), checkFlipY());
    scaleAndRotateAboutOrigin(m);
    double sx, sy;
    screenPosition(camera, sx, sy);
    m.translate(sx - offset_->x + origin_->x, sy - offset_->y + origin_->y);
    if (camera.pixelPerfectRender) {
        // Floor rather than a cast keeps the step even across zero: 10.7 becomes 10 and -0.3
        // becomes -1.
        m.tx = std::floor(m.tx);
        m.ty = std::floor(m.ty);
    }
}

void FlxSprite::drawOn(FlxCamera& camera) {
    if (!frame_ || frame_->type == FlxFrame::Type::EMPTY || alpha_ == 0) return;
    // drawMatrix_ is overwritten for each camera, so its contents hold for the current call only.
    buildMatrix(camera, drawMatrix_);
    camera.drawPixels(*frame_, drawMatrix_, *colorTransform_, blend_, antialiasing, shader.get());
}

void FlxSprite::draw() {
    // Tested before the cameras are asked for, so an invisible sprite costs next to nothing.
    if (!frame_ || frame_->type == FlxFrame::Type::EMPTY || alpha_ == 0) return;
    for (const auto& cam : getCameras())
        if (cam && cam->visible && cam->exists) drawOn(*cam);
}

void FlxSprite::screenBounds(FlxCamera& camera, double& x0, double& y0, double& x1, double& y1) {
    x0 = y0 = x1 = y1 = 0;
    if (!frame_) return;
    openfl::geom::Matrix m;
    buildMatrix(camera, m);
    const double w = frame_->frame->width, h = frame_->frame->height;
    // A turned picture can have its extremes at any corner, so all four are transformed: a 100x20
    // frame turned by 90 degrees covers 20x100.
    const double xs[4] = {m.transformX(0, 0), m.transformX(w, 0), m.transformX(0, h), m.transformX(w, h)};
    const double ys[4] = {m.transformY(0, 0), m.transformY(w, 0), m.transformY(0, h), m.transformY(w, h)};
    x0 = *std::min_element(xs, xs + 4);
    x1 = *std::max_element(xs, xs + 4);
    y0 = *std::min_element(ys, ys + 4);
    y1 = *std::max_element(ys, ys + 4);
}

// Judges by the picture as drawn, with scale, rotation and offset, where the base class uses the
// hitbox.
bool FlxSprite::isOnScreen(runtime::Ref<FlxCamera> camera) {
    if (!camera) camera = FlxG::camera();
    if (!camera || !frame_) return false;
    double x0, y0, x1, y1;
    screenBounds(*camera, x0, y0, x1, y1);
    return camera->containsRect(x0, y0, x1 - x0, y1 - y0);
}

namespace {

// Every cache line of a part: the fields a frame reads (an animation's timing and flips, a
// colour transform's offsets) lie past its first line.
template <class T>
void fetchWhole(const T* part) {
    if (!part) return;
    const char* p = reinterpret_cast<const char*>(part);
    for (size_t at = 0; at < sizeof(T); at += 64) __builtin_prefetch(p + at);
    // A part need not start on a line boundary. One of 100 bytes starting 60 bytes into a line
    // ends in a third line, which the steps at 0 and 64 miss.
    __builtin_prefetch(p + sizeof(T) - 1);
}

}  // namespace

// Meant to be called in two passes: depth 0 requests the sprite's direct parts, and a greater
// depth follows pointers inside them. The second pass reads those parts, so running it too early
// waits on the memory it was meant to hide. Prefetching a null address does no harm.
void FlxSprite::fetchParts(int depth) const {
    if (depth > 0) {
        if (animation_) fetchWhole(animation_->curAnim());
        if (frame_) {
            __builtin_prefetch(frame_->frame.get());
            __builtin_prefetch(frame_->offset.get());
        }
        return;
    }
    fetchWhole(animation_.get());
    __builtin_prefetch(origin_.get());
    __builtin_prefetch(scale_.get());
    __builtin_prefetch(offset_.get());
    __builtin_prefetch(scrollFactor_.get());
    fetchWhole(colorTransform_.get());
    fetchWhole(frame_.get());
}

void FlxSprite::destroy() {
    if (isDestroyed()) return;
    if (animation_) animation_->destroy();
    // Gives back the use of the graphic and empties frame_, so a later draw returns at once.
    set_frames(nullptr);
    shader = nullptr;
    clipRect_ = nullptr;
    FlxObject::destroy();
}

}  // namespace flixel

// Properties whose setters keep other state in step, such as colour, frames and clipRect, are
// bound through those setters; plain fields are written directly. Offset, origin and scale can be
// changed in place but not replaced.
LUMEN_CLASS(flixel::FlxSprite, "flixel.FlxSprite", flixel::FlxObject) {
    using flixel::FlxSprite;
    b.constructor<double, double, runtime::Dynamic>({0.0, 0.0, nullptr});
    b.staticVar<&FlxSprite::defaultAntialiasing>("defaultAntialiasing");
    b.var<&FlxSprite::frameWidth>("frameWidth");
    b.var<&FlxSprite::frameHeight>("frameHeight");
    b.var<&FlxSprite::antialiasing>("antialiasing");
    b.var<&FlxSprite::bakedRotationAngle>("bakedRotationAngle");
    b.var<&FlxSprite::dirty>("dirty");
    b.var<&FlxSprite::useColorTransform>("useColorTransform");
    b.var<&FlxSprite::shader>("shader");
    b.property<&FlxSprite::get_offset>("offset");
    b.property<&FlxSprite::get_origin>("origin");
    b.property<&FlxSprite::get_scale>("scale");
    b.property<&FlxSprite::get_alpha, &FlxSprite::set_alpha>("alpha");
    b.property<&FlxSprite::get_color, &FlxSprite::set_color>("color");
    b.property<&FlxSprite::get_flipX, &FlxSprite::set_flipX>("flipX");
    b.property<&FlxSprite::get_flipY, &FlxSprite::set_flipY>("flipY");
    b.property<&FlxSprite::get_colorTransform, &FlxSprite::set_colorTransform>("colorTransform");
    b.property<&FlxSprite::get_blend, &FlxSprite::set_blend>("blend");
    b.property<&FlxSprite::get_clipRect, &FlxSprite::set_clipRect>("clipRect");
    b.property<&FlxSprite::get_animation, &FlxSprite::set_animation>("animation");
    b.property<&FlxSprite::get_graphic, &FlxSprite::set_graphic>("graphic");
    b.property<&FlxSprite::get_frames, &FlxSprite::set_frames>("frames");
    b.property<&FlxSprite::get_frame, &FlxSprite::set_frame>("frame");
    b.property<&FlxSprite::get_numFrames>("numFrames");
    b.property<&FlxSprite::get_pixels, &FlxSprite::set_pixels>("pixels");
    b.method<&FlxSprite::loadGraphic>("loadGraphic", {false, 0, 0, false, nullptr});
    // Without a colour argument the graphic is opaque white, which lets set_color tint it to any
    // colour.
    b.method<&FlxSprite::makeGraphic>("makeGraphic", {static_cast<int32_t>(0xFFFFFFFF), false, nullptr});
    b.method<&FlxSprite::loadGraphicFromSprite>("loadGraphicFromSprite");
    b.method<&FlxSprite::setGraphicSize>("setGraphicSize", {0.0, 0.0});
    b.method<&FlxSprite::updateHitbox>("updateHitbox");
    b.method<&FlxSprite::updateAnimation>("updateAnimation");
    b.method<&FlxSprite::centerOffsets>("centerOffsets", {false});
    b.method<&FlxSprite::centerOrigin>("centerOrigin");
    b.method<&FlxSprite::resetSizeFromFrame>("resetSizeFromFrame");
    b.method<&FlxSprite::resetFrameSize>("resetFrameSize");
    b.method<&FlxSprite::resetHelpers>("resetHelpers");
    b.method<&FlxSprite::getGraphicMidpoint>("getGraphicMidpoint", {nullptr});
    b.method<&FlxSprite::setColorTransform>("setColorTransform", {1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0});
    b.method<&FlxSprite::isSimpleRender>("isSimpleRender");
    b.method<&FlxSprite::checkFlipX>("checkFlipX");
    b.method<&FlxSprite::checkFlipY>("checkFlipY");
    b.method<&FlxSprite::stamp>("stamp", {0, 0});
}
