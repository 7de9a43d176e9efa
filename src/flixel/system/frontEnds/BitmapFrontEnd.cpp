/*
 * Keeps graphics in a map by key and destroys them when they are dropped. add() and create() leave
 * the making to FlxGraphic's factories, and addGraphic() is what puts an entry into the map. The
 * functions that drop several graphics first take them out of the map and destroy them afterwards,
 * so that whatever destroy() does to the cache cannot upset a running loop.
 */
#include "flixel/system/frontEnds/BitmapFrontEnd.h"

#include <utility>
#include <vector>

#include "runtime/MapObj.h"

namespace flixel::system::frontEnds {

using graphics::FlxGraphic;

// Graphics and their atlases point at each other; destroying them is what frees them.
BitmapFrontEnd::~BitmapFrontEnd() { clear(); }

void BitmapFrontEnd::clear() {
    // The map is already empty while the graphics are destroyed, so a lookup made from destroy()
    // finds nothing.
    auto dropped = std::exchange(cache_, {});
    for (auto& [key, g] : dropped)
        if (g) g->destroy();
}

// A graphic that need not be unique comes back as it is; a unique one is made from its bitmap,
// under its old key if none is given. A source of an unsupported type gives null.
runtime::Ref<FlxGraphic> BitmapFrontEnd::add(const runtime::Dynamic& source, bool unique, const std::string& key) {
    if (auto* g = source.as<FlxGraphic>()) {
        if (!unique) return runtime::Ref<FlxGraphic>(g);
        return FlxGraphic::fromBitmapData(g->get_bitmap(), true, key.empty() ? g->key : key, true);
    }
    if (auto* b = source.as<openfl::display::BitmapData>()) return FlxGraphic::fromBitmapData(runtime::Ref<openfl::display::BitmapData>(b), unique, key, true);
    if (source.isString()) return FlxGraphic::fromAssetKey(source.stringValue(), unique, key, true);
    return nullptr;
}

runtime::Ref<FlxGraphic> BitmapFrontEnd::create(int32_t width, int32_t height, int32_t color, bool unique, const std::string& key) {
    return FlxGraphic::fromRectangle(width, height, color, unique, key);
}

runtime::Ref<FlxGraphic> BitmapFrontEnd::get(const std::string& key) const {
    auto it = cache_.find(key);
    return it == cache_.end() ? nullptr : it->second;
}

bool BitmapFrontEnd::checkCache(const std::string& key) const { return cache_.count(key) != 0; }

void BitmapFrontEnd::addGraphic(const runtime::Ref<FlxGraphic>& g) {
    // Replaces an entry with the same key, without destroying the graphic that was there.
    if (g) cache_[g->key] = g;
}

void BitmapFrontEnd::remove(const runtime::Ref<FlxGraphic>& g) {
    if (!g) return;
    auto it = cache_.find(g->key);
    // The key may by now belong to another graphic, which must stay cached; the one passed in is
    // destroyed either way.
    if (it != cache_.end() && it->second == g) cache_.erase(it);
    g->destroy();
}

void BitmapFrontEnd::removeByKey(const std::string& key) {
    auto it = cache_.find(key);
    if (it == cache_.end()) return;
    // This reference keeps the graphic alive after its entry is erased, so that it can still be
    // destroyed.
    auto g = it->second;
    cache_.erase(it);
    if (g) g->destroy();
}

void BitmapFrontEnd::clearCache() {
    std::vector<runtime::Ref<FlxGraphic>> dropped;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // Empty entries are cleared out along with the graphics that are not persistent.
        if (!it->second || !it->second->persist) {
            dropped.push_back(it->second);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& g : dropped)
        if (g) g->destroy();
}

void BitmapFrontEnd::removeUnused() {
    std::vector<runtime::Ref<FlxGraphic>> dropped;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // A graphic goes only if nothing uses it, it is not persistent and it allows removal when
        // unused.
        if (it->second && it->second->get_useCount() <= 0 && !it->second->persist && it->second->destroyOnNoUse) {
            dropped.push_back(it->second);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& g : dropped) g->destroy();
}

// Counts up from 1 to the first free key: with "a1" and "a2" cached, base "a" gives "a3". The key
// is not reserved, so a second call before anything is added returns the same one.
std::string BitmapFrontEnd::generateKey(const std::string& base) const {
    for (int i = 1;; ++i) {
        std::string k = base + std::to_string(i);
        if (!checkCache(k)) return k;
    }
}

std::vector<std::string> BitmapFrontEnd::keys() const {
    std::vector<std::string> out;
    // The map is ordered, so the keys come out sorted.
    for (auto& [k, v] : cache_) out.push_back(k);
    return out;
}

}  // namespace flixel::system::frontEnds

// clear() is not registered here, which leaves clearCache(), with its respect for persist, as the
// registered way to empty the cache.
LUMEN_CLASS(flixel::system::frontEnds::BitmapFrontEnd, "flixel.system.frontEnds.BitmapFrontEnd", void) {
    using flixel::system::frontEnds::BitmapFrontEnd;
    b.method<&BitmapFrontEnd::add>("add", {false, std::string()});
    b.method<&BitmapFrontEnd::create>("create", {static_cast<int32_t>(0xFFFFFFFF), false, std::string()});
    b.method<&BitmapFrontEnd::get>("get");
    b.method<&BitmapFrontEnd::checkCache>("checkCache");
    b.method<&BitmapFrontEnd::addGraphic>("addGraphic");
    b.method<&BitmapFrontEnd::remove>("remove");
    b.method<&BitmapFrontEnd::removeByKey>("removeByKey");
    b.method<&BitmapFrontEnd::clearCache>("clearCache");
    b.method<&BitmapFrontEnd::removeUnused>("removeUnused");
    b.method<&BitmapFrontEnd::keys>("keys");
}
