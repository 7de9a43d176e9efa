// The test play's set-up, its chart and song clock, the step, beat and section hooks and
// the way it ends.
#include "states/editors/EditorPlayState.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/Controls.h"
#include "backend/CoolUtil.h"
#include "backend/DiscordClient.h"
#include "backend/Paths.h"
#include "backend/PlaySession.h"
#include "backend/Rating.h"
#include "flixel/FlxG.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxTimerManager.h"
#include "objects/Character.h"
#include "objects/NoteSplash.h"
#include "objects/StrumNote.h"
#include "openfl/display/Stage.h"
#include "runtime/Json.h"
#include "runtime/Log.h"
#include "runtime/RegularFile.h"
#include "states/ChartNotes.h"
#include "states/NoteLanes.h"
#include "states/PlayState.h"
#include "states/PlaySupport.h"

namespace states::editors {

using backend::ClientPrefs;
using backend::Conductor;
using flixel::FlxG;
using objects::Note;
using runtime::Dynamic;
using runtime::Ref;
using namespace states::play;

namespace {

// Null when no music has been loaded, so callers test it before use.
flixel::sound::FlxSound* music() { return FlxG::sound()->music.get(); }

Dynamic chart() { return backend::PlaySession::chart; }

// White text with a black outline; the zero scroll factor pins it to the screen however the camera
// moves.
Ref<flixel::text::FlxText> lineText(double x, double y, double width, const std::string& text, int32_t size, const char* align) {
    auto t = runtime::make<flixel::text::FlxText>(x, y, width, text, size);
    t->setFormat(Dynamic(backend::Paths::font("mono.ttf")), size, static_cast<int32_t>(0xFFFFFFFF), Dynamic(align),
                 Dynamic(static_cast<int32_t>(flixel::text::FlxTextBorderStyle::OUTLINE)), static_cast<int32_t>(0xFF000000), true);
    t->scrollFactor().set(0, 0);
    return t;
}

// A file that cannot be read gives an empty text instead of an error.
std::string readText(const std::string& path) { return runtime::RegularFile::read(path).value_or(""); }

}  // namespace

// Builds the whole test play at once. The order matters: the start position and tempo are taken
// from the clock as the chart editor left it, before generateSong sets the chart's tempo and
// before update moves the position.
EditorPlayState::EditorPlayState(double rate) {
    ratingsData = backend::Rating::loadDefault();
    playbackRate = positiveOr(rate, 1);
    startPos = Conductor::songPosition;
    // Frames at 60 per second become milliseconds of song time. Multiplying by the rate keeps the
    // window equally long for the player, since song time passes that much faster.
    Conductor::safeZoneOffset = ClientPrefs::data->safeFrames / 60 * 1000 * playbackRate;
    // The lead-in lasts one crochet at the tempo now on the clock; update counts it down before
    // the music starts.
    startOffset = Conductor::crochet;
    timerToStart = startOffset;
    if (auto* m = music()) m->stop();

    cachePopUpScore();
    sustainsAsOneNote = ClientPrefs::data->sustainsAsOneNote;
    if (ClientPrefs::data->hitsoundVolume > 0) backend::Paths::sound("hitsound");

    auto bg = runtime::make<flixel::FlxSprite>();
    if (auto graphic = backend::Paths::image("menuDesat")) bg->loadGraphic(Dynamic(graphic), false, 0, 0, false, "");
    bg->antialiasing = ClientPrefs::data->antialiasing;
    bg->scrollFactor().set(0, 0);
    bg->set_color(static_cast<int32_t>(0xFF101010));
    bg->set_alpha(0.9);
    add(bg);

    // Flixel draws later members over earlier ones: splashes cover the receptors, and the notes
    // group, added last by generateSong, covers both and the texts.
    add(strumLineNotes);
    add(grpNoteSplashes);
    // Loads the splash sheet before the first hit needs it.
    auto warmSplash = runtime::make<objects::NoteSplash>(100, 100);
    // Almost zero but not zero, because Flixel skips drawing a sprite whose alpha is exactly 0.
    warmSplash->set_alpha(0.000001);
    grpNoteSplashes->add(warmSplash);

    generateStaticArrows(0);
    generateStaticArrows(1);

    scoreTxt = lineText(10, FlxG::height - 50, FlxG::width - 20, "", 20, "center");
    scoreTxt->set_borderSize(1.25);
    scoreTxt->visible = !ClientPrefs::data->hideHud;
    add(scoreTxt);
    // The height given here is provisional: updateDataText places the text above the score line on
    // each frame that reaches it.
    dataTxt = lineText(10, 580, FlxG::width - 20, "Section: 0", 20, "center");
    dataTxt->set_borderSize(1.25);
    add(dataTxt);
    auto tipText = lineText(10, FlxG::height - 24, 0, "Press ESC to Go Back to Chart Editor", 16, "left");
    tipText->set_borderSize(2);
    add(tipText);

    FlxG::mouse()->set_visible(false);
    // Needs startPos and playbackRate, both set above, for the kill offset, the track pitch and
    // the note rules.
    generateSong(text(field(chart(), "song")));

    const Dynamic me(Ref<runtime::Object>(this));
    // Both functions are kept in members because destroy has to hand the stage the same values to
    // detach them.
    keyDownListener_ = runtime::getField(me, runtime::Symbol("onKeyPress"));
    keyUpListener_ = runtime::getField(me, runtime::Symbol("onKeyRelease"));
    if (auto* stage = FlxG::stage()) {
        stage->addEventListener("keyDown", keyDownListener_);
        stage->addEventListener("keyUp", keyUpListener_);
    }
    backend::DiscordClient::changePresence("Playtesting on Chart Editor", text(field(chart(), "song")), std::nullopt, true, songLength);
    RecalculateRating();
}

// Prepares speed, tempo, tracks and notes without starting playback. The name passed in is
// ignored; everything is read from the session's chart.
void EditorPlayState::generateSong(const std::string&) {
    const Dynamic song = chart();
    const double chartSpeed = positiveOr(number(field(song, "speed")), 1);
    songSpeed = chartSpeed;
    // With a chart speed of 2.5 and a setting of 1.2, "multiplicative" gives 3, "constant" gives
    // 1.2 and any other type keeps 2.5.
    const std::string scrollType = text(ClientPrefs::getGameplaySetting("scrolltype"));
    if (scrollType == "multiplicative")
        songSpeed = chartSpeed * positiveOr(number(ClientPrefs::getGameplaySetting("scrollspeed")), 1);
    else if (scrollType == "constant")
        songSpeed = positiveOr(number(ClientPrefs::getGameplaySetting("scrollspeed")), 1);
    // The tempo the editor left on the clock, before the chart's own is set below.
    noteKillOffset = std::max(Conductor::stepCrochet, 350 / songSpeed * playbackRate);
    // A chart being edited may hold a tempo of 0 for a moment: the clock keeps its own then.
    Conductor::set_bpm(positiveOr(number(field(song, "bpm")), Conductor::bpm));

    const std::string songName = text(field(song, "song"));
    // A character file that does not load yields an empty suffix, which the track lookups below
    // replace with "Player" or "Opponent".
    const auto vocalsSuffix = [](const Dynamic& character) { return text(field(loadCharacterFile(text(character)), "vocals_file")); };
    const std::string playerSuffix = vocalsSuffix(field(song, "player1"));
    const std::string opponentSuffix = vocalsSuffix(field(song, "player2"));

    vocals = runtime::make<flixel::sound::FlxSound>();
    opponentVocals = runtime::make<flixel::sound::FlxSound>();
    try {
        if (flag(song, "needsVoices")) {
            auto playerTrack = backend::Paths::voices(songName, playerSuffix.empty() ? std::string("Player") : playerSuffix);
            // A song with a single voice file has no suffixed track, so the plain one is taken for
            // the player. The opponent gets no such fallback, which keeps that file from playing
            // twice; its track then stays empty.
            if (!playerTrack) playerTrack = backend::Paths::voices(songName);
            vocals->loadEmbedded(Dynamic(playerTrack), false, false, Dynamic());
            if (auto opponentTrack = backend::Paths::voices(songName, opponentSuffix.empty() ? std::string("Opponent") : opponentSuffix))
                opponentVocals->loadEmbedded(Dynamic(opponentTrack), false, false, Dynamic());
        }
    } catch (const std::exception&) {
        // A track that fails to load plays as silence.
    }
    for (auto* track : {vocals.get(), opponentVocals.get()}) {
        // Silent until startSong raises the volume. Tracks without a sound go through the same
        // steps, so later code can use both without a null test.
        track->set_volume(0);
        track->set_pitch(playbackRate);
        FlxG::sound()->list->add(Ref<flixel::sound::FlxSound>(track));
    }

    // Serves as the holder of the instrumental: startSong takes its sound and plays it as the
    // music.
    inst = runtime::make<flixel::sound::FlxSound>();
    try {
        inst->loadEmbedded(Dynamic(backend::Paths::inst(songName)), false, false, Dynamic());
    } catch (const std::exception&) {
    }
    FlxG::sound()->list->add(inst);
    if (auto* m = music()) m->set_volume(0);

    // Starts empty. The chart's notes wait in unspawnNotes, and update moves them here as they
    // fall due.
    notes = runtime::make<flixel::group::FlxTypedGroup>();
    add(notes);

    ChartNoteRules rules;
    rules.startPos = startPos;
    rules.playbackRate = playbackRate;
    rules.creator = Dynamic(Ref<runtime::Object>(this));
    rules.gfSections = false;
    appendChartNotes(song, *unspawnNotes, rules);
    // A stable sort, so notes that compare equal, such as those of a chord, keep the order in
    // which they were appended.
    std::stable_sort(unspawnNotes->items.begin(), unspawnNotes->items.end(),
                     [](const Dynamic& a, const Dynamic& b) { return PlayState::sortByTime(a, b) < 0; });
}

// Player 1 fills playerStrums and any other value opponentStrums, with strumLineNotes receiving
// both sides. The callback sets the target alpha at once, so the receptors appear without a fade.
void EditorPlayState::generateStaticArrows(int32_t player) {
    addReceptors(player, *strumLineNotes, player == 1 ? *playerStrums : *opponentStrums,
                 [](objects::StrumNote& strum, int32_t, double targetAlpha) { strum.set_alpha(targetAlpha); });
}

// Moves the song clock first, so that spawning, key handling and the note steps of one frame all
// work from the same position.
void EditorPlayState::update(double elapsed) {
    static const int32_t escape = 27;
    const backend::Controls* actions = backend::Controls::instance.get();
    // The chart editor opens the overlay on Escape, which is still just pressed in the frame
    // the overlay first updates: left alone it would close at once.
    const bool opening = std::exchange(openingFrame_, false);
    if (!opening &&
        ((actions && backend::Controls::instance->get_BACK()) || FlxG::keys()->checkStatus(escape, flixel::input::FlxInputState::JUST_PRESSED))) {
        // The frame ends here for the test play: with its tracks destroyed, no more notes are
        // spawned, hit or missed.
        endSong();
        MusicBeatSubstate::update(elapsed);
        return;
    }

    if (startingSong) {
        // The lead-in runs in real time, not scaled by the rate. With startPos 4000 and 500 ms to
        // wait, a frame of 0.1 s leaves 400 and puts the clock at 3600, so notes already approach
        // before the music sounds.
        timerToStart -= elapsed * 1000;
        Conductor::songPosition = startPos - timerToStart;
        if (timerToStart < 0) startSong();
    } else {
        // At a rate of 1.5 a frame of 16 ms moves the song on by 24 ms. Small errors add up here,
        // which resyncVocals corrects from the music's own time.
        Conductor::songPosition += elapsed * 1000 * playbackRate;
    }

    spawnDueNotes(*unspawnNotes, *notes, spawnTime, playbackRate, songSpeed);
    keysCheck();

    if (!notes->members.empty()) {
        // Milliseconds per beat at the chart's base tempo, 500 at 120 bpm. A tempo change made by
        // sectionHit does not alter it unless the chart's own tempo is not positive and the
        // clock's is used.
        const double beatLength = 60 / positiveOr(number(field(chart(), "bpm")), Conductor::bpm) * 1000;
        // A hit or a miss removes the note from the group: walk a copy.
        const std::vector<Ref<flixel::FlxBasic>> living = notes->members;
        for (const auto& member : living) {
            // The copied references keep removed notes valid during the walk, so the alive test is
            // what skips a note killed earlier in the frame.
            auto* note = Note::of(member.get());
            if (note && note->alive) noteStep(*note, beatLength);
        }
    }

    updateDataText();
    MusicBeatSubstate::update(elapsed);
}

// Takes one living note through a frame: it follows its receptor, counts as hit for the opponent,
// is clipped if it is a sustain, and is finally removed once too old. A note without a receptor is
// not moved or clipped but still ages out.
void EditorPlayState::noteStep(Note& note, double beatLength) {
    // Holds the note through the calls below, since invalidateNote may release the group's
    // reference to it.
    Ref<Note> daNote(&note);
    Ref<objects::StrumNote> strum(strumOf(daNote->mustPress ? playerStrums : opponentStrums, daNote->noteData));
    // Dividing by the rate cancels the faster clock: at speed 3 and rate 1.5 the note travels at 2
    // per song millisecond, which is 3 per real one, so the visible speed stays as set.
    if (strum) daNote->followStrumNote(strum, beatLength, songSpeed / playbackRate);
    if (!daNote->mustPress && daNote->wasGoodHit && !daNote->hitByOpponent && !daNote->ignoreNote) opponentNoteHit(daNote);
    if (daNote->isSustainNote && strum && strum->sustainReduce) daNote->clipToStrumNote(strum);

    // The offset is the larger of a step and 350 / songSpeed * playbackRate. At speed 2, rate 1
    // and a step of 150 ms it is 175, so a note struck at 1000 goes once the clock passes 1175.
    if (Conductor::songPosition - daNote->strumTime > noteKillOffset) {
        // Opponent notes and ignored notes leave without a penalty, and so does a player note that
        // was hit and is not marked too late. The miss is counted before the note is invalidated.
        if (daNote->mustPress && !daNote->ignoreNote && (daNote->tooLate || !daNote->wasGoodHit)) noteMiss(daNote);
        daNote->active = false;
        daNote->visible = false;
        invalidateNote(daNote);
    }
}

void EditorPlayState::updateDataText() {
    const double time = backend::CoolUtil::floorDecimal((Conductor::songPosition - ClientPrefs::data->noteOffset) / 1000, 1);
    const std::string gap = "\n\t\t\t\t\t\t\n";
    // The text is set before the position, because the height used below depends on it.
    dataTxt->set_text("Time: " + runtime::formatFloat(time) + " / " + runtime::formatFloat(songLength / 1000) + gap +
                      "Section: " + std::to_string(curSection) + gap + "Beat: " + std::to_string(curBeat) + gap + "Step: " +
                      std::to_string(curStep));
    dataTxt->set_y(scoreTxt->y - dataTxt->get_height() - 6);  // above the score line, never over it
}

// Ends the lead-in and starts music and voices from startPos together. Clearing startingSong hands
// the clock over to the running branch of update.
void EditorPlayState::startSong() {
    startingSong = false;
    // Full volume undoes the muting done by generateSong. The music does not loop, so reaching its
    // end leads to finishSong.
    FlxG::sound()->playMusic(Dynamic(inst ? inst->get_sound() : nullptr), 1, false, Dynamic());
    if (auto* m = music()) {
        m->set_time(startPos);
        m->set_pitch(playbackRate);
        // The callback's reference keeps this overlay alive for as long as the music holds it,
        // which is why destroy clears onComplete.
        Ref<EditorPlayState> keep(this);
        m->onComplete = Dynamic(runtime::makeFunction([keep](runtime::Args) {
            keep->finishSong();
            return Dynamic();
        }));
    }
    for (auto* track : {vocals.get(), opponentVocals.get()}) {
        track->set_volume(1);
        track->set_time(startPos);
        track->play(false, startPos, std::nullopt);
    }
    // In milliseconds, and read after playMusic because it is the new music's length that counts.
    songLength = music() ? music()->get_length() : 0;
}

// Checks once per step whether the music or a voice track has strayed from the clock, and realigns
// them all if one has. Charts without voices skip this.
void EditorPlayState::stepHit() {
    auto* m = music();
    if (flag(chart(), "needsVoices") && m && m->get_time() >= -ClientPrefs::data->noteOffset) {
        const double target = Conductor::songPosition - Conductor::offset;
        // Measured in song time: at rate 2 the limit is 40 ms, which is still 20 ms to the ear.
        // The length tests below leave out tracks that hold no sound, whose time would otherwise
        // always look adrift.
        const double limit = 20 * playbackRate;
        const auto drifted = [&](const flixel::sound::FlxSound& s) { return std::abs(s.get_time() - target) > limit; };
        if (drifted(*m) || (vocals->get_length() > 0 && drifted(*vocals)) || (opponentVocals->get_length() > 0 && drifted(*opponentVocals)))
            resyncVocals();
    }
    MusicBeatSubstate::stepHit();
    if (curStep != lastStepHit) lastStepHit = curStep;
}

// The music is the reference: the clock takes its time, and the voices then take the clock's.
void EditorPlayState::resyncVocals() {
    // A running finishTimer means the music has already ended, and playing it here would start it
    // again.
    if (finishTimer) return;
    auto* m = music();
    if (!m) return;
    m->play(false, m->get_time(), std::nullopt);
    m->set_pitch(playbackRate);
    Conductor::songPosition = m->get_time();
    // A track shorter than the current position is not moved, as there is nothing in it at that
    // time.
    for (auto* track : {vocals.get(), opponentVocals.get()})
        if (track->get_length() >= Conductor::songPosition) {
            track->set_time(Conductor::songPosition);
            track->set_pitch(playbackRate);
        }
    vocals->play(false, vocals->get_time(), std::nullopt);
    opponentVocals->play(false, opponentVocals->get_time(), std::nullopt);
}

void EditorPlayState::beatHit() {
    // Beats count forward only: when a resync sets the clock back, a beat already handled is not
    // handled again.
    if (lastBeatHit >= curBeat) return;
    const bool down = ClientPrefs::data->downScroll;
    notes->sortBy([down](const Ref<flixel::FlxBasic>& a, const Ref<flixel::FlxBasic>& b) {
        auto* na = dynamic_cast<flixel::FlxObject*>(a.get());
        auto* nb = dynamic_cast<flixel::FlxObject*>(b.get());
        if (!na || !nb) return false;
        // Puts the notes nearest the receptors last, so they are drawn on top. Scrolling up, those
        // have the smallest y and the sort is descending; scrolling down it is the reverse.
        return down ? na->y < nb->y : na->y > nb->y;
    });
    MusicBeatSubstate::beatHit();
    lastBeatHit = curBeat;
}

void EditorPlayState::sectionHit() {
    auto* sections = field(chart(), "notes").as<runtime::ArrayObj>();
    // The section counter can run past the chart's last section while the song plays on; the tempo
    // then stays as it is.
    if (sections && curSection >= 0 && static_cast<size_t>(curSection) < sections->items.size()) {
        const Dynamic section = sections->items[curSection];
        // A section marked as changing the tempo but holding one that is not positive keeps the
        // current tempo.
        if (flag(section, "changeBPM")) Conductor::set_bpm(positiveOr(number(field(section, "bpm")), Conductor::bpm));
    }
    MusicBeatSubstate::sectionHit();
}

// Called when the music ends. A positive note offset delays the close by that long, 250 ms giving
// a timer of 0.25 s, during which update goes on moving the clock and judging the remaining notes.
void EditorPlayState::finishSong() {
    if (ClientPrefs::data->noteOffset <= 0) {
        endSong();
        return;
    }
    Ref<EditorPlayState> keep(this);
    finishTimer = runtime::make<flixel::util::FlxTimer>();
    finishTimer->start(ClientPrefs::data->noteOffset / 1000.0, Dynamic(runtime::makeFunction([keep](runtime::Args) {
                           keep->endSong();
                           return Dynamic();
                       })),
                       1);
}

// The common way out, reached by the back key, by the music's end and by the finish timer.
void EditorPlayState::endSong() {
    for (auto* track : {vocals.get(), opponentVocals.get()})
        if (track) {
            track->pause();
            track->destroy();
        }
    if (finishTimer) {
        // Leaving by key while the timer runs would otherwise let it call endSong a second time on
        // a closed overlay.
        finishTimer->cancel();
        finishTimer->destroy();
        finishTimer = nullptr;
    }
    close();
}

void EditorPlayState::destroy() {
    // The stage outlives the overlay, so listeners left on it would keep sending key events to a
    // destroyed object.
    if (auto* stage = FlxG::stage()) {
        stage->removeEventListener("keyDown", keyDownListener_);
        stage->removeEventListener("keyUp", keyUpListener_);
    }
    keyDownListener_ = keyUpListener_ = nullptr;
    // Undoes the hiding done in the constructor, giving the chart editor its cursor back.
    FlxG::mouse()->set_visible(true);
    // The music's end would call back into a closed overlay.
    if (auto* m = music(); m && m->onComplete.isFunction()) m->onComplete = nullptr;
    // Waiting notes hold each other through their chains: cut them.
    for (const Dynamic& waiting : std::vector(unspawnNotes->items))
        if (auto* note = waiting.as<Note>()) note->destroy();
    // A fresh empty array rather than null, so code that still reads the list finds one without
    // notes.
    unspawnNotes = runtime::makeArray();
    MusicBeatSubstate::destroy();
}

// Looks in the mod folders, then in the shared files, then takes the default character. The
// fallback goes by existence alone: a file that is there but does not parse returns null instead
// of trying the next place.
Dynamic EditorPlayState::loadCharacterFile(const std::string& character) {
    const std::string key = "characters/" + character + ".json";
    std::string path = backend::Paths::modFolders(key);
    if (!std::filesystem::exists(path)) path = backend::Paths::getSharedPath(key);
    if (!std::filesystem::exists(path)) path = backend::Paths::getSharedPath("characters/" + objects::Character::DEFAULT_CHARACTER + ".json");
    try {
        return runtime::Json::parse(readText(path));
    } catch (const std::exception& e) {
        // A broken file only costs the vocal suffix.
        LUMEN_LOG("Test play: character file " + path + " does not read: " + e.what());
        return Dynamic();
    }
}

}  // namespace states::editors

