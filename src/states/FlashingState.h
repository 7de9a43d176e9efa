#pragma once
// The flashing-lights notice shown before the title until it has been answered: accept
// turns flashing lights off and saves the settings, back leaves them as they are; both
// return to the title.
#include "backend/MusicBeatState.h"
#include "flixel/text/FlxText.h"

namespace states {

class FlashingState : public backend::MusicBeatState {
    LUMEN_OBJECT(FlashingState)
    FlashingState() = default;

    runtime::Ref<flixel::text::FlxText> warnText;
    // Answered in this run: the title does not open the notice again until the next start.
    static bool leftState;

    static const char* const kWarning;

    void update(double elapsed) override;
    void create() override;
};

}  // namespace states
