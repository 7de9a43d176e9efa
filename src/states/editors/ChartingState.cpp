// The chart editor's screen: its tables, what create builds and in which order, what it does
// when an overlay closes and when it is left, and its registration.
#include "states/editors/ChartingState.h"

#include <cmath>

#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/Difficulty.h"
#include "backend/DiscordClient.h"
#include "backend/GameOverlays.h"
#include "backend/NoteTypesConfig.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/util/FlxSave.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "objects/StrumNote.h"
#include "runtime/StringTools.h"
#include "states/PlayState.h"
#include "states/PlaySupport.h"

namespace states::editors {

using runtime::Dynamic;
using runtime::Ref;

namespace {

// A function and not a shared constant, because noteTypeList can be changed while the editor runs
// and resetStatics needs a fresh list.
Ref<runtime::ArrayObj> builtInNoteTypes() {
    return runtime::makeArray({"", "Alt Animation", "Hey!", "Hurt Note", "GF Sing", "No Animation"});
}

}  // namespace

// The statics from here on outlive a single visit to the editor, which is how it can reopen at the
// same place. resetStatics repeats these starting values, so change both together.
Ref<runtime::ArrayObj> ChartingState::noteTypeList = builtInNoteTypes();
bool ChartingState::goToPlayState = false;
// Index of the shown section. It may come from a longer chart, so create brings it back into range
// before using it to build the tabs.
int32_t ChartingState::curSec = 0;
int32_t ChartingState::lastSection = 0;
// Path form of the song shown last; create compares it with the new one to decide whether to call
// changeSection.
std::string ChartingState::lastSong;
// Side of a grid square in pixels. The strum line is nine squares wide, or 360 pixels, and the
// eight lanes start one square in.
int32_t ChartingState::GRID_SIZE = 40;
int32_t ChartingState::quantization = 16;
int32_t ChartingState::curQuant = 3;
bool ChartingState::vortex = false;

namespace {

// Pairs of event name and help text. The constructor copies them into eventStuff in this order, so
// a row added here appears there without further work.
const char* const kBuiltInEvents[][2] = {
    {"", "Nothing. Yep, that's right."},
    {"Duel Spotlight", "Used in Duel,\nValue 1: 0/1 = ON/OFF,\n2 = Target Dad\n3 = Target BF"},
    {"Hey!",
     "Plays the \"Hey!\" animation from Kickoff,\nValue 1: BF = Only Boyfriend, GF = Only Girlfriend,\nSomething else = Both.\nValue 2: "
     "Custom animation duration,\nleave it blank for 0.6s"},
    {"Set GF Speed",
     "Sets GF head bopping speed,\nValue 1: 1 = Normal speed,\n2 = 1/2 speed, 4 = 1/4 speed etc.\nUsed on Breeze during the beatbox "
     "parts.\n\nWarning: Value must be integer!"},
    {"City Glow", "Exclusive to Week 3\nValue 1: 0/1/2 = OFF/ON/Reset Gradient\n \nNo, i won't add it to other weeks."},
    {"Kill Henchmen", "Clears the background dancers of the stage that has them."},
    {"Add Camera Zoom",
     "Used on FREEWAY on that one \"hard\" part\nValue 1: Camera zoom add (Default: 0.015)\nValue 2: UI zoom add (Default: 0.03)\nLeave the "
     "values blank if you want to use Default."},
    {"BG Freaks Expression", "Should be used only in \"academy\" Stage!"},
    {"Trigger BG Ghouls", "Should be used only in \"academyEvil\" Stage!"},
    {"Play Animation",
     "Plays an animation on a Character,\nonce the animation is completed,\nthe animation changes to Idle\n\nValue 1: Animation to "
     "play.\nValue 2: Character (Dad, BF, GF)"},
    {"Camera Follow Pos",
     "Value 1: X\nValue 2: Y\n\nThe camera won't change the follow point\nafter using this, for getting it back\nto normal, leave both values "
     "blank."},
    {"Alt Idle Animation",
     "Sets a specified suffix after the idle animation name.\nYou can use this to trigger 'idle-alt' if you set\nValue 2 to -alt\n\nValue 1: "
     "Character to set (Dad, BF or GF)\nValue 2: New suffix (Leave it blank to disable)"},
    {"Screen Shake",
     "Value 1: Camera shake\nValue 2: HUD shake\n\nEvery value works as the following example: \"1, 0.05\".\nThe first number (1) is the "
     "duration.\nThe second number (0.05) is the intensity."},
    {"Change Character", "Value 1: Character to change (Dad, BF, GF)\nValue 2: New character's name"},
    {"Change Scroll Speed", "Value 1: Scroll Speed Multiplier (1 is default)\nValue 2: Time it takes to change fully in seconds."},
    {"Set Property", "Value 1: Variable name\nValue 2: New value"},
    {"Play Sound", "Value 1: Sound file name\nValue 2: Volume (Default: 1), ranges from 0 to 1"},
};

// The key help beside the grid, one label per line.
const char* const kHelpText =
    "W/S or Mouse Wheel - Change Conductor's strum time\n\t\t\nA/D - Go to the previous/next section\n\t\t\nLeft/Right - Change Snap\n\t\t\n"
    "Up/Down - Change Conductor's Strum Time with Snapping\nLeft Bracket / Right Bracket - Change Song Playback Rate (SHIFT to go Faster)\n\t\t\n"
    "ALT + Left Bracket / Right Bracket - Reset Song Playback Rate\nHold Shift to move 4x faster\n\t\t\n"
    "Hold Control and click on an arrow to select it\n\t\t\nZ/X - Zoom in/out\n\t\t\n\n\t\t\n"
    "Esc - Test your chart inside Chart Editor\n\t\t\nEnter - Play your chart\n\t\t\nQ/E - Decrease/Increase Note Sustain Length\n\t\t\n"
    "Space - Stop/Resume song";

// Builds a new record on each call, so edits to one default chart do not reach the next. It has no
// section yet; create adds the first one after storing it in _song.
Dynamic defaultChart() {
    return Dynamic(play::record({{"song", "Test"},
                                 {"notes", play::list()},
                                 {"events", play::list()},
                                 {"bpm", 150.0},
                                 {"needsVoices", true},
                                 {"player1", "bf"},
                                 {"player2", "dad"},
                                 {"gfVersion", "gf"},
                                 {"speed", 1},
                                 {"stage", "stage"}}));
}

std::string songTitle(const Dynamic& song) { return runtime::toString(play::field(song, "song")); }

// Dashes in the title become spaces: "my-song" is shown as "my song".
void showPresence(const Dynamic& song) {
    backend::DiscordClient::changePresence(std::string("Chart Editor"), runtime::StringTools::replace(songTitle(song), "-", " "));
}

bool saveFlag(const char* key) { return runtime::isTrue(play::field(flixel::FlxG::save()->data, key)); }

// A box that does not exist counts as not ticked.
bool ticked(const Ref<flixel::addons::ui::FlxUICheckBox>& box) { return box && box->get_checked(); }

// A track back at the test play's start, at the Charting tab's volume and mute.
void restoreTrack(flixel::sound::FlxSound& track, double time, const Ref<flixel::addons::ui::FlxUINumericStepper>& volume,
                  const Ref<flixel::addons::ui::FlxUICheckBox>& mute) {
    // Paused first, so the track does not run on from the new time.
    track.pause();
    track.set_time(time);
    if (volume) track.set_volume(volume->get_value());
    // Comes after the volume so that mute wins over whatever the stepper holds.
    if (ticked(mute)) track.set_volume(0);
}

}  // namespace

// Restores each static to the value it is defined with above, including a new note type list in
// place of the changed one.
void ChartingState::resetStatics() {
    noteTypeList = builtInNoteTypes();
    goToPlayState = false;
    curSec = 0;
    lastSection = 0;
    lastSong.clear();
    GRID_SIZE = 40;
    quantization = 16;
    curQuant = 3;
    vortex = false;
}

// Gives the nested containers their full shape before anything reads them: wavData starts as two
// lists of two lists, each holding a single 0, and characterData has its four keys present as
// null.
ChartingState::ChartingState(Dynamic transIn, Dynamic transOut)
    : MusicBeatState(std::move(transIn), std::move(transOut)),
      eventStuff(runtime::makeArray()),
      wavData(runtime::makeArray({Dynamic(runtime::makeArray({Dynamic(runtime::makeArray({0})), Dynamic(runtime::makeArray({0}))})),
                                  Dynamic(runtime::makeArray({Dynamic(runtime::makeArray({0})), Dynamic(runtime::makeArray({0}))}))})),
      characterData(play::record({{"iconP1", nullptr}, {"iconP2", nullptr}, {"vocalsP1", nullptr}, {"vocalsP2", nullptr}})) {
    for (const auto& [name, description] : kBuiltInEvents) eventStuff->push(Dynamic(runtime::makeArray({name, description})));
}

// Returns 0 when there is no list or the entry is not a number. Callers that divide by it must
// test for that, as strumLineUpdateY does.
double ChartingState::zoom() const {
    const Dynamic z = zoomList ? zoomList->get(curZoom) : Dynamic();
    return z.isNumber() ? z.number() : 0;
}

// The result shares the chart's own list, so additions through it reach the song. It is empty when
// the chart has no "notes" list, which callers must check.
Ref<runtime::ArrayObj> ChartingState::sections() const {
    Ref<runtime::ArrayObj> notes(play::field(_song, "notes").as<runtime::ArrayObj>());
    return notes;
}

// The chart's own section object, not a copy: writing a field through it, as clearSection does,
// changes the song.
Dynamic ChartingState::section(int32_t index) const {
    auto list = sections();
    return list ? list->get(index) : Dynamic();
}

// The order matters throughout: the chart must exist before anything reads it, the layers before
// the grid is loaded, the tempo before the tabs, and the strum line before the objects placed from
// it.
void ChartingState::create() {
    // Paired with putCrtBackAfterEditor in destroy; the two calls must stay balanced.
    backend::GameOverlays::takeCrtOffForEditor();
    if (!PlayState::SONG.isNull()) {
        // The editor works on the object PlayState holds, so edits are seen there without being
        // copied back. The other branch stores its new chart in PlayState for the same reason.
        _song = PlayState::SONG;
    } else {
        backend::Difficulty::resetList();
        _song = defaultChart();
        // Runs after _song is assigned, as the section is added to that chart.
        addSection();
        PlayState::SONG = _song;
    }
    showPresence(_song);
    vortex = saveFlag("chart_vortex");
    ignoreWarnings = saveFlag("ignoreWarnings");

    // Creates gridLayer and the note groups, so it has to precede reloadGridLayer and any drawing
    // of notes.
    buildScreen();
    updateJsonData();
    currentSongName = backend::Paths::formatToSongPath(songTitle(_song));
    loadSong();
    // A chart without sections and without music to cover gets one, so the editor always
    // has a section to show and edit.
    if (!sections() || sections()->length() == 0) addSection();
    // Placed after the check above, so there is a section to draw.
    reloadGridLayer();
    const double tempo = play::number(play::field(_song, "bpm"));
    // Zero, negative or missing tempos all become 100, which keeps the beat length finite.
    backend::Conductor::set_bpm(tempo > 0 ? tempo : 100);  // a chart without a usable tempo plays at the clock's default
    backend::Conductor::mapBPMChanges(_song);
    // A remembered position can lie past the end: section 40 in a chart of 10 sections becomes 9.
    // At least one section exists by now, so the result is a valid index.
    if (curSec >= sections()->length()) curSec = sections()->length() - 1;
    if (curSec < 0) curSec = 0;

    const bool antialiasing = backend::ClientPrefs::data->antialiasing;
    bpmTxt = runtime::make<flixel::text::FlxText>(1000, 50, 0, "", 16);
    // A scroll factor of 0 pins the text to the screen while the camera moves along the grid.
    bpmTxt->scrollFactor().set(0, 0);
    add(bpmTxt);

    // Objects below take their position from this line, so it is made first.
    strumLine = runtime::make<flixel::FlxSprite>(0, 50);
    strumLine->makeGraphic(GRID_SIZE * 9, 4, static_cast<int32_t>(0xFFFFFFFF), false, "");
    add(strumLine);

    quant = runtime::make<objects::AttachedSprite>(std::string("chart_quant"), std::string("chart_quant"));
    quant->animation().addByPrefix("q", "chart_quant", 0, false, false, false);
    quant->animation().play("q", true, false, 0);
    // The marker follows the strum line at 32 pixels to its left and 8 below its top, so it needs
    // no moving of its own.
    quant->sprTracker = strumLine;
    quant->xAdd = -32;
    quant->yAdd = 8;
    add(quant);

    strumLineNotes = runtime::make<flixel::group::FlxTypedGroup>();
    for (int32_t i = 0; i < 8; ++i) {
        // Lane i sits at square i + 1, leaving the first square free: lanes 0 to 7 start at x 40
        // to 320. Taking i modulo 4 repeats the four directions for the second side.
        auto note = runtime::make<objects::StrumNote>(GRID_SIZE * (i + 1), strumLine->y, i % 4, 0);
        note->setGraphicSize(GRID_SIZE, GRID_SIZE);
        note->updateHitbox();
        note->playAnim("static", true);
        strumLineNotes->add(note);
        // With a factor of 1 the receptors scroll together with the grid.
        note->scrollFactor().set(1, 1);
    }
    add(strumLineNotes);

    // An object with no picture that exists for the camera to follow. It must be made before
    // addSongUI, which locks the camera on it.
    camPos = runtime::make<flixel::FlxObject>(0, 0, 1, 1);
    camPos->setPosition(strumLine->x + CAM_OFFSET, strumLine->y);

    dummyArrow = runtime::make<flixel::FlxSprite>();
    dummyArrow->antialiasing = antialiasing;
    // Exactly one grid square in size, so it covers a single cell.
    dummyArrow->makeGraphic(GRID_SIZE, GRID_SIZE, static_cast<int32_t>(0xFFFFFFFF), false, "");
    add(dummyArrow);

    auto tabs = runtime::makeArray();
    // These names link each tab to its contents: the group named "Section" in addSectionUI appears
    // under the tab of that name. Renaming one side alone would leave the tab without its group.
    for (const char* tab : {"Song", "Section", "Note", "Events", "Charting", "Data"})
        tabs->push(Dynamic(play::record({{"name", tab}, {"label", tab}})));
    UI_box = runtime::make<flixel::addons::ui::FlxUITabMenu>(nullptr, Dynamic(tabs), true);
    UI_box->resize(300, 400);
    // Half a square right of x 640, so at 660; being 300 wide, the menu ends at 960.
    UI_box->x = 640 + GRID_SIZE / 2.0;
    UI_box->y = 25;
    UI_box->scrollFactor().set(0, 0);
    // Needs the menu's final position and size, so it follows the lines above. The labels are
    // added before the menu, so an open drop-down draws over them.
    addHelpLabels();
    add(UI_box);

    addSongUI();
    addSectionUI();
    addNoteUI();
    addEventsUI();
    addChartingUI();
    addDataUI();

    updateHeads();
    updateWaveform();

    // The groups are made in buildScreen but join the screen only here, which puts the notes above
    // the strum line and receptors instead of beneath them.
    add(curRenderedSustains);
    add(curRenderedNotes);
    add(curRenderedNoteType);
    add(nextRenderedSustains);
    add(nextRenderedNotes);

    // For a different song the section is set up again; for the same song the remembered one is
    // kept. currentSongName was filled earlier in this method, so it can be read here. lastSong
    // must be updated after the comparison, not before.
    if (lastSong != *currentSongName) changeSection();
    lastSong = *currentSongName;

    // Over the position read-out, clear of the frame counter in the top-left corner.
    zoomTxt = runtime::make<flixel::text::FlxText>(bpmTxt->x, UI_box->y, 0, "Zoom: 1 / 1", 16);
    zoomTxt->scrollFactor().set(0, 0);
    add(zoomTxt);

    // Comes after every group and label exists, so the first drawing has all of them in place.
    updateGrid();
    MusicBeatState::create();
}

// Step 4 of the set-up: the layers under the strum line, in their drawing order.
void ChartingState::buildScreen() {
    const bool antialiasing = backend::ClientPrefs::data->antialiasing;
    auto bg = runtime::make<flixel::FlxSprite>(0, 0, Dynamic(backend::Paths::image("menuDesat")));
    bg->scrollFactor().set(0, 0);
    bg->set_color(static_cast<int32_t>(0xFF222222));
    bg->antialiasing = antialiasing;
    add(bg);

    // Being a group, it keeps its place under the strum line when its contents are replaced.
    gridLayer = runtime::make<flixel::group::FlxTypedGroup>();
    add(gridLayer);

    waveformSprite = runtime::make<flixel::FlxSprite>(GRID_SIZE, 0);
    // A single fully transparent pixel, so the sprite can be drawn before a waveform exists.
    waveformSprite->makeGraphic(1, 1, 0x00FFFFFF, false, "");
    add(waveformSprite);

    auto eventIcon = runtime::make<flixel::FlxSprite>(-GRID_SIZE - 5, -90, Dynamic(backend::Paths::image("eventArrow")));
    eventIcon->antialiasing = antialiasing;
    eventIcon->setGraphicSize(30, 30);
    // Follows the resize, because the hitbox and the drawing offset still belong to the old size.
    eventIcon->updateHitbox();
    eventIcon->scrollFactor().set(1, 1);
    add(eventIcon);

    leftIcon = runtime::make<objects::HealthIcon>("bf");
    rightIcon = runtime::make<objects::HealthIcon>("dad");
    for (const auto& icon : {leftIcon, rightIcon}) {
        icon->scrollFactor().set(1, 1);
        // A width of 0 tells Flixel to derive it from the height, so the icon keeps its
        // proportions.
        icon->setGraphicSize(0, 45);
        icon->updateHitbox();
    }
    // Each icon stands just inside its side of the grid: the left one at 50, where the lanes begin
    // at 40, and the right one at 208, where the second four begin at 200.
    leftIcon->setPosition(GRID_SIZE + 10, -100);
    rightIcon->setPosition(GRID_SIZE * 5.2, -100);
    add(leftIcon);
    add(rightIcon);

    // Only created here; create adds these groups to the screen later, above the strum line.
    curRenderedSustains = runtime::make<flixel::group::FlxTypedGroup>();
    curRenderedNotes = runtime::make<flixel::group::FlxTypedGroup>();
    curRenderedNoteType = runtime::make<flixel::group::FlxTypedGroup>();
    nextRenderedSustains = runtime::make<flixel::group::FlxTypedGroup>();
    nextRenderedNotes = runtime::make<flixel::group::FlxTypedGroup>();
    flixel::FlxG::mouse()->set_visible(true);
}

// The help goes in the corner under the tab menu, so it must fit there: a small size keeps
// the longest line inside the screen, and the spacer lines take less room than the text
// lines, so that the last line stays above the bottom edge and no two lines overlap.
void ChartingState::addHelpLabels() {
    constexpr int32_t kHelpSize = 12, kTextLineStep = 15, kSpacerStep = 6;
    text = kHelpText;
    // With the menu at y 25 and 400 high, the first label is at 433. The text has 13 text lines
    // and 12 spacers, so the last label is at 433 + 12 * 15 + 12 * 6 = 685, which leaves room for
    // it on a 720 pixel screen. Adding lines uses up that margin.
    double y = UI_box->y + UI_box->get_height() + 8;
    size_t start = 0;
    // The equals sign lets an empty last line through after a final newline. Without a final
    // newline, end becomes the size and start moves one past it, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        auto label = runtime::make<flixel::text::FlxText>(UI_box->x, y, 0, line, 16);
        label->setFormat(Dynamic(backend::Paths::font("mono.ttf")), kHelpSize, static_cast<int32_t>(0xFFFFFFFF), Dynamic("left"), nullptr,
                         static_cast<int32_t>(0xFF000000), true);
        label->scrollFactor().set(0, 0);
        add(label);
        // A line of only spaces and tabs counts as a spacer. It still gets a label, just with less
        // room below it.
        y += line.find_first_not_of(" \t") == std::string::npos ? kSpacerStep : kTextLineStep;
        start = end + 1;
    }
}

