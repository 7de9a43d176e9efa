// The countdown, the song's start and the frame update that paces everything on the song
// clock: spawning, moving and dropping notes, the step, beat and section hooks, resync.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "backend/BaseStage.h"
#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/Countdown.h"
#include "backend/DiscordClient.h"
#include "backend/LoadFaults.h"
#include "backend/LumenCamera.h"
#include "backend/Paths.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxObject.h"
#include "flixel/group/FlxSpriteGroup.h"
#include "flixel/input/keyboard/FlxKey.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/math/FlxRect.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/text/FlxText.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/util/FlxTimer.h"
#include "flixel/util/FlxTimerManager.h"
#include "objects/Bar.h"
#include "objects/Character.h"
#include "objects/HealthIcon.h"
#include "objects/Note.h"
#include "objects/StrumNote.h"
#include "runtime/ListSnapshot.h"
#include "states/PlayState.h"
#include "states/NoteLanes.h"
#include "states/PlaySupport.h"
#include "states/ScriptErrorText.h"

namespace states {

using backend::ClientPrefs;
using backend::Conductor;
using flixel::FlxG;
using objects::Note;
using runtime::Dynamic;
using runtime::Ref;
using namespace play;

namespace {

// Hands back a bare pointer that may be null, so callers test it before use. It is fetched afresh
// each time because playMusic in startSong can change what it points to.
flixel::sound::FlxSound* music() { return FlxG::sound()->music.get(); }

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

// An unset name counts as "normal". "pixel" gives "pixelUI/ready-pixel" and the like, and any
// other name gives the same path without the suffix. The order of the three entries matters: the
// countdown ticks pick them by index 0, 1 and 2.
Ref<runtime::ArrayObj> PlayState::countdownPictures(const std::optional<std::string>& ui) {
    const std::string name = ui.value_or("normal");
    if (name == "normal") return list({"ready", "set", "go"});
    if (name == "pixel") return list({name + "UI/ready-pixel", name + "UI/set-pixel", name + "UI/go-pixel"});
    return list({name + "UI/ready", name + "UI/set", name + "UI/go"});
}

// ---- countdown and song start ----

bool PlayState::startCountdown() {
    // Once the countdown has begun, a further call only tells the scripts and returns false. The
    // receptors, clock and timer are left as they are.
    if (startedCountdown) {
        callOnScripts("onStartCountdown");
        return false;
    }
    seenCutscene = true;
    inCutscene = false;
    const Dynamic answer = callOnScripts("onStartCountdown", nullptr, true);
    // A script that answers Function_Stop leaves startedCountdown false, so a later call runs the
    // whole method again. Until then update() keeps a starting song's clock from moving.
    if (answer.isString() && runtime::toString(answer) == Function_Stop) return true;
    // Has to be decided before the two generateStaticArrows calls below, which come too early to
    // learn it any other way.
    if (skipCountdown || startOnTime > 0) skipArrowStartTween = true;

    generateStaticArrows(0);
    generateStaticArrows(1);
    // The number in the script variable is the member's slot in the group. A slot that holds no
    // FlxObject is skipped and leaves a gap, and the later numbers do not shift.
    for (size_t i = 0; i < playerStrums->members.size(); ++i) {
        auto& strum = playerStrums->members[i];
        auto* s = dynamic_cast<flixel::FlxObject*>(strum.get());
        if (!s) continue;
        setOnScripts("defaultPlayerStrumX" + std::to_string(i), s->get_x());
        setOnScripts("defaultPlayerStrumY" + std::to_string(i), s->get_y());
    }
    for (size_t i = 0; i < opponentStrums->members.size(); ++i) {
        auto* s = dynamic_cast<flixel::FlxObject*>(opponentStrums->members[i].get());
        if (!s) continue;
        setOnScripts("defaultOpponentStrumX" + std::to_string(i), s->get_x());
        setOnScripts("defaultOpponentStrumY" + std::to_string(i), s->get_y());
    }

    startedCountdown = true;
    // Five beats of lead-in match the timer's five loops below. With a crochet of 500 the clock
    // starts at -2500, the first tick falls near -2000 and the fifth near 0, where update() calls
    // startSong.
    Conductor::songPosition = -Conductor::crochet * 5;
    setOnScripts("startedCountdown", true);
    callOnScripts("onCountdownStarted");
    countdownTick_ = 0;

    // A start partway through uses no timer. setSongTime leaves the clock at zero or later, so the
    // next unpaused update() goes straight to startSong. startOnTime keeps its value here because
    // startSong still needs it for its own seek.
    if (startOnTime > 0) {
        clearNotesBefore(startOnTime);
        setSongTime(startOnTime - 350);
        return true;
    }
    if (skipCountdown) {
        setSongTime(0);
        return true;
    }
    moveCameraSection();
    startTimer = runtime::make<flixel::util::FlxTimer>();
    // The callback outlives this call, so it holds a Ref to the state instead of a bare this
    // pointer.
    Ref<PlayState> keep(this);
    // The interval is divided by the playback rate because update() multiplies the clock by it. A
    // crochet of 500 at rate 2 ticks every 0.25 real seconds, in which the clock still gains 500.
    startTimer->start(Conductor::crochet / 1000 / get_playbackRate(), Dynamic(runtime::makeFunction([keep](runtime::Args a) {
        PlayState& p = *keep;
        auto* timer = a.empty() ? nullptr : a[0].as<flixel::util::FlxTimer>();
        // The loops left serve as the beat number here. The fallback 0 is a multiple of every
        // dance interval, so it lets each idle character dance.
        p.characterBopper(timer ? timer->get_loopsLeft() : 0);

        // The list is built at the first tick that needs it and kept per interface name. The name
        // is read again at each tick, so a script that changes stageUI during the countdown gets
        // the matching pictures from the next tick on.
        if (!p.countdownImages_->exists(Dynamic(p.stageUI.value_or(""))))
            p.countdownImages_->set(Dynamic(p.stageUI.value_or("")), Dynamic(countdownPictures(p.stageUI)));
        auto pictures = p.countdownImages_->get(Dynamic(p.stageUI.value_or(""))).as<runtime::ArrayObj>();
        const bool antialias = ClientPrefs::data->antialiasing && !get_isPixelStage();
        const auto picture = [&](size_t i) { return runtime::toString(pictures->items[i]); };
        const auto sound = [&](const char* name) {
            FlxG::sound()->play(Dynamic(backend::Paths::sound(name + p.introSoundsSuffix)), 0.6, false, Dynamic(), true, Dynamic());
        };
        // THREE is the starting value, which is why case 0 only plays a sound. The first tick
        // shows no picture, so tick 1 uses picture 0, tick 2 picture 1 and tick 3 picture 2.
        Dynamic step = backend::countdownValue(backend::Countdown::THREE);
        switch (p.countdownTick_) {
            case 0:
                sound("intro3");
                break;
            case 1:
                p.countdownReady = p.createCountdownSprite(picture(0), antialias);
                sound("intro2");
                step = backend::countdownValue(backend::Countdown::TWO);
                break;
            case 2:
                p.countdownSet = p.createCountdownSprite(picture(1), antialias);
                sound("intro1");
                step = backend::countdownValue(backend::Countdown::ONE);
                break;
            case 3:
                p.countdownGo = p.createCountdownSprite(picture(2), antialias);
                sound("introGo");
                step = backend::countdownValue(backend::Countdown::GO);
                break;
            default:
                step = backend::countdownValue(backend::Countdown::START);
                break;
        }

        // Repeated on each tick so that the notes in the group by then get their alpha. With
        // middle scroll an opponent note is dimmed further: a multAlpha of 0.6 ends at 0.21.
        // Opponent notes keep their alpha when opponentStrums is off.
        p.notes->each([](flixel::FlxBasic& b) {
            auto* note = dynamic_cast<Note*>(&b);
            if (!note || !note->alive) return;
            if (ClientPrefs::data->opponentStrums || note->mustPress) {
                note->copyAlpha = false;
                note->set_alpha(note->multAlpha);
                if (ClientPrefs::data->middleScroll && !note->mustPress) note->set_alpha(note->get_alpha() * 0.35);
            }
        });
        // One copy of the tick number goes to stages, Lua and HScript alike, and the counter moves
        // on only after all three have been told. Lua receives just the number, while HScript and
        // the stages also receive the step value.
        const int32_t tick = p.countdownTick_;
        p.stagesFunc([&](const Dynamic& stage) {
            runtime::callField(stage, runtime::Symbol("countdownTick"), std::vector<Dynamic>{step, Dynamic(tick)});
        });
        p.callOnLuas("onCountdownTick", Dynamic(list({tick})));
        p.callOnHScript("onCountdownTick", Dynamic(list({step, tick})));
        ++p.countdownTick_;
        return Dynamic();
    })), 5);
    return true;
}

// Returns a sprite already added to the state and fading out over one crochet. When no graphic is
// found the sprite is still created, placed and tweened, so the caller gets a usable reference
// either way.
Ref<flixel::FlxSprite> PlayState::createCountdownSprite(const std::string& image, bool antialias) {
    auto spr = runtime::make<flixel::FlxSprite>();
    if (auto graphic = backend::Paths::image(image)) spr->loadGraphic(Dynamic(graphic), false, 0, 0, false, "");
    spr->setCameras({camHUD});
    spr->scrollFactor().set(0, 0);
    spr->updateHitbox();
    if (get_isPixelStage()) {
        spr->setGraphicSize(std::floor(spr->get_width() * daPixelZoom), 0);
        // The hitbox is measured again after scaling because centring works from width and height.
        // With the old size the enlarged picture would sit off centre.
        spr->updateHitbox();
    }
    spr->screenCenterAxes(0x11);
    spr->antialiasing = antialias;
    // Inserting at the index of noteGroup puts the picture just beneath the notes in drawing
    // order, so it cannot cover them.
    insert(indexOf(noteGroup), spr);
    Ref<PlayState> keep(this);
    flixel::tweens::FlxTween::tween(
        Dynamic(spr), Dynamic(record({{"alpha", 0}})), Conductor::crochet / 1000,
        Dynamic(record({{"ease", ease(flixel::tweens::FlxEase::cubeInOut)},
                        {"onComplete", Dynamic(runtime::makeFunction([keep, spr](runtime::Args) {
                             // The sprite leaves the state before it is destroyed, so the state
                             // never updates or draws a destroyed member. The captured Refs keep
                             // both objects alive until the tween ends.
                             keep->remove(spr, false);
                             spr->destroy();
                             return Dynamic();
                         }))}})));
    return spr;
}

// Asks for the pictures and sounds ahead of use and drops the results. The sound names repeat
// those in the countdown ticks, so a change in one place is needed in the other.
void PlayState::cacheCountdown() {
    auto pictures = countdownPictures(stageUI);
    for (const Dynamic& p : pictures->items) backend::Paths::image(runtime::toString(p));
    for (const char* s : {"intro3", "intro2", "intro1", "introGo"}) backend::Paths::sound(s + introSoundsSuffix);
}

void PlayState::startSong() {
    // Cleared first because update() calls startSong on every frame where this flag is set and the
    // clock has reached zero.
    startingSong = false;
    Ref<PlayState> keep(this);
    FlxG::sound()->playMusic(Dynamic(inst ? inst->get_sound() : nullptr), 1, false, Dynamic());
    if (auto* m = music()) {
        m->set_pitch(get_playbackRate());
        // The same callback is also run by the skip key in update(), so replacing it changes both
        // ways of ending the song.
        m->onComplete = Dynamic(runtime::makeFunction([keep](runtime::Args) {
            keep->finishSong(false);
            return Dynamic();
        }));
    }
    vocals->play(false, 0, std::nullopt);
    opponentVocals->play(false, 0, std::nullopt);
    // Runs after the tracks have been started, since it seeks them. A startOnTime of 10000 resumes
    // at 9500, and anything under 500 is raised to 0 by setSongTime. The value is then cleared so
    // that it applies once.
    if (startOnTime > 0) setSongTime(startOnTime - 500);
    startOnTime = 0;
    // The tracks were started above regardless of the pause, so a paused game has to stop them
    // again.
    if (paused) {
        if (auto* m = music()) m->pause();
        vocals->pause();
        opponentVocals->pause();
    }
    songLength = musicPlays() ? music()->get_length() : chartEnd();
    for (const Ref<flixel::FlxSprite>& hud : {Ref<flixel::FlxSprite>(timeBar), Ref<flixel::FlxSprite>(timeTxt)})
        flixel::tweens::FlxTween::tween(Dynamic(hud), Dynamic(record({{"alpha", 1}})), 0.5,
                                        Dynamic(record({{"ease", ease(flixel::tweens::FlxEase::circOut)}})));
    if (autoUpdateRPC)
        backend::DiscordClient::changePresence(detailsText, text(field(SONG, "song")) + " (" + storyDifficultyText.value_or("null") + ")",
                                               iconP2->getCharacter(), true, songLength);
    setOnScripts("songLength", songLength);
    callOnScripts("onSongStart");
}

// Stands in for the track length when no music plays. Both the waiting and the spawned notes are
// searched, as a note moves from one list to the other. A last note at 60000 with a sustain of 500
// and a crochet of 500 gives 61500; an empty chart gives two crochets.
double PlayState::chartEnd() const {
    double end = 0;
    for (const Dynamic& n : unspawnNotes->items)
        if (auto* note = n.as<Note>()) end = std::max(end, note->strumTime + note->sustainLength);
    for (const auto& member : notes->members)
        if (auto* note = Note::of(member.get())) end = std::max(end, note->strumTime + note->sustainLength);
    return end + Conductor::crochet * 2;  // the last note passes the receptors before the end
}

void PlayState::setSongTime(double time) {
    // Callers subtract a lead from their target, so a start at 200 minus 350 arrives here as -150
    // and becomes 0.
    if (time < 0) time = 0;
    auto* m = music();
    // All tracks are stopped before any is moved, so that they set off again together from the
    // same time.
    if (m) m->pause();
    vocals->pause();
    opponentVocals->pause();
    if (m) {
        m->set_time(time);
        m->set_pitch(get_playbackRate());
        m->play(false, time, std::nullopt);
    }
    if (Conductor::songPosition <= vocals->get_length()) {
        vocals->set_time(time);
        vocals->set_pitch(get_playbackRate());
        opponentVocals->set_time(time);
        opponentVocals->set_pitch(get_playbackRate());
    }
    vocals->play(false, time, std::nullopt);
    opponentVocals->play(false, time, std::nullopt);
    Conductor::songPosition = time;
}

void PlayState::clearNotesBefore(double time) {
    auto& waiting = unspawnNotes->items;
    // Walking backwards lets erase shift only entries that were already visited. The test drops
    // notes less than 350 ms past the given time too: for 10000, everything with a strumTime below
    // 10350 goes.
    for (size_t i = waiting.size(); i-- > 0;) {
        // This Ref keeps the note alive after erase drops the list's own reference, which the
        // destroy call below depends on.
        Ref<Note> n(waiting[i].as<Note>());
        if (!n || n->strumTime - 350 >= time) continue;
        n->active = false;
        n->visible = false;
        n->ignoreNote = true;
        n->kill();
        waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(i));
        n->destroy();
    }
    // Spawned notes go through invalidateNote, and the backward walk stays valid when that
    // shortens the group.
    for (size_t i = notes->members.size(); i-- > 0;) {
        Ref<Note> n(dynamic_cast<Note*>(notes->members[i].get()));
        if (!n || n->strumTime - 350 >= time) continue;
        n->active = false;
        n->visible = false;
        n->ignoreNote = true;
        invalidateNote(n);
    }
}

void PlayState::startAndEnd() {
    // Lets the flow go on when a dialogue or video cannot be shown: the song ends if it was
    // ending, otherwise the countdown starts.
    if (endingSong)
        endSong();
    else
        startCountdown();
}

// ---- the frame ----

bool PlayState::stageHidesTheScreen() const {
    if (!stages) return false;
    // Entries that are not a BaseStage fail the cast and count as not hiding anything.
    return std::any_of(stages->items.begin(), stages->items.end(), [](const Dynamic& stage) {
        const auto* code = stage.as<backend::BaseStage>();
        return code && code->exists && code->hidesTheScreen();
    });
}

void PlayState::update(double elapsed) {
    for (const std::string& fault : backend::LoadFaults::take()) addTextToDebug(fault, play::kErrorRed);
    if (!inCutscene && !paused && !freezeCamera) {
        camGame->set_followLerp(2.4 * cameraSpeed * get_playbackRate());
        // The idle time has to build up without a break: another animation resets it, while a
        // pause or cutscene leaves it as it is. After 0.15 seconds boyfriendIdled is set, and
        // nothing here clears it again.
        if (!startingSong && !endingSong && boyfriend && startsWith(boyfriend->getAnimationName(), "idle")) {
            boyfriendIdleTime += elapsed;
            if (boyfriendIdleTime >= 0.15) boyfriendIdled = true;
        } else {
            boyfriendIdleTime = 0;
        }
    } else {
        camGame->set_followLerp(0);
    }
    callOnScripts("onUpdate", Dynamic(list({elapsed})));

    // An error line's time runs from when the player can see it, not behind a stage's curtain.
    if (luaDebugGroup) luaDebugGroup->active = !stageHidesTheScreen();
    MusicBeatState::update(elapsed);

    setOnScripts("curDecStep", curDecStep);
    setOnScripts("curDecBeat", curDecBeat);

    if (botplayTxt && botplayTxt->visible) {
        // The sine is kept in degrees and gains 180 a second, so the text pulses once every two
        // seconds. After half a second it stands at 90 and the alpha is 0.
        botplaySine += 180 * elapsed;
        botplayTxt->set_alpha(1 - std::sin(M_PI * botplaySine / 180));
    }

    if (songActionJustPressed("pause") && startedCountdown && canPause && !dpause) {
        const Dynamic answer = callOnScripts("onPause", nullptr, true);
        if (!(answer.isString() && runtime::toString(answer) == Function_Stop)) openPauseMenu();
    }
    if (!endingSong && !inCutscene && !dpause && allowDebugKeys) {
        if (songActionJustPressed("debug_1"))
            openChartEditor();
        else if (songActionJustPressed("debug_2"))
            openCharacterEditor();
    }

    if (healthBar && healthBar->bounds) {
        const Dynamic max = field(Dynamic(healthBar->bounds), "max");
        if (max.isNumber() && health_ > runtime::toFloat(max)) set_health(runtime::toFloat(max));
    }
    const Dynamic elapsedArg[] = {Dynamic(elapsed)};
    runtime::call(updateIconsScale, elapsedArg);
    runtime::call(updateIconsPosition, {});

    if (startedCountdown && !paused && !dpause) {
        Conductor::prevsongPosition = Conductor::songPosition;
        // Seconds become milliseconds of song time: a frame of 0.016 at rate 1.5 adds 24. This
        // also runs during the countdown, which is how the clock climbs from its negative start to
        // zero.
        Conductor::songPosition += FlxG::elapsed * 1000 * get_playbackRate();
        Conductor::songElapsed = (Conductor::songPosition - Conductor::prevsongPosition) / 1000;
    }

    if (startingSong) {
        if (startedCountdown && Conductor::songPosition >= 0)
            startSong();
        else if (!startedCountdown)
            Conductor::songPosition = -Conductor::crochet * 5;
    } else if (!paused && updateTime) {
        const double current = std::max(0.0, Conductor::songPosition - ClientPrefs::data->noteOffset);
        songPercent = songLength > 0 ? current / songLength : 0;
        const std::string& type = ClientPrefs::data->timeBarType;
        // With a length of 125000 and a current time of 65000, "Time Elapsed" shows 1:05 and the
        // other timed types show the remaining 1:00.
        const double shown = type == "Time Elapsed" ? current : songLength - current;
        const auto seconds = static_cast<int64_t>(std::max(0.0, std::floor(shown / 1000)));
        if (type != "Song Name") {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%lld:%02lld", static_cast<long long>(seconds / 60), static_cast<long long>(seconds % 60));
            timeTxt->set_text(buf);
        }
        // Without playing music there is no track end to trigger onComplete, so the clock ends the
        // song once it passes songLength.
        if (!musicPlays() && Conductor::songPosition >= songLength) finishSong(false);
    }

    if (camZooming) {
        // The exponential makes the easing independent of frame rate, as two half frames multiply
        // to the same factor as one whole. With decay and rate at 1, a frame of 0.016 keeps about
        // 95 percent of the distance to the resting zoom.
        const double factor = std::exp(-elapsed * 3.125 * camZoomingDecay * get_playbackRate());
        camGame->set_zoom(defaultCamZoom + factor * (camGame->get_zoom() - defaultCamZoom));
        camHUD->set_zoom(1 + factor * (camHUD->get_zoom() - 1));
    }

    if (!ClientPrefs::data->noReset && songActionJustPressed("reset") && canReset && startedCountdown && !inCutscene && !endingSong && !dpause) {
        // Placed ahead of doDeathCheck so that the reset is acted on in the same frame.
        set_health(0);
        std::printf("RESET = True\n");
    }
    doDeathCheck();

    spawnNotes();

    if (generatedMusic) {
        if (!inCutscene) {
            if (!cpuControlled)
                keysCheck();
            else
                playerDance();
            if (!notes->members.empty()) {
                if (startedCountdown) {
                    // Taken from the chart's own bpm, so tempo changes by section do not alter it.
                    // A bpm of 120 gives 500, and a missing one falls back to 100 and gives 600.
                    const double fakeCrochet = (60 / number(field(SONG, "bpm"), 100)) * 1000;
                    // A hit or a miss removes the note from the group: walk a copy.
                    const runtime::ListSnapshot<Ref<flixel::FlxBasic>> snapshot(notes->members);
                    const std::vector<Ref<flixel::FlxBasic>>& living = snapshot.items();
                    for (size_t i = 0; i < living.size(); ++i) {
                        flixel::group::FlxTypedGroup::fetchAhead(living, i);
                        auto* note = Note::of(living[i].get());
                        // The state is tested when the note's turn comes, because handling an
                        // earlier note may have killed a later one that is still in the copy.
                        if (note && note->alive && note->exists) noteStep(*note, fakeCrochet);
                    }
                } else {
                    notes->each([](flixel::FlxBasic& b) {
                        auto* note = dynamic_cast<Note*>(&b);
                        if (!note || !note->alive) return;
                        note->canBeHit = false;
                        note->wasGoodHit = false;
                    });
                }
            }
        }
        checkEventNote();
    }

    if (!endingSong && !startingSong && !dpause) {
        using flixel::input::keyboard::FlxKey;
        static const int32_t one = FlxKey::fromString("ONE"), two = FlxKey::fromString("TWO");
        if (songKeyJustPressed(one)) {
            KillNotes();
            if (auto* m = music(); m && m->onComplete.isFunction()) runtime::call(m->onComplete, {});
        }
        if (songKeyJustPressed(two)) {
            setSongTime(Conductor::songPosition + 10000);
            // setSongTime has already moved songPosition, so this clears against the new time. In
            // the other order the skipped notes would remain and count as missed.
            clearNotesBefore(Conductor::songPosition);
        }
    }

    setOnScripts("cameraX", camFollow->x);
    setOnScripts("cameraY", camFollow->y);
    setOnScripts("botPlay", cpuControlled);
    callOnScripts("onUpdatePost", Dynamic(list({elapsed})));
}

void PlayState::spawnNotes() {
    spawnDueNotes(*unspawnNotes, *notes, spawnTime, get_playbackRate(), songSpeed_, [this](const Ref<Note>& note) {
        // Leaves early when no script is loaded, which spares the index search and the argument
        // lists for each spawned note.
        if (luaArray->items.empty() && hscriptArray->items.empty()) return;
        callOnLuas("onSpawnNote", Dynamic(list({notes->indexOf(note), note->noteData,
                                                note->get_noteType() ? Dynamic(*note->get_noteType()) : Dynamic(),
                                                note->isSustainNote, note->strumTime})));
        callOnHScript("onSpawnNote", Dynamic(list({Dynamic(note)})));
    });
}

void PlayState::noteStep(Note& note, double fakeCrochet) {
    // A hit or miss can remove the note from its group partway through, so a Ref holds it until
    // the method returns.
    Ref<Note> daNote(&note);
    Ref<objects::StrumNote> strum(strumOf(daNote->mustPress ? playerStrums : opponentStrums, daNote->noteData));
    // The clock already runs faster by the playback rate, so the speed is divided by it: 3 at rate
    // 1.5 is passed as 2.
    if (strum) daNote->followStrumNote(strum, fakeCrochet, songSpeed_ / get_playbackRate());

    if (daNote->mustPress) {
        // Under botplay a sustain piece is hit as soon as it can be, while a plain note waits
        // until its strumTime.
        if (cpuControlled && !daNote->blockHit && daNote->canBeHit && (daNote->isSustainNote || daNote->strumTime <= Conductor::songPosition))
            goodNoteHit(daNote);
    } else if (daNote->wasGoodHit && !daNote->hitByOpponent && !daNote->ignoreNote) {
        opponentNoteHit(daNote);
    }
    if (daNote->isSustainNote && strum && strum->sustainReduce) daNote->clipToStrumNote(strum);

    if (Conductor::songPosition - daNote->strumTime > noteKillOffset) {
        if (daNote->mustPress && !cpuControlled && !daNote->ignoreNote && !endingSong && (daNote->tooLate || !daNote->wasGoodHit))
            noteMiss(daNote);
        daNote->active = false;
        daNote->visible = false;
        invalidateNote(daNote);
    }
}

void PlayState::stepHit() {
    if (flag(SONG, "needsVoices")) {
        auto* m = music();
        if (m && m->get_time() >= -ClientPrefs::data->noteOffset) {
            const double target = Conductor::songPosition - Conductor::offset;
            // The tolerance is in song time and grows with the rate: 20 ms at normal speed, 30 at
            // 1.5. Tracks with no sound or no length are left out, as they would always seem to
            // have drifted.
            const double limit = 20 * get_playbackRate();
            const auto drifted = [&](const flixel::sound::FlxSound& s) { return std::abs(s.get_time() - target) > limit; };
            if ((m->get_sound() && drifted(*m)) || (vocals->get_length() > 0 && drifted(*vocals)) ||
                (opponentVocals->get_length() > 0 && drifted(*opponentVocals)))
                resyncVocals();
        }
    }
    MusicBeatState::stepHit();
    // A repeated step still gets the drift check and the base class call above, but scripts hear
    // of each step once in a row.
    if (curStep == lastStepHit) return;
    lastStepHit = curStep;
    setOnScripts("curStep", curStep);
    callOnScripts("onStepHit");
}

void PlayState::resyncVocals() {
    if (finishTimer || dpause) return;
    vocals->pause();
    opponentVocals->pause();
    auto* m = music();
    if (!m) return;
    if (m->get_sound()) {  // without music the song's clock is its own
        m->set_pitch(get_playbackRate());
        m->play(false, m->get_time(), std::nullopt);
        // The music is the reference: the clock takes its time first, and the voices are then
        // moved to the clock.
        Conductor::songPosition = m->get_time();
    }
    for (auto* track : {vocals.get(), opponentVocals.get()})
        if (!(track->get_length() < Conductor::songPosition)) {
            track->set_time(Conductor::songPosition);
            track->set_pitch(get_playbackRate());
        }
    vocals->play(false, vocals->get_time(), std::nullopt);
    opponentVocals->play(false, opponentVocals->get_time(), std::nullopt);
}

void PlayState::beatHit() {
    if (lastBeatHit >= curBeat) return;
    if (generatedMusic) {
        const bool down = ClientPrefs::data->downScroll;
        // Each member's object looked up once, not at every comparison.
        std::vector<std::pair<flixel::FlxObject*, Ref<flixel::FlxBasic>>> keyed;
        keyed.reserve(notes->members.size());
        // The members are moved out, leaving empty slots until the loop below refills them, so
        // nothing may read the group in between. The cast still sees the object, because the move
        // itself takes place inside emplace_back.
        for (auto& m : notes->members) keyed.emplace_back(dynamic_cast<flixel::FlxObject*>(m.get()), std::move(m));
        std::stable_sort(keyed.begin(), keyed.end(), [down](const auto& a, const auto& b) {
            if (!a.first || !b.first) return false;
            // Members are drawn in order, so the notes nearest the receptors go last and end up on
            // top: the smallest y when scrolling up, the largest when scrolling down.
            return down ? a.first->y < b.first->y : a.first->y > b.first->y;
        });
        for (size_t i = 0; i < keyed.size(); ++i) notes->members[i] = std::move(keyed[i].second);
    }
    for (auto* icon : {iconP1.get(), iconP2.get()}) {
        if (!icon) continue;
        icon->scale().set(1.2, 1.2);
        icon->updateHitbox();
    }
    characterBopper(curBeat);
    MusicBeatState::beatHit();
    lastBeatHit = curBeat;
    setOnScripts("curBeat", curBeat);
    callOnScripts("onBeatHit");
}

void PlayState::sectionHit() {
    const Dynamic section = sectionAt(curSection);
    if (!section.isNull()) {
        if (generatedMusic && !endingSong && !isCameraOnForcedPos) moveCameraSection();
        // The 1.35 limit stops repeated bumps from piling up. update() eases both cameras back
        // while camZooming is set.
        if (camZooming && camGame->get_zoom() < 1.35 && ClientPrefs::data->camZooms) {
            camGame->set_zoom(camGame->get_zoom() + 0.015 * camZoomingMult);
            camHUD->set_zoom(camHUD->get_zoom() + 0.03 * camZoomingMult);
        }
        if (flag(section, "changeBPM")) {
            // Without a bpm in the section the current one is kept. The script values are read
            // after this call so that they carry the new tempo.
            Conductor::set_bpm(number(field(section, "bpm"), Conductor::bpm));
            setOnScripts("curBpm", Conductor::bpm);
            setOnScripts("crochet", Conductor::crochet);
            setOnScripts("stepCrochet", Conductor::stepCrochet);
        }
        setOnScripts("mustHitSection", flag(section, "mustHitSection"));
        setOnScripts("altAnim", flag(section, "altAnim"));
        setOnScripts("gfSection", flag(section, "gfSection"));
    }
    MusicBeatState::sectionHit();
    setOnScripts("curSection", curSection);
    callOnScripts("onSectionHit");
}

Dynamic PlayState::sectionAt(int32_t index) const {
    auto* sections = field(SONG, "notes").as<runtime::ArrayObj>();
    // The negative test comes before the cast, which would turn -1 into a huge index. Out of range
    // yields null, and sectionHit then skips the section's settings but still runs its hooks.
    if (!sections || index < 0 || static_cast<size_t>(index) >= sections->items.size()) return Dynamic();
    return sections->items[index];
}

void PlayState::characterBopper(int32_t beat) {
    const auto bop = [beat](objects::Character* c, int32_t speed) {
        if (!c) return;
        // Rounds to the nearest whole beat and never goes below 1, which also keeps the modulo
        // from dividing by zero. Speed 2 with danceEveryNumBeats 2 dances on every fourth beat.
        const auto every = std::max(1, static_cast<int32_t>(std::floor(speed * c->danceEveryNumBeats + 0.5)));
        if (beat % every == 0 && !startsWith(c->getAnimationName(), "sing") && !c->stunned) c->dance();
    };
    bop(gf.get(), gfSpeed);
    bop(boyfriend.get(), 1);
    bop(dad.get(), 1);
}

void PlayState::playerDance() {
    if (!boyfriend) return;
    const std::string anim = boyfriend->getAnimationName();
    const double pitch = music() && music()->get_pitch() > 0 ? music()->get_pitch() : get_playbackRate();
    const bool missPose = anim.size() >= 4 && anim.compare(anim.size() - 4, 4, "miss") == 0;
    // holdTimer is in seconds and stepCrochet in milliseconds, hence the small factor. A step of
    // 125 at pitch 1 with singDuration 4 holds the pose for 0.55 seconds. Poses whose name ends in
    // "miss" are not cut short here.
    if (boyfriend->holdTimer > Conductor::stepCrochet * (0.0011 / pitch) * boyfriend->singDuration && startsWith(anim, "sing") && !missPose)
        boyfriend->dance();
}

}  // namespace states
