#pragma once
// The play screen on the game's own song (its hard chart, with the easy and hard
// difficulties listed), started and past its first frames when a test begins.
#include "backend/Difficulty.h"
#include "support/PlayHarness.h"

class PlayScreenTest : public support::PlayHarness {
protected:
    void SetUp() override {
        PlayHarness::SetUp();
        backend::Difficulty::list = runtime::makeArray({"Easy", "Hard"});
        useSong("tollgate-hard", "tollgate");
        start(audio());
        step();
    }
    // The sound output the game starts with.
    virtual support::GameDriver::Audio audio() const { return support::GameDriver::Audio::NoDevice; }
};