// Lets go of everything that could call back into the editor before the base class takes the
// members apart, so the base call stays last.
void ChartingState::destroy() {
    backend::GameOverlays::putCrtBackAfterEditor();
    // The song's end, the error label's timer and a pending save dialog call back into the
    // editor; their hold on it goes with it.
    if (auto* m = music()) m->onComplete = Dynamic();
    playtestingOnComplete = Dynamic();
    // Cancelled before the reference is dropped; a running timer is held by its manager as well
    // and would still fire.
    if (missingTextTimer) missingTextTimer->cancel();
    missingTextTimer = nullptr;
    _file = nullptr;
    // This list belongs to the Note class and outlives the screen, so it is replaced with an empty
    // one for the next user.
    objects::Note::globalRgbShaders = runtime::makeArray();
    backend::NoteTypesConfig::clearNoteTypesData();
    MusicBeatState::destroy();
}

// Runs for each overlay that closes. Only after a test play are the tracks put back; closing the
// confirmation prompt leaves the sound as it is.
void ChartingState::closeSubState() {
    if (playtesting) {
        if (auto& music = flixel::FlxG::sound()->music) {
            music->pause();
            // All tracks go back to the same stored time, which keeps the instrumental and both
            // voice tracks in step.
            music->set_time(playtestingTime);
            // Puts back the end-of-song handler kept in playtestingOnComplete, so reaching the end
            // is handled by the editor again.
            music->onComplete = playtestingOnComplete;
            if (instVolume) music->set_volume(instVolume->get_value());
            // Set after the stepper's volume, so a ticked mute box has the last word.
            if (ticked(check_mute_inst)) music->set_volume(0);
        }
        // Either voice track may be absent, and each is restored with its own volume stepper and
        // mute box.
        if (vocals) restoreTrack(*vocals, playtestingTime, voicesVolume, check_mute_vocals);
        if (opponentVocals) restoreTrack(*opponentVocals, playtestingTime, voicesOppVolume, check_mute_vocals_opponent);
        showPresence(_song);
    }
    MusicBeatState::closeSubState();
}

