#pragma once
// The pixel side of atlas filters, on the GPU. What a filtered symbol or keyframe draws
// goes to an off-screen camera of its own; `graphicstoBitmapData` renders that camera's
// quads into a render target cut to what was drawn, and `applyFilter` runs a filter list
// over it, pass after pass, ping-ponging between two render targets of the grown size.
//
// Filter cameras are large and draw around a centre (`kOrigin`), so the parts of a symbol
// left of or above its own origin are kept; `bounds` reports positions relative to it.
// Every target here counts against the picture budget: a mod's atlas can hold any number of
// filtered keyframes, and each keeps its picture. Past the budget a picture is not drawn (or
// not filtered), and the game goes on.
#include "flixel/FlxCamera.h"
#include "openfl/display/BitmapData.h"
#include "openfl/geom/Rectangle.h"
#include "runtime/ArrayObj.h"

namespace openfl::display {
class OpenGLRenderer;
}

namespace animatlas::display {

class AtlasSpriteFilterRenderer : public runtime::Object {
    LUMEN_OBJECT(AtlasSpriteFilterRenderer)
    static constexpr double kOrigin = 4096;
    static constexpr int32_t kCameraSize = 8192;
    // The largest side of a filtered picture, so a runaway matrix cannot size a huge buffer.
    static constexpr int32_t kMaxSide = 4096;

    runtime::Dynamic context;  // free for scripts

    // A camera for filter passes, ready to be drawn on.
    static runtime::Ref<flixel::FlxCamera> makeFilterCamera();
    // Renders what was drawn on the camera into a new bitmap of the drawn bounds and clears
    // the camera; bounds gets the picture's place. Null when nothing was drawn (or no GL).
    runtime::Ref<openfl::display::BitmapData> graphicstoBitmapData(flixel::FlxCamera& camera, openfl::geom::Rectangle& bounds);
    // The bitmap run through the filters, in a new bitmap of the rectangle's size with the
    // source centred; the bitmap itself for no filters.
    runtime::Ref<openfl::display::BitmapData> applyFilter(const runtime::Ref<openfl::display::BitmapData>& bitmap,
                                                          const runtime::Ref<runtime::ArrayObj>& filters, const openfl::geom::Rectangle& rect);
    // Prepares the renderer to draw into the target bitmap, over its whole size, cleared.
    static void setRenderer(openfl::display::OpenGLRenderer& renderer, openfl::display::BitmapData& target);
    // The bitmap drawn with a blend mode into a new bitmap of its size.
    runtime::Ref<openfl::display::BitmapData> applyBlend(int32_t blend, const runtime::Ref<openfl::display::BitmapData>& bitmap);
};

}  // namespace animatlas::display
