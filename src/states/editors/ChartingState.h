#pragma once
// The chart editor. It edits the chart record of the current song in place (`_song` is the
// very object in PlayState.SONG): one section at a time on a grid of GRID_SIZE cells (one
// event column, then four lanes of the section's must-hit side and four of the other), with
// the next section dimmed below it, the instrumental as the clock under a moving strum line,
// and the tab menu beside it.
//
// The grid keeps no copy of the chart: every edit changes the chart's own entry lists and
// then rebuilds the sprites (updateGrid); a change of a section's length, the zoom or the
// vortex mode rebuilds the backgrounds too (reloadGridLayer). Chart entries are untyped
// lists: a note [time ms, lane 0-7, sustain ms, type name?] in a section's "sectionNotes",
// an event [time ms, [[name, value 1, value 2], ...]] in the chart's "events".
//
// Statics outlive the screen (the section shown, the snap, the vortex mode, the last song),
// so reopening the editor on the same song comes back where it was. The screen's methods are
// split by concern over ChartingState*.cpp: the screen and files here, the grid, editing,
// the frame loop and the audio beside it.
#include <functional>
#include <optional>
#include <string>

#include "backend/MusicBeatState.h"
#include "flixel/FlxObject.h"
#include "flixel/FlxSprite.h"
#include "flixel/addons/ui/FlxUICheckBox.h"
#include "flixel/addons/ui/FlxUIDropDownMenu.h"
#include "flixel/addons/ui/FlxUIInputText.h"
#include "flixel/addons/ui/FlxUINumericStepper.h"
#include "flixel/addons/ui/FlxUISlider.h"
#include "flixel/addons/ui/FlxUITabMenu.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/text/FlxText.h"
#include "flixel/ui/FlxButton.h"
#include "flixel/util/FlxTimer.h"
#include "objects/AttachedSprite.h"
#include "objects/HealthIcon.h"
#include "objects/Note.h"
#include "openfl/media/Sound.h"
#include "openfl/net/FileReference.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"

namespace states::editors {

class GridSpritePool;

class ChartingState : public backend::MusicBeatState {
    LUMEN_OBJECT(ChartingState)
    ChartingState(runtime::Dynamic transIn = nullptr, runtime::Dynamic transOut = nullptr);

    static runtime::Ref<runtime::ArrayObj> noteTypeList;  // the built-in note types; a numeric type indexes it
    static bool goToPlayState;
    static int32_t curSec;  // the section shown
    static int32_t lastSection;
    static std::string lastSong;  // the song the editor last opened on
    static int32_t GRID_SIZE;
    static int32_t quantization;  // the snap, in divisions of four beats
    static int32_t curQuant;      // its index in `quantizations`
    static bool vortex;
    // The statics as the program starts with them.
    static void resetStatics();

