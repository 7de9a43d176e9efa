/*
 * Wraps bitmaps as keyed graphics that can be shared through the cache at FlxG::bitmap(). The
 * factories for files and rectangles settle a key, look for an existing graphic and otherwise
 * build a bitmap for fromBitmapData, which creates the graphic and registers it. Each graphic then
 * holds its image frame and atlases, which refer back to it, so destroy has to drop them. Letting
 * go of the last use can take the graphic out of the cache.
 */
#include "flixel/graphics/FlxGraphic.h"

#include "flixel/FlxG.h"
#include "flixel/graphics/frames/FlxFrame.h"
#include "flixel/graphics/frames/FlxFramesCollection.h"
#include "flixel/system/frontEnds/BitmapFrontEnd.h"

namespace flixel::graphics {

FlxGraphic::FlxGraphic(std::string key, runtime::Ref<openfl::display::BitmapData> bitmap, bool persist)
    : key(std::move(key)), persist(persist), bitmap_(std::move(bitmap)) {}

FlxGraphic::~FlxGraphic() = default;

runtime::Ref<FlxGraphic> FlxGraphic::fromBitmapData(runtime::Ref<openfl::display::BitmapData> bitmap, bool unique, const std::string& key,
                                                    bool cache) {
    if (!bitmap) return nullptr;
    auto* front = FlxG::bitmap();
    std::string k = key.empty() ? front->generateKey("bitmap") : key;
    // A shared request returns the graphic already under the key, even if it holds a different
    // bitmap from the one passed in. A unique request never reuses one and takes a new key
    // instead.
    if (!unique && cache) {
        if (auto existing = front->get(k)) return existing;
    } else if (unique && front->checkCache(k)) {
        k = front->generateKey(k);
    }
    // A unique graphic gets its own copy, so drawing on it leaves the caller's bitmap alone;
    // otherwise both share one bitmap.
    auto g = runtime::make<FlxGraphic>(k, unique ? bitmap->clone() : bitmap);
    g->unique = unique;
    if (cache) front->addGraphic(g);
    return g;
}

runtime::Ref<FlxGraphic> FlxGraphic::fromAssetKey(const std::string& path, bool unique, const std::string& key, bool cache) {
    const std::string k = key.empty() ? path : key;
    auto* front = FlxG::bitmap();
    // Checked before the file is loaded, so a cached graphic costs no decoding.
    if (!unique && cache)
        if (auto existing = front->get(k)) return existing;
    auto bitmap = openfl::display::BitmapData::fromFile(path);
    if (!bitmap) return nullptr;
    auto g = fromBitmapData(bitmap, unique, k, cache);
    // Records the source path even when the graphic is cached under a different key.
    if (g) g->assetsKey = path;
    return g;
}

runtime::Ref<FlxGraphic> FlxGraphic::fromRectangle(int32_t width, int32_t height, int32_t color, bool unique, const std::string& key) {
    // Size and colour form the default key, so equal rectangles share one graphic. The colour is
    // written as a signed number: 100 by 50 with colour -1 gives "100x50:-1".
    const std::string k = key.empty() ? std::to_string(width) + "x" + std::to_string(height) + ":" + std::to_string(color) : key;
    auto* front = FlxG::bitmap();
    if (!unique)
        if (auto existing = front->get(k)) return existing;
    return fromBitmapData(runtime::make<openfl::display::BitmapData>(width, height, true, color), unique, k, true);
}

runtime::Ref<openfl::display::BitmapData> FlxGraphic::set_bitmap(runtime::Ref<openfl::display::BitmapData> b) {
    // Null is ignored and the present bitmap is kept and returned. A new bitmap may differ in
    // size, so the image frame is dropped and get_imageFrame rebuilds it on demand.
    if (b) {
        bitmap_ = std::move(b);
        imageFrame_ = nullptr;
    }
    return bitmap_;
}

runtime::Ref<frames::FlxFrame> FlxGraphic::get_imageFrame() {
    if (!imageFrame_) {
        // The frame holds a reference to this graphic, which forms a cycle until destroy or a new
        // bitmap drops the frame.
        imageFrame_ = runtime::make<frames::FlxFrame>(runtime::Ref<FlxGraphic>(this));
        imageFrame_->frame->set(0, 0, get_width(), get_height());
        imageFrame_->sourceSize->set(get_width(), get_height());
        imageFrame_->name = key;
    }
    return imageFrame_;
}

void FlxGraphic::decrementUseCount() {
    // The count falls whatever the flags say. Going from 2 to 1 keeps the graphic; going from 1 to
    // 0 removes it if it is neither persistent nor already destroyed.
    if (--useCount_ <= 0 && destroyOnNoUse && !persist && !isDestroyed()) FlxG::bitmap()->remove(this);
}

void FlxGraphic::destroy() {
    if (isDestroyed()) return;
    if (bitmap_) bitmap_->dispose();
    // Atlases and the image frame point back here; dropping them breaks the cycle.
    auto dropped = std::move(frames_);
    // A moved-from map has no guaranteed content, hence the clear. The collections in dropped are
    // released when the function returns, after the graphic is marked destroyed.
    frames_.clear();
    imageFrame_ = nullptr;
    markDestroyed();
}

runtime::Ref<frames::FlxFramesCollection> FlxGraphic::cachedFrames(const std::string& descriptionKey) const {
    auto it = frames_.find(descriptionKey);
    return it == frames_.end() ? nullptr : it->second;
}

void FlxGraphic::cacheFrames(const std::string& descriptionKey, runtime::Ref<frames::FlxFramesCollection> f) {
    // A destroyed graphic accepts no atlases, as they would form the cycle again with nothing left
    // to break it. An existing key is overwritten.
    if (!isDestroyed()) frames_[descriptionKey] = std::move(f);
}

void FlxGraphic::addFrameCollection(const runtime::Ref<frames::FlxFramesCollection>& f) {
    if (!f) return;
    for (auto& [k, v] : frames_)
        if (v == f) return;
    // Entries leave the map only in destroy, so its size gives a new number each time: with two
    // atlases stored, the next key is "collection:2".
    cacheFrames("collection:" + std::to_string(frames_.size()), f);
}

std::vector<runtime::Ref<frames::FlxFramesCollection>> FlxGraphic::frameCollections() const {
    std::vector<runtime::Ref<frames::FlxFramesCollection>> out;
    // The order is that of the keys as text, so "collection:10" comes before "collection:2".
    for (auto& [k, v] : frames_) out.push_back(v);
    return out;
}

}  // namespace flixel::graphics

