#include "states/FreeplayState.h"

namespace states {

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
    b.staticVar<&FreeplayState::vocals>("vocals");
    b.staticMethod<&FreeplayState::destroyFreeplayVocals>("destroyFreeplayVocals");
}