void ChartingState::updateZoom() {
    const double z = zoom();
    // Values below 1 are shown as their rounded inverse: 0.25 gives floor(4 + 0.5), shown as "4 /
    // 1", while 2 gives "1 / 2". Zero takes the second form, so there is no division by it.
    const std::string shown =
        z < 1 && z > 0 ? runtime::formatFloat(std::floor(1 / z + 0.5)) + " / 1" : "1 / " + runtime::formatFloat(z);
    // create makes the label near its end, so a call before that skips the text and still reloads
    // the grid.
    if (zoomTxt) zoomTxt->set_text("Zoom: " + shown);
    reloadGridLayer();
}

void ChartingState::strumLineUpdateY() {
    const double z = zoom();
    // Time since the section began, scaled by the zoom: 1000 ms into the section at zoom 2 gives
    // 500. A zoom of 0 counts as the section's start.
    const double relative = z != 0 ? (backend::Conductor::songPosition - sectionStartTime()) / z : 0;
    // The height is scaled by the section's length against 4 beats: a 4-beat section divides by 1,
    // a 6-beat section by 1.5.
    strumLine->y = getYfromStrum(relative) / (getSectionBeats() / 4);
}

void ChartingState::generateUI() {
    // Does nothing until the group exists. The loop below removes the first member with splicing
    // on, which shortens the list each time; without splicing the slot would stay and the loop
    // would not end.
    if (!bullshitUI) return;
    while (!bullshitUI->members.empty()) bullshitUI->remove(bullshitUI->members.front(), true);
    bullshitUI->add(runtime::make<flixel::text::FlxText>(UI_box->x + 20, UI_box->y + 20, 0, "", 8));
}


}  // namespace states::editors

