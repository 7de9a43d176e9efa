#pragma once
// FlxGraphic: a bitmap in the graphics cache (FlxG.bitmap) under a key.
//
// Heavy and shared: sprites and frame collections hold references to it, and `useCount`
// counts the sprites showing it. A graphic that is not `persist` leaves the cache when
// the cache is cleared at a state switch; one with `destroyOnNoUse` is also destroyed when
// its last sprite lets go. Destroying it disposes the bitmap and drops its cached atlases.
#include <map>
#include <string>
#include <vector>

#include "openfl/display/BitmapData.h"
#include "runtime/ClassBuilder.h"

namespace flixel::graphics::frames {
class FlxFramesCollection;
class FlxFrame;
}

namespace flixel::graphics {

class FlxGraphic : public runtime::Object {
    LUMEN_OBJECT(FlxGraphic)
    FlxGraphic(std::string key, runtime::Ref<openfl::display::BitmapData> bitmap, bool persist = false);
    ~FlxGraphic() override;

    // A graphic made from a bitmap, registered in the cache under the key unless unique
    // (a unique graphic gets a fresh key when the key is taken).
    static runtime::Ref<FlxGraphic> fromBitmapData(runtime::Ref<openfl::display::BitmapData> bitmap, bool unique, const std::string& key,
                                                   bool cache);
    static runtime::Ref<FlxGraphic> fromAssetKey(const std::string& path, bool unique, const std::string& key, bool cache);
    static runtime::Ref<FlxGraphic> fromRectangle(int32_t width, int32_t height, int32_t color, bool unique, const std::string& key);

    std::string key;
    std::string assetsKey;
    bool persist = false;
    bool destroyOnNoUse = true;
    bool unique = false;

    runtime::Ref<openfl::display::BitmapData> get_bitmap() const { return bitmap_; }
    runtime::Ref<openfl::display::BitmapData> set_bitmap(runtime::Ref<openfl::display::BitmapData> b);
    openfl::display::BitmapData* bitmap() const { return bitmap_.get(); }
    int32_t get_width() const { return bitmap_ ? bitmap_->width : 0; }
    int32_t get_height() const { return bitmap_ ? bitmap_->height : 0; }
    int32_t get_useCount() const { return useCount_; }
    bool get_isDestroyed() const { return isDestroyed(); }
    // The frame covering the whole bitmap.
    runtime::Ref<frames::FlxFrame> get_imageFrame();

    void incrementUseCount() { ++useCount_; }
    // Lets go of one use; an unused, non-persistent graphic with destroyOnNoUse leaves the cache.
    void decrementUseCount();
    void destroy();

    // Atlases built on this graphic, by the key of their description, so that a sheet is
    // parsed once however many sprites load it.
    runtime::Ref<frames::FlxFramesCollection> cachedFrames(const std::string& descriptionKey) const;
    void cacheFrames(const std::string& descriptionKey, runtime::Ref<frames::FlxFramesCollection> frames);
    // Attaches a collection built elsewhere (atlas readers of other formats); kept once.
    void addFrameCollection(const runtime::Ref<frames::FlxFramesCollection>& frames);
    std::vector<runtime::Ref<frames::FlxFramesCollection>> frameCollections() const;

private:
    runtime::Ref<openfl::display::BitmapData> bitmap_;
    std::map<std::string, runtime::Ref<frames::FlxFramesCollection>> frames_;
    runtime::Ref<frames::FlxFrame> imageFrame_;
    int32_t useCount_ = 0;
};

}  // namespace flixel::graphics