    bool ignoreWarnings = false;
    runtime::Ref<runtime::ArrayObj> curNoteTypes = runtime::makeArray();
    runtime::Ref<runtime::ArrayObj> undos = runtime::makeArray();
    runtime::Ref<runtime::ArrayObj> redos = runtime::makeArray();
    runtime::Ref<runtime::ArrayObj> eventStuff;  // [name, description] pairs
    runtime::Ref<openfl::net::FileReference> _file;
    runtime::Ref<flixel::addons::ui::FlxUITabMenu> UI_box;
    runtime::Ref<flixel::text::FlxText> bpmTxt;
    runtime::Ref<flixel::FlxObject> camPos;
    runtime::Ref<flixel::FlxSprite> strumLine;
    runtime::Ref<objects::AttachedSprite> quant;
    runtime::Ref<flixel::group::FlxTypedGroup> strumLineNotes;
    std::string curSong = "Test";
    int32_t amountSteps = 0;
    runtime::Ref<flixel::group::FlxTypedGroup> bullshitUI;
    runtime::Ref<flixel::FlxSprite> highlight;
    int32_t CAM_OFFSET = 360;
    runtime::Ref<flixel::FlxSprite> dummyArrow;
    runtime::Ref<flixel::group::FlxTypedGroup> curRenderedSustains;
    runtime::Ref<flixel::group::FlxTypedGroup> curRenderedNotes;
    runtime::Ref<flixel::group::FlxTypedGroup> curRenderedNoteType;
    runtime::Ref<flixel::group::FlxTypedGroup> nextRenderedSustains;
    runtime::Ref<flixel::group::FlxTypedGroup> nextRenderedNotes;
    runtime::Ref<flixel::FlxSprite> gridBG;
    runtime::Ref<flixel::FlxSprite> nextGridBG;
    int32_t daquantspot = 0;
    int32_t curEventSelected = 0;
    int32_t curUndoIndex = 0;
    int32_t curRedoIndex = 0;
    runtime::Dynamic _song;
    runtime::Dynamic curSelectedNote;  // the chart's own entry list, or null
    double playbackSpeed = 1;
    runtime::Ref<flixel::sound::FlxSound> vocals;
    runtime::Ref<flixel::sound::FlxSound> opponentVocals;
    runtime::Ref<objects::HealthIcon> leftIcon;
    runtime::Ref<objects::HealthIcon> rightIcon;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> value1InputText;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> value2InputText;
    std::optional<std::string> currentSongName;
    runtime::Ref<flixel::text::FlxText> zoomTxt;
    runtime::Ref<runtime::ArrayObj> zoomList = runtime::makeArray({0.25, 0.5, 1, 2, 3, 4, 6, 8, 12, 16, 24});
    int32_t curZoom = 2;
    runtime::Ref<runtime::ArrayObj> blockPressWhileTypingOn = runtime::makeArray();
    runtime::Ref<runtime::ArrayObj> blockPressWhileTypingOnStepper = runtime::makeArray();
    runtime::Ref<runtime::ArrayObj> blockPressWhileScrolling = runtime::makeArray();
    runtime::Ref<flixel::FlxSprite> waveformSprite;
    runtime::Ref<flixel::group::FlxTypedGroup> gridLayer;
    runtime::Ref<runtime::ArrayObj> quantizations = runtime::makeArray({4, 8, 12, 16, 20, 24, 32, 48, 64, 96, 192});
    std::string text;  // the key help, one line per label
    bool mouseQuant = false;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> check_mute_inst;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> check_mute_vocals;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> check_mute_vocals_opponent;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> check_vortex;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> check_warnings;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> playSoundBf;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> playSoundDad;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> UI_songTitle;
    runtime::Ref<flixel::addons::ui::FlxUIDropDownMenu> stageDropDown;
    runtime::Ref<flixel::addons::ui::FlxUISlider> sliderRate;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> stepperBeats;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> check_mustHitSection;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> check_gfSection;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> check_changeBPM;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> stepperSectionBPM;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> check_altAnim;
    int32_t sectionToCopy = 0;
    runtime::Dynamic notesCopied;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> stepperSusLength;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> strumTimeInputText;
    runtime::Ref<flixel::addons::ui::FlxUIDropDownMenu> noteTypeDropDown;
    int32_t currentType = 0;
    runtime::Ref<flixel::addons::ui::FlxUIDropDownMenu> eventDropDown;
    runtime::Ref<flixel::text::FlxText> descText;
    runtime::Ref<flixel::text::FlxText> selectedEventText;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> metronome;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> mouseScrollingQuant;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> metronomeStepper;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> metronomeOffsetStepper;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> disableAutoScrolling;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> instVolume;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> voicesVolume;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> voicesOppVolume;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> gameOverCharacterInputText;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> gameOverSoundInputText;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> gameOverLoopInputText;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> gameOverEndInputText;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> noteSkinInputText;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> noteSplashesInputText;
    bool playtesting = false;
    double playtestingTime = 0;
    runtime::Dynamic playtestingOnComplete;
    bool updatedSection = false;
    double lastConductorPos = 0;
    double colorSine = 0;
    double lastSecBeats = 0;
    double lastSecBeatsNext = 0;
    int32_t columns = 9;
    bool waveformPrinted = true;
    runtime::Ref<runtime::ArrayObj> wavData;
    int32_t lastWaveformHeight = 0;
    runtime::Ref<runtime::AnonObj> characterData;  // iconP1, iconP2, vocalsP1, vocalsP2
    bool characterFailed = false;
    runtime::Ref<flixel::text::FlxText> missingText;
    runtime::Ref<flixel::util::FlxTimer> missingTextTimer;

