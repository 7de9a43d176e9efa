#pragma once
#include "flixel/graphics/frames/FlxFramesCollection.h"

namespace flixel::graphics::frames {

// Frames cut from a graphic in a grid of equal tiles, row by row.
class FlxTileFrames : public FlxFramesCollection {
    LUMEN_OBJECT(FlxTileFrames)
    using FlxFramesCollection::FlxFramesCollection;
    // Tiles of tileWidth x tileHeight (0 means the whole width or height); cached per size.
    static runtime::Ref<FlxTileFrames> fromGraphic(const runtime::Ref<FlxGraphic>& graphic, double tileWidth, double tileHeight);
    static runtime::Ref<FlxTileFrames> fromGraphicPoint(const runtime::Ref<FlxGraphic>& graphic, const runtime::Ref<math::FlxPoint>& tileSize);
    runtime::Ref<math::FlxPoint> tileSize;
};

}  // namespace flixel::graphics::frames
