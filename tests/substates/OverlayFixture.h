#pragma once
// An overlay opened on a plain screen, on the play harness: a game folder of its own, an
// offscreen game of the game's size, the shared input actions and keys pressed as a player
// would. A song may follow the overlay (start).
#include "flixel/FlxState.h"
#include "flixel/FlxSubState.h"
#include "support/PlayHarness.h"

class OverlayTest : public support::PlayHarness {
protected:
    void SetUp() override {
        PlayHarness::SetUp();
        launchOn([this] { return screen; });
    }
    template <class T>
    runtime::Ref<T> open(runtime::Ref<T> overlay) {
        screen->openSubState(overlay);
        step();
        return overlay;
    }

    runtime::Ref<flixel::FlxState> screen = runtime::make<flixel::FlxState>();
};
