#pragma once
// The chart editor's test play: an overlay that plays the chart being edited (the play
// session's chart, PlayState.SONG) from the music clock's position at the moment it opens,
// after a one-beat lead-in. A reduced play screen: receptors, notes, the three tracks, hit
// judgement, combo and accuracy, a score line and a data line; no stage, characters,
// health, events or scripts, and it saves nothing.
//
// It is given only its playback rate, so anything that sets a chart and the song position
// (the editor, a script, a test) can open it over any screen. Escape, the back action or the
// end of the music closes it; the opener puts its own music back.
//
// Set-up, song clock and hooks are in EditorPlayState.cpp; input, judgement and the score
// line in EditorPlayStateInput.cpp. Every field and method is reachable by name.
#include <optional>
#include <string>

#include "backend/MusicBeatSubstate.h"
#include "flixel/FlxSprite.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/text/FlxText.h"
#include "flixel/util/FlxTimer.h"
#include "objects/Note.h"
#include "runtime/ArrayObj.h"

namespace states::editors {

class EditorPlayState : public backend::MusicBeatSubstate {
    LUMEN_OBJECT(EditorPlayState)
    explicit EditorPlayState(double playbackRate = 1);

    runtime::Ref<flixel::util::FlxTimer> finishTimer;  // only while a positive note offset delays the end
    double noteKillOffset = 350;  // ms
    double spawnTime = 2000;      // ms
    bool startingSong = true;
    double playbackRate = 1;
    runtime::Ref<flixel::sound::FlxSound> vocals;
    runtime::Ref<flixel::sound::FlxSound> opponentVocals;
    runtime::Ref<flixel::sound::FlxSound> inst;  // its sound data becomes the music; never played itself
    runtime::Ref<flixel::group::FlxTypedGroup> notes;
    runtime::Ref<runtime::ArrayObj> unspawnNotes = runtime::makeArray();  // ascending by time
    runtime::Ref<runtime::ArrayObj> ratingsData;
    runtime::Ref<flixel::group::FlxTypedGroup> strumLineNotes = runtime::make<flixel::group::FlxTypedGroup>();
    runtime::Ref<flixel::group::FlxTypedGroup> opponentStrums = runtime::make<flixel::group::FlxTypedGroup>();
    runtime::Ref<flixel::group::FlxTypedGroup> playerStrums = runtime::make<flixel::group::FlxTypedGroup>();
    runtime::Ref<flixel::group::FlxTypedGroup> grpNoteSplashes = runtime::make<flixel::group::FlxTypedGroup>();
    int32_t combo = 0;
    runtime::Ref<flixel::FlxSprite> lastRating;
    runtime::Ref<flixel::FlxSprite> lastCombo;
    runtime::Ref<runtime::ArrayObj> lastScore = runtime::makeArray();
    runtime::Ref<runtime::ArrayObj> keysArray = runtime::makeArray({"note_left", "note_down", "note_up", "note_right"});
    int32_t songHits = 0;
    int32_t songMisses = 0;
    double songLength = 0;  // ms, once the music starts
    double songSpeed = 1;
    int32_t totalPlayed = 0;
    double totalNotesHit = 0;
    double ratingPercent = 0;
    std::optional<std::string> ratingFC;
    bool showCombo = false;
    bool showComboNum = true;
    bool showRating = true;
    double startOffset = 0;   // ms of lead-in
    double startPos = 0;      // ms, where the play starts in the song
    double timerToStart = 0;  // ms of lead-in still to run
    runtime::Ref<flixel::text::FlxText> scoreTxt;
    runtime::Ref<flixel::text::FlxText> dataTxt;
    bool sustainsAsOneNote = false;
    int32_t lastStepHit = -1;
    int32_t lastBeatHit = -1;

    // Set-up, song clock and end
    void generateSong(const std::string& songName);
    void generateStaticArrows(int32_t player);
    void startSong();
    void resyncVocals();
    void finishSong();
    void endSong();
    static runtime::Dynamic loadCharacterFile(const std::string& character);
    void update(double elapsed) override;
    void stepHit() override;
    void beatHit() override;
    void sectionHit() override;
    void destroy() override;

    // Input, judgement and score
    void onKeyPress(const runtime::Dynamic& event);
    void onKeyRelease(const runtime::Dynamic& event);
    void keyPressed(int32_t lane);
    void keyReleased(int32_t lane);
    void keysCheck();
    void goodNoteHit(const runtime::Ref<objects::Note>& note);
    void opponentNoteHit(const runtime::Ref<objects::Note>& note);
    void noteMiss(const runtime::Ref<objects::Note>& note);
    void invalidateNote(const runtime::Ref<objects::Note>& note);
    void popUpScore(const runtime::Ref<objects::Note>& note);
    void cachePopUpScore();
    void RecalculateRating(bool badHit = false);
    void fullComboUpdate();
    void updateScore(bool miss = false);
    void spawnNoteSplashOnNote(const runtime::Ref<objects::Note>& note);
    void spawnNoteSplash(double x, double y, int32_t lane, const runtime::Ref<objects::Note>& note = nullptr);

private:
    void noteStep(objects::Note& note, double beatLength);
    void updateDataText();

    bool openingFrame_ = true;
    runtime::Dynamic keyDownListener_;
    runtime::Dynamic keyUpListener_;
};

}  // namespace states::editors
