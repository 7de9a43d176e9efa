#pragma once
// Frames read from a sheet description: Sparrow XML, sprite-sheet packer text or
// TexturePacker JSON (hash or array form). The description is a file path or the text
// itself. A sheet parsed once for a graphic is cached on it, so later loads of the same
// sheet share the collection. Bad descriptions log and give null; frames reaching outside
// the image are kept (they sample the edge) but frames without area are empty.
#include "flixel/graphics/frames/FlxFramesCollection.h"

namespace flixel::graphics::frames {

class FlxAtlasFrames : public FlxFramesCollection {
    LUMEN_OBJECT(FlxAtlasFrames)
    using FlxFramesCollection::FlxFramesCollection;

    static runtime::Ref<FlxAtlasFrames> fromSparrow(const runtime::Dynamic& source, const runtime::Dynamic& description);
    static runtime::Ref<FlxAtlasFrames> fromSpriteSheetPacker(const runtime::Dynamic& source, const runtime::Dynamic& description);
    static runtime::Ref<FlxAtlasFrames> fromTexturePackerJson(const runtime::Dynamic& source, const runtime::Dynamic& description,
                                                              bool useFrameDuration);
    // The Sparrow atlas already built on a graphic, if any.
    static runtime::Ref<FlxAtlasFrames> findFrame(const runtime::Ref<FlxGraphic>& graphic);
    // A frame far outside its picture (a size of 1e9, a place past the sheet's edge) would size
    // the sprite that shows it beyond anything a camera can draw, so a sheet holding one is
    // refused. The margin is wide: trimmed frames may stand for a larger picture than the sheet.
    static bool fitsPicture(const FlxGraphic& g, double x, double y, double w, double h, double fullWidth, double fullHeight, double offsetX,
                            double offsetY);
};

}  // namespace flixel::graphics::frames
