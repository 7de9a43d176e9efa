/*
 * Shows the list of editors and a line naming the chosen mod folder, and opens the editor that is
 * accepted. Up and down move through the entries, left and right through the folders, and both
 * lists wrap around. Every frame the selection is turned into a target place for each entry, and
 * the base class then moves them. The folder choice is written to the shared Mods setting at once,
 * so it already applies when an editor opens.
 */
#include "states/editors/MasterEditorMenu.h"

#include <algorithm>
#include <cctype>

#include "backend/Controls.h"
#include "backend/DiscordClient.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "backend/WeekData.h"
#include "backend/LumenCamera.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "objects/Alphabet.h"
#include "objects/Character.h"
#include "states/FreeplayState.h"
#include "states/LoadingState.h"
#include "states/MainMenuState.h"
#include "states/MenuSound.h"
#include "states/editors/CharacterEditorState.h"
#include "states/editors/ChartingState.h"
#include "states/editors/DialogueCharacterEditorState.h"
#include "states/editors/DialogueEditorState.h"
#include "states/editors/MenuCharacterEditorState.h"
#include "states/editors/NoteSplashDebugState.h"
#include "states/editors/WeekEditorState.h"

namespace states::editors {

using flixel::FlxG;
using runtime::Dynamic;
using runtime::Ref;

namespace {

// These texts are both the labels on screen and the keys openEditor compares. A name changed here
// but not there would make accepting that entry do nothing.
constexpr const char* kEntries[] = {"Chart Editor",    "Character Editor",         "Week Editor",      "Menu Character Editor",
                                    "Dialogue Editor", "Dialogue Portrait Editor", "Note Splash Debug"};

// The band along the bottom that names the chosen mod folder.
constexpr int32_t kFolderBandHeight = 42;

// The characters pass through unsigned char because toupper is undefined for negative values.
std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

}  // namespace

// The folder list starts with a null entry that stands for no mod folder; create adds the real
// folders after it.
MasterEditorMenu::MasterEditorMenu() : options(runtime::makeArray()), directories(runtime::makeArray({Dynamic()})) {
    for (const char* entry : kEntries) options->push(Dynamic(entry));
}

void MasterEditorMenu::create() {
    // A camera of its own: the menus' screen effects stay behind.
    initLumenCamera()->bgColor = static_cast<int32_t>(0xFF000000);
    backend::DiscordClient::changePresence(std::string("Editors Main Menu"));

    auto bg = runtime::make<flixel::FlxSprite>();
    bg->loadGraphic(Dynamic(backend::Paths::image("menuDesat")), false, 0, 0, false, "");
    bg->scrollFactor().set(0, 0);
    bg->set_color(static_cast<int32_t>(0xFF353535));
    add(bg);

    grpTexts = runtime::make<flixel::group::FlxTypedGroup>();
    add(grpTexts);
    // Each entry starts with its index as its target, as if the first were selected; update then
    // measures from the real selection.
    for (int32_t i = 0; i < options->length(); ++i) {
        auto text = runtime::make<objects::Alphabet>(90, 320, runtime::toString(options->get(i)), true);
        text->isMenuItem = true;
        text->targetY = i;
        // A long name ("Dialogue Portrait Editor") is drawn smaller, so it stays on screen.
        const double room = flixel::FlxG::width - 2 * text->get_x();
        // Leaves the same margin on both sides: with a screen width of 1280 and x at 90 there is
        // room for 1100, so a text 1375 wide is scaled to 0.8.
        if (text->get_width() > room) text->setScale(room / text->get_width());
        grpTexts->add(text);
        // Puts the entry at its place in the list right away, so it does not slide there from the
        // starting position.
        text->snapToPosition();
    }

    auto band = runtime::make<flixel::FlxSprite>(0, FlxG::height - kFolderBandHeight);
    band->makeGraphic(FlxG::width, kFolderBandHeight, static_cast<int32_t>(0xFF000000), false, "");
    band->set_alpha(0.6);
    add(band);
    directoryTxt = runtime::make<flixel::text::FlxText>(band->get_x(), band->get_y() + 4, FlxG::width, "", 32);
    directoryTxt->setFormat(Dynamic(backend::Paths::font("mono.ttf")), 32, static_cast<int32_t>(0xFFFFFFFF), Dynamic("center"), nullptr, 0,
                            true);
    directoryTxt->scrollFactor().set(0, 0);
    add(directoryTxt);

    const Ref<runtime::ArrayObj> folders = backend::Mods::getModDirectories();
    for (const Dynamic& folder : folders->items) directories->push(folder);
    const std::string& current = backend::Mods::currentModDirectory;
    // Begins at 1 to pass over the null entry. If the current folder is not in the list,
    // curDirectory keeps the value it had.
    for (int32_t i = 1; i < directories->length(); ++i)
        if (runtime::toString(directories->get(i)) == current) {
            curDirectory = i;
            break;
        }
    // Needs the filled list and directoryTxt, as it writes the folder line straight away.
    changeDirectory();
    changeSelection();
    FlxG::mouse()->set_visible(false);
    MusicBeatState::create();
}

void MasterEditorMenu::update(double elapsed) {
    backend::Controls& controls = *backend::Controls::instance;
    if (controls.get_UI_UP_P()) changeSelection(-1);
    if (controls.get_UI_DOWN_P()) changeSelection(1);
    if (controls.get_UI_LEFT_P()) changeDirectory(-1);
    if (controls.get_UI_RIGHT_P()) changeDirectory(1);
    if (controls.get_BACK()) switchState(runtime::make<MainMenuState>());
    // Read after the up and down keys, so a move and an accept in the same frame open the newly
    // selected entry.
    if (controls.get_ACCEPT()) openEditor(runtime::toString(options->get(curSelected)));

    int32_t k = 0;
    for (const auto& member : grpTexts->members) {
        auto* text = dynamic_cast<objects::Alphabet*>(member.get());
        if (!text) continue;
        // The distance from the selection: with entry 2 selected the targets run -2, -1, 0, 1 and
        // so on, and the one at 0 is drawn fully opaque.
        text->targetY = k++ - curSelected;
        text->set_alpha(text->targetY == 0 ? 1 : 0.6);
    }
    // The entries move in here, so their targets are set before it and the band test below reads
    // their new positions.
    MusicBeatState::update(elapsed);
    // An entry sliding under the folder's band is not drawn until it is clear of it.
    for (const auto& member : grpTexts->members)
        if (auto* text = dynamic_cast<objects::Alphabet*>(member.get()))
            text->visible = text->get_y() + text->get_height() <= FlxG::height - kFolderBandHeight;
}

// Makes the editor whose label matches. Those that keep throughLoading go by way of LoadingState;
// the others are switched to directly.
void MasterEditorMenu::openEditor(const std::string& entry) {
    Ref<flixel::FlxState> editor;
    bool throughLoading = true;
    if (entry == "Chart Editor") {
        editor = runtime::make<ChartingState>();
    } else if (entry == "Character Editor") {
        editor = runtime::make<CharacterEditorState>(objects::Character::DEFAULT_CHARACTER, false);
    } else if (entry == "Week Editor") {
        editor = runtime::make<WeekEditorState>();
        throughLoading = false;
    } else if (entry == "Menu Character Editor") {
        editor = runtime::make<MenuCharacterEditorState>();
        throughLoading = false;
    } else if (entry == "Dialogue Editor") {
        editor = runtime::make<DialogueEditorState>();
    } else if (entry == "Dialogue Portrait Editor") {
        editor = runtime::make<DialogueCharacterEditorState>();
    } else if (entry == "Note Splash Debug") {
        editor = runtime::make<NoteSplashDebugState>();
        throughLoading = false;
    }
    // An unknown label stops here, before the screen, the music or the freeplay vocals are
    // touched.
    if (!editor) return;
    switchState(throughLoading ? LoadingState::getNextState(editor, false) : editor);
    // The menu music is muted, not stopped, and there may be none at all.
    if (auto& music = FlxG::sound()->music) music->set_volume(0);
    FreeplayState::destroyFreeplayVocals();
}

void MasterEditorMenu::changeSelection(int32_t change) {
    menuSound("scrollMenu", 0.4);
    // Steps past either end wrap: with seven entries, going up from 0 gives -1 and then 6, and
    // going down from 6 gives 7 and then 0.
    curSelected += change;
    if (curSelected < 0) curSelected = options->length() - 1;
    if (curSelected >= options->length()) curSelected = 0;
}

void MasterEditorMenu::changeDirectory(int32_t change) {
    menuSound("scrollMenu", 0.4);
    curDirectory += change;
    if (curDirectory < 0) curDirectory = directories->length() - 1;
    if (curDirectory >= directories->length()) curDirectory = 0;

    // Runs before the choice is applied, so it cannot overwrite the folder set below. The null
    // entry sets no folder itself and leaves the setting as this call left it.
    backend::WeekData::setDirectoryFromWeek();
    const Dynamic chosen = directories->get(curDirectory);
    // Null is tested first, so it is never turned into text; an empty name is treated in the same
    // way.
    if (chosen.isNull() || runtime::toString(chosen).empty()) {
        directoryTxt->set_text(upper("< No Mod Directory Loaded >"));
        return;
    }
    backend::Mods::currentModDirectory = runtime::toString(chosen);
    directoryTxt->set_text(upper("< Loaded Mod Directory: " + backend::Mods::currentModDirectory + " >"));
}

}  // namespace states::editors

// Registers the menu under its class name, with the fields and methods that can be reached by
// name.
LUMEN_CLASS(states::editors::MasterEditorMenu, "states.editors.MasterEditorMenu", backend::MusicBeatState) {
    using states::editors::MasterEditorMenu;
    b.constructor<>();
    b.var<&MasterEditorMenu::options>("options");
    b.var<&MasterEditorMenu::grpTexts>("grpTexts");
    b.var<&MasterEditorMenu::directories>("directories");
    b.var<&MasterEditorMenu::curSelected>("curSelected");
    b.var<&MasterEditorMenu::curDirectory>("curDirectory");
    b.var<&MasterEditorMenu::directoryTxt>("directoryTxt");
    b.method<&MasterEditorMenu::create>("create");
    b.method<&MasterEditorMenu::update>("update");
    // The listed 0 is the default for the step, so a call by name without an argument keeps the
    // current entry.
    b.method<&MasterEditorMenu::changeSelection>("changeSelection", {0});
    b.method<&MasterEditorMenu::changeDirectory>("changeDirectory", {0});
}
