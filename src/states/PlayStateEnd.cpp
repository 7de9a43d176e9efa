// The end of a song: silencing the tracks, charging for unplayed notes, saving the score and
// leaving for the next song of a week, the chart editor or the menus; and the tear-down.
#include <cmath>

#include "backend/ClientPrefs.h"
#include "backend/ByClassName.h"
#include "backend/Conductor.h"
#include "backend/Difficulty.h"
#include "backend/DiscordClient.h"
#include "backend/Highscore.h"
#include "backend/Mods.h"
#include "backend/NoteTypesConfig.h"
#include "backend/Paths.h"
#include "backend/PlayChart.h"
#include "backend/WeekData.h"
#include "flixel/FlxG.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/text/FlxText.h"
#include "flixel/util/FlxSave.h"
#include "flixel/util/FlxTimer.h"
#include "flixel/util/FlxTimerManager.h"
#include "lumenlua/LuaHookTarget.h"
#include "lumenlua/LuaUtils.h"
#include "objects/Bar.h"
#include "objects/Note.h"
#include "openfl/display/Stage.h"
#include "runtime/FunctionObj.h"
#include "runtime/Log.h"
#include "states/ChartErrorBox.h"
#include "states/PlayState.h"
#include "states/LoadingState.h"
#include "states/PlaySupport.h"
#include "states/StoryMenuState.h"
#include "tea/HScriptHookTarget.h"

