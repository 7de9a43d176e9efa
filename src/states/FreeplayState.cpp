#include "states/FreeplayState.h"

namespace states {

int32_t FreeplayState::curSelected = 0;
// The default difficulty's name, spelt out: statics of other files may not be set yet here.
std::string FreeplayState::lastDifficultyName = "Normal";
runtime::Ref<flixel::sound::FlxSound> FreeplayState::vocals;

void FreeplayState::destroyFreeplayVocals() {
    if (vocals) {
        vocals->stop();
        vocals->destroy();
    }
    vocals = nullptr;
}

}  // namespace states

LUMEN_CLASS(states::FreeplayState, "states.FreeplayState", backend::MusicBeatState) {
    using states::FreeplayState;
    b.constructor();
    b.staticVar<&FreeplayState::curSelected>("curSelected");
    b.staticVar<&FreeplayState::lastDifficultyName>("lastDifficultyName");
    b.staticVar<&FreeplayState::vocals>("vocals");
    b.staticMethod<&FreeplayState::destroyFreeplayVocals>("destroyFreeplayVocals");
}
