/*
 * Lets the user edit how a week's songs look in the freeplay list: each song's icon and background
 * colour, plus whether the week is hidden there. The week record is the shared state: the widgets
 * write straight into it, so saving or moving to the story editor passes on the current edits
 * without a collect step. One selected index ties together the song rows, the list texts and the
 * icons, which are built in the same order. Moving the selection fills the widgets from the chosen
 * row, and widget events write back to that row. A loaded week arrives through a static slot that
 * the frame update polls, and the whole state is then rebuilt around it.
 */
#include "states/editors/WeekEditorFreeplayState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "backend/ClientPrefs.h"
#include "backend/Controls.h"
#include "backend/CoolUtil.h"
#include "backend/GameOverlays.h"
#include "backend/LumenCamera.h"
#include "backend/Paths.h"
#include "backend/WeekData.h"
#include "flixel/FlxG.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/addons/ui/FlxUICheckBox.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/ui/FlxButton.h"
#include "lime/system/Clipboard.h"
#include "objects/Alphabet.h"
#include "objects/HealthIcon.h"
#include "runtime/FunctionObj.h"
#include "runtime/Log.h"
#include "runtime/StringTools.h"
#include "runtime/Values.h"
#include "states/MenuSound.h"
#include "states/PlaySupport.h"
#include "states/editors/EditorTabs.h"
#include "states/editors/MasterEditorMenu.h"
#include "states/editors/WeekEditorState.h"