namespace states {

using backend::ClientPrefs;
using objects::Note;
using runtime::ArrayObj;
using runtime::Dynamic;
using runtime::Ref;

namespace {

void callEnd(PlayState& p) {
    if (p.endCallback.isFunction()) runtime::call(p.endCallback, {});
}

void playMenuMusic() {
    if (Ref<openfl::media::Sound> music = backend::Paths::music("menuTheme")) flixel::FlxG::sound()->playMusic(Dynamic(music), 1, true, Dynamic());
}

bool gameplayFlag(const char* name) { return runtime::isTrue(ClientPrefs::getGameplaySetting(name)); }

void backToStoryMenu() {
    backend::Mods::loadTopMod();
    playMenuMusic();
    backend::DiscordClient::resetClientID();
    backend::byname::switchTo("states.StoryMenuState");
}

// The week is over: its score and completion are saved unless practice or the bot played.
void closeWeek() {
    backToStoryMenu();
    if (!gameplayFlag("practice") && !gameplayFlag("botplay")) {
        const auto& weeks = backend::WeekData::weeksList->items;
        const int32_t week = PlayState::storyWeek;
        const Ref<runtime::MapObj>& completed = StoryMenuState::weekCompleted;
        if (week >= 0 && static_cast<size_t>(week) < weeks.size()) completed->set(weeks[week], Dynamic(true));
        backend::Highscore::saveWeekScore(backend::WeekData::getWeekFileName().value_or(""), PlayState::campaignScore,
                                          PlayState::storyDifficulty);
        if (flixel::util::FlxSave* save = flixel::FlxG::save()) {
            if (!save->data.isNull()) runtime::setField(save->data, runtime::Symbol("weekCompleted"), Dynamic(completed));
            save->flush(0);
        }
    }
    PlayState::changedDifficulty = false;
}

void nextSongOfWeek(PlayState& p) {
    const std::string suffix = backend::Difficulty::getFilePath();
    const std::string next = runtime::toString(PlayState::storyPlaylist->items.front());
    LUMEN_LOG("LOADING NEXT SONG");
    LUMEN_LOG(backend::Paths::formatToSongPath(next) + suffix);
    flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
    flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
    PlayState::prevCamFollow = p.camFollow;
    backend::PlayChart loaded = backend::PlayChart::load(next + suffix, next);
    if (!loaded) {
        // The week cannot go on: it ends on the story menu, which shows why, and is not
        // counted as completed.
        ChartErrorBox::showOnNextScreen(loaded.error);
        backToStoryMenu();
        PlayState::changedDifficulty = false;
        return;
    }
    PlayState::SONG = loaded.chart;
    if (flixel::FlxG::sound()->music) flixel::FlxG::sound()->music->stop();
    // The loading step picks the asset folder of the new song and hands the screen back.
    backend::MusicBeatState::switchState(LoadingState::getNextState(runtime::make<PlayState>(), false));
}

}  // namespace

void PlayState::finishSong(bool ignoreNoteOffset) {
    updateTime = false;
    if (auto& music = flixel::FlxG::sound()->music) music->set_volume(0);
    for (const auto& track : {vocals, opponentVocals})
        if (track) {
            track->set_volume(0);
            track->pause();
        }
    const int32_t offset = ClientPrefs::data->noteOffset;
    if (offset <= 0 || ignoreNoteOffset) {
        callEnd(*this);
        return;
    }
    Ref<PlayState> self(this);
    finishTimer = runtime::make<flixel::util::FlxTimer>();
    finishTimer->start(offset / 1000.0, Dynamic(runtime::makeFunction([self](runtime::Args) {
                           callEnd(*self);
                           return Dynamic();
                       }, 1)),
                       1);
}

bool PlayState::endSong() {
    if (!startingSong) {
        const double limit = songLength - backend::Conductor::safeZoneOffset;
        const auto charge = [&](const Dynamic& d) {
            if (auto* note = d.as<Note>(); note && note->strumTime < limit) set_health(get_health() - 0.05 * healthLoss);
        };
        if (notes)
            for (const auto& member : std::vector(notes->members)) charge(Dynamic(member));
        for (const Dynamic& d : std::vector(unspawnNotes->items)) charge(d);
        if (doDeathCheck()) return false;
    }

    if (timeBar) timeBar->visible = false;
    if (timeTxt) timeTxt->visible = false;
    canPause = false;
    endingSong = true;
    camZooming = false;
    inCutscene = false;
    updateTime = false;
    deathCounter = 0;
    seenCutscene = false;

    const Dynamic answer = callOnScripts("onEndSong", Dynamic(), true);
    if ((answer.isString() && answer.stringValue() == lumenlua::LuaUtils::Function_Stop) || transitioning) return true;

    const double percent = std::isnan(ratingPercent) ? 0 : ratingPercent;
    backend::Highscore::saveScore(play::text(play::field(SONG, "song")), songScore, storyDifficulty, percent);
    set_playbackRate(1);

    if (chartingMode) {
        openChartEditor();
        return false;
    }
    if (isStoryMode) {
        campaignScore += songScore;
        campaignMisses += songMisses;
        if (!storyPlaylist->items.empty()) storyPlaylist->items.erase(storyPlaylist->items.begin());
        if (storyPlaylist->items.empty())
            closeWeek();
        else
            nextSongOfWeek(*this);
    } else {
        LUMEN_LOG("WENT BACK TO FREEPLAY??");
        backend::Mods::loadTopMod();
        backend::DiscordClient::resetClientID();
        backend::byname::switchTo("states.MainMenuState");
        playMenuMusic();
        changedDifficulty = false;
    }
    transitioning = true;
    return true;
}

void PlayState::removeKeyListeners() {
    if (auto* stage = flixel::FlxG::stage()) {
        stage->removeEventListener("keyDown", keyDownListener_);
        stage->removeEventListener("keyUp", keyUpListener_);
    }
    keyDownListener_ = nullptr;
    keyUpListener_ = nullptr;
}

void PlayState::destroy() {
    for (const Dynamic& d : std::vector(luaArray->items))
        if (auto* script = d.as<lumenlua::LuaHookTarget>()) {
            script->call("onDestroy", runtime::makeArray());
            script->stop();
        }
    luaArray = runtime::makeArray();
    if (auto* functions = backend::byname::staticOf("lumenlua.ZestroLua", "customFunctions").mapPtr()) functions->clear();
    backend::byname::setStatic("lumenlua.CustomSubstate", "instance", Dynamic());  // the overlay goes with the screen

    for (const Dynamic& d : std::vector(hscriptArray->items))
        if (auto* script = d.as<tea::HScriptHookTarget>()) {
            script->call("onDestroy", runtime::makeArray());
            script->destroy();
        }
    while (!hscriptArray->items.empty()) hscriptArray->items.pop_back();

    removeKeyListeners();
    ClientPrefs::toggleVolumeKeys(true);
    flixel::FlxG::animationTimeScale = 1;
    if (auto& music = flixel::FlxG::sound()->music) music->set_pitch(1);
    Note::globalRgbShaders = runtime::makeArray();
    backend::NoteTypesConfig::clearNoteTypesData();

    // Notes still waiting hold each other through their chains: cut them.
    for (const Dynamic& d : std::vector(unspawnNotes->items))
        if (auto* note = d.as<Note>()) note->destroy();
    unspawnNotes = runtime::makeArray();

    // Its timers and tweens call back into the screen: ended, they let it go.
    for (auto* timer : {startTimer.get(), finishTimer.get()})
        if (timer) timer->destroy();
    startTimer = finishTimer = nullptr;
    for (auto* tween : {songSpeedTween.get(), cameraTwn.get(), scoreTxtTween.get()})
        if (tween) tween->destroy();
    songSpeedTween = cameraTwn = scoreTxtTween = nullptr;

    // The HUD functions and the song's start and end callbacks are this screen's own methods
    // by default, bound to it: they would hold it.
    updateScore = fullComboFunction = updateIconsScale = updateIconsPosition = nullptr;
    startCallback = endCallback = nullptr;
    // A dialogue still open holds this screen through its finishing callbacks.
    lumenDialogue = nullptr;

    // A screen that already replaced this one keeps its place.
    if (instance.get() == this) instance = nullptr;
    if (backend::PlaySession::host.get() == this) backend::PlaySession::host = nullptr;
    MusicBeatState::destroy();
    // Left for a menu or an editor (the next screen is already in place): its pictures go now,
    // not when the next song loads. Another song keeps what it shares with this one.
    const flixel::FlxState* next = flixel::FlxG::state().get();
    if (!dynamic_cast<const PlayState*>(next) && !dynamic_cast<const LoadingState*>(next)) {
        backend::Paths::clearStoredMemory();
        backend::Paths::clearUnusedMemory();
    }
}

}  // namespace states
