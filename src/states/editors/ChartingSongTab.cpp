// The chart editor's Song tab: the song-wide settings (title, voice track, tempo, speed, the
// three characters and the stage), the buttons that save and load the chart, reload its
// audio and clear its events or notes, and the editor's camera.
#include <cmath>

#include "backend/ByClassName.h"
#include "backend/Conductor.h"
#include "backend/CoolUtil.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "backend/SafePath.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSubState.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/system/frontEnds/CameraFrontEnd.h"
#include "flixel/ui/FlxButton.h"
#include "runtime/FunctionObj.h"
#include "runtime/Values.h"
#include "states/PlaySupport.h"
#include "states/editors/ChartingState.h"

namespace states::editors {

using flixel::addons::ui::FlxUIDropDownMenu;
using flixel::ui::FlxButton;
using runtime::Dynamic;
using runtime::Ref;

namespace {

// Exact, case-sensitive comparison; items that are not strings do not match.
bool listed(const runtime::ArrayObj& list, const std::string& name) {
    for (const Dynamic& item : list.items)
        if (item.isString() && item.stringValue() == name) return true;
    return false;
}

// The names of a list file merged over the mod folders, then the ".json" files of `subfolder`
// in the mods root, the current mod, the shared assets and each global mod, each name once.
Ref<runtime::ArrayObj> namesOf(const std::string& listFile, const std::string& subfolder, bool skipDeathPoses) {
    auto names = runtime::makeArray();
    const auto listedNames = backend::Mods::mergeAllTextsNamed(listFile, std::string("assets/shared/"));
    // Trimming serves only the blank-line test; the name itself is added as it was read.
    for (const Dynamic& line : listedNames->items)
        if (!backend::CoolUtil::trim(runtime::toString(line)).empty() && !listed(*names, runtime::toString(line))) names->push(line);

    // The order of the folders is the order of the names in the menu. Each path is joined directly
    // to a file name below, so `subfolder` must end in a slash.
    std::vector<std::string> folders{"mods/" + subfolder};
    if (!backend::Mods::currentModDirectory.empty()) folders.push_back("mods/" + backend::Mods::currentModDirectory + "/" + subfolder);
    folders.push_back("assets/shared/" + subfolder);
    const auto globalMods = backend::Mods::getGlobalMods();
    for (const Dynamic& mod : globalMods->items) folders.push_back("mods/" + runtime::toString(mod) + "/" + subfolder);
    for (const std::string& folder : folders) {
        if (!backend::SafePath::isDirectory(folder)) continue;
        for (const std::string& entry : backend::SafePath::list(folder)) {
            // A folder whose own name ends in ".json" is passed over too.
            if (!entry.ends_with(".json") || backend::SafePath::isDirectory(folder + entry)) continue;
            // Five characters are the length of ".json", so "bf.json" gives "bf".
            const std::string name = entry.substr(0, entry.size() - 5);
            // The "-dead" filter applies to files only; such a name in the list file is still
            // offered. Checking against the names so far lets the first folder win.
            if (backend::CoolUtil::trim(name).empty() || (skipDeathPoses && name.ends_with("-dead")) || listed(*names, name)) continue;
            names->push(Dynamic(name));
        }
    }
    return names;
}

// A drop-down of the names; a pick hands the picked name to `picked`.
Ref<FlxUIDropDownMenu> nameDropDown(double x, double y, const Ref<runtime::ArrayObj>& names, std::function<void(const std::string&)> picked) {
    // The second argument makes the menu use each name's index as its id, which is why the
    // callback below parses a number.
    auto menu = runtime::make<FlxUIDropDownMenu>(
        x, y, Dynamic(FlxUIDropDownMenu::makeStrIdLabelArray(Dynamic(names), true)),
        Dynamic(runtime::makeFunction([names, picked = std::move(picked)](runtime::Args args) {
            // The id arrives as text: "2" picks the third name. Missing or non-numeric text gives
            // no index, and the pick is ignored.
            const std::optional<int32_t> index = runtime::parseInt(args.empty() ? std::string() : runtime::toString(args[0]));
            // The function shares the list it was built from, which keeps that list alive. Its
            // order must not change once the menu exists, or ids would point at other names.
            if (index && *index >= 0 && *index < names->length()) picked(runtime::toString(names->get(*index)));
            return Dynamic();
        })));
    return menu;
}

}  // namespace

// Shared with the Section tab, whose Clear button is made here as well.
Ref<FlxButton> ChartingState::redButton(double x, double y, const std::string& label, std::function<void()> action) {
    auto button = runtime::make<FlxButton>(x, y, label, runtime::makeAction(std::move(action)));
    // With full alpha the colour is above the largest signed 32-bit value, hence the cast.
    button->set_color(static_cast<int32_t>(0xFFFF0000));
    button->label->set_color(static_cast<int32_t>(0xFFFFFFFF));
    return button;
}

// Must run after create has set the clock's tempo, camPos and UI_box: the tempo stepper reads the
// first, the camera follows the second and the finished tab goes into the third.
void ChartingState::addSongUI() {
    using flixel::addons::ui::FlxUICheckBox;
    using flixel::addons::ui::FlxUIInputText;
    using flixel::addons::ui::FlxUINumericStepper;
    UI_songTitle = runtime::make<FlxUIInputText>(10, 10, 70, runtime::toString(play::field(_song, "song")), 8);
    blockPressWhileTypingOn->push(Dynamic(UI_songTitle));

    auto voices = runtime::make<FlxUICheckBox>(10, 25, nullptr, nullptr, "Has voice track", 100);
    voices->set_checked(play::flag(_song, "needsVoices"));
    // Captures a plain pointer to the box: a counted reference inside the box's own callback would
    // keep the box alive through itself.
    voices->callback = runtime::makeAction([this, box = voices.get()] {
        runtime::setField(_song, runtime::Symbol("needsVoices"), Dynamic(box->get_checked()));
    });

    // Positions are chained from this button, so moving it also moves the reload, autosave and
    // event buttons that take their place from it.
    auto save = runtime::make<FlxButton>(110, 8, std::string("Save"), runtime::makeAction([this] { saveLevel(); }));
    auto reloadSong = runtime::make<FlxButton>(save->x + 90, save->y, std::string("Reload Audio"), runtime::makeAction([this] { reloadAudio(); }));
    auto reloadJson = runtime::make<FlxButton>(reloadSong->x, save->y + 30, std::string("Reload JSON"), runtime::makeAction([this] {
        // The song name is read when the user confirms, not when the button is built, so it
        // follows the chart loaded at that moment.
        confirmed([this] { loadJson(runtime::toString(play::field(_song, "song"))); });
    }));
    auto saveEventsButton = runtime::make<FlxButton>(110, reloadJson->y, std::string("Save Events"), runtime::makeAction([this] { saveEvents(); }));
    auto loadAutosaveButton =
        runtime::make<FlxButton>(reloadJson->x, reloadJson->y + 30, std::string("Load Autosave"), runtime::makeAction([this] { loadAutosave(); }));
    auto loadEventsButton = runtime::make<FlxButton>(loadAutosaveButton->x, loadAutosaveButton->y + 30, std::string("Load Events"),
                                                     runtime::makeAction([this] { loadEvents(); }));
    auto clearEventsButton = redButton(320, 310, "Clear events", [this] { confirmed([this] { clearEvents(); }); });
    auto clearNotesButton = redButton(320, clearEventsButton->y + 30, "Clear notes", [this] { confirmed([this] { clearSong(); }); });

    auto stepperBPM = runtime::make<FlxUINumericStepper>(10, 70, 1, 1, 1, 400, 3);
    stepperBPM->set_value(backend::Conductor::bpm);
    stepperBPM->name = "song_bpm";
    blockPressWhileTypingOnStepper->push(Dynamic(stepperBPM));
    auto stepperSpeed = runtime::make<FlxUINumericStepper>(10, stepperBPM->y + 35, 0.1, 1, 0.1, 10, 2);
    // A chart without a speed shows 1.
    stepperSpeed->set_value(play::number(play::field(_song, "speed"), 1));
    stepperSpeed->name = "song_speed";
    blockPressWhileTypingOnStepper->push(Dynamic(stepperSpeed));

    // One list serves all three character menus, so the folders are scanned once.
    const auto characters = namesOf("data/characterList.txt", "characters/", true);
    auto character = [this](const char* member) {
        // Keeps the field name as a bare pointer, so callers must pass string literals or other
        // text that outlives the menu.
        return [this, member](const std::string& name) {
            runtime::setField(_song, member, Dynamic(name));
            updateJsonData();
            updateHeads();
        };
    };
    auto player1 = nameDropDown(10, stepperSpeed->y + 45, characters, character("player1"));
    player1->set_selectedLabel(runtime::toString(play::field(_song, "player1")));
    auto gfVersion = nameDropDown(player1->x, player1->y + 40, characters, character("gfVersion"));
    gfVersion->set_selectedLabel(runtime::toString(play::field(_song, "gfVersion")));
    auto player2 = nameDropDown(player1->x, gfVersion->y + 40, characters, character("player2"));
    player2->set_selectedLabel(runtime::toString(play::field(_song, "player2")));

    auto stages = namesOf("data/stageList.txt", "stages/", false);
    // Added before the menu is built, since the menu takes its ids and labels from the list at
    // that point. It ensures at least one choice.
    if (stages->length() == 0) stages->push(Dynamic(std::string("stage")));
    stageDropDown = nameDropDown(player1->x + 140, player1->y, stages, [this](const std::string& name) {
        runtime::setField(_song, runtime::Symbol("stage"), Dynamic(name));
    });
    stageDropDown->set_selectedLabel(runtime::toString(play::field(_song, "stage")));
    for (const auto& menu : {player1, gfVersion, player2, stageDropDown}) blockPressWhileScrolling->push(Dynamic(menu));

    auto tab = runtime::make<flixel::addons::ui::FlxUI>(nullptr, Dynamic(UI_box));
    tab->name = "Song";
    for (const Ref<flixel::FlxSprite>& widget :
         std::initializer_list<Ref<flixel::FlxSprite>>{UI_songTitle, voices, clearEventsButton, clearNotesButton, save, saveEventsButton,
                                                       reloadSong, reloadJson, loadAutosaveButton, loadEventsButton, stepperBPM, stepperSpeed})
        tab->add(widget);
    const std::pair<const flixel::FlxObject*, const char*> captions[] = {
        {stepperBPM.get(), "Song BPM:"}, {stepperSpeed.get(), "Song Speed:"}, {player2.get(), "Opponent:"},
        {gfVersion.get(), "Girlfriend:"}, {player1.get(), "Boyfriend:"}, {stageDropDown.get(), "Stage:"},
    };
    // Captions sit 15 pixels above their widgets and take the final positions, so they are made
    // after the layout is done.
    for (const auto& [widget, caption] : captions) tab->add(runtime::make<flixel::text::FlxText>(widget->x, widget->y - 15, 0, caption));
    // Menus go in last and from the bottom row upwards. Later widgets draw on top, so an opened
    // menu covers the captions and the menus below it.
    for (const auto& menu : {player2, gfVersion, player1, stageDropDown}) tab->add(menu);
    UI_box->addGroup(tab);

    // A plain camera locked on camPos: the game camera of the base state eases after its
    // target, and the grid must stay put under the pointer.
    auto camera = runtime::make<flixel::FlxCamera>();
    // The reset removes the cameras in use and makes this one the default, so it has to come
    // before the follow call on the new camera.
    flixel::FlxG::cameras()->reset(camera);
    _lumenCameraInitialized = true;
    camera->follow(camPos, flixel::FlxCamera::LOCKON, 1);
}

// Hands the action to the prompt instead of running it. If the prompt cannot be made, nothing
// opens and the action is dropped, so nothing is cleared without an answer. ignoreWarnings is
// passed along as the prompt's last argument.
void ChartingState::confirmed(std::function<void()> action) {
    // The prompt is an overlay, a layer above the editors: reached by its name.
    runtime::Dynamic args[] = {runtime::Dynamic(std::string("This action will clear current progress.\n\nProceed?")), runtime::Dynamic(0),
                               runtime::Dynamic(runtime::makeAction(std::move(action))), runtime::Dynamic(nullptr), runtime::Dynamic(ignoreWarnings)};
    if (auto prompt = backend::byname::screen("substates.Prompt", args))
        openSubState(runtime::Ref<flixel::FlxSubState>(dynamic_cast<flixel::FlxSubState*>(prompt.get())));
}

// Takes the title as typed in the text box. The name is set before the music is loaded and the
// waveform is refreshed last, the same order as in create.
void ChartingState::reloadAudio() {
    currentSongName = backend::Paths::formatToSongPath(UI_songTitle->get_text());
    updateJsonData();
    loadSong();
    updateWaveform();
}

}  // namespace states::editors