// Ties each C++ member to the name it is reached by at run time. The names are part of that
// interface: renaming a member in C++ leaves them valid, while changing a string here breaks
// lookups by the old name.
LUMEN_CLASS(states::editors::ChartingState, "states.editors.ChartingState", backend::MusicBeatState) {
    using states::editors::ChartingState;
    // Both transitions may be left out and are then null.
    b.constructor<Dynamic, Dynamic>({nullptr, nullptr});
    // Static members are bound to the class, not to an instance, so a change through these names
    // lasts after the editor closes, until resetStatics.
    b.staticVar<&ChartingState::noteTypeList>("noteTypeList");
    b.staticVar<&ChartingState::goToPlayState>("goToPlayState");
    b.staticVar<&ChartingState::curSec>("curSec");
    b.staticVar<&ChartingState::lastSection>("lastSection");
    b.staticVar<&ChartingState::lastSong>("lastSong");
    b.staticVar<&ChartingState::GRID_SIZE>("GRID_SIZE");
    b.staticVar<&ChartingState::quantization>("quantization");
    b.staticVar<&ChartingState::curQuant>("curQuant");
    b.staticVar<&ChartingState::vortex>("vortex");
    b.var<&ChartingState::ignoreWarnings>("ignoreWarnings");
    b.var<&ChartingState::curNoteTypes>("curNoteTypes");
    b.var<&ChartingState::undos>("undos");
    b.var<&ChartingState::redos>("redos");
    b.var<&ChartingState::eventStuff>("eventStuff");
    b.var<&ChartingState::_file>("_file");
    b.var<&ChartingState::UI_box>("UI_box");
    b.var<&ChartingState::bpmTxt>("bpmTxt");
    b.var<&ChartingState::camPos>("camPos");
    b.var<&ChartingState::strumLine>("strumLine");
    b.var<&ChartingState::quant>("quant");
    b.var<&ChartingState::strumLineNotes>("strumLineNotes");
    b.var<&ChartingState::curSong>("curSong");
    b.var<&ChartingState::amountSteps>("amountSteps");
    // generateUI returns at once while this is null.
    b.var<&ChartingState::bullshitUI>("bullshitUI");
    b.var<&ChartingState::highlight>("highlight");
    // Read when create places camPos; a later change does not move the camera by itself.
    b.var<&ChartingState::CAM_OFFSET>("CAM_OFFSET");
    b.var<&ChartingState::dummyArrow>("dummyArrow");
    b.var<&ChartingState::curRenderedSustains>("curRenderedSustains");
    b.var<&ChartingState::curRenderedNotes>("curRenderedNotes");
    b.var<&ChartingState::curRenderedNoteType>("curRenderedNoteType");
    b.var<&ChartingState::nextRenderedSustains>("nextRenderedSustains");
    b.var<&ChartingState::nextRenderedNotes>("nextRenderedNotes");
    b.var<&ChartingState::gridBG>("gridBG");
    b.var<&ChartingState::nextGridBG>("nextGridBG");
    b.var<&ChartingState::daquantspot>("daquantspot");
    b.var<&ChartingState::curEventSelected>("curEventSelected");
    b.var<&ChartingState::curUndoIndex>("curUndoIndex");
    b.var<&ChartingState::curRedoIndex>("curRedoIndex");
    // Usually the same object as PlayState::SONG, so fields written through this name change the
    // chart held there.
    b.var<&ChartingState::_song>("_song");
    b.var<&ChartingState::curSelectedNote>("curSelectedNote");
    b.var<&ChartingState::playbackSpeed>("playbackSpeed");
    b.var<&ChartingState::vocals>("vocals");
    b.var<&ChartingState::opponentVocals>("opponentVocals");
    b.var<&ChartingState::leftIcon>("leftIcon");
    b.var<&ChartingState::rightIcon>("rightIcon");
    b.var<&ChartingState::value1InputText>("value1InputText");
    b.var<&ChartingState::value2InputText>("value2InputText");
    b.var<&ChartingState::currentSongName>("currentSongName");
    b.var<&ChartingState::zoomTxt>("zoomTxt");
    // zoom() reads this list at the index curZoom. After changing either, updateZoom is needed to
    // refresh the label and the grid.
    b.var<&ChartingState::zoomList>("zoomList");
    b.var<&ChartingState::curZoom>("curZoom");
    b.var<&ChartingState::blockPressWhileTypingOn>("blockPressWhileTypingOn");
    b.var<&ChartingState::blockPressWhileTypingOnStepper>("blockPressWhileTypingOnStepper");
    b.var<&ChartingState::blockPressWhileScrolling>("blockPressWhileScrolling");
    b.var<&ChartingState::waveformSprite>("waveformSprite");
    b.var<&ChartingState::gridLayer>("gridLayer");
    b.var<&ChartingState::quantizations>("quantizations");
    // Filled by addHelpLabels, which makes the labels once; changing it afterwards does not alter
    // them.
    b.var<&ChartingState::text>("text");
    b.var<&ChartingState::mouseQuant>("mouseQuant");
    b.var<&ChartingState::check_mute_inst>("check_mute_inst");
    b.var<&ChartingState::check_mute_vocals>("check_mute_vocals");
    b.var<&ChartingState::check_mute_vocals_opponent>("check_mute_vocals_opponent");
    b.var<&ChartingState::check_vortex>("check_vortex");
    b.var<&ChartingState::check_warnings>("check_warnings");
    b.var<&ChartingState::playSoundBf>("playSoundBf");
    b.var<&ChartingState::playSoundDad>("playSoundDad");
    b.var<&ChartingState::UI_songTitle>("UI_songTitle");
    b.var<&ChartingState::stageDropDown>("stageDropDown");
    b.var<&ChartingState::sliderRate>("sliderRate");
    b.var<&ChartingState::stepperBeats>("stepperBeats");
    b.var<&ChartingState::check_mustHitSection>("check_mustHitSection");
    b.var<&ChartingState::check_gfSection>("check_gfSection");
    b.var<&ChartingState::check_changeBPM>("check_changeBPM");
    b.var<&ChartingState::stepperSectionBPM>("stepperSectionBPM");
    b.var<&ChartingState::check_altAnim>("check_altAnim");
    // Belongs with notesCopied: copySection sets both, and pasteSection uses the difference
    // between this index and the shown section for its time shift.
    b.var<&ChartingState::sectionToCopy>("sectionToCopy");
    b.var<&ChartingState::notesCopied>("notesCopied");
    b.var<&ChartingState::stepperSusLength>("stepperSusLength");
    b.var<&ChartingState::strumTimeInputText>("strumTimeInputText");
    b.var<&ChartingState::noteTypeDropDown>("noteTypeDropDown");
    b.var<&ChartingState::currentType>("currentType");
    b.var<&ChartingState::eventDropDown>("eventDropDown");
    b.var<&ChartingState::descText>("descText");
    b.var<&ChartingState::selectedEventText>("selectedEventText");
    b.var<&ChartingState::metronome>("metronome");
    b.var<&ChartingState::mouseScrollingQuant>("mouseScrollingQuant");
    b.var<&ChartingState::metronomeStepper>("metronomeStepper");
    b.var<&ChartingState::metronomeOffsetStepper>("metronomeOffsetStepper");
    b.var<&ChartingState::disableAutoScrolling>("disableAutoScrolling");
    b.var<&ChartingState::instVolume>("instVolume");
    b.var<&ChartingState::voicesVolume>("voicesVolume");
    b.var<&ChartingState::voicesOppVolume>("voicesOppVolume");
    b.var<&ChartingState::gameOverCharacterInputText>("gameOverCharacterInputText");
    b.var<&ChartingState::gameOverSoundInputText>("gameOverSoundInputText");
    b.var<&ChartingState::gameOverLoopInputText>("gameOverLoopInputText");
    b.var<&ChartingState::gameOverEndInputText>("gameOverEndInputText");
    b.var<&ChartingState::noteSkinInputText>("noteSkinInputText");
    b.var<&ChartingState::noteSplashesInputText>("noteSplashesInputText");
    // Read with the two members below when an overlay closes: they say whether to restore the
    // tracks, to which time, and with which end-of-song handler.
    b.var<&ChartingState::playtesting>("playtesting");
    b.var<&ChartingState::playtestingTime>("playtestingTime");
    b.var<&ChartingState::playtestingOnComplete>("playtestingOnComplete");
    b.var<&ChartingState::updatedSection>("updatedSection");
    b.var<&ChartingState::lastConductorPos>("lastConductorPos");
    b.var<&ChartingState::colorSine>("colorSine");
    b.var<&ChartingState::lastSecBeats>("lastSecBeats");
    b.var<&ChartingState::lastSecBeatsNext>("lastSecBeatsNext");
    b.var<&ChartingState::columns>("columns");
    b.var<&ChartingState::waveformPrinted>("waveformPrinted");
    b.var<&ChartingState::wavData>("wavData");
    b.var<&ChartingState::lastWaveformHeight>("lastWaveformHeight");
    b.var<&ChartingState::characterData>("characterData");
    b.var<&ChartingState::characterFailed>("characterFailed");
    b.var<&ChartingState::missingText>("missingText");
    b.var<&ChartingState::missingTextTimer>("missingTextTimer");
    b.method<&ChartingState::destroy>("destroy");
    b.method<&ChartingState::update>("update");
    b.method<&ChartingState::create>("create");
    b.method<&ChartingState::closeSubState>("closeSubState");
    b.method<&ChartingState::updateZoom>("updateZoom");
    b.method<&ChartingState::strumLineUpdateY>("strumLineUpdateY");
    b.method<&ChartingState::generateUI>("generateUI");
    b.method<&ChartingState::addSongUI>("addSongUI");
    b.method<&ChartingState::addSectionUI>("addSectionUI");
    b.method<&ChartingState::addDataUI>("addDataUI");
    // The values in braces are the defaults for arguments left out of a call by name. They are
    // separate from the defaults in the C++ declaration, so keep the two in agreement.
    b.method<&ChartingState::getEvent>("getEvent", {nullptr});
    b.method<&ChartingState::getSectionBeats>("getSectionBeats", {nullptr});
    // An offset of 0 means the start of the shown section; copySection passes 1 to get the end of
    // it.
    b.method<&ChartingState::sectionStartTime>("sectionStartTime", {0});
    b.method<&ChartingState::getStrumTime>("getStrumTime", {true});
    b.method<&ChartingState::getYfromStrum>("getYfromStrum", {true});
    b.method<&ChartingState::getYfromStrumNotes>("getYfromStrumNotes");
    b.method<&ChartingState::recalculateSteps>("recalculateSteps", {0.0});
    b.method<&ChartingState::reloadGridLayer>("reloadGridLayer");
    b.method<&ChartingState::updateGrid>("updateGrid");
    b.method<&ChartingState::setupNoteData>("setupNoteData");
    b.method<&ChartingState::setupSusNote>("setupSusNote");
    b.method<&ChartingState::changeSection>("changeSection", {0, true});
    b.method<&ChartingState::resetSection>("resetSection", {false});
    b.method<&ChartingState::addNote>("addNote", {nullptr, nullptr, nullptr});
    b.method<&ChartingState::deleteNote>("deleteNote");
    b.method<&ChartingState::selectNote>("selectNote");
    b.method<&ChartingState::doANoteThing>("doANoteThing");
    b.method<&ChartingState::changeNoteSustain>("changeNoteSustain");
    b.method<&ChartingState::getNotes>("getNotes");
    // A new section gets 4 beats unless told otherwise, the same default as the stepper in the
    // Section tab.
    b.method<&ChartingState::addSection>("addSection", {4.0});
    b.method<&ChartingState::clearSong>("clearSong");
    b.method<&ChartingState::clearEvents>("clearEvents");
    // Bound as a static method, so it is called on the class and needs no open editor.
    b.staticMethod<&ChartingState::sortByTime>("sortByTime");
    b.method<&ChartingState::undo>("undo");
    b.method<&ChartingState::redo>("redo");
    b.staticMethod<&ChartingState::getEventName>("getEventName");
    b.method<&ChartingState::changeEventSelected>("changeEventSelected", {0});
    b.method<&ChartingState::updateNoteUI>("updateNoteUI");
    b.method<&ChartingState::updateSectionUI>("updateSectionUI");
    b.method<&ChartingState::updateWaveform>("updateWaveform");
    b.method<&ChartingState::waveformData>("waveformData", {1.0, nullptr, nullptr});
    b.method<&ChartingState::addNoteUI>("addNoteUI");
    b.method<&ChartingState::addEventsUI>("addEventsUI");
    b.method<&ChartingState::addChartingUI>("addChartingUI");
    b.staticMethod<&ChartingState::setAllLabelsOffset>("setAllLabelsOffset");
    b.method<&ChartingState::loadSong>("loadSong");
    b.method<&ChartingState::generateSong>("generateSong");
    b.method<&ChartingState::pauseAndSetVocalsTime>("pauseAndSetVocalsTime");
    b.method<&ChartingState::loadCharacterFile>("loadCharacterFile");
    b.method<&ChartingState::updateJsonData>("updateJsonData");
    b.method<&ChartingState::updateHeads>("updateHeads");
    b.method<&ChartingState::saveLevel>("saveLevel");
    b.method<&ChartingState::saveEvents>("saveEvents");
    b.method<&ChartingState::autosaveSong>("autosaveSong");
    b.method<&ChartingState::loadJson>("loadJson");
    b.method<&ChartingState::loadAutosave>("loadAutosave");
    b.method<&ChartingState::loadEvents>("loadEvents");
    b.method<&ChartingState::onSaveComplete>("onSaveComplete");
    b.method<&ChartingState::onSaveCancel>("onSaveCancel");
    b.method<&ChartingState::onSaveError>("onSaveError");
}
