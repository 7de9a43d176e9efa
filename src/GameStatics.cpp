/*
 * Puts the statics of many classes back to their start values in one pass, so that a second game
 * in the same process begins like the first. Plain values are assigned, shared lists and maps are
 * swapped for new empty ones, and classes that keep more state do it through their own
 * resetStatics(). The old game is closed partway through, after the menu state and before the
 * asset caches, settings and scores are replaced. A new static that outlives a game needs a line
 * here, or its value carries over into the next one.
 */
#include "GameStatics.h"

#include "Main.h"
#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/Controls.h"
#include "backend/Difficulty.h"
#include "backend/GameOverlays.h"
#include "backend/Highscore.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "backend/PlaySession.h"
#include "backend/StageData.h"
#include "backend/WeekData.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/util/FlxSave.h"
#include "llua/Lua_helper.h"
#include "lumenlua/ZestroLua.h"
#include "objects/Alphabet.h"
#include "objects/MenuCharacter.h"
#include "objects/Note.h"
#include "options/OptionsState.h"
#include "runtime/ScriptMemory.h"
#include "runtime/ScriptWatch.h"
#include "states/FlashingState.h"
#include "states/FreeplayState.h"
#include "states/MainMenuState.h"
#include "states/OutdatedState.h"
#include "states/PlayState.h"
#include "states/StoryMenuState.h"
#include "states/TitleState.h"
#include "states/editors/ChartingState.h"
#include "states/editors/WeekEditorState.h"
#include "substates/PauseSubState.h"
#include "tea/ScriptHost.h"

void GameStatics::reset() {
    using backend::PlaySession;
    using states::PlayState;
    PlayState::instance = nullptr;
    flixel::util::FlxSave::takeNotices();  // what an earlier save could not keep is not this game's
    PlaySession::host = nullptr;
    PlaySession::chart = nullptr;
    PlaySession::isStoryMode = false;
    PlaySession::storyWeek = 0;
    PlaySession::storyDifficulty = 1;
    PlaySession::seenCutscene = false;
    PlaySession::stageUI = "normal";
    PlaySession::playbackRate = 1;
    PlayState::curStage.clear();
    // A new array, not a cleared one: whatever still holds the earlier playlist keeps its
    // contents, and the new game shares nothing with it. The other lists and maps below are
    // replaced in the same way.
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
    // Left unset, which is not the same as holding an empty name.
    substates::PauseSubState::songName.reset();
    // Goes through the setter, while the clock fields below are written directly. At 100 beats a
    // minute one beat lasts 60 / 100 = 0.6 seconds.
    backend::Conductor::set_bpm(100);
    backend::Conductor::songPosition = 0;
    backend::Conductor::prevsongPosition = 0;
    backend::Conductor::songElapsed = 0;
    backend::Conductor::offset = 0;
    backend::Conductor::safeZoneOffset = 0;
    backend::Conductor::bpmChangeMap = runtime::makeArray();

    // The menus: what they had selected, what the title and its notices have shown.
    states::TitleState::initialized = false;
    states::TitleState::closedState = false;
    states::TitleState::playJingle = false;
    states::TitleState::updateVersion.clear();
    states::FlashingState::leftState = false;
    states::OutdatedState::leftState = false;
    states::MainMenuState::curSelected = 0;
    states::StoryMenuState::curWeek = 0;
    states::StoryMenuState::lastDifficultyName.clear();
    states::StoryMenuState::weekCompleted = runtime::makeMap(runtime::MapObj::Flavor::String);
    states::FreeplayState::curSelected = 0;
    // Freeplay starts from a named difficulty, the same name as defaultDifficulty below, while the
    // story menu starts with none.
    states::FreeplayState::lastDifficultyName = "Normal";
    options::OptionsState::curSelected = 0;
    options::OptionsState::onPlayState = false;
    objects::MenuCharacter::DEFAULT_CHARACTER = "bf";
    objects::Alphabet::Y_PER_ROW = 85;
    backend::Difficulty::list = runtime::makeArray();
    backend::Difficulty::defaultDifficulty = "Normal";
    // The list and the map belong together: readers take a name from weeksList and look it up in
    // weeksLoaded, so emptying just the map would leave names that lead to no week.
    backend::WeekData::weeksList = runtime::makeArray();
    backend::WeekData::weeksLoaded = runtime::makeMap(runtime::MapObj::Flavor::String);
    backend::WeekData::loadErrors.clear();
    // Closes the old game before fpsVar is dropped and before the asset caches below are replaced.
    Main::closeGame();
    Main::fpsVar = nullptr;
    Main::cameffs = runtime::makeArray();
    backend::GameOverlays::crtTakenOffForEditor = false;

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
    // Two separate objects: if both names shared one, changing a setting would change the default
    // it is compared with or reset to.
    backend::ClientPrefs::data = runtime::make<backend::SaveVariables>();
    backend::ClientPrefs::defaultData = runtime::make<backend::SaveVariables>();
    // The three score tables are replaced together, so no rating stays behind without the score it
    // belongs to.
    backend::Highscore::weekScores = runtime::makeMap(runtime::MapObj::Flavor::String);
    backend::Highscore::songScores = runtime::makeMap(runtime::MapObj::Flavor::String);
    backend::Highscore::songRating = runtime::makeMap(runtime::MapObj::Flavor::String);
    backend::Controls::instance = nullptr;
    objects::Note::globalRgbShaders = runtime::makeArray();
    objects::Note::_lastValidChecked.clear();
    // A skip requested by the last game but not yet used would otherwise swallow the first
    // transition of the next one.
    flixel::addons::transition::FlxTransitionableState::skipNextTransIn = false;
    flixel::addons::transition::FlxTransitionableState::skipNextTransOut = false;
    tea::ScriptHost::resetStatics();
    lumenlua::ZestroLua::lastCalledScript = nullptr;
    lumenlua::ZestroLua::customFunctions = runtime::makeMap(runtime::MapObj::Flavor::String);
    llua::Lua_helper::sendErrorsToLua = true;
    // Puts the default trace handler back, so that one installed during an earlier game is no
    // longer called.
    llua::Lua_helper::trace = llua::Lua_helper::defaultTrace();
    runtime::ScriptWatch::timeLimit = runtime::ScriptWatch::TimeLimit::startingSeconds;
    // A default-constructed Limit drops whatever memory limit the earlier game had set.
    runtime::ScriptMemory::limit = runtime::ScriptMemory::Limit();
}