// No constructor is registered, so scripts obtain graphics from the static factories. Those
// default to a shared graphic with a generated or derived key.
LUMEN_CLASS(flixel::graphics::FlxGraphic, "flixel.graphics.FlxGraphic", void) {
    using flixel::graphics::FlxGraphic;
    b.var<&FlxGraphic::key>("key");
    b.var<&FlxGraphic::assetsKey>("assetsKey");
    b.var<&FlxGraphic::persist>("persist");
    b.var<&FlxGraphic::destroyOnNoUse>("destroyOnNoUse");
    b.var<&FlxGraphic::unique>("unique");
    b.property<&FlxGraphic::get_bitmap, &FlxGraphic::set_bitmap>("bitmap");
    b.property<&FlxGraphic::get_width>("width");
    b.property<&FlxGraphic::get_height>("height");
    b.property<&FlxGraphic::get_useCount>("useCount");
    b.property<&FlxGraphic::get_isDestroyed>("isDestroyed");
    b.property<&FlxGraphic::get_imageFrame>("imageFrame");
    b.staticMethod<&FlxGraphic::fromBitmapData>("fromBitmapData", {false, std::string(), true});
    b.staticMethod<&FlxGraphic::fromAssetKey>("fromAssetKey", {false, std::string(), true});
    b.staticMethod<&FlxGraphic::fromRectangle>("fromRectangle", {false, std::string()});
    b.method<&FlxGraphic::incrementUseCount>("incrementUseCount");
    b.method<&FlxGraphic::decrementUseCount>("decrementUseCount");
    b.method<&FlxGraphic::addFrameCollection>("addFrameCollection");
    b.method<&FlxGraphic::destroy>("destroy");
}