    // ---- the screen ----
    void create() override;
    void update(double elapsed) override;
    void destroy() override;
    void closeSubState() override;
    void updateZoom();
    void strumLineUpdateY();
    void generateUI();
    // The zoom factor in force; 0 when curZoom is outside zoomList.
    double zoom() const;

    // ---- the tabs ----
    void addSongUI();
    void addSectionUI();
    void addDataUI();
    // What the tabs' check boxes, steppers and text fields report, told apart by sender.
    void getEvent(const std::string& name, const runtime::Dynamic& sender, const runtime::Dynamic& data,
                  const runtime::Dynamic& params = nullptr) override;

    // ---- the grid and the time mapping ----
    double getSectionBeats(std::optional<int32_t> section = std::nullopt) const;
    double sectionStartTime(int32_t add = 0) const;
    double getStrumTime(double yPos, bool doZoomCalc = true) const;
    double getYfromStrum(double strumTime, bool doZoomCalc = true) const;
    double getYfromStrumNotes(double strumTime, double beats) const;
    int32_t recalculateSteps(double add = 0);
    void reloadGridLayer();
    void updateGrid();
    runtime::Ref<objects::Note> setupNoteData(const runtime::Dynamic& entry, bool isNextSection);
    runtime::Ref<flixel::FlxSprite> setupSusNote(const runtime::Ref<objects::Note>& note, double beats);
    void changeSection(int32_t sec = 0, bool updateMusic = true);
    void resetSection(bool songBeginning = false);

    // ---- note and event editing ----
    void addNote(std::optional<double> strum = std::nullopt, std::optional<int32_t> data = std::nullopt,
                 std::optional<int32_t> type = std::nullopt);
    void deleteNote(const runtime::Ref<objects::Note>& note);
    void selectNote(const runtime::Ref<objects::Note>& note);
    void doANoteThing(double cs, int32_t d, int32_t style);
    void changeNoteSustain(double value);
    runtime::Ref<runtime::ArrayObj> getNotes() const;
    void addSection(double sectionBeats = 4);
    void clearSong();
    void clearEvents();
    static int32_t sortByTime(const runtime::Dynamic& a, const runtime::Dynamic& b);
    void undo();
    void redo();
    // The event names of a group joined by ", ".
    static std::string getEventName(const runtime::Dynamic& group);
    // Reflects the selection in the Events tab's widgets, when that tab is built.
    void changeEventSelected(int32_t change = 0);
    // Reflects the selection in the Note tab's widgets, when that tab is built.
    void updateNoteUI();
    // Reflects the shown section in the Section tab's widgets, when that tab is built.
    void updateSectionUI();
    // Redraws the waveform beside the grid when one is chosen (nothing is drawn otherwise).
    void updateWaveform();
    // The peaks of a track's samples between two times, one row per step of the span:
    // [[left minima, left maxima], [right minima, right maxima]], magnitudes of about 0 to
    // 0.5, summed into `lists` when given.
    runtime::Ref<runtime::ArrayObj> waveformData(const runtime::Ref<openfl::media::Sound>& buffer, double time, double endTime,
                                                 double multiply = 1, const runtime::Ref<runtime::ArrayObj>& lists = nullptr,
                                                 std::optional<int32_t> steps = std::nullopt);

    // ---- the tabs ----
    void addNoteUI();
    void addEventsUI();
    void addChartingUI();
    static void setAllLabelsOffset(const runtime::Ref<flixel::ui::FlxButton>& button, double x, double y);

