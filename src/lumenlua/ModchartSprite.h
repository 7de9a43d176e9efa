#pragma once
// The sprite scripts make: a plain sprite plus a drawing offset per animation, set with
// addOffset and applied when playAnim plays that animation (an animation without one keeps
// the offset it had). It belongs to the play screen's tagged map and draw list.
#include "flixel/FlxSprite.h"
#include "runtime/MapObj.h"

namespace lumenlua {

class ModchartSprite : public flixel::FlxSprite {
    LUMEN_OBJECT(ModchartSprite)
    explicit ModchartSprite(double x = 0, double y = 0);

    // Animation name to [x, y].
    runtime::Ref<runtime::MapObj> animOffsets = runtime::makeMap(runtime::MapObj::Flavor::String);

    void playAnim(const std::string& name, bool forced = false, bool reverse = false, int32_t startFrame = 0);
    void addOffset(const std::string& name, double x = 0, double y = 0);

    // The offset rule both script sprite kinds share: the animation's entry, if it has one,
    // becomes the sprite's offset (a missing element counts as 0).
    static void applyOffset(flixel::FlxSprite& sprite, const runtime::MapObj* offsets, const std::string& name);
    static void storeOffset(runtime::Ref<runtime::MapObj>& offsets, const std::string& name, double x, double y);
};

}  // namespace lumenlua
