#pragma once
#include "flixel/group/FlxTypedSpriteGroup.h"

namespace flixel::group {

// A sprite group of any sprites (the untyped name scripts use).
class FlxSpriteGroup : public FlxTypedSpriteGroup {
    LUMEN_OBJECT(FlxSpriteGroup)
    using FlxTypedSpriteGroup::FlxTypedSpriteGroup;
};

}  // namespace flixel::group