    // ---- song audio and character heads ----
    void loadSong();
    void generateSong();
    void pauseAndSetVocalsTime();
    runtime::Dynamic loadCharacterFile(const std::string& character);
    void updateJsonData();
    void updateHeads();

    // ---- chart and events files ----
    void saveLevel();
    void saveEvents();
    void autosaveSong();
    void loadJson(const std::string& song);
    // The Song tab's "Load Autosave" and "Load Events" actions.
    void loadAutosave();
    void loadEvents();
    void onSaveComplete(const runtime::Dynamic& event);
    void onSaveCancel(const runtime::Dynamic& event);
    void onSaveError(const runtime::Dynamic& event);

    // The shown section of the chart, or null.
    runtime::Dynamic section(int32_t index) const;
    runtime::Ref<runtime::ArrayObj> sections() const;

private:
    // The instrumental (the framework's music), or null.
    static flixel::sound::FlxSound* music();
    // Its time and length in ms; 0 without music.
    static double musicTime();
    static double musicLength();
    void buildScreen();
    void addHelpLabels();
    void showLoadError(const std::string& message);
    void saveText(const std::string& data, const std::string& fileName);
    void sortEvents();
    void musicGuard();
    void handleMouse();
    bool keysBlocked();
    // Whether the editor left in this frame (its frame step must end).
    bool handleKeys(double elapsed);
    void leaveForTestPlay();
    void leaveForPlayScreen();
    void leaveForEditorsMenu();
    void changePlaybackRate();
    void showReadout();
    void playPassingNotes(double elapsed);
    void tickMetronome();
    double quantizedBeatStep(bool back) const;
    int32_t chartLane(const objects::Note& note) const;
    void addGridBar(double x, double y, double width, double height, int32_t color, double alpha = 1);
    // A red button, for the actions that throw work away.
    static runtime::Ref<flixel::ui::FlxButton> redButton(double x, double y, const std::string& label, std::function<void()> action);
    // The Song tab's actions; `confirmed` runs an action behind the warning prompt.
    void confirmed(std::function<void()> action);
    void reloadAudio();
    // The Section tab's buttons, on the shown section.
    void copySection();
    void pasteSection(bool notes, bool events);
    void clearSection(bool notes, bool events);
    void swapSection();
    void copyLastSection(int32_t distance);
    void duetNotes();
    void mirrorNotes();
    // The shown section's note entries, or null.
    runtime::ArrayObj* shownNotes() const;
    void applyTempo();
    // Where a grid's notes go, read once for all of them: the shown section's start and
    // length, and whether the next one has its sides the other way round.
    struct NotePlacement {
        double sectionStart;
        double sectionBeats;
        bool nextSidesSwapped;
    };
    NotePlacement notePlacement() const;
    // The sprites of the shown and the next section, made anew; a section change lets them
    // show its notes on the last grid's note sprites (`reuseNoteSprites`) instead.
    void showSections(bool reuseNoteSprites);
    // An entry's sprite, from the pool when it has one that looks the same.
    runtime::Ref<objects::Note> gridNote(const runtime::Dynamic& entry, bool isNextSection, const NotePlacement& placement,
                                         GridSpritePool& pool);
    runtime::Ref<flixel::FlxSprite> holdBar(const objects::Note& note, GridSpritePool& pool) const;
    void endOfSong();
    // The selection when it is a note, or when it is an event group; else null.
    runtime::ArrayObj* selectedNoteEntry() const;
    runtime::ArrayObj* selectedEventGroup() const;
    void chooseNoteType(const std::string& id);
    void chooseEvent(const std::string& id);
    // The description of the event at that index of eventStuff; empty outside it.
    std::string eventDescription(int32_t index) const;
    void removeSelectedEvent();
    void addEventToGroup();
    // A track's volume as the Charting tab sets it: the stepper's, or nothing while muted.
    static void applyTrackVolume(flixel::sound::FlxSound* track, const runtime::Ref<flixel::addons::ui::FlxUINumericStepper>& volume,
                                 const runtime::Ref<flixel::addons::ui::FlxUICheckBox>& mute);
};

}  // namespace states::editors
