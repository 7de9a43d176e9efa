#include "GameStatics.h"

#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/Controls.h"
#include "backend/Highscore.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "backend/PlaySession.h"
#include "backend/StageData.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "objects/Note.h"
#include "states/PlayState.h"
#include "states/editors/ChartingState.h"
#include "states/editors/WeekEditorState.h"
#include "tea/ScriptHost.h"

void GameStatics::reset() {
    using backend::PlaySession;
    using states::PlayState;
    PlayState::instance = nullptr;
    PlaySession::host = nullptr;
    PlaySession::chart = nullptr;
    PlaySession::isStoryMode = false;
    PlaySession::storyWeek = 0;
    PlaySession::storyDifficulty = 1;
    PlaySession::seenCutscene = false;
    PlaySession::stageUI = "normal";
    PlaySession::playbackRate = 1;
    PlayState::curStage.clear();
    PlayState::storyPlaylist = runtime::makeArray();
    PlayState::changedDifficulty = false;
    PlayState::chartingMode = false;
    PlayState::campaignScore = 0;
    PlayState::campaignMisses = 0;
    PlayState::deathCounter = 0;
    PlayState::startOnTime = 0;
    PlayState::prevCamFollow = nullptr;
    states::editors::ChartingState::resetStatics();
    states::editors::WeekEditorState::resetStatics();
    backend::Conductor::songPosition = 0;
    backend::Conductor::bpmChangeMap = runtime::makeArray();

    backend::Mods::currentModDirectory.clear();
    backend::Mods::globalMods = runtime::makeArray();
    backend::Mods::updatedOnState = false;
    backend::Paths::currentLevel.reset();
    // Pictures and sounds of an earlier game: their textures and buffers went with its window
    // and audio device.
    backend::Paths::currentTrackedAssets = runtime::makeMap(runtime::MapObj::Flavor::String);
    backend::Paths::currentTrackedSounds = runtime::makeMap(runtime::MapObj::Flavor::String);
    backend::Paths::localTrackedAssets = runtime::makeArray();
    backend::StageData::forceNextDirectory.reset();
    backend::ClientPrefs::data = runtime::make<backend::SaveVariables>();
    backend::ClientPrefs::defaultData = runtime::make<backend::SaveVariables>();
    backend::Highscore::weekScores = runtime::makeMap(runtime::MapObj::Flavor::String);
    backend::Highscore::songScores = runtime::makeMap(runtime::MapObj::Flavor::String);
    backend::Highscore::songRating = runtime::makeMap(runtime::MapObj::Flavor::String);
    backend::Controls::instance = nullptr;
    objects::Note::globalRgbShaders = runtime::makeArray();
    objects::Note::_lastValidChecked.clear();
    flixel::addons::transition::FlxTransitionableState::skipNextTransIn = false;
    flixel::addons::transition::FlxTransitionableState::skipNextTransOut = false;
    tea::ScriptHost::resetStatics();
}
