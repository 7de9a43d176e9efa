#pragma once
// What the free-play menu keeps across its visits, one layer below the screens: the selected
// row, the last difficulty's name and the vocal track of the song's preview. The menu's
// script-visible statics (FreeplayState.curSelected, ...) are these same variables; the music
// player under the menu reads them here by typed calls.
#include <cstdint>
#include <string>

#include "flixel/sound/FlxSound.h"

namespace backend {

struct FreeplaySelection {
    static int32_t curSelected;
    static std::string lastDifficultyName;
    static runtime::Ref<flixel::sound::FlxSound> vocals;
};

}  // namespace backend
