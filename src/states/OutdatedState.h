#pragma once
// The notice of a newer engine version: accept opens the releases page, either answer
// fades the text out and continues to the main menu.
#include "backend/MusicBeatState.h"
#include "flixel/text/FlxText.h"

namespace states {

class OutdatedState : public backend::MusicBeatState {
    LUMEN_OBJECT(OutdatedState)
    OutdatedState(runtime::Dynamic transIn = nullptr, runtime::Dynamic transOut = nullptr);

    runtime::Ref<flixel::text::FlxText> warnText;
    // A notice has been left in this run; later notices ignore input.
    static bool leftState;
    static std::string releasesPage;

    void update(double elapsed) override;
    void create() override;
};

}  // namespace states
