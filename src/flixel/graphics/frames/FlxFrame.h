#pragma once
// One picture on a graphic: a region of its bitmap, shown inside a source rectangle of
// `sourceSize` at `offset` (trimmed frames leave transparent borders out of the sheet), and
// possibly stored turned by a quarter (`angle` 90 or -90) or flipped. A frame is a light
// view: it keeps its graphic alive while a sprite shows it.
#include <vector>

#include "flixel/graphics/FlxGraphic.h"
#include "flixel/math/FlxMatrix.h"
#include "flixel/math/FlxPoint.h"
#include "flixel/math/FlxRect.h"

namespace flixel::graphics::frames {

class FlxFrame : public runtime::Object {
    LUMEN_OBJECT(FlxFrame)
    enum class Type : int32_t { REGULAR = 0, EMPTY = 1 };

    explicit FlxFrame(runtime::Ref<FlxGraphic> parent = nullptr, double angle = 0, bool flipX = false, bool flipY = false,
                      double duration = 0);
    FlxFrame(const FlxFrame&) = delete;
    FlxFrame& operator=(const FlxFrame&) = delete;

    std::string name;
    runtime::Ref<FlxGraphic> parent;
    runtime::Ref<math::FlxRect> frame;       // region of the bitmap
    runtime::Ref<math::FlxPoint> sourceSize; // size of the picture before trimming
    runtime::Ref<math::FlxPoint> offset;     // where the region sits in it
    double angle = 0;                        // 0, 90 (stored turned clockwise) or -90
    bool flipX = false, flipY = false;
    double duration = 0;                     // seconds, from sheets that give per-frame timing
    Type type = Type::REGULAR;

    // Size of the region as shown (swapped for quarter turns).
    double displayWidth() const { return angle == 0 ? frame->width : frame->height; }
    double displayHeight() const { return angle == 0 ? frame->height : frame->width; }

    // The matrix that maps the region's pixels into the source rectangle, mirrored inside
    // it when asked (before the sprite's own transform).
    void prepareTransform(openfl::geom::Matrix& m, bool flipX, bool flipY) const;
    runtime::Ref<math::FlxMatrix> prepareMatrix(runtime::Ref<math::FlxMatrix> m, int32_t rotation, bool flipX, bool flipY) const;
    // A copy cut to a rectangle of the source area (clip rectangles of sprites), written
    // into `target` when one is given, else into a spare cut when this frame has one.
    runtime::Ref<FlxFrame> clipTo(const math::FlxRect& rect, runtime::Ref<FlxFrame> target = nullptr) const;
    // Takes back a cut of this frame that its sprite lets go and nothing else holds (nor its
    // parts), for a later clipTo: a hold piece clipped for the first time then takes the cut
    // of one that left the screen, its name's storage included, instead of new ones.
    void keepSpareCut(runtime::Ref<FlxFrame> cut) const;
    // Whether one holder alone holds this frame and its parts, so that writing over it changes
    // nothing a script took.
    bool heldOnce() const;
    // Whether clipTo made this frame from `base` and a rectangle of these values.
    bool isCutOf(const FlxFrame& base, const math::FlxRect& rect) const;
    runtime::Ref<FlxFrame> copyTo(runtime::Ref<FlxFrame> target) const;
    // Texture coordinates of the region.
    void uv(float& u0, float& v0, float& u1, float& v1) const;
    int32_t get_type() const { return static_cast<int32_t>(type); }
    void destroy();

private:
    // Unique to this frame for the program's life, as an address used again is not.
    const uint64_t serial_;
    // What clipTo cut this frame from (0 for any other frame), so a sprite clipped every
    // frame with an unchanged rectangle keeps its cut instead of making it again.
    uint64_t cutFrom_ = 0;
    double cutX_ = 0, cutY_ = 0, cutWidth_ = 0, cutHeight_ = 0;
    // Cuts of this frame kept by keepSpareCut, without their parent; a few at most.
    mutable std::vector<runtime::Ref<FlxFrame>> spareCuts_;
};

}  // namespace flixel::graphics::frames
