#pragma once
// A music-synchronised screen with the fields that stages forward to (the play screen's
// names), made current in an offscreen game that runs in a folder of its own holding the
// repository's assets (what the game writes stays out of the source tree).
#include <gtest/gtest.h>

#include <memory>

#include "../flixel/GameFixture.h"
#include "backend/MusicBeatState.h"
#include "flixel/FlxCamera.h"
#include "flixel/group/FlxSpriteGroup.h"
#include "objects/Character.h"
#include "support/GameFolder.h"

class StageHost : public backend::MusicBeatState {
    LUMEN_OBJECT(StageHost)
    StageHost();

    bool paused = false;
    double defaultCamZoom = 0.9;
    runtime::Ref<objects::Character> boyfriend, dad, gf;
    runtime::Ref<flixel::group::FlxSpriteGroup> boyfriendGroup, dadGroup, gfGroup;
    runtime::Ref<flixel::FlxCamera> camOther;

    // The play screen's order: groups made, the stage built, then the groups added.
    void addCharacters();
};

class StageTest : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs frames of 1/60 s (the global tweens and timers advance with them).
    void frames(int count) { game->stepFrames(count, 1.0 / 60); }

    runtime::Ref<StageHost> host;

private:
    std::unique_ptr<support::GameFolder> folder_;
};
