#pragma once
// The small game of GameTest with the game's statics reset after its start and again after
// it is gone, so what one test leaves in them (the song clock, tweens, timers, the play
// session) never reaches the next.
#include "GameStatics.h"
#include "flixel/GameFixture.h"

class ResetGameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        GameStatics::reset();
    }
    void TearDown() override {
        GameTest::TearDown();
        GameStatics::reset();
    }
};
