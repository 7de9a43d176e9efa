#include "GameStatics.h"
#include "StageHost.h"

#include <filesystem>

#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "flixel/addons/transition/FlxTransitionableState.h"

// The groups exist from construction, so a stage built before addCharacters can already refer to
// them.
StageHost::StageHost() {
    boyfriendGroup = runtime::make<flixel::group::FlxSpriteGroup>(770, 100);
    dadGroup = runtime::make<flixel::group::FlxSpriteGroup>(100, 100);
    gfGroup = runtime::make<flixel::group::FlxSpriteGroup>(400, 130);
    camOther = runtime::make<flixel::FlxCamera>();
}

void StageHost::addCharacters() {
    add(gfGroup);
    add(dadGroup);
    add(boyfriendGroup);
    // Characters start at 0, 0 because a flixel sprite group shifts what is added by its own
    // position.
    gf = runtime::make<objects::Character>(0, 0, "gf");
    dad = runtime::make<objects::Character>(0, 0, "dad");
    boyfriend = runtime::make<objects::Character>(0, 0, "bf", true);
    gfGroup->add(gf);
    dadGroup->add(dad);
    boyfriendGroup->add(boyfriend);
}

void StageTest::SetUp() {
    folder_ = std::make_unique<support::GameFolder>();
    std::filesystem::create_directories(folder_->root() / "mods");
    GameTest::SetUp();
    GameStatics::reset();
    backend::Conductor::set_bpm(160);
    host = runtime::make<StageHost>();
    // Without this a transition could delay the switch past the single frame run below.
    flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
    game->requestState(host);
    frames(1);
}

void StageTest::TearDown() {
    // Drop the fixture's reference while the game still exists; the folder goes last, once nothing
    // runs in it.
    host = nullptr;
    GameTest::TearDown();
    GameStatics::reset();
    folder_.reset();
}

// A field left out here cannot be reached by name. There is no camHUD, which is why the forwarding
// test reads null for it.
LUMEN_CLASS(StageHost, "tests.StageHost", backend::MusicBeatState) {
    b.var<&StageHost::paused>("paused");
    b.var<&StageHost::defaultCamZoom>("defaultCamZoom");
    b.var<&StageHost::boyfriend>("boyfriend");
    b.var<&StageHost::dad>("dad");
    b.var<&StageHost::gf>("gf");
    b.var<&StageHost::boyfriendGroup>("boyfriendGroup");
    b.var<&StageHost::dadGroup>("dadGroup");
    b.var<&StageHost::gfGroup>("gfGroup");
    b.var<&StageHost::camOther>("camOther");
}
