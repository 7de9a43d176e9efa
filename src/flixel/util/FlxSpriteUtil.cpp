/*
 * Draws filled shapes into the pixels of a sprite's bitmap and hands the same sprite back, a null
 * one included. Apart from fill, which sets the whole bitmap area directly, each shape passes
 * paint a bounding box and a test for whether a point is inside. The paint helper counts the
 * samples of each pixel that pass the test, and over blends the colour in by that share. Colours
 * are ARGB with alpha in the top byte, and the two trailing Dynamic parameters of the shapes have
 * no effect on the drawing.
 */
#include "flixel/util/FlxSpriteUtil.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace flixel::util {

namespace {

// Source-over blending on colours whose channels are not premultiplied; coverage scales the source
// alpha. Opaque white at coverage 0.5 over opaque black gives sa 0.5, oa 1 and channels of 128,
// while over a fully transparent pixel it gives 0x80FFFFFF: the white stays pure and only the
// alpha is halved.
uint32_t over(uint32_t dst, uint32_t color, double coverage) {
    const double sa = (color >> 24) / 255.0 * coverage;
    // Besides saving work, this keeps oa above zero for the division in ch.
    if (sa <= 0) return dst;
    const double da = (dst >> 24) / 255.0;
    const double oa = sa + da * (1 - sa);
    auto ch = [&](int s) {
        const double c = ((color >> s) & 0xFF) * sa + ((dst >> s) & 0xFF) * da * (1 - sa);
        return static_cast<uint32_t>(std::clamp(c / oa + 0.5, 0.0, 255.0));
    };
    return (static_cast<uint32_t>(oa * 255 + 0.5) << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

// Fills the pixels of a region with a colour weighted by how much of each pixel (4 x 4
// samples) lies inside the shape.
void paint(FlxSprite& sprite, double x0, double y0, double x1, double y1, uint32_t color, const std::function<bool(double, double)>& inside) {
    auto bmp = sprite.get_pixels();
    if (!bmp || !bmp->readable) return;
    // The box is rounded outward so that partly covered edge pixels are sampled, then clipped to
    // the bitmap: x from -2.5 to 3.2 visits columns 0 to 3. A box wholly outside leaves an empty
    // loop range.
    const int32_t ix0 = std::max(0, static_cast<int32_t>(std::floor(x0))), iy0 = std::max(0, static_cast<int32_t>(std::floor(y0)));
    const int32_t ix1 = std::min(bmp->width, static_cast<int32_t>(std::ceil(x1))), iy1 = std::min(bmp->height, static_cast<int32_t>(std::ceil(y1)));
    auto& px = bmp->pixels();
    for (int32_t y = iy0; y < iy1; ++y)
        for (int32_t x = ix0; x < ix1; ++x) {
            int hits = 0;
            // Samples sit at 0.125, 0.375, 0.625 and 0.875 in each direction. A rectangle whose
            // left edge is at 0.5 catches two of the four columns in pixel 0, so 8 hits and a
            // coverage of 0.5.
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) hits += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
            if (hits) {
                uint32_t& d = px[static_cast<size_t>(y) * bmp->width + x];
                d = over(d, color, hits / 16.0);
            }
        }
    bmp->markDirty();
    sprite.dirty = true;
}

// A point within a corner's square must also lie within that corner's circle; elsewhere the bounds
// alone decide. With the box at 0,0 and tl 4, the point (1, 1) is 18 squared units from the centre
// (4, 4), more than 16, so it is outside, while (2, 2) at 8 is inside. The first matching corner
// decides, so the squares must not overlap; the caller caps the radii for this.
bool inRoundRect(double px, double py, double x, double y, double w, double h, double tl, double tr, double bl, double br) {
    if (px < x || py < y || px > x + w || py > y + h) return false;
    auto corner = [&](double cx, double cy, double r) {
        if (r <= 0) return true;
        const double dx = px - cx, dy = py - cy;
        return dx * dx + dy * dy <= r * r;
    };
    if (px < x + tl && py < y + tl) return corner(x + tl, y + tl, tl);
    if (px > x + w - tr && py < y + tr) return corner(x + w - tr, y + tr, tr);
    if (px < x + bl && py > y + h - bl) return corner(x + bl, y + h - bl, bl);
    if (px > x + w - br && py > y + h - br) return corner(x + w - br, y + h - br, br);
    return true;
}

}  // namespace

runtime::Ref<FlxSprite> FlxSpriteUtil::fill(const runtime::Ref<FlxSprite>& sprite, int32_t color) {
    if (!sprite) return sprite;
    if (auto bmp = sprite->get_pixels()) {
        bmp->fillArea(0, 0, bmp->width, bmp->height, static_cast<uint32_t>(color));
        sprite->dirty = true;
    }
    return sprite;
}

runtime::Ref<FlxSprite> FlxSpriteUtil::drawRect(const runtime::Ref<FlxSprite>& sprite, double x, double y, double w, double h, int32_t color,
                                                const runtime::Dynamic&, const runtime::Dynamic&) {
    // The right and bottom edges are exclusive, so of two rectangles that share an edge only one
    // claims a sample lying on it.
    if (sprite)
        paint(*sprite, x, y, x + w, y + h, static_cast<uint32_t>(color),
              [=](double px, double py) { return px >= x && py >= y && px < x + w && py < y + h; });
    return sprite;
}

runtime::Ref<FlxSprite> FlxSpriteUtil::drawRoundRect(const runtime::Ref<FlxSprite>& sprite, double x, double y, double w, double h, double ew,
                                                     double eh, int32_t color, const runtime::Dynamic&, const runtime::Dynamic&) {
    if (!sprite) return sprite;
    // ew and eh are the full width and height of the corner ellipse, hence the halving. The cap
    // makes opposite corners meet at most in the middle: w 20 with ew 60 gives rx 10.
    const double rx = std::min(ew / 2, w / 2), ry = std::min(eh / 2, h / 2);
    paint(*sprite, x, y, x + w, y + h, static_cast<uint32_t>(color), [=](double px, double py) {
        if (px < x || py < y || px > x + w || py > y + h) return false;
        // Without a radius on both axes the corners are square, and the divisions below would be
        // by zero.
        if (rx <= 0 || ry <= 0) return true;
        // (cx, cy) is the point moved into the inner rectangle that holds the corner centres, so
        // along the straight sides at least one difference is zero and only corners are cut. With
        // x 0 and rx 4, px 1 gives dx -0.75: inside if dy is 0, outside if dy is also -0.75, as
        // the sum is 1.125.
        const double cx = px < x + rx ? x + rx : px > x + w - rx ? x + w - rx : px;
        const double cy = py < y + ry ? y + ry : py > y + h - ry ? y + h - ry : py;
        const double dx = (px - cx) / rx, dy = (py - cy) / ry;
        return dx * dx + dy * dy <= 1;
    });
    return sprite;
}

runtime::Ref<FlxSprite> FlxSpriteUtil::drawRoundRectComplex(const runtime::Ref<FlxSprite>& sprite, double x, double y, double w, double h,
                                                            double tl, double tr, double bl, double br, int32_t color, const runtime::Dynamic&,
                                                            const runtime::Dynamic&) {
    if (!sprite) return sprite;
    // Half the shorter side bounds all four radii: in a 100 by 20 box a radius of 30 becomes 10.
    const double lim = std::min(w, h) / 2;
    tl = std::clamp(tl, 0.0, lim), tr = std::clamp(tr, 0.0, lim), bl = std::clamp(bl, 0.0, lim), br = std::clamp(br, 0.0, lim);
    paint(*sprite, x, y, x + w, y + h, static_cast<uint32_t>(color),
          [=](double px, double py) { return inRoundRect(px, py, x, y, w, h, tl, tr, bl, br); });
    return sprite;
}

runtime::Ref<FlxSprite> FlxSpriteUtil::drawCircle(const runtime::Ref<FlxSprite>& sprite, double x, double y, double radius, int32_t color,
                                                  const runtime::Dynamic&, const runtime::Dynamic&) {
    if (!sprite) return sprite;
    // A negative value means "use the default", separately for each argument: a 40 by 30 frame
    // gives centre (20, 15) and radius 15. A centre left of or above the sprite therefore can't be
    // asked for.
    if (x < 0) x = sprite->frameWidth / 2.0;
    if (y < 0) y = sprite->frameHeight / 2.0;
    if (radius < 0) radius = std::min(sprite->frameWidth, sprite->frameHeight) / 2.0;
    paint(*sprite, x - radius, y - radius, x + radius, y + radius, static_cast<uint32_t>(color), [=](double px, double py) {
        const double dx = px - x, dy = py - y;
        return dx * dx + dy * dy <= radius * radius;
    });
    return sprite;
}

runtime::Ref<FlxSprite> FlxSpriteUtil::drawEllipse(const runtime::Ref<FlxSprite>& sprite, double x, double y, double w, double h, int32_t color,
                                                   const runtime::Dynamic&, const runtime::Dynamic&) {
    // Empty sizes stop here, since the test divides by half of each.
    if (!sprite || w <= 0 || h <= 0) return sprite;
    paint(*sprite, x, y, x + w, y + h, static_cast<uint32_t>(color), [=](double px, double py) {
        // Here x and y are the top left corner of the box, not the centre as in drawCircle. The
        // point is scaled to a unit circle: with w 40, a point 30 from the left gives dx 0.5.
        const double dx = (px - x - w / 2) / (w / 2), dy = (py - y - h / 2) / (h / 2);
        return dx * dx + dy * dy <= 1;
    });
    return sprite;
}

runtime::Ref<FlxSprite> FlxSpriteUtil::drawTriangle(const runtime::Ref<FlxSprite>& sprite, double x, double y, double height, int32_t color,
                                                    const runtime::Dynamic&, const runtime::Dynamic&) {
    if (!sprite || height <= 0) return sprite;
    // An upward triangle with its apex at (x + height / 2, y) and its base on y + height.
    paint(*sprite, x, y, x + height, y + height, static_cast<uint32_t>(color), [=](double px, double py) {
        if (py < y || py > y + height) return false;
        // The half width grows by half a pixel per pixel of depth, so the base is as wide as the
        // triangle is high: at height 20 it spans 10 halfway down and 20 at the bottom.
        const double half = (py - y) / 2;
        const double mid = x + height / 2;
        return px >= mid - half && px <= mid + half;
    });
    return sprite;
}

}  // namespace flixel::util

LUMEN_CLASS(flixel::util::FlxSpriteUtil, "flixel.util.FlxSpriteUtil", void) {
    using flixel::util::FlxSpriteUtil;
    const int32_t white = static_cast<int32_t>(0xFFFFFFFF);
    b.staticMethod<&FlxSpriteUtil::fill>("fill");
    b.staticMethod<&FlxSpriteUtil::drawRect>("drawRect", {white, nullptr, nullptr});
    b.staticMethod<&FlxSpriteUtil::drawRoundRect>("drawRoundRect", {white, nullptr, nullptr});
    b.staticMethod<&FlxSpriteUtil::drawRoundRectComplex>("drawRoundRectComplex", {white, nullptr, nullptr});
    // The -1 defaults select the frame-based centre and radius in drawCircle.
    b.staticMethod<&FlxSpriteUtil::drawCircle>("drawCircle", {-1.0, -1.0, -1.0, white, nullptr, nullptr});
    b.staticMethod<&FlxSpriteUtil::drawEllipse>("drawEllipse", {white, nullptr, nullptr});
    b.staticMethod<&FlxSpriteUtil::drawTriangle>("drawTriangle", {white, nullptr, nullptr});
}