// Makes the class known to scripts under these names, with its fields readable by them and its
// methods callable. Values in braces are defaults for arguments a caller leaves out.
LUMEN_CLASS(states::editors::EditorPlayState, "states.editors.EditorPlayState", backend::MusicBeatSubstate) {
    using states::editors::EditorPlayState;
    // A test play created without a rate runs at normal speed.
    b.constructor<double>({1.0});
    b.var<&EditorPlayState::finishTimer>("finishTimer");
    b.var<&EditorPlayState::noteKillOffset>("noteKillOffset");
    b.var<&EditorPlayState::spawnTime>("spawnTime");
    b.var<&EditorPlayState::startingSong>("startingSong");
    b.var<&EditorPlayState::playbackRate>("playbackRate");
    b.var<&EditorPlayState::vocals>("vocals");
    b.var<&EditorPlayState::opponentVocals>("opponentVocals");
    b.var<&EditorPlayState::inst>("inst");
    b.var<&EditorPlayState::notes>("notes");
    b.var<&EditorPlayState::unspawnNotes>("unspawnNotes");
    b.var<&EditorPlayState::ratingsData>("ratingsData");
    b.var<&EditorPlayState::strumLineNotes>("strumLineNotes");
    b.var<&EditorPlayState::opponentStrums>("opponentStrums");
    b.var<&EditorPlayState::playerStrums>("playerStrums");
    b.var<&EditorPlayState::grpNoteSplashes>("grpNoteSplashes");
    b.var<&EditorPlayState::combo>("combo");
    b.var<&EditorPlayState::lastRating>("lastRating");
    b.var<&EditorPlayState::lastCombo>("lastCombo");
    b.var<&EditorPlayState::lastScore>("lastScore");
    b.var<&EditorPlayState::keysArray>("keysArray");
    b.var<&EditorPlayState::songHits>("songHits");
    b.var<&EditorPlayState::songMisses>("songMisses");
    b.var<&EditorPlayState::songLength>("songLength");
    b.var<&EditorPlayState::songSpeed>("songSpeed");
    b.var<&EditorPlayState::totalPlayed>("totalPlayed");
    b.var<&EditorPlayState::totalNotesHit>("totalNotesHit");
    b.var<&EditorPlayState::ratingPercent>("ratingPercent");
    b.var<&EditorPlayState::ratingFC>("ratingFC");
    b.var<&EditorPlayState::showCombo>("showCombo");
    b.var<&EditorPlayState::showComboNum>("showComboNum");
    b.var<&EditorPlayState::showRating>("showRating");
    b.var<&EditorPlayState::startOffset>("startOffset");
    b.var<&EditorPlayState::startPos>("startPos");
    b.var<&EditorPlayState::timerToStart>("timerToStart");
    b.var<&EditorPlayState::scoreTxt>("scoreTxt");
    b.var<&EditorPlayState::dataTxt>("dataTxt");
    b.var<&EditorPlayState::sustainsAsOneNote>("sustainsAsOneNote");
    b.var<&EditorPlayState::lastStepHit>("lastStepHit");
    b.var<&EditorPlayState::lastBeatHit>("lastBeatHit");
    // Set-up, song clock and end
    b.method<&EditorPlayState::generateSong>("generateSong");
    b.method<&EditorPlayState::generateStaticArrows>("generateStaticArrows");
    b.method<&EditorPlayState::startSong>("startSong");
    b.method<&EditorPlayState::resyncVocals>("resyncVocals");
    b.method<&EditorPlayState::finishSong>("finishSong");
    b.method<&EditorPlayState::endSong>("endSong");
    b.staticMethod<&EditorPlayState::loadCharacterFile>("loadCharacterFile");
    b.method<&EditorPlayState::update>("update");
    b.method<&EditorPlayState::stepHit>("stepHit");
    b.method<&EditorPlayState::beatHit>("beatHit");
    b.method<&EditorPlayState::sectionHit>("sectionHit");
    b.method<&EditorPlayState::destroy>("destroy");
    // Input, judgement and score
    b.method<&EditorPlayState::onKeyPress>("onKeyPress");
    // The constructor looks up both key handlers by their registered names, so these strings and
    // the ones used there must stay the same.
    b.method<&EditorPlayState::onKeyRelease>("onKeyRelease");
    b.method<&EditorPlayState::keyPressed>("keyPressed");
    b.method<&EditorPlayState::keyReleased>("keyReleased");
    b.method<&EditorPlayState::keysCheck>("keysCheck");
    b.method<&EditorPlayState::goodNoteHit>("goodNoteHit");
    b.method<&EditorPlayState::opponentNoteHit>("opponentNoteHit");
    b.method<&EditorPlayState::noteMiss>("noteMiss");
    b.method<&EditorPlayState::invalidateNote>("invalidateNote");
    b.method<&EditorPlayState::popUpScore>("popUpScore");
    b.method<&EditorPlayState::cachePopUpScore>("cachePopUpScore");
    b.method<&EditorPlayState::RecalculateRating>("RecalculateRating", {false});
    b.method<&EditorPlayState::fullComboUpdate>("fullComboUpdate");
    b.method<&EditorPlayState::updateScore>("updateScore", {false});
    b.method<&EditorPlayState::spawnNoteSplashOnNote>("spawnNoteSplashOnNote");
    b.method<&EditorPlayState::spawnNoteSplash>("spawnNoteSplash", {nullptr});
}
