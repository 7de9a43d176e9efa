/*
 * Fills the visuals page with its rows and previews the note skin on a line of receptors that
 * slides in while the skin row is selected. The constructor creates the receptors, adds the rows
 * and then has the base menu build them. From there changeSelection() moves the receptors, and the
 * onChange handlers apply a new setting at once by reading it from the settings record. A flag
 * remembers that the pause song was tried out, so that destroy() can bring the menu music back.
 */
#include "options/VisualsUISubState.h"

#include <cmath>

#include "backend/ClientPrefs.h"
#include "backend/GameOverlays.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "backend/SafePath.h"
#include "flixel/FlxG.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"
#include "objects/Note.h"
#include "objects/NoteSplash.h"
#include "options/OptionsLook.h"
#include "options/OptionsState.h"
#include "runtime/FunctionObj.h"
#include "runtime/Values.h"
#include "states/PlaySupport.h"

namespace options {

using runtime::Dynamic;

namespace {

// Above the top edge of the screen, where the receptors wait while another row is selected.
constexpr double kHiddenY = -200;

// A skin row: the default name first, then the listed ones; a saved name that is not
// listed goes back to the default.
runtime::Ref<runtime::ArrayObj> skinRow(runtime::Ref<runtime::ArrayObj> listed, std::string& setting, const std::string& defaultName) {
    // The setting is a reference into the live settings record, so the correction takes effect
    // there directly. It has to happen before the Option is built, which looks up the index of the
    // current value; as an argument of that call, this function runs in time.
    bool found = false;
    for (const Dynamic& name : listed->items) found = found || runtime::toString(name) == setting;
    if (!found) setting = defaultName;
    // The default goes first because Option takes the first choice of a text row as its default
    // value. The list passed in is itself changed.
    listed->items.insert(listed->items.begin(), Dynamic(defaultName));
    return listed;
}

}  // namespace

runtime::Ref<runtime::ArrayObj> VisualsUISubState::skinChoices(const std::string& path) {
    // A name becomes part of the sheet's path: one that climbs out of the skin's folder is refused.
    const std::string folder = "assets/shared/" + path.substr(0, path.rfind('/') + 1);
    auto names = runtime::makeArray();
    const runtime::Ref<runtime::ArrayObj> lines = backend::Mods::mergeAllTextsNamed(path, std::string("assets/shared/"));
    for (const Dynamic& line : lines->items)
        if (backend::SafePath::allowed(folder + runtime::toString(line))) names->push(line);
    return names;
}

VisualsUISubState::VisualsUISubState() : notesTween(runtime::makeArray()) {
    title = "";
    rpcTitle = "Visuals & UI Settings Menu";

    notes = runtime::make<flixel::group::FlxTypedGroup>();
    const int32_t lanes = objects::Note::colArray->length();
    for (int32_t i = 0; i < lanes; ++i) {
        // The lanes share 560 pixels: four of them stand 140 apart, at x = 370, 510, 650 and 790.
        auto note = runtime::make<objects::StrumNote>(370 + (560.0 / lanes) * i, kHiddenY, i, 0);
        note->centerOffsets(false);
        note->centerOrigin();
        note->playAnim("static");
        notes->add(note);
    }

    backend::SaveVariables& prefs = *backend::ClientPrefs::data;
    const backend::SaveVariables& defaults = *backend::ClientPrefs::defaultData;
    // Returns the new entry by reference so that its limits or handler can be set in the same
    // statement. The name hides the menu's own add() for the rest of the constructor.
    auto add = [this](const char* name, const char* description, const char* variable, const char* type,
                      runtime::Ref<runtime::ArrayObj> choices = nullptr) -> Option& {
        return *addOption(runtime::make<Option>(name, std::string(description), variable, std::string(type), choices));
    };
    // With an empty list there is no skin row, and noteOptionID is left as it was.
    if (auto skins = skinChoices("images/noteSkins/list.txt"); skins->length() > 0) {
        Option& row = add("Note Skins:", "Select your prefered Note skin.", "noteSkin", "string", skinRow(skins, prefs.noteSkin, defaults.noteSkin));
        row.onChange = runtime::makeAction([this] { onChangeNoteSkin(); });
        // Taken right after the row is added, while it is still the last entry. changeSelection()
        // compares the selection with this index.
        noteOptionID = entryCount() - 1;
    }
    if (auto splashes = skinChoices("images/noteSplashes/list.txt"); splashes->length() > 0)
        add("Note Splashes:", "Select your prefered Note Splash variation or turn it off.", "splashSkin", "string",
            skinRow(splashes, prefs.splashSkin, defaults.splashSkin));

    // Has to run on a finished entry, since it replaces what the constructor sets for "percent":
    // steps of 0.1 instead of 0.01, and one decimal instead of two.
    auto opacity = [](Option& row) {
        row.scrollSpeed = 1.6;
        row.minValue = 0.0;
        row.maxValue = 1;
        row.changeValue = 0.1;
        row.decimals = 1;
    };
    opacity(add("Note Splash Opacity", "How much transparent should the Note Splashes be.", "splashAlpha", "percent"));
    add("Hide HUD", "If checked, hides most HUD elements.", "hideHud", "bool");
    add("Time Bar:", "What should the Time Bar display?", "timeBarType", "string",
        runtime::makeArray({"Time Left", "Time Elapsed", "Song Name", "Disabled"}));
    add("Flashing Lights", "Uncheck this if you're sensitive to flashing lights!", "flashing", "bool");
    add("Camera Zooms", "If unchecked, the camera won't zoom in on a beat hit.", "camZooms", "bool");
    add("Score Text Zoom on Hit", "If unchecked, disables the Score text zooming\neverytime you hit a note.", "scoreZoom", "bool");
    opacity(add("Health Bar Opacity", "How much transparent should the health bar and icons be.", "healthBarAlpha", "percent"));
    add("FPS Counter", "If unchecked, hides FPS Counter.", "showFPS", "bool").onChange = runtime::makeAction([this] { onChangeFPSCounter(); });
    add("Pause Screen Song:", "What song do you prefer for the Pause Screen?", "pauseMusic", "string", runtime::makeArray({"None", "Lull", "Interlude"}))
        .onChange = runtime::makeAction([this] { onChangePauseMusic(); });
    add("Discord Rich Presence",
        "Uncheck this to prevent accidental leaks, it will hide the Application from your \"Playing\" box on Discord", "discordRPC", "bool");
    add("Combo Stacking", "If unchecked, Ratings and Combo won't stack, saving on System Memory and making them easier to read",
        "comboStacking", "bool");

    buildRows();
    // The qualified name is needed because the local add hides the method. Adding the receptors
    // after the rows are built draws them on top.
    BaseOptionsMenu::add(notes);
}

void VisualsUISubState::changeSelection(int32_t change) {
    // The base class goes first, since the code below compares the updated curSelected.
    BaseOptionsMenu::changeSelection(change);
    if (noteOptionID < 0 || !notes) return;
    for (int32_t i = 0; i < objects::Note::colArray->length() && i < notes->get_length(); ++i) {
        auto* note = dynamic_cast<objects::StrumNote*>(notes->members[i].get());
        if (!note) continue;
        // A tween still running from the last move would go on writing y against the new one.
        if (auto* running = notesTween->get(i).as<flixel::tweens::FlxTween>()) running->cancel();
        const double target = curSelected == noteOptionID ? noteY : kHiddenY;
        // The time depends on where the receptor is now. If noteY were 100, a start at -200 would
        // take 200 / 300 / 3, about 0.22 seconds, and a start at 100 about 0.11.
        const double seconds = std::abs(note->get_y() / (200 + noteY)) / 3;
        auto tween = flixel::tweens::FlxTween::tween(
            Dynamic(note), Dynamic(states::play::record({{"y", target}})), seconds,
            Dynamic(states::play::record({{"ease", states::play::ease(&flixel::tweens::FlxEase::quadInOut)}})));
        while (notesTween->length() <= i) notesTween->push(Dynamic());
        // The loop before this pads the list with nulls up to the lane's index, so the assignment
        // stays inside it. Keeping the tween lets the next selection change cancel it.
        notesTween->items[i] = Dynamic(tween);
    }
}

void VisualsUISubState::onChangeNoteSkin() {
    for (const auto& member : notes->members) {
        auto* note = dynamic_cast<objects::StrumNote*>(member.get());
        if (!note || !note->alive) continue;
        changeNoteSkin(runtime::Ref<objects::StrumNote>(note));
        // A new skin can have frames of another size, so offsets and origin are worked out again
        // after the reload.
        note->centerOffsets(false);
        note->centerOrigin();
    }
}

void VisualsUISubState::changeNoteSkin(const runtime::Ref<objects::StrumNote>& note) {
    std::string skin = objects::Note::defaultNoteSkin + objects::Note::getNoteSkinPostfix();
    // A skin without a sheet of its own falls back to the default, so the preview keeps an image.
    if (!backend::Paths::fileExists("images/" + skin + ".png", "IMAGE")) skin = objects::Note::defaultNoteSkin;
    note->set_texture(skin);
    note->reloadNote();
    note->playAnim("static");
}

void VisualsUISubState::onChangeFPSCounter() {
    backend::GameOverlays::showFpsCounter(backend::ClientPrefs::data->showFPS);
}

void VisualsUISubState::onChangePauseMusic() {
    // Read from the settings record, so the new choice must be stored before this handler is
    // called.
    const std::string& song = backend::ClientPrefs::data->pauseMusic;
    if (song == "None") {
        // Muting is enough here: choosing a song afterwards starts it at full volume.
        if (auto& music = flixel::FlxG::sound()->music) music->set_volume(0);
    } else {
        look::playMusic(backend::Paths::formatToSongPath(song));
    }
    // Set for "None" too, because the muted menu music also has to be restarted on leaving.
    changedMusic = true;
}

void VisualsUISubState::destroy() {
    // When the options were opened from a song, the menu theme is not started.
    if (changedMusic && !OptionsState::onPlayState) look::playMusic("menuTheme");
    BaseOptionsMenu::destroy();
}

}  // namespace options

LUMEN_CLASS(options::VisualsUISubState, "options.VisualsUISubState", options::BaseOptionsMenu) {
    using options::VisualsUISubState;
    b.constructor<>();
    b.var<&VisualsUISubState::noteOptionID>("noteOptionID");
    b.var<&VisualsUISubState::notes>("notes");
    b.var<&VisualsUISubState::notesTween>("notesTween");
    b.var<&VisualsUISubState::noteY>("noteY");
    b.var<&VisualsUISubState::changedMusic>("changedMusic");
    b.method<&VisualsUISubState::changeSelection>("changeSelection", {0});
    b.method<&VisualsUISubState::onChangeNoteSkin>("onChangeNoteSkin");
    b.method<&VisualsUISubState::onChangeFPSCounter>("onChangeFPSCounter");
    b.method<&VisualsUISubState::onChangePauseMusic>("onChangePauseMusic");
    b.method<&VisualsUISubState::changeNoteSkin>("changeNoteSkin");
    b.method<&VisualsUISubState::destroy>("destroy");
}
