/*
 * Holds the geometry of a single frame: how its stored region maps into the source rectangle, how
 * it is cut to a clip rectangle and which texture coordinates it covers. The region is in bitmap
 * pixels, while offset and clip rectangles are in source coordinates, so quarter turns swap the
 * axes between the two. clipTo builds on copyTo and records the base frame's serial and the
 * rectangle, which isCutOf later compares to tell whether a cut can be kept.
 */
#include "flixel/graphics/frames/FlxFrame.h"

#include <algorithm>
#include <atomic>

namespace flixel::graphics::frames {

namespace {

uint64_t nextSerial() {
    static std::atomic<uint64_t> last{0};
    // Serials start at 1, which leaves 0 free to mean "not a cut". Relaxed order is enough because
    // only uniqueness matters.
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

FlxFrame::FlxFrame(runtime::Ref<FlxGraphic> parent, double angle, bool flipX, bool flipY, double duration)
    : parent(std::move(parent)), frame(runtime::make<math::FlxRect>()), sourceSize(runtime::make<math::FlxPoint>()),
      offset(runtime::make<math::FlxPoint>()), angle(angle), flipX(flipX), flipY(flipY), duration(duration), serial_(nextSerial()) {}

void FlxFrame::prepareTransform(openfl::geom::Matrix& m, bool fx, bool fy) const {
    // For a stored 30 x 50 region at -90, corner (30, 0) goes to (0, 0) and (0, 50) to (50, 30),
    // so it shows as 50 x 30.
    if (angle == -90)  // the region's top edge becomes the left edge
        m.setTo(0, -1, 1, 0, 0, frame->width);
    else if (angle == 90)  // the region's top edge becomes the right edge
        m.setTo(0, 1, -1, 0, frame->height, 0);
    else
        m.identity();
    // The offset goes in before the mirroring, so the transparent borders are mirrored too.
    m.translate(offset->x, offset->y);
    // A flip asked for cancels a stored one. Mirroring runs across the full source width: with
    // width 100, a region at 10 to 60 lands at 40 to 90.
    if (fx != flipX) {
        m.scale(-1, 1);
        m.translate(sourceSize->x, 0);
    }
    if (fy != flipY) {
        m.scale(1, -1);
        m.translate(0, sourceSize->y);
    }
}

runtime::Ref<math::FlxMatrix> FlxFrame::prepareMatrix(runtime::Ref<math::FlxMatrix> m, int32_t, bool fx, bool fy) const {
    if (!m) m = runtime::make<math::FlxMatrix>();
    prepareTransform(*m, fx, fy);
    return m;
}

runtime::Ref<FlxFrame> FlxFrame::copyTo(runtime::Ref<FlxFrame> t) const {
    if (!t) t = runtime::make<FlxFrame>(parent);
    t->name = name;
    t->parent = parent;
    // Values are copied into the target's own rectangle and points, so the two frames share none
    // of them.
    t->frame->copyFrom(frame);
    t->sourceSize->copyFrom(sourceSize);
    t->offset->copyFrom(offset);
    t->angle = angle;
    t->flipX = flipX;
    t->flipY = flipY;
    t->duration = duration;
    t->type = type;
    // A reused target may have been a cut before; its old record must not outlive the new
    // contents.
    t->cutFrom_ = 0;
    return t;
}

runtime::Ref<FlxFrame> FlxFrame::clipTo(const math::FlxRect& rect, runtime::Ref<FlxFrame> target) const {
    auto out = copyTo(std::move(target));
    // This must follow copyTo, which clears the record. The rectangle is kept as asked, not as
    // intersected, and also for an empty result, so isCutOf recognises both.
    out->cutFrom_ = serial_;
    out->cutX_ = rect.x;
    out->cutY_ = rect.y;
    out->cutWidth_ = rect.width;
    out->cutHeight_ = rect.height;
    const double dw = displayWidth(), dh = displayHeight();
    const double l = std::max(rect.x, offset->x), t = std::max(rect.y, offset->y);
    const double r = std::min(rect.x + rect.width, offset->x + dw), b = std::min(rect.y + rect.height, offset->y + dh);
    if (r <= l || b <= t || type == Type::EMPTY) {
        out->type = Type::EMPTY;
        out->frame->set(0, 0, 0, 0);
        return out;
    }
    const double iw = r - l, ih = b - t;
    const double rx = frame->x, ry = frame->y, rw = frame->width, rh = frame->height;
    const double ox = offset->x, oy = offset->y;
    // A cut along the shown height runs along the stored width. At -90, a 30 x 50 region at 0, 0
    // with no offset, cut to 20 x 10 at the top left, gives x = 30 - 10 = 20, y = 0, size 10 x 20.
    if (angle == -90)
        out->frame->set(rx + rw - (b - oy), ry + (l - ox), ih, iw);
    else if (angle == 90)
        out->frame->set(rx + (t - oy), ry + rh - (r - ox), ih, iw);
    else
        out->frame->set(rx + (l - ox), ry + (t - oy), iw, ih);
    // sourceSize stays as it was, so moving the offset to the cut's corner keeps the visible part
    // in place.
    out->offset->set(l, t);
    return out;
}

bool FlxFrame::isCutOf(const FlxFrame& base, const math::FlxRect& rect) const {
    return cutFrom_ == base.serial_ && cutX_ == rect.x && cutY_ == rect.y && cutWidth_ == rect.width && cutHeight_ == rect.height;
}

void FlxFrame::uv(float& u0, float& v0, float& u1, float& v1) const {
    // Sizes below 1 and a missing parent count as 1, which avoids dividing by zero. A 64 x 64
    // region at 128, 0 of a 256 x 128 bitmap gives u 0.5 to 0.75 and v 0 to 0.5.
    const double w = parent ? std::max(1, parent->get_width()) : 1, h = parent ? std::max(1, parent->get_height()) : 1;
    u0 = static_cast<float>(frame->x / w);
    v0 = static_cast<float>(frame->y / h);
    u1 = static_cast<float>((frame->x + frame->width) / w);
    v1 = static_cast<float>((frame->y + frame->height) / h);
}

void FlxFrame::destroy() {
    parent = nullptr;
    markDestroyed();
}

}  // namespace flixel::graphics::frames

LUMEN_CLASS(flixel::graphics::frames::FlxFrame, "flixel.graphics.frames.FlxFrame", void) {
    using flixel::graphics::frames::FlxFrame;
    b.var<&FlxFrame::name>("name");
    b.var<&FlxFrame::parent>("parent");
    b.filledVar<&FlxFrame::frame>("frame");
    b.filledVar<&FlxFrame::sourceSize>("sourceSize");
    b.filledVar<&FlxFrame::offset>("offset");
    b.var<&FlxFrame::angle>("angle");
    b.var<&FlxFrame::flipX>("flipX");
    b.var<&FlxFrame::flipY>("flipY");
    b.var<&FlxFrame::duration>("duration");
    b.property<&FlxFrame::get_type>("type");
    b.method<&FlxFrame::prepareMatrix>("prepareMatrix", {0, false, false});
    b.method<&FlxFrame::copyTo>("copyTo", {nullptr});
    b.method<&FlxFrame::destroy>("destroy");
}
