/*
 * Cuts a graphic into a grid of equal tiles and caches the result on it under the tile and bitmap
 * sizes. Scripts reach it through the point form, which hands its two sizes to the numeric one.
 */
#include "flixel/graphics/frames/FlxTileFrames.h"

namespace flixel::graphics::frames {

runtime::Ref<FlxTileFrames> FlxTileFrames::fromGraphic(const runtime::Ref<FlxGraphic>& graphic, double tw, double th) {
    if (!graphic || graphic->isDestroyed()) return nullptr;
    const int32_t gw = graphic->get_width(), gh = graphic->get_height();
    // Fractions are dropped, so 16.9 gives 16 and 0.5 gives 0. The key uses the resolved sizes, so
    // asking for 0 and for the full width share one entry.
    const int32_t w = tw > 0 ? static_cast<int32_t>(tw) : gw;
    const int32_t h = th > 0 ? static_cast<int32_t>(th) : gh;
    // Kept on the graphic for this tile size and this bitmap size: a bitmap of another size is cut afresh.
    const std::string key = "tiles:" + std::to_string(w) + "x" + std::to_string(h) + "@" + std::to_string(gw) + "x" + std::to_string(gh);
    if (auto cached = graphic->cachedFrames(key))
        if (auto* t = dynamic_cast<FlxTileFrames*>(cached.get())) return runtime::Ref<FlxTileFrames>(t);
    auto frames = runtime::make<FlxTileFrames>(graphic);
    frames->tileSize = runtime::make<math::FlxPoint>(w, h);
    // A step of 0 would never end the loops, so such a size yields a collection without frames.
    // Only whole tiles are taken: a width of 100 with 32 wide tiles gives x = 0, 32 and 64, and
    // the last 4 pixels are left out.
    if (w > 0 && h > 0)
        for (int32_t y = 0; y + h <= gh; y += h)
            for (int32_t x = 0; x + w <= gw; x += w) frames->addSpriteSheetFrame(runtime::make<math::FlxRect>(x, y, w, h));
    graphic->cacheFrames(key, frames);
    return frames;
}

runtime::Ref<FlxTileFrames> FlxTileFrames::fromGraphicPoint(const runtime::Ref<FlxGraphic>& graphic, const runtime::Ref<math::FlxPoint>& tileSize) {
    // A null point asks for 0 x 0, which makes the whole picture one tile.
    return fromGraphic(graphic, tileSize ? tileSize->x : 0, tileSize ? tileSize->y : 0);
}

}  // namespace flixel::graphics::frames

LUMEN_CLASS(flixel::graphics::frames::FlxTileFrames, "flixel.graphics.frames.FlxTileFrames", flixel::graphics::frames::FlxFramesCollection) {
    using flixel::graphics::frames::FlxTileFrames;
    b.var<&FlxTileFrames::tileSize>("tileSize");
    b.staticMethod<&FlxTileFrames::fromGraphicPoint>("fromGraphic");
}
