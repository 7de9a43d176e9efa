#pragma once
// The menus' short sounds ("scrollMenu", "confirmMenu", "cancelMenu"), played once.
#include <string>

#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"

namespace states {

inline void menuSound(const std::string& key, double volume = 1) {
    flixel::FlxG::sound()->play(runtime::Dynamic(backend::Paths::sound(key)), volume, false, nullptr, true, nullptr);
}

}  // namespace states