namespace states::editors {

using flixel::FlxG;
using flixel::addons::ui::FlxUIInputText;
using flixel::addons::ui::FlxUINumericStepper;
using runtime::Dynamic;
using runtime::Ref;

namespace {

constexpr int32_t kEnter = 13, kEscape = 27;

// Rounds to the nearest integer with halves going up, so 127.5 gives 128 and -2.5 gives -2.
int32_t nearest(double value) { return static_cast<int32_t>(std::floor(value + 0.5)); }

// Gives a borrowed pointer into the record, so callers must not keep it past the record's life,
// and they test it for null before use.
runtime::ArrayObj* songsOf(const Dynamic& record) { return play::field(record, "songs").as<runtime::ArrayObj>(); }

}  // namespace

// With a null argument the state starts on the newly created week; otherwise that one is replaced
// by the given record.
WeekEditorFreeplayState::WeekEditorFreeplayState(const Dynamic& given) : weekFile(backend::WeekData::createWeekFile()) {
    if (!given.isNull()) weekFile = given;
}

void WeekEditorFreeplayState::create() {
    backend::GameOverlays::takeCrtOffForEditor();
    // A camera of its own: the menus' screen effects stay behind.
    initLumenCamera();
    bg = runtime::make<flixel::FlxSprite>();
    bg->loadGraphic(Dynamic(backend::Paths::image("menuDesat")), false, 0, 0, false, "");
    bg->antialiasing = backend::ClientPrefs::data->antialiasing;
    bg->set_color(static_cast<int32_t>(0xFFFFFFFF));
    add(bg);

    grpSongs = runtime::make<flixel::group::FlxTypedGroup>();
    add(grpSongs);
    if (auto* songs = songsOf(weekFile))
        for (size_t i = 0; i < songs->items.size(); ++i) {
            // An entry that is not an array still gets a text and an icon, with null passed for
            // its name. That keeps text, icon and song indices equal, which selectedRow() and
            // getEvent() depend on.
            auto* row = songs->items[i].as<runtime::ArrayObj>();
            auto text = runtime::make<objects::Alphabet>(90, 320, play::text(row ? row->get(0) : Dynamic()), true);
            text->isMenuItem = true;
            text->targetY = static_cast<int32_t>(i);
            grpSongs->add(text);
            // Squeezes long names horizontally to 980 pixels: a width of 1400 gives a scale of
            // 0.7, while anything up to 980 stays at 1.
            text->set_scaleX(std::min(1.0, 980 / text->get_width()));
            text->snapToPosition();
            auto icon = runtime::make<objects::HealthIcon>(play::text(row ? row->get(1) : Dynamic()), false);
            icon->sprTracker = text;
            iconArray->push(Dynamic(icon));
            add(icon);
        }

    // Must come before changeSelection(), which writes to the icon field and the steppers created
    // here.
    addEditorBox();
    changeSelection();
    FlxG::mouse()->set_visible(true);
    MusicBeatState::create();
}

void WeekEditorFreeplayState::addEditorBox() {
    UI_box = runtime::make<flixel::addons::ui::FlxUITabMenu>(nullptr, tabList({"Freeplay"}), true);
    UI_box->resize(250, 200);
    UI_box->set_x(FlxG::width - UI_box->get_width() - 100);
    UI_box->set_y(FlxG::height - UI_box->get_height() - 60);
    UI_box->scrollFactor().set(0, 0);
    addFreeplayUI();
    add(UI_box);

    auto bar = runtime::make<flixel::FlxSprite>(0, 670);
    bar->makeGraphic(FlxG::width, 50, static_cast<int32_t>(0xFF000000), false, "");
    bar->set_alpha(0.6);
    add(bar);

    // Centres the button horizontally first and then applies the shift, so -120 and 120 place the
    // outer two evenly around the middle one.
    auto button = [this](double shift, const char* text, std::function<void()> onClick) {
        auto b = runtime::make<flixel::ui::FlxButton>(0, 685, std::string(text), runtime::makeAction(std::move(onClick)));
        b->screenCenterAxes(0x01);
        b->set_x(b->get_x() + shift);
        add(b);
    };
    // Nothing is returned here; update() notices the loaded week once WeekEditorState::loadedWeek
    // is set.
    button(-120, "Load Week", [] { WeekEditorState::loadWeek(); });
    button(0, "Story Mode", [this] { switchState(runtime::make<WeekEditorState>(weekFile)); });
    button(120, "Save Week", [this] { WeekEditorState::saveWeek(weekFile); });
}

// UI_box must already exist, since the tab is given it at construction and added to it at the end.
void WeekEditorFreeplayState::addFreeplayUI() {
    auto tab = runtime::make<flixel::addons::ui::FlxUI>(nullptr, Dynamic(UI_box));
    // The tab menu matches a group to its tab by this name, so it has to equal the entry passed to
    // tabList().
    tab->name = "Freeplay";
    // Steps of 20, starting at 255, limited to 0 through 255 with no decimals.
    auto stepper = [](double x) { return runtime::make<FlxUINumericStepper>(x, 40, 20, 255, 0, 255, 0); };
    bgColorStepperR = stepper(10);
    bgColorStepperG = stepper(80);
    bgColorStepperB = stepper(150);
    auto copy = runtime::make<flixel::ui::FlxButton>(10, bgColorStepperR->y + 25, std::string("Copy Color"), runtime::makeAction([this] { copyColor(); }));
    auto paste = runtime::make<flixel::ui::FlxButton>(140, copy->y, std::string("Paste Color"), runtime::makeAction([this] { pasteColor(); }));
    iconInputText = runtime::make<FlxUIInputText>(10, bgColorStepperR->y + 70, 100, "", 8);
    auto hide = runtime::make<flixel::addons::ui::FlxUICheckBox>(10, iconInputText->y + 30, nullptr, nullptr, "Hide Week from Freeplay?", 100);
    hide->set_checked(play::flag(weekFile, "hideFreeplay"));
    // The callback captures a plain pointer because the checkbox holds the callback; a Ref here
    // would make the checkbox own itself.
    flixel::addons::ui::FlxUICheckBox* box = hide.get();
    hide->callback = runtime::makeAction([this, box] { runtime::setField(weekFile, runtime::Symbol("hideFreeplay"), Dynamic(box->get_checked())); });

    tab->add(runtime::make<flixel::text::FlxText>(bgColorStepperR->x, bgColorStepperR->y - 18, 0, "Selected background Color R/G/B:"));
    tab->add(runtime::make<flixel::text::FlxText>(iconInputText->x, iconInputText->y - 18, 0, "Selected icon:"));
    tab->add(bgColorStepperR);
    tab->add(bgColorStepperG);
    tab->add(bgColorStepperB);
    tab->add(copy);
    tab->add(paste);
    tab->add(iconInputText);
    tab->add(hide);
    UI_box->addGroup(tab);
}

// Null when the week has no song array, the index is outside it, or the entry is not an array. The
// pointer is borrowed from weekFile.
runtime::ArrayObj* WeekEditorFreeplayState::selectedRow() const {
    auto* songs = songsOf(weekFile);
    if (!songs || curSelected < 0 || static_cast<size_t>(curSelected) >= songs->items.size()) return nullptr;
    return songs->items[curSelected].as<runtime::ArrayObj>();
}

// Reads the displayed background rather than the steppers. A colour of 0xFF9271FD becomes
// "146,113,253", the form pasteColor() splits on commas.
void WeekEditorFreeplayState::copyColor() {
    const auto color = static_cast<uint32_t>(bg->get_color());
    lime::system::Clipboard::set_text(std::to_string((color >> 16) & 0xFF) + "," + std::to_string((color >> 8) & 0xFF) + "," +
                                      std::to_string(color & 0xFF));
}

void WeekEditorFreeplayState::pasteColor() {
    const std::string text = lime::system::Clipboard::get_text();
    if (text.empty()) return;
    std::vector<int32_t> values;
    for (const std::string& piece : runtime::StringTools::splitOn(backend::CoolUtil::trim(text), ',')) {
        // Text that does not parse counts as 0, values above 255 are capped and negative ones lose
        // their sign: "300,-20,abc" gives 255, 20, 0. INT32_MIN has no positive counterpart in 32
        // bits, so it maps to 255 instead of being negated.
        int32_t value = runtime::parseInt(piece).value_or(0);
        if (value > 255) value = 255;
        else if (value < 0) value = value == INT32_MIN ? 255 : -value;
        values.push_back(value);
    }
    // With fewer than three numbers the current colour stays untouched; numbers after the third
    // are ignored.
    if (values.size() < 3) return;
    bgColorStepperR->set_value(values[0]);
    bgColorStepperG->set_value(values[1]);
    bgColorStepperB->set_value(values[2]);
    updateBG();
}

// Passing either end lands on the opposite one: with three songs, -1 from 0 selects 2 and +1 from
// 2 selects 0. A change of 0 just refreshes the display, as create() does.
void WeekEditorFreeplayState::changeSelection(int32_t change) {
    menuSound("scrollMenu", 0.4);
    const auto count = static_cast<int32_t>(grpSongs->members.size());
    curSelected += change;
    if (curSelected < 0) curSelected = count - 1;
    if (curSelected >= count) curSelected = 0;
    // In an empty list, moving up leaves count - 1, which is -1; this brings the index back to 0.
    curSelected = std::max(curSelected, 0);

    for (size_t i = 0; i < iconArray->items.size(); ++i)
        if (auto* icon = iconArray->items[i].as<flixel::FlxSprite>()) icon->set_alpha(static_cast<int32_t>(i) == curSelected ? 1 : 0.6);
    int32_t index = 0;
    for (const auto& member : grpSongs->members) {
        auto* text = dynamic_cast<objects::Alphabet*>(member.get());
        if (!text) continue;
        // Positions are relative to the selection: with index 2 selected, the first four rows get
        // -2, -1, 0 and 1, and 0 marks the highlighted one.
        text->targetY = index++ - curSelected;
        text->set_alpha(text->targetY == 0 ? 1 : 0.6);
    }
    runtime::ArrayObj* row = selectedRow();
    if (!row) return;
    LUMEN_LOG(runtime::toString(Dynamic(Ref<runtime::ArrayObj>(row))));
    iconInputText->set_text(play::text(row->get(1)));
    const Dynamic color = row->get(2);
    bgColorStepperR->set_value(nearest(play::element(color, 0)));
    bgColorStepperG->set_value(nearest(play::element(color, 1)));
    bgColorStepperB->set_value(nearest(play::element(color, 2)));
    // Also stores the rounded stepper values back into the row, so merely selecting a song
    // rewrites its colour entry, for example 145.6 as 146.
    updateBG();
}

// Takes the steppers as the source, so callers set them first. With no selected row only the
// background is tinted.
void WeekEditorFreeplayState::updateBG() {
    const int32_t r = nearest(bgColorStepperR->get_value()), g = nearest(bgColorStepperG->get_value()), b = nearest(bgColorStepperB->get_value());
    if (runtime::ArrayObj* row = selectedRow()) {
        while (row->items.size() < 3) row->push(Dynamic());
        // Puts in a new array instead of changing the old one, so anything else holding the old
        // colour array keeps its values.
        row->items[2] = Dynamic(runtime::makeArray({r, g, b}));
    }
    // Clamping keeps a channel within its eight bits; a larger value would spill into the
    // neighbouring channel once shifted.
    auto channel = [](int32_t v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
    bg->set_color(static_cast<int32_t>(0xFF000000u | channel(r) << 16 | channel(g) << 8 | channel(b)));
}

// Handles edits from the widgets: typed icon names go to slot 1 of the selected row, and a change
// in one of the three colour steppers goes through updateBG().
void WeekEditorFreeplayState::getEvent(const std::string& name, const Dynamic& sender, const Dynamic&, const Dynamic&) {
    if (name == FlxUIInputText::CHANGE_EVENT && sender.as<FlxUIInputText>() == iconInputText.get()) {
        runtime::ArrayObj* row = selectedRow();
        if (!row) return;
        const std::string icon = iconInputText->get_text();
        while (row->items.size() < 2) row->push(Dynamic());
        row->items[1] = Dynamic(icon);
        // The icon sits at the same index as its song, so the list shows the new name's icon while
        // it is being typed.
        if (auto* sprite = iconArray->get(curSelected).as<objects::HealthIcon>()) sprite->changeIcon(icon);
    } else if (name == FlxUINumericStepper::CHANGE_EVENT) {
        auto* stepper = sender.as<FlxUINumericStepper>();
        if (stepper == bgColorStepperR.get() || stepper == bgColorStepperG.get() || stepper == bgColorStepperB.get()) updateBG();
    }
}

void WeekEditorFreeplayState::destroy() {
    // Pairs with takeCrtOffForEditor() in create().
    backend::GameOverlays::putCrtBackAfterEditor();
    MusicBeatState::destroy();
}

void WeekEditorFreeplayState::update(double elapsed) {
    // A loaded week replaces this state with a new instance, because the texts and icons are only
    // built in create(). The early return skips key handling for that frame.
    if (!WeekEditorState::loadedWeek.isNull()) {
        MusicBeatState::update(elapsed);
        // These flags are static and so carry over the switch, making the reload appear without
        // transitions.
        flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        switchState(runtime::make<WeekEditorFreeplayState>(WeekEditorState::loadedWeek));
        // Cleared once handed over; left set, it would make the next instance switch again on its
        // first update.
        WeekEditorState::loadedWeek = nullptr;
        return;
    }
    auto* keys = FlxG::keys();
    // While the icon field has focus, volume keys are off and escape and the up and down controls
    // are not checked, so typing cannot trigger them. Enter drops the focus, and the next update
    // turns the volume keys back on.
    if (iconInputText->get_hasFocus()) {
        backend::ClientPrefs::toggleVolumeKeys(false);
        if (keys->checkStatus(kEnter, flixel::input::FlxInputState::JUST_PRESSED)) iconInputText->set_hasFocus(false);
    } else {
        backend::ClientPrefs::toggleVolumeKeys(true);
        if (keys->checkStatus(kEscape, flixel::input::FlxInputState::JUST_PRESSED)) {
            switchState(runtime::make<MasterEditorMenu>());
            FlxG::sound()->playMusic(Dynamic(backend::Paths::music("menuTheme")), 1, true, Dynamic());
        }
        backend::Controls& controls = *backend::Controls::instance;
        if (controls.get_UI_UP_P()) changeSelection(-1);
        if (controls.get_UI_DOWN_P()) changeSelection(1);
    }
    MusicBeatState::update(elapsed);
}

}  // namespace states::editors

// Registers the state with the runtime under string names. Omitted arguments get the defaults
// listed here: null makes the constructor start a new week, and 0 makes changeSelection a plain
// refresh.
LUMEN_CLASS(states::editors::WeekEditorFreeplayState, "states.editors.WeekEditorFreeplayState", backend::MusicBeatState) {
    using states::editors::WeekEditorFreeplayState;
    b.constructor<runtime::Dynamic>({nullptr});
    b.var<&WeekEditorFreeplayState::weekFile>("weekFile");
    b.var<&WeekEditorFreeplayState::bg>("bg");
    b.var<&WeekEditorFreeplayState::grpSongs>("grpSongs");
    b.var<&WeekEditorFreeplayState::iconArray>("iconArray");
    b.var<&WeekEditorFreeplayState::curSelected>("curSelected");
    b.var<&WeekEditorFreeplayState::UI_box>("UI_box");
    b.var<&WeekEditorFreeplayState::blockPressWhileTypingOn>("blockPressWhileTypingOn");
    b.var<&WeekEditorFreeplayState::bgColorStepperR>("bgColorStepperR");
    b.var<&WeekEditorFreeplayState::bgColorStepperG>("bgColorStepperG");
    b.var<&WeekEditorFreeplayState::bgColorStepperB>("bgColorStepperB");
    b.var<&WeekEditorFreeplayState::iconInputText>("iconInputText");
    b.method<&WeekEditorFreeplayState::create>("create");
    b.method<&WeekEditorFreeplayState::update>("update");
    b.method<&WeekEditorFreeplayState::getEvent>("getEvent", {nullptr});
    b.method<&WeekEditorFreeplayState::addEditorBox>("addEditorBox");
    b.method<&WeekEditorFreeplayState::addFreeplayUI>("addFreeplayUI");
    b.method<&WeekEditorFreeplayState::changeSelection>("changeSelection", {0});
    b.method<&WeekEditorFreeplayState::updateBG>("updateBG");
}
