// Pausing for the pause menu, freezing and thawing the song around overlays, window focus,
// the presence status, and leaving the song for the editors.
#include "backend/ClientPrefs.h"
#include "backend/ByClassName.h"
#include "backend/Conductor.h"
#include "backend/DiscordClient.h"
#include "backend/LumenCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSubState.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/tweens/FlxTweenManager.h"
#include "flixel/util/FlxTimer.h"
#include "flixel/util/FlxTimerManager.h"
#include "objects/HealthIcon.h"
#include "objects/StrumNote.h"
#include "states/PlayState.h"
#include "states/PlaySupport.h"

namespace states {

using backend::DiscordClient;
using runtime::Dynamic;
using runtime::Ref;

namespace {


// Unfinished timers and tweens of every owner stop or go on together; finished ones stay.
void setUnfinishedActive(bool active) {
    // Each loop walks a copy of the manager's list, so a change to that list meanwhile cannot
    // upset the iteration.
    if (auto& timers = flixel::util::FlxTimer::globalManager)
        for (const auto& timer : std::vector(timers->timers()))
            if (timer && !timer->finished) timer->active = active;
    if (auto& tweens = flixel::tweens::FlxTween::globalManager)
        for (const auto& tween : std::vector(tweens->tweens()))
            if (tween && !tween->finished) tween->active = active;
}

// The vocals are only reached when there is music; without it nothing is paused.
void pauseTracks(PlayState& p) {
    if (!flixel::FlxG::sound()->music) return;
    flixel::FlxG::sound()->music->pause();
    if (p.vocals) p.vocals->pause();
    if (p.opponentVocals) p.opponentVocals->pause();
}

// The presence with the song line and, as small image, the opponent's icon.
void showPresence(const PlayState& p, const std::string& details, std::optional<bool> startTime = std::nullopt,
                  std::optional<double> endTime = std::nullopt) {
    // The second line reads like "Test (Hard)"; an unset difficulty leaves the brackets empty, and
    // without iconP2 the image name is empty.
    DiscordClient::changePresence(details, play::text(play::field(PlayState::SONG, "song")) + " (" + p.storyDifficultyText.value_or("") + ")",
                                  p.iconP2 ? p.iconP2->getCharacter() : std::string(), startTime, endTime);
}

// The screen stays paused under the editor until the switch destroys it.
void leaveForEditor(PlayState& p) {
    if (p.camGame) p.camGame->set_followLerp(0);
    p.persistentUpdate = false;
    p.paused = true;
    if (flixel::FlxG::sound()->music) flixel::FlxG::sound()->music->stop();
}

}  // namespace

// paused has to be set before openSubState, because that override reads it to decide whether
// timers and tweens freeze. persistentDraw keeps the song visible behind the menu while
// persistentUpdate stops it from updating.
void PlayState::openPauseMenu() {
    if (camGame) camGame->set_followLerp(0);
    persistentUpdate = false;
    persistentDraw = true;
    paused = true;
    pauseTracks(*this);
    // The strums no longer update under the menu, so a pressed or lit pose would stay on screen;
    // each one not already static is put back by hand. With cpuControlled they keep their pose.
    if (!cpuControlled && playerStrums) {
        for (const auto& member : playerStrums->members)
            if (auto* strum = dynamic_cast<objects::StrumNote*>(member.get())) {
                auto& anim = *strum->get_animation();
                if (anim.curAnim() && anim.get_name() != "static") {
                    strum->playAnim("static");
                    strum->resetAnim = 0;
                }
            }
    }
    if (auto pause = backend::byname::create<flixel::FlxSubState>("substates.PauseSubState")) openSubState(pause);
    if (autoUpdateRPC) showPresence(*this, detailsPausedText);
}

// The stages hear of the substate first, then the song freezes, then the base class opens it. A
// substate opened while paused is false leaves tracks, timers and tweens running, so callers that
// want a freeze set the flag beforehand, as openPauseMenu and doDeathCheck do.
void PlayState::openSubState(Ref<flixel::FlxSubState> subState) {
    const Dynamic opened(subState);
    stagesFunc([&](const Dynamic& stage) { runtime::callField(stage, runtime::Symbol("openSubState"), runtime::Args(&opened, 1)); });
    if (paused) {
        pauseTracks(*this);
        setUnfinishedActive(false);
    }
    MusicBeatState::openSubState(subState);
}

void PlayState::closeSubState() {
    MusicBeatState::closeSubState();
    stagesFunc([](const Dynamic& stage) { runtime::callField(stage, runtime::Symbol("closeSubState"), {}); });
    // Nothing was frozen for an overlay opened without paused, so there is nothing to thaw.
    if (!paused) return;
    // The tracks are left alone while startingSong is set or when there is no music.
    if (flixel::FlxG::sound()->music && !startingSong) resyncVocals();
    setUnfinishedActive(true);
    // Cleared before onResume, so scripts called there already see a running song.
    paused = false;
    callOnScripts("onResume");
    // The remaining time is shown only once the start timer exists and has finished; a null timer
    // counts as not finished.
    resetRPC(startTimer && startTimer->finished);
}

void PlayState::onFocus() {
    // While paused or at zero health the presence keeps the text that the pause menu or the death
    // screen put there.
    if (get_health() > 0 && !paused) resetRPC(backend::Conductor::songPosition > 0);
    stagesFunc([](const Dynamic& stage) { runtime::callField(stage, runtime::Symbol("onFocus"), {}); });
    MusicBeatState::onFocus();
}

void PlayState::onFocusLost() {
    // Only the presence text changes here; paused stays false, and onFocus brings the normal text
    // back through resetRPC.
    if (get_health() > 0 && !paused && autoUpdateRPC) showPresence(*this, detailsPausedText);
    stagesFunc([](const Dynamic& stage) { runtime::callField(stage, runtime::Symbol("onFocusLost"), {}); });
    MusicBeatState::onFocusLost();
}

// With showTime the end value is what is left of the song: a length of 120000 at position 30000
// with a noteOffset of 50 gives 89950. Otherwise both time arguments stay unset.
void PlayState::resetRPC(bool showTime) {
    if (!autoUpdateRPC) return;
    if (showTime)
        showPresence(*this, detailsText, true, songLength - backend::Conductor::songPosition - backend::ClientPrefs::data->noteOffset);
    else
        showPresence(*this, detailsText);
}

void PlayState::openChartEditor() {
    leaveForEditor(*this);
    chartingMode = true;
    DiscordClient::changePresence("Chart Editor", std::nullopt, std::nullopt, true);
    DiscordClient::resetClientID();
    backend::byname::switchTo("states.editors.ChartingState");
}

void PlayState::openCharacterEditor() {
    leaveForEditor(*this);
    DiscordClient::resetClientID();
    // The editor receives the song's player2 entry and true, in this order.
    const Dynamic args[] = {play::field(SONG, "player2"), Dynamic(true)};
    backend::byname::switchTo("states.editors.CharacterEditorState", args);
}

}  // namespace states
