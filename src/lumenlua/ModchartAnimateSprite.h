#pragma once
// The atlas sprite scripts make (makeAtlasSprite): an animation-atlas sprite with the same
// per-animation drawing offsets as ModchartSprite, applied when playAnim plays through the
// atlas controller. It lives in the play screen's custom variables, not its sprite map.
#include <optional>
#include <string>

#include "animatlas/AtlasSprite.h"
#include "runtime/MapObj.h"

namespace lumenlua {

class ModchartAnimateSprite : public animatlas::AtlasSprite {
    LUMEN_OBJECT(ModchartAnimateSprite)
    explicit ModchartAnimateSprite(double x = 0, double y = 0, std::optional<std::string> path = std::nullopt,
                                   const runtime::Dynamic& settings = {});

    // Animation name to [x, y].
    runtime::Ref<runtime::MapObj> animOffsets = runtime::makeMap(runtime::MapObj::Flavor::String);

    void playAnim(const std::string& name, bool forced = false, bool reverse = false, int32_t startFrame = 0);
    void addOffset(const std::string& name, double x = 0, double y = 0);
};

}  // namespace lumenlua
