/*
 * Turns a scrolled, zoomed view of the game into a list of textured quads and draws it. The update
 * step follows the target, clamps the scroll and advances flash, fade and shake. Drawing then runs
 * in a fixed order: beginDraw clears the list and sets the matrices, drawPixels and drawTexture
 * add quads, and render lays the effects on top and submits the list. That goes either straight to
 * the target or through a canvas of the camera's own size, where shader filters can run before the
 * result is placed.
 */
#include "flixel/FlxCamera.h"

#include <algorithm>
#include <cmath>

#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/graphics/frames/FlxFrame.h"
#include "flixel/math/FlxRandom.h"
#include "flixel/system/frontEnds/CameraFrontEnd.h"
#include "flixel/util/FlxAxes.h"
#include "flixel/util/FlxColor.h"
#include "openfl/display/BlendMode.h"
#include "openfl/filters/ShaderFilter.h"
#include "runtime/Access.h"
#include "runtime/ArrayObj.h"

namespace flixel {

using math::FlxPoint;
using openfl::display::BitmapData;
using openfl::display::QuadColor;

namespace {
constexpr float kWholeTexture[4] = {0, 0, 1, 1};
const std::vector<runtime::Ref<FlxCamera>> kNoCameras;
// Borrowed, not owned: the vector handed to setDefaultCameras must outlive its use here, or be
// replaced with null, which selects the empty list.
const std::vector<runtime::Ref<FlxCamera>>* gDefaults = nullptr;

void callback(const runtime::Dynamic& fn) {
    if (fn.isFunction()) runtime::call(fn, {});
}
}  // namespace

double FlxCamera::defaultZoom = 1;

const std::vector<runtime::Ref<FlxCamera>>& FlxCamera::defaultCameras() { return gDefaults ? *gDefaults : kNoCameras; }
void FlxCamera::setDefaultCameras(const std::vector<runtime::Ref<FlxCamera>>* list) { gDefaults = list; }

FlxCamera::FlxCamera(double x, double y, int32_t width, int32_t height, double zoom)
    : x(x), y(y), targetOffset(runtime::make<FlxPoint>()), followLead(runtime::make<FlxPoint>()),
      _scrollTarget(runtime::make<FlxPoint>()), _point(runtime::make<FlxPoint>()), scroll_(runtime::make<FlxPoint>()) {
    // Zero or negative sizes take the game's size, and a zoom of 0 takes defaultZoom. Without a
    // camera front end yet, the background is opaque black.
    width_ = width > 0 ? width : FlxG::width;
    height_ = height > 0 ? height : FlxG::height;
    zoom_ = zoom == 0 ? defaultZoom : zoom;
    bgColor = FlxG::cameras() ? FlxG::cameras()->get_bgColor() : static_cast<int32_t>(0xFF000000);
}

FlxCamera::~FlxCamera() = default;

// A width that isn't positive is ignored and the current one is returned, so the size can't become
// zero here. set_height keeps the same rule.
int32_t FlxCamera::set_width(int32_t w) {
    if (w > 0) width_ = w;
    return width_;
}

int32_t FlxCamera::set_height(int32_t h) {
    if (h > 0) height_ = h;
    return height_;
}

// Zero stands for the default zoom, which also keeps a zero passed in from becoming the divisor in
// the view margins.
double FlxCamera::set_zoom(double z) {
    zoom_ = z == 0 ? defaultZoom : z;
    return zoom_;
}

double FlxCamera::set_alpha(double a) { return alpha_ = std::clamp(a, 0.0, 1.0); }

double FlxCamera::set_followLerp(double v) { return followLerp = std::clamp(v, 0.0, 1.0); }

// The strip on each side that zooming hides, in unzoomed units. A width of 1280 at zoom 2 gives
// 0.5 * 1280 * 1 / 2 = 320; at zoom 0.5 it gives -640, since the view then reaches beyond the
// camera's own rectangle.
double FlxCamera::get_viewMarginX() const { return 0.5 * width_ * (zoom_ - 1) / zoom_; }
double FlxCamera::get_viewMarginY() const { return 0.5 * height_ * (zoom_ - 1) / zoom_; }

runtime::Dynamic FlxCamera::get_filters() const {
    if (filters_.empty()) return nullptr;
    return runtime::toDynamic(filters_);
}

// Replaces the whole list. A value that isn't an array leaves it empty, and elements that aren't
// objects are skipped. The references are copied out, so editing the script's array afterwards has
// no effect until it is set again.
void FlxCamera::setFilters(const runtime::Dynamic& filters) {
    filters_.clear();
    if (auto* a = filters.arrayPtr())
        for (const auto& f : a->items)
            if (auto* o = f.objectPtr()) filters_.push_back(runtime::Ref<runtime::Object>(o));
}

// Following comes before updateScroll so that the eased position is clamped to the bounds in the
// same frame.
void FlxCamera::update(double elapsed) {
    if (target) updateFollow(elapsed);
    updateScroll();
    updateFlash(elapsed);
    updateFade(elapsed);
    updateFlashSpritePosition();
    updateShake(elapsed);
}

void FlxCamera::updateScroll() { bindScrollPos(scroll_); }

// Clamps the point in place so the visible area, not the camera's full rectangle, stays within the
// bounds. With width 1280, zoom 2 and bounds 0 to 2000, x is held between -320 and 2000 - 1280 +
// 320 = 1040. A bound that isn't a number leaves its side open. The maximum is applied last, so it
// wins when the bounds are narrower than the view.
void FlxCamera::bindScrollPos(const runtime::Ref<FlxPoint>& p) {
    if (!p) return;
    const double mx = get_viewMarginX(), my = get_viewMarginY();
    if (minScrollX.isNumber()) p->x = std::max(p->x, minScrollX.number() - mx);
    if (maxScrollX.isNumber()) p->x = std::min(p->x, maxScrollX.number() - width_ + mx);
    if (minScrollY.isNumber()) p->y = std::max(p->y, minScrollY.number() - my);
    if (maxScrollY.isNumber()) p->y = std::min(p->y, maxScrollY.number() - height_ + my);
}

// Works out where the scroll should go and leaves scroll_ itself alone; updateFollow does the
// moving. It needs a target, which its caller checks. Without a deadzone the target's midpoint
// plus targetOffset is centred: a midpoint at 700 in a 1280 wide camera gives 60.
void FlxCamera::updateScrollTarget() {
    if (!deadzone) {
        target->getMidpoint(_point);
        _point->add(targetOffset->x, targetOffset->y);
        _scrollTarget->set(_point->x - width_ * 0.5, _point->y - height_ * 0.5);
    } else {
        const double tx = target->get_x() + targetOffset->x, ty = target->get_y() + targetOffset->y;
        const double tw = target->get_width(), th = target->get_height();
        // Moves by one visible screen once the target has fully left on the low side or its
        // leading edge has reached the high side.
        if (style == SCREEN_BY_SCREEN) {
            const double vw = width_ - 2 * get_viewMarginX(), vh = height_ - 2 * get_viewMarginY();
            if (tx >= scroll_->x + width_ - get_viewMarginX()) _scrollTarget->x += vw;
            else if (tx + tw < scroll_->x + get_viewMarginX()) _scrollTarget->x -= vw;
            if (ty >= scroll_->y + height_ - get_viewMarginY()) _scrollTarget->y += vh;
            else if (ty + th < scroll_->y + get_viewMarginY()) _scrollTarget->y -= vh;
            bindScrollPos(_scrollTarget);
        } else {
            // Moves only as far as needed to bring the target back inside the deadzone. With a
            // zone at 540 of width 200 and a target at 800 of width 50, x may lie between 110 and
            // 260, so a scroll target of 0 becomes 110 while 200 stays. The right and bottom edges
            // are tested last and win when the target is larger than the zone.
            double edge = tx - deadzone->x;
            if (_scrollTarget->x > edge) _scrollTarget->x = edge;
            edge = tx + tw - deadzone->x - deadzone->width;
            if (_scrollTarget->x < edge) _scrollTarget->x = edge;
            edge = ty - deadzone->y;
            if (_scrollTarget->y > edge) _scrollTarget->y = edge;
            edge = ty + th - deadzone->y - deadzone->height;
            if (_scrollTarget->y < edge) _scrollTarget->y = edge;
        }
        // A moving sprite target pulls the view ahead by followLead.
        if (dynamic_cast<FlxSprite*>(target.get())) {
            // The first frame after follow only records the position, so the lead is computed from
            // a difference of zero and the view doesn't jump.
            if (!_lastTargetPosition) _lastTargetPosition = runtime::make<FlxPoint>(target->get_x(), target->get_y());
            _scrollTarget->x += (target->get_x() - _lastTargetPosition->x) * followLead->x;
            _scrollTarget->y += (target->get_y() - _lastTargetPosition->y) * followLead->y;
            _lastTargetPosition->set(target->get_x(), target->get_y());
        }
    }
}

void FlxCamera::updateFollow(double elapsed) {
    // Scripts can call this directly, so the target is checked here as well as in update.
    if (!target) return;
    updateScrollTarget();
    // The base camera eases by a fraction per 60th of a second; 1 snaps.
    if (followLerp >= 1) {
        scroll_->set(_scrollTarget->x, _scrollTarget->y);
    } else {
        // The step grows with the frame time: a lerp of 0.04 covers 4% of the remaining distance
        // in 1/60 s and 8% in 1/30 s. The cap at 1 keeps a long frame from overshooting.
        const double k = std::min(1.0, followLerp * elapsed * 60);
        scroll_->x += (_scrollTarget->x - scroll_->x) * k;
        scroll_->y += (_scrollTarget->y - scroll_->y) * k;
    }
}

void FlxCamera::updateFlash(double elapsed) {
    if (flashAlpha_ <= 0) return;
    flashAlpha_ -= flashDuration_ > 0 ? elapsed / flashDuration_ : 1;
    if (flashAlpha_ <= 0) {
        flashAlpha_ = 0;
        // The callback is taken out and cleared before it runs, so it may start a new flash whose
        // own callback then survives. The fade and shake steps do the same.
        auto fn = flashComplete_;
        flashComplete_ = nullptr;
        callback(fn);
    }
}

// A duration of 0 means no fade is running. A finished fade-out leaves fadeAlpha_ at 1, so render
// keeps covering the view until another fade or stopFX changes it.
void FlxCamera::updateFade(double elapsed) {
    if (fadeDuration_ == 0) return;
    const double step = elapsed / fadeDuration_;
    bool done = false;
    if (fadeIn_) {
        fadeAlpha_ -= step;
        if (fadeAlpha_ <= 0) fadeAlpha_ = 0, done = true;
    } else {
        fadeAlpha_ += step;
        if (fadeAlpha_ >= 1) fadeAlpha_ = 1, done = true;
    }
    if (done) {
        // Cleared before the callback, so the callback can start the next fade without having to
        // force it.
        fadeDuration_ = 0;
        auto fn = fadeComplete_;
        fadeComplete_ = nullptr;
        callback(fn);
    }
}

void FlxCamera::updateShake(double elapsed) {
    if (shakeDuration_ <= 0) return;
    shakeDuration_ -= elapsed;
    if (shakeDuration_ <= 0) {
        shakeDuration_ = 0;
        // Puts the view back in place, as beginDraw adds these offsets for as long as they are
        // set.
        shakeX_ = shakeY_ = 0;
        auto fn = shakeComplete_;
        shakeComplete_ = nullptr;
        callback(fn);
        return;
    }
    auto* rnd = FlxG::random();
    // A new random offset each frame, as a share of the camera's size: intensity 0.05 at width
    // 1280 and zoom 1 moves it by up to 64 either way. An axis that isn't selected gets 0.
    shakeX_ = (shakeAxes_ & util::FlxAxes::X) ? rnd->floatRange(-shakeIntensity_ * width_, shakeIntensity_ * width_, {}) * zoom_ : 0;
    shakeY_ = (shakeAxes_ & util::FlxAxes::Y) ? rnd->floatRange(-shakeIntensity_ * height_, shakeIntensity_ * height_, {}) * zoom_ : 0;
}

// Builds the zone in camera coordinates from the style and the current sizes. At 1280 by 720,
// PLATFORMER gives 160 by 240 at (560, 180), raised by a quarter of its height, and TOPDOWN a
// square of 320 at (480, 200). Other styles clear it, which makes updateScrollTarget centre the
// target. The size setters don't rebuild it.
void FlxCamera::updateDeadzone() {
    const double tw = target ? target->get_width() : 0, th = target ? target->get_height() : 0;
    const double w = width_, h = height_;
    switch (style) {
        case LOCKON: deadzone = runtime::make<math::FlxRect>((w - tw) / 2, (h - th) / 2, tw, th); break;
        case PLATFORMER: {
            const double dw = w / 8, dh = h / 3;
            deadzone = runtime::make<math::FlxRect>((w - dw) / 2, (h - dh) / 2 - dh * 0.25, dw, dh);
            break;
        }
        case TOPDOWN:
        case TOPDOWN_TIGHT: {
            const double helper = std::max(w, h) / (style == TOPDOWN ? 4 : 8);
            deadzone = runtime::make<math::FlxRect>((w - helper) / 2, (h - helper) / 2, helper, helper);
            break;
        }
        case SCREEN_BY_SCREEN: deadzone = runtime::make<math::FlxRect>(0, 0, w, h); break;
        default: deadzone = nullptr; break;
    }
}

// Target and style must be set before updateDeadzone, which reads both. Forgetting the last
// position keeps the distance between the old and new targets from counting as movement for
// followLead.
void FlxCamera::follow(const runtime::Ref<FlxObject>& t, int32_t s, double lerp) {
    target = t;
    style = s;
    set_followLerp(lerp);
    updateDeadzone();
    _lastTargetPosition = nullptr;
}

// Borrows the follow step with a lerp of 1, which ignores the elapsed time, then restores the old
// value. The qualified call runs this class's version even where a subclass has its own.
void FlxCamera::snapToTarget() {
    if (!target) return;
    const double keep = followLerp;
    followLerp = 1;
    FlxCamera::updateFollow(0);
    followLerp = keep;
}

// Centres the scroll on the point at once. The bounds are not applied until the next updateScroll,
// and a followed target will pull the view away again.
void FlxCamera::focusOn(const runtime::Ref<FlxPoint>& p) {
    if (p) scroll_->set(p->x - width_ * 0.5, p->y - height_ * 0.5);
}

void FlxCamera::setScrollBounds(runtime::Dynamic minX, runtime::Dynamic maxX, runtime::Dynamic minY, runtime::Dynamic maxY) {
    minScrollX = minX;
    maxScrollX = maxX;
    minScrollY = minY;
    maxScrollY = maxY;
    updateScroll();
}

// Turns a position and size into the minimum and maximum pairs; the last argument is unused.
void FlxCamera::setScrollBoundsRect(double bx, double by, double w, double h, bool) {
    setScrollBounds(bx, bx + w, by, by + h);
}

void FlxCamera::setPosition(double nx, double ny) {
    x = nx;
    y = ny;
}

void FlxCamera::setSize(int32_t w, int32_t h) {
    set_width(w);
    set_height(h);
}

// Without force, a call during a running flash is dropped along with its callback. A duration of
// zero or less becomes a tiny positive one, so the flash still shows at full strength and ends,
// with its callback, on the next update in which time passes.
void FlxCamera::flash(int32_t color, double duration, const runtime::Dynamic& onComplete, bool force) {
    if (!force && flashAlpha_ > 0) return;
    flashColor_ = color;
    flashDuration_ = duration <= 0 ? 0.000001 : duration;
    flashComplete_ = onComplete;
    flashAlpha_ = 1;
}

void FlxCamera::fade(int32_t color, double duration, bool fadeIn, const runtime::Dynamic& onComplete, bool force) {
    if (fadeDuration_ > 0 && !force) return;
    fadeColor_ = color;
    // Must not be 0, which updateFade reads as no fade: the callback would never run.
    fadeDuration_ = duration <= 0 ? 0.000001 : duration;
    fadeIn_ = fadeIn;
    fadeComplete_ = onComplete;
    // Starts just inside the range, so a fade-out already counts as visible to render before its
    // first update.
    fadeAlpha_ = fadeIn ? 0.999999 : 0.000001;
}

void FlxCamera::shake(double intensity, double duration, const runtime::Dynamic& onComplete, bool force, int32_t axes) {
    if (!force && shakeDuration_ > 0) return;
    shakeIntensity_ = intensity;
    shakeDuration_ = duration;
    shakeComplete_ = onComplete;
    shakeAxes_ = axes;
}

// Ends the effects without calling their callbacks. Those stay stored but idle until the next
// effect of their kind replaces them.
void FlxCamera::stopFX() {
    flashAlpha_ = 0;
    fadeAlpha_ = 0;
    fadeDuration_ = 0;
    shakeDuration_ = 0;
    shakeX_ = shakeY_ = 0;
}

bool FlxCamera::containsPoint(double px, double py, double w, double h) const {
    return containsRect(px, py, w, h);
}

// Tests for overlap with the part of the camera that zoom leaves visible: 320 to 960 across at
// width 1280 and zoom 2. Touching an edge doesn't count. The scroll isn't applied here, so
// positions must already be relative to it.
bool FlxCamera::containsRect(double rx, double ry, double rw, double rh) const {
    const double mx = get_viewMarginX(), my = get_viewMarginY();
    return rx + rw > mx && rx < width_ - mx && ry + rh > my && ry < height_ - my;
}

void FlxCamera::destroy() {
    target = nullptr;
    filters_.clear();
    drawList_.clear();
    canvas_ = spare_ = nullptr;
    flashComplete_ = fadeComplete_ = shakeComplete_ = nullptr;
    FlxBasic::destroy();
}

// Must run before anything is added for the frame, as it empties the list and sets the matrices
// and clip box the other drawing methods read.
void FlxCamera::beginDraw(const openfl::geom::Matrix& targetMatrix, double) {
    drawList_.clear();
    picturesDrawn_ = 0;
    const double hw = width_ * 0.5, hh = height_ * 0.5;
    // The camera's rectangle: turned about its centre, placed (with the shake) in the game.
    openfl::geom::Matrix placed;
    // Rotation turns about the origin, so the centre is moved there and back. Position and shake
    // are added afterwards and are therefore not rotated.
    if (angle != 0) {
        placed.translate(-hw, -hh);
        placed.rotate(angle * 3.14159265358979323846 / 180);
        placed.translate(hw, hh);
    }
    placed.translate(x + shakeX_, y + shakeY_);
    placed.concat(targetMatrix);
    openfl::geom::Matrix zoom;
    zoom.translate(-hw, -hh);
    zoom.scale(zoom_, zoom_);
    zoom.translate(hw, hh);
    if (rendersOffscreen()) {
        // Offscreen, the list is drawn in the canvas's own coordinates, and the camera's placement
        // is saved for the final copy in render.
        post_.identity();
        place_ = placed;
    } else {
        post_ = placed;
    }
    // Zoom about the centre comes first, then the placement. At width 1280 and zoom 2, x = 320
    // maps to (320 - 640) * 2 + 640 = 0, which matches the view margin of 320.
    view_ = zoom;
    view_.concat(post_);
    // The visible part of the list's target.
    const double cx[4] = {post_.transformX(0, 0), post_.transformX(width_, 0), post_.transformX(0, height_), post_.transformX(width_, height_)};
    const double cy[4] = {post_.transformY(0, 0), post_.transformY(width_, 0), post_.transformY(0, height_), post_.transformY(width_, height_)};
    // A rotated camera has slanted edges, so the box around its four corners is used for culling
    // and scissoring.
    clipX0_ = *std::min_element(cx, cx + 4);
    clipX1_ = *std::max_element(cx, cx + 4);
    clipY0_ = *std::min_element(cy, cy + 4);
    clipY1_ = *std::max_element(cy, cy + 4);
    // The background has to be the first quad, beneath all others. Offscreen it is left to render,
    // which clears the canvas with it.
    if (!rendersOffscreen() && (static_cast<uint32_t>(bgColor) >> 24) != 0) fill(bgColor, true, 1);
}

void FlxCamera::drawPixels(const graphics::frames::FlxFrame& frame, const openfl::geom::Matrix& matrix,
                           const openfl::geom::ColorTransform& t, int32_t blend, bool smoothing, openfl::display::Shader* shader) {
    if (!frame.parent || !frame.parent->bitmap()) return;
    BitmapData& bitmap = *frame.parent->bitmap();
    const double w = frame.frame->width, h = frame.frame->height;
    if (w <= 0 || h <= 0) return;
    // The frame's matrix, then the view (Matrix::concat's sums), in locals: a Matrix built
    // per draw costs an object's construction, and one kept would go through memory.
    const openfl::geom::Matrix& v = view_;
    const double a = matrix.a * v.a + matrix.b * v.c, b = matrix.a * v.b + matrix.b * v.d;
    const double c = matrix.c * v.a + matrix.d * v.c, d = matrix.c * v.b + matrix.d * v.d;
    const double tx = matrix.tx * v.a + matrix.ty * v.c + v.tx, ty = matrix.tx * v.b + matrix.ty * v.d + v.ty;
    const double xs[4] = {tx, a * w + tx, c * h + tx, a * w + c * h + tx};
    const double ys[4] = {ty, b * w + ty, d * h + ty, b * w + d * h + ty};
    const double x0 = std::min({xs[0], xs[1], xs[2], xs[3]}), x1 = std::max({xs[0], xs[1], xs[2], xs[3]});
    const double y0 = std::min({ys[0], ys[1], ys[2], ys[3]}), y1 = std::max({ys[0], ys[1], ys[2], ys[3]});
    // Pictures wholly outside the clip box stop here and don't count in picturesDrawn_.
    if (x1 <= clipX0_ || x0 >= clipX1_ || y1 <= clipY0_ || y0 >= clipY1_) return;
    const uint32_t tex = bitmap.texture();
    if (!tex) return;
    ++picturesDrawn_;
    float uv[4];
    frame.uv(uv[0], uv[1], uv[2], uv[3]);
    // Offscreen, the camera's alpha is applied once to the finished canvas. Using it here too
    // would turn 0.5 into 0.25.
    const auto color = QuadColor::of(static_cast<float>(t.alphaMultiplier * (rendersOffscreen() ? 1.0 : alpha_)),
                                     static_cast<float>(t.redMultiplier), static_cast<float>(t.greenMultiplier),
                                     static_cast<float>(t.blueMultiplier), static_cast<float>(t.redOffset), static_cast<float>(t.greenOffset),
                                     static_cast<float>(t.blueOffset), static_cast<float>(t.alphaOffset));
    // A pixel whose centre lies on an edge of the quad (a frame placed at a half pixel) would
    // sample the texel beyond the frame's own where the rasterizer takes that edge. Moved left
    // and down by a fraction of a pixel, more than the rasterizer's grain, no centre lies on an
    // edge: the window draws the pixels it drew before (it takes left and bottom edges), every
    // target draws the same, and each pixel samples inside the frame.
    constexpr double kOffEdge = 1.0 / 64;
    float xy[8];
    for (int i = 0; i < 4; ++i) {
        xy[2 * i] = static_cast<float>(xs[i] - kOffEdge);
        xy[2 * i + 1] = static_cast<float>(ys[i] + kOffEdge);
    }
    drawList_.addQuad(xy, uv, color, tex, float(bitmap.width), float(bitmap.height), shader, blend, smoothing || antialiasing);
}

// The matrix is used as it is, without the view or the camera's alpha, so the caller must already
// map into the space of the list's target. Nothing is culled.
void FlxCamera::drawTexture(BitmapData& bitmap, const openfl::geom::Matrix& m, double alpha, int32_t blend, bool smoothing,
                            openfl::display::Shader* shader) {
    const uint32_t tex = bitmap.texture();
    if (!tex) return;
    drawList_.addQuad(m, bitmap.width, bitmap.height, kWholeTexture, QuadColor::of(static_cast<float>(alpha)), tex, float(bitmap.width),
                      float(bitmap.height), shader, blend, smoothing);
}

// Adds a tinted white quad over the whole camera, on top of what the list holds so far. It uses
// post_ and not view_, so zooming out doesn't shrink it. The second argument is unused.
void FlxCamera::fill(int32_t color, bool, double fxAlpha) {
    auto* renderer = openfl::display::OpenGLRenderer::get();
    if (!renderer) return;
    const uint32_t c = static_cast<uint32_t>(color);
    const float a = static_cast<float>(util::FlxColor::alphaFloat(c) * fxAlpha * (rendersOffscreen() ? 1.0 : alpha_));
    if (a <= 0) return;
    const float r = util::FlxColor::redFloat(c), g = util::FlxColor::greenFloat(c), b = util::FlxColor::blueFloat(c);
    drawList_.addQuad(post_, width_, height_, kWholeTexture, QuadColor::of(a, r, g, b), renderer->whiteTexture(), 1, 1, nullptr,
                      openfl::display::BlendMode::NORMAL, false);
}

void FlxCamera::render(openfl::display::OpenGLRenderer& renderer, BitmapData* target, int32_t targetW, int32_t targetH) {
    if (!visible || !exists) return;
    // These quads are appended to the list, so they lie above the scene, with the fade over the
    // flash. Each call adds them again, which is why a fresh beginDraw belongs before each render.
    if (flashAlpha_ > 0) fill(flashColor_, true, flashAlpha_);
    if (fadeAlpha_ > 0) fill(fadeColor_, true, fadeAlpha_);
    if (!rendersOffscreen()) {
        renderer.beginTarget(target, targetW, targetH);
        // Rounded outwards so that partly covered edge pixels are kept. The scissor is reset after
        // drawing, so it doesn't carry over to what the renderer draws next.
        const int32_t sx = static_cast<int32_t>(std::floor(clipX0_)), sy = static_cast<int32_t>(std::floor(clipY0_));
        renderer.scissor(sx, sy, static_cast<int32_t>(std::ceil(clipX1_)) - sx, static_cast<int32_t>(std::ceil(clipY1_)) - sy);
        renderer.render(drawList_);
        renderer.scissor(0, 0, -1, -1);
        return;
    }
    if (!canvas_ || canvas_->width != width_ || canvas_->height != height_) canvas_ = BitmapData::createRenderTarget(width_, height_);
    renderer.beginTarget(canvas_.get(), width_, height_);
    renderer.clear(static_cast<uint32_t>(bgColor));
    renderer.render(drawList_);
    runtime::Ref<BitmapData> src = canvas_;
    for (const auto& f : filters_) {
        auto* sf = dynamic_cast<openfl::filters::ShaderFilter*>(f.get());
        // A filter whose shader does not build is left out: the scene shows without it.
        if (!sf || !sf->shader || !sf->shader->compile()) continue;
        if (!spare_ || spare_->width != width_ || spare_->height != height_) spare_ = BitmapData::createRenderTarget(width_, height_);
        // A texture can't be read while it is being drawn into, so the filters alternate between
        // two targets: the first reads canvas_ and writes spare_, the second goes the other way. A
        // skipped filter leaves src as it was.
        runtime::Ref<BitmapData> dst = src == canvas_ ? spare_ : canvas_;
        renderer.beginTarget(dst.get(), width_, height_);
        renderer.clear(0);
        openfl::display::DrawList pass;
        pass.addQuad(openfl::geom::Matrix(), width_, height_, kWholeTexture, QuadColor::of(1), src->texture(), float(width_), float(height_),
                     sf->shader.get(), openfl::display::BlendMode::NORMAL, antialiasing, false);
        renderer.render(pass);
        src = dst;
    }
    renderer.beginTarget(target, targetW, targetH);
    openfl::display::DrawList out;
    // Only here do the camera's position, rotation, shake and alpha reach the filtered picture.
    out.addQuad(place_, width_, height_, kWholeTexture, QuadColor::of(static_cast<float>(alpha_)), src->texture(), float(width_),
                float(height_), nullptr, openfl::display::BlendMode::NORMAL, true);
    renderer.render(out);
}

runtime::Ref<BitmapData> FlxCamera::renderToBitmap() {
    auto* renderer = openfl::display::OpenGLRenderer::get();
    if (!renderer) return nullptr;
    auto out = BitmapData::createRenderTarget(width_, height_);
    // The list was built for the camera's place in the game; draw it at the origin instead.
    const double cx = post_.tx, cy = post_.ty;
    // Works on a copy and takes back only the translation; offscreen that is zero, since post_ is
    // the identity.
    openfl::display::DrawList moved = drawList_;
    for (auto& v : moved.vertices) {
        v.x -= static_cast<float>(cx);
        v.y -= static_cast<float>(cy);
    }
    renderer->beginTarget(out.get(), width_, height_);
    renderer->clear(0);
    renderer->render(moved);
    out->readBack();
    // The list has been used up, so a later render in the same frame won't draw these quads again.
    drawList_.clear();
    return out;
}

}  // namespace flixel

