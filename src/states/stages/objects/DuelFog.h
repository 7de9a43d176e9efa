#pragma once
// The fog of the week-one spotlight: two smoke sprites drifting slowly towards each other.
#include "flixel/group/FlxTypedSpriteGroup.h"

namespace states::stages::objects {

class DuelFog : public flixel::group::FlxTypedSpriteGroup {
    LUMEN_OBJECT(DuelFog)
    DuelFog();
};

}  // namespace states::stages::objects
