#pragma once
#include "flixel/group/FlxTypedGroup.h"

namespace flixel::group {

// A group of any basics (the untyped name scripts use).
class FlxGroup : public FlxTypedGroup {
    LUMEN_OBJECT(FlxGroup)
    using FlxTypedGroup::FlxTypedGroup;
};

}  // namespace flixel::group