// The values in braces fill the trailing parameters: follow still needs its target, while style
// and lerp may be left out.
LUMEN_CLASS(flixel::FlxCamera, "flixel.FlxCamera", flixel::FlxBasic) {
    using flixel::FlxCamera;
    b.constructor<double, double, int32_t, int32_t, double>({0.0, 0.0, 0, 0, 0.0});
    b.staticVar<&FlxCamera::defaultZoom>("defaultZoom");
    b.var<&FlxCamera::x>("x");
    b.var<&FlxCamera::y>("y");
    b.var<&FlxCamera::target>("target");
    b.var<&FlxCamera::targetOffset>("targetOffset");
    b.var<&FlxCamera::deadzone>("deadzone");
    b.var<&FlxCamera::style>("style");
    b.var<&FlxCamera::followLead>("followLead");
    b.var<&FlxCamera::bgColor>("bgColor");
    b.var<&FlxCamera::angle>("angle");
    b.var<&FlxCamera::antialiasing>("antialiasing");
    b.var<&FlxCamera::pixelPerfectRender>("pixelPerfectRender");
    b.var<&FlxCamera::filtersEnabled>("filtersEnabled");
    b.var<&FlxCamera::minScrollX>("minScrollX");
    b.var<&FlxCamera::maxScrollX>("maxScrollX");
    b.var<&FlxCamera::minScrollY>("minScrollY");
    b.var<&FlxCamera::maxScrollY>("maxScrollY");
    b.var<&FlxCamera::_scrollTarget>("_scrollTarget");
    b.var<&FlxCamera::_point>("_point");
    b.var<&FlxCamera::_lastTargetPosition>("_lastTargetPosition");
    b.property<&FlxCamera::get_scroll>("scroll");
    b.property<&FlxCamera::get_width, &FlxCamera::set_width>("width");
    b.property<&FlxCamera::get_height, &FlxCamera::set_height>("height");
    b.property<&FlxCamera::get_zoom, &FlxCamera::set_zoom>("zoom");
    b.property<&FlxCamera::get_alpha, &FlxCamera::set_alpha>("alpha");
    b.property<&FlxCamera::get_followLerp, &FlxCamera::set_followLerp>("followLerp");
    b.property<&FlxCamera::get_viewMarginX>("viewMarginX");
    b.property<&FlxCamera::get_viewMarginY>("viewMarginY");
    b.property<&FlxCamera::get_viewWidth>("viewWidth");
    b.property<&FlxCamera::get_viewHeight>("viewHeight");
    b.property("filters", +[](runtime::Object* o) -> runtime::Dynamic { return static_cast<FlxCamera*>(o)->get_filters(); },
               +[](runtime::Object* o, const runtime::Dynamic& v) { static_cast<FlxCamera*>(o)->setFilters(v); });
    b.method<&FlxCamera::update>("update");
    b.method<&FlxCamera::updateScroll>("updateScroll");
    b.method<&FlxCamera::updateFollow>("updateFollow", {0.0});
    b.method<&FlxCamera::updateFlash>("updateFlash");
    b.method<&FlxCamera::updateFade>("updateFade");
    b.method<&FlxCamera::updateShake>("updateShake");
    b.method<&FlxCamera::updateFlashSpritePosition>("updateFlashSpritePosition");
    b.method<&FlxCamera::bindScrollPos>("bindScrollPos");
    b.method<&FlxCamera::follow>("follow", {static_cast<int32_t>(FlxCamera::LOCKON), 1.0});
    b.method<&FlxCamera::snapToTarget>("snapToTarget");
    b.method<&FlxCamera::focusOn>("focusOn");
    b.method<&FlxCamera::setScrollBounds>("setScrollBounds");
    b.method<&FlxCamera::setScrollBoundsRect>("setScrollBoundsRect", {0.0, 0.0, 0.0, 0.0, false});
    b.method<&FlxCamera::setPosition>("setPosition", {0.0, 0.0});
    b.method<&FlxCamera::setSize>("setSize");
    b.method<&FlxCamera::setFilters>("setFilters");
    b.method<&FlxCamera::flash>("flash", {static_cast<int32_t>(0xFFFFFFFF), 1.0, nullptr, false});
    b.method<&FlxCamera::fade>("fade", {static_cast<int32_t>(0xFF000000), 1.0, false, nullptr, false});
    // Shake forces by default and restarts a running one, whereas flash and fade leave theirs to
    // finish.
    b.method<&FlxCamera::shake>("shake", {0.05, 0.5, nullptr, true, flixel::util::FlxAxes::XY});
    b.method<&FlxCamera::stopFX>("stopFX");
    b.method<&FlxCamera::fill>("fill", {true, 1.0});
    b.method<&FlxCamera::containsPoint>("containsPoint", {0.0, 0.0});
    b.method<&FlxCamera::renderToBitmap>("renderToBitmap");
}
