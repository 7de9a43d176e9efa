#pragma once
// FlxG.bitmap: the graphics cache, graphics by key.
#include <map>
#include <string>

#include "flixel/graphics/FlxGraphic.h"

namespace flixel::system::frontEnds {

class BitmapFrontEnd : public runtime::Object {
    LUMEN_OBJECT(BitmapFrontEnd)
    ~BitmapFrontEnd() override;
    // A graphic from a graphic, a bitmap or a file path (cached under the key or the path).
    runtime::Ref<graphics::FlxGraphic> add(const runtime::Dynamic& source, bool unique, const std::string& key);
    runtime::Ref<graphics::FlxGraphic> create(int32_t width, int32_t height, int32_t color, bool unique, const std::string& key);
    runtime::Ref<graphics::FlxGraphic> get(const std::string& key) const;
    bool checkCache(const std::string& key) const;
    void addGraphic(const runtime::Ref<graphics::FlxGraphic>& graphic);
    // Takes the graphic out of the cache and destroys it.
    void remove(const runtime::Ref<graphics::FlxGraphic>& graphic);
    void removeByKey(const std::string& key);
    // Drops every graphic that is not persistent (done at each state switch).
    void clearCache();
    // Destroys every graphic, persistent ones too (at shutdown).
    void clear();
    void removeUnused();
    std::string generateKey(const std::string& base) const;
    std::vector<std::string> keys() const;
    const std::map<std::string, runtime::Ref<graphics::FlxGraphic>>& cache() const { return cache_; }

private:
    std::map<std::string, runtime::Ref<graphics::FlxGraphic>> cache_;
};

}  // namespace flixel::system::frontEnds
