#pragma once
// The free-play menu's statics that outlive it: the preview's vocal track, which the main
// menu raises, the mods manager fades out and the story menu drops.
#include "backend/MusicBeatState.h"
#include "flixel/sound/FlxSound.h"

namespace states {

class FreeplayState : public backend::MusicBeatState {
    LUMEN_OBJECT(FreeplayState)
    FreeplayState() = default;

    static int32_t curSelected;
    static std::string lastDifficultyName;
    static runtime::Ref<flixel::sound::FlxSound> vocals;
    static void destroyFreeplayVocals();
};

}  // namespace states
