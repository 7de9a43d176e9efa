/*
 * Builds the week editor's screen and moves data between its widgets, the week record and the
 * preview. An edit in a text field arrives in getEvent, which writes the trimmed value into the
 * record by key and then refreshes the preview pieces that depend on it; checkboxes write through
 * callbacks of their own. Loading runs the other way: the dialog parks a record in `loadedWeek`,
 * update takes it over, and reloadAllShit fills the widgets and the preview from it. The preview
 * sprites have to exist before the editor box is built, and the box before the first reload.
 */
#include "states/editors/WeekEditorState.h"

#include <algorithm>
#include <cctype>

#include "backend/ClientPrefs.h"
#include "backend/CoolUtil.h"
#include "backend/DiscordClient.h"
#include "backend/GameOverlays.h"
#include "backend/LumenCamera.h"
#include "backend/Paths.h"
#include "backend/SafePath.h"
#include "backend/WeekData.h"
#include "flixel/FlxG.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/text/FlxTextBorderStyle.h"
#include "flixel/ui/FlxButton.h"
#include "objects/MenuCharacter.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/StringTools.h"
#include "runtime/Values.h"
#include "states/PlaySupport.h"
#include "states/StoryTracklist.h"
#include "states/editors/EditorFileDialog.h"
#include "states/editors/EditorTabs.h"
#include "states/editors/MasterEditorMenu.h"
#include "states/editors/WeekEditorFreeplayState.h"

namespace states::editors {

using flixel::FlxG;
using flixel::addons::ui::FlxUICheckBox;
using flixel::addons::ui::FlxUIInputText;
using runtime::Dynamic;
using runtime::Ref;
using runtime::Symbol;

std::string WeekEditorState::weekFileName = "week1";
// The one dialog object behind weekDialog() is constructed over this reference.
Ref<openfl::net::FileReference> WeekEditorState::_file;
Dynamic WeekEditorState::loadedWeek;
bool WeekEditorState::loadError = false;

namespace {

constexpr int32_t kEnter = 13, kEscape = 27;
// Colours are 32-bit ARGB values kept in a signed integer, hence the casts: opaque white,
// 0xFFFFFFFF, becomes -1.
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFF);
constexpr int32_t kBlack = static_cast<int32_t>(0xFF000000);

// Made on the first call and kept for the rest of the run. Load, save and reset all pass through
// this one instance, which is how the two screens come to share a dialog.
EditorFileDialog& weekDialog() {
    static EditorFileDialog dialog(WeekEditorState::_file);
    return dialog;
}

// Works byte by byte, so letters outside ASCII stay as they are in the default C locale. The
// lambda takes an unsigned char because toupper is undefined for negative values.
std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// An image below images/ that a sprite could load: a mod's file or one of the game's assets.
bool imageExists(const std::string& key) {
    // The key "storymenu/week1" is looked up as "images/storymenu/week1.png", first among the
    // mods' files and, only if it is not there, among the game's assets.
    const std::string file = "images/" + key + ".png";
    return backend::SafePath::isFile(backend::Paths::modFolders(file)) || backend::Paths::libraryHas(backend::Paths::getPath(file, "IMAGE"));
}

// Null when the key is absent or holds something other than an array, so callers test the result.
// The pointer is borrowed: it lasts only as long as the record keeps that list.
runtime::ArrayObj* listOf(const Dynamic& record, const char* key) { return play::field(record, key).as<runtime::ArrayObj>(); }

// A missing or short list reads as empty text, so the three character slots can be asked for
// without checking the list's length first.
std::string entryText(const Dynamic& record, const char* key, size_t i) {
    auto* list = listOf(record, key);
    return list && i < list->items.size() ? play::text(list->items[i]) : std::string();
}

// Places the text from the field's own position: a field at y 30 gets its label at y 12 by
// default. The caller still has to add the label to a tab.
Ref<flixel::text::FlxText> label(const FlxUIInputText& field, const std::string& text, double above = 18) {
    return runtime::make<flixel::text::FlxText>(field.x, field.y - above, 0, text);
}

// Whether any field of `fields` has the keyboard focus.
bool typingIn(const runtime::ArrayObj& fields) {
    for (const Dynamic& f : fields.items)
        if (auto* field = f.as<FlxUIInputText>(); field && field->get_hasFocus()) return true;
    return false;
}

}  // namespace

// The default record is made in either case, so `weekFile` is never left empty; a given record
// then takes its place. Only the call without a record resets the file name. With one,
// `weekFileName` stays as it was, so a record handed over from another screen is still saved under
// its own name.
WeekEditorState::WeekEditorState(const Dynamic& given) : weekFile(backend::WeekData::createWeekFile()) {
    if (given.isNull()) weekFileName = "week1";
    else weekFile = given;
}

// The dialog is closed first, ahead of the fields that its callbacks write.
void WeekEditorState::resetStatics() {
    weekDialog().close();
    weekFileName = "week1";
    loadedWeek = nullptr;
    loadError = false;
}

void WeekEditorState::create() {
    // Paired with putCrtBackAfterEditor in destroy; a change to one call needs the same change to
    // the other.
    backend::GameOverlays::takeCrtOffForEditor();
    // A camera of its own: the menus' screen effects stay behind.
    initLumenCamera();
    const double W = FlxG::width;
    const bool smooth = backend::ClientPrefs::data->antialiasing;
    // This x is only a starting place. updateText moves the title to the right edge once it knows
    // how wide the text is.
    txtWeekTitle = runtime::make<flixel::text::FlxText>(W * 0.7, 10, 0, "", 32);
    txtWeekTitle->setFormat(Dynamic("Lumen Mono"), 32, kWhite, Dynamic("right"), nullptr, 0, true);
    txtWeekTitle->set_alpha(0.7);

    auto ui = backend::Paths::getSparrowAtlas("campaign_menu_UI_assets");
    // The band starts at y 56, right under the top bar of that height, and ends at y 442. It is
    // prepared here but added further down, because the order of adding is the order of drawing.
    auto yellow = runtime::make<flixel::FlxSprite>(0, 56);
    yellow->makeGraphic(static_cast<int32_t>(W), 386, static_cast<int32_t>(0xFFF9CF51), false, "");
    bgSprite = runtime::make<flixel::FlxSprite>(0, 56);
    bgSprite->antialiasing = smooth;

    // The picture is created at y 452 (56 + 396) and then moved down by its own height plus 20.
    // Being added first, it is drawn beneath the top bar.
    weekThing = runtime::make<objects::MenuItem>(0, bgSprite->get_y() + 396, weekFileName);
    weekThing->set_y(weekThing->get_y() + weekThing->get_height() + 20);
    weekThing->antialiasing = smooth;
    add(weekThing);

    auto topBar = runtime::make<flixel::FlxSprite>();
    topBar->makeGraphic(static_cast<int32_t>(W), 56, kBlack, false, "");
    add(topBar);

    grpWeekCharacters = runtime::make<flixel::group::FlxTypedGroup>();

    // The lock gets no position here: recalculateStuffPosition sets its x beside the week's
    // picture, and update copies the picture's y each frame.
    lock = runtime::make<flixel::FlxSprite>();
    lock->set_frames(ui);
    lock->animation().addByPrefix("lock", "lock", 24, true, false, false);
    lock->animation().play("lock", false, false, 0);
    lock->antialiasing = smooth;
    add(lock);

    // The text box is as wide as the screen and centres its contents, so x can stay 0 for a
    // message of any length. reloadWeekThing decides when it shows.
    missingFileText = runtime::make<flixel::text::FlxText>(0, 0, W, "", 24);
    missingFileText->setFormat(Dynamic(backend::Paths::font("mono.ttf")), 24, kWhite, Dynamic("center"),
                               flixel::text::borderStyleValue(flixel::text::FlxTextBorderStyle::OUTLINE), kBlack, true);
    missingFileText->set_borderSize(2);
    missingFileText->visible = false;
    add(missingFileText);

    // The order matches the record's list: 0 opponent, 1 boyfriend, 2 girlfriend. On a screen 1280
    // wide the three x values come to 170, 490 and 810.
    for (size_t i = 0; i < 3; ++i) {
        auto character = runtime::make<objects::MenuCharacter>(W * 0.25 * static_cast<double>(i + 1) - 150, entryText(weekFile, "weekCharacters", i));
        character->set_y(character->get_y() + 70);
        grpWeekCharacters->add(character);
    }
    // Band, background and characters go in from back to front, so the characters end up on top of
    // both.
    add(yellow);
    add(bgSprite);
    add(grpWeekCharacters);

    txtTracklist = StoryTracklist::add(*this, bgSprite->get_y() + 435, smooth);
    add(txtWeekTitle);

    // Must follow the sprites above, since addWeekUI already calls reloadWeekThing, which touches
    // the week's picture, the lock and the missing-file text. It must also come before
    // reloadAllShit, which writes into the fields made here.
    addEditorBox();
    reloadAllShit();
    FlxG::mouse()->set_visible(true);
    MusicBeatState::create();
}

// The box is resized before it is placed, because its position in the bottom right corner is
// worked out from its size: on a 1280 by 720 screen, 250 by 375 gives x 1030 and y 345.
void WeekEditorState::addEditorBox() {
    UI_box = runtime::make<flixel::addons::ui::FlxUITabMenu>(nullptr, tabList({"Week", "Other"}), true);
    UI_box->resize(250, 375);
    UI_box->set_x(FlxG::width - UI_box->get_width());
    UI_box->set_y(FlxG::height - UI_box->get_height());
    // A scroll factor of zero pins the box to the screen, whatever the camera does.
    UI_box->scrollFactor().set(0, 0);
    addWeekUI();
    addOtherUI();
    UI_box->set_selected_tab_id("Week");
    add(UI_box);

    // Centring replaces x, so the shift can only be applied afterwards. Shifts of -120, 0 and 120
    // lay the three buttons out evenly around the middle.
    auto button = [this](double shift, const char* text, std::function<void()> onClick) {
        auto b = runtime::make<flixel::ui::FlxButton>(0, 650, std::string(text), runtime::makeAction(std::move(onClick)));
        b->screenCenterAxes(0x01);
        b->set_x(b->get_x() + shift);
        add(b);
    };
    button(-120, "Load Week", [] { loadWeek(); });
    // The closure reads `weekFile` when the button is clicked, not when it is built, so a record
    // loaded in the meantime is the one passed on. Save Week works the same way.
    button(0, "Freeplay", [this] { switchState(runtime::make<WeekEditorFreeplayState>(weekFile)); });
    button(120, "Save Week", [this] { saveWeek(weekFile); });
}

void WeekEditorState::addWeekUI() {
    auto tab = runtime::make<flixel::addons::ui::FlxUI>(nullptr, Dynamic(UI_box));
    tab->name = "Week";
    // Each field made here also joins `blockPressWhileTypingOn`. A field left out of that list
    // would let Escape leave the screen and keep the volume keys active while someone types in it.
    auto field = [this](double x, double y, int32_t width) {
        auto f = runtime::make<FlxUIInputText>(x, y, width, "", 8);
        blockPressWhileTypingOn->push(Dynamic(f));
        return f;
    };
    songsInputText = field(10, 30, 200);
    opponentInputText = field(10, 70, 70);
    boyfriendInputText = field(85, 70, 70);
    girlfriendInputText = field(160, 70, 70);
    backgroundInputText = field(10, 110, 120);
    displayNameInputText = field(10, 170, 200);
    weekNameInputText = field(10, 230, 150);
    weekFileInputText = field(10, 270, 100);
    // The file name field is still empty at this point, so this call shows the missing-file text.
    // reloadAllShit fills in the name later and runs the check again.
    reloadWeekThing();
    hideCheckbox = runtime::make<FlxUICheckBox>(10, 310, nullptr, nullptr, "Hide Week from Story Mode?", 100);
    // The callback goes through the `weekFile` member, so after a load it edits the new record and
    // not the one the screen was opened with.
    hideCheckbox->callback = runtime::makeAction([this] { runtime::setField(weekFile, Symbol("hideStoryMode"), Dynamic(hideCheckbox->get_checked())); });

    tab->add(label(*songsInputText, "Songs:"));
    tab->add(label(*opponentInputText, "Characters:"));
    tab->add(label(*backgroundInputText, "Background Asset:"));
    tab->add(label(*displayNameInputText, "Display Name:"));
    tab->add(label(*weekNameInputText, "Week Name (for Reset Score Menu):"));
    tab->add(label(*weekFileInputText, "Week File:"));
    for (const auto& widget : {songsInputText, opponentInputText, boyfriendInputText, girlfriendInputText, backgroundInputText,
                               displayNameInputText, weekNameInputText, weekFileInputText})
        tab->add(widget);
    tab->add(hideCheckbox);
    UI_box->addGroup(tab);
}

void WeekEditorState::addOtherUI() {
    auto tab = runtime::make<flixel::addons::ui::FlxUI>(nullptr, Dynamic(UI_box));
    tab->name = "Other";
    lockedCheckbox = runtime::make<FlxUICheckBox>(10, 30, nullptr, nullptr, "Week starts Locked", 100);
    // This tick has more to do than store a value, so it goes through tickLocked, which also
    // updates the lock in the preview and the box below.
    lockedCheckbox->callback = runtime::makeAction([this] { tickLocked(); });
    hiddenUntilUnlockCheckbox = runtime::make<FlxUICheckBox>(10, 55, nullptr, nullptr, "Hidden until Unlocked", 110);
    hiddenUntilUnlockCheckbox->callback = runtime::makeAction(
        [this] { runtime::setField(weekFile, Symbol("hiddenUntilUnlocked"), Dynamic(hiddenUntilUnlockCheckbox->get_checked())); });
    // The faded look belongs to a week that starts unlocked. Only the alpha changes: the callback
    // stays in place and writes the record either way.
    hiddenUntilUnlockCheckbox->set_alpha(0.4);

    weekBeforeInputText = runtime::make<FlxUIInputText>(10, 110, 100, "", 8);
    blockPressWhileTypingOn->push(Dynamic(weekBeforeInputText));
    difficultiesInputText = runtime::make<FlxUIInputText>(10, 170, 200, "", 8);
    blockPressWhileTypingOn->push(Dynamic(difficultiesInputText));

    // The label has two lines, so it needs 28 pixels of room where a single line makes do with the
    // default 18.
    tab->add(label(*weekBeforeInputText, "Week File name of the Week you have\nto finish for Unlocking:", 28));
    tab->add(label(*difficultiesInputText, "Difficulties:", 20));
    tab->add(runtime::make<flixel::text::FlxText>(difficultiesInputText->x, difficultiesInputText->y + 20, 0,
                                                  "Default difficulties are \"Easy, Normal, Hard\"\nwithout quotes."));
    tab->add(weekBeforeInputText);
    tab->add(difficultiesInputText);
    tab->add(hiddenUntilUnlockCheckbox);
    tab->add(lockedCheckbox);
    UI_box->addGroup(tab);
}

// The box asks the opposite of what the record stores: ticking "starts Locked" writes
// `startUnlocked` as false. The lock picture and the alpha of the second box follow at once,
// without a full reload.
void WeekEditorState::tickLocked() {
    const bool locked = lockedCheckbox->get_checked();
    runtime::setField(weekFile, Symbol("startUnlocked"), Dynamic(!locked));
    lock->visible = locked;
    hiddenUntilUnlockCheckbox->set_alpha(locked ? 1.0 : 0.4);
}

// Receives the typed edits and tells the fields apart by comparing the sender with the members.
// Other events, and senders that are not text fields, are ignored.
void WeekEditorState::getEvent(const std::string& name, const Dynamic& sender, const Dynamic&, const Dynamic&) {
    if (name != FlxUIInputText::CHANGE_EVENT) return;
    auto* field = sender.as<FlxUIInputText>();
    if (!field) return;
    // Only the stored value is trimmed. The field keeps what was typed, so a space at the end
    // survives until the next word is begun.
    const std::string text = backend::CoolUtil::trim(field->get_text());
    auto set = [this](const char* key, const std::string& value) { runtime::setField(weekFile, key, Dynamic(value)); };
    if (field == weekFileInputText.get()) {
        // The file name is not part of the record. It lives in the static, where saveWeek finds
        // it, and has to be set before reloadWeekThing, which puts it in the presence text.
        weekFileName = text;
        reloadWeekThing();
    } else if (field == opponentInputText.get() || field == boyfriendInputText.get() || field == girlfriendInputText.get()) {
        // All three names are collected again whichever field changed, so after an edit the list
        // holds exactly three entries in slot order, even if it was shorter before.
        auto names = runtime::makeArray();
        for (const auto* f : {opponentInputText.get(), boyfriendInputText.get(), girlfriendInputText.get()})
            names->push(Dynamic(backend::CoolUtil::trim(f->get_text())));
        // Keeps the list the record holds (the free-play view shares it), else makes one.
        if (auto* list = listOf(weekFile, "weekCharacters")) list->items = names->items;
        else runtime::setField(weekFile, Symbol("weekCharacters"), Dynamic(names));
        // updateText reads the record and not the fields, so it can only run after the record has
        // been written. The same goes for the other branches.
        updateText();
    } else if (field == backgroundInputText.get()) {
        set("weekBackground", text);
        reloadBG();
    } else if (field == displayNameInputText.get()) {
        set("storyName", text);
        updateText();
    } else if (field == weekNameInputText.get()) {
        set("weekName", text);
    } else if (field == songsInputText.get()) {
        editSongs(text);
        updateText();
    } else if (field == weekBeforeInputText.get()) {
        set("weekBefore", text);
    } else if (field == difficultiesInputText.get()) {
        set("difficulties", text);
    }
}

// Turns the comma-separated text into rows of [name, icon, colour], matching names to existing
// rows by position. With rows a, b, c and the text "a, x", row 0 stays, row 1 is renamed to x with
// b's icon and colour, and row 2 is dropped.
void WeekEditorState::editSongs(const std::string& text) {
    std::vector<std::string> names;
    for (const std::string& piece : runtime::StringTools::splitOn(text, ',')) names.push_back(backend::CoolUtil::trim(piece));
    // Keeps at least one name, so a week always has a first row, if only one with a blank name.
    if (names.empty()) names.emplace_back();
    // The list is changed in place, because the free-play view may hold the same record. The Ref
    // keeps it alive during the edit.
    Ref<runtime::ArrayObj> songs(listOf(weekFile, "songs"));
    if (!songs) {
        songs = runtime::makeArray();
        runtime::setField(weekFile, Symbol("songs"), Dynamic(songs));
    }
    // This step only shortens. Missing rows are appended one at a time in the loop below.
    if (songs->items.size() > names.size()) songs->items.resize(names.size());
    // Returns a new array on each call. A single shared array would make a colour edit on one song
    // show up on the others.
    auto defaultColor = [] { return Dynamic(runtime::makeArray({146, 113, 253})); };
    for (size_t i = 0; i < names.size(); ++i) {
        // An entry that is not an array counts as missing and is replaced by a fresh row.
        auto* row = i < songs->items.size() ? songs->items[i].as<runtime::ArrayObj>() : nullptr;
        if (!row) {
            const Dynamic fresh(runtime::makeArray({Dynamic(names[i]), Dynamic("dad"), defaultColor()}));
            if (i < songs->items.size()) songs->items[i] = fresh;
            else songs->push(fresh);
            continue;
        }
        while (row->items.size() < 3) row->push(Dynamic());
        // The padding above guarantees three cells, so indexes 0 to 2 can be written without
        // further checks.
        row->items[0] = Dynamic(names[i]);
        // Only a row without an icon takes the default one; a renamed song keeps its look.
        if (row->items[1].isNull()) {
            row->items[1] = Dynamic("dad");
            row->items[2] = defaultColor();
        }
    }
}

// Copies the record into the widgets first and rebuilds the preview last. The order matters for
// the file name: reloadWeekThing reads it from its text field, which must be filled by then.
void WeekEditorState::reloadAllShit() {
    // Builds the form that editSongs splits again: rows named a and b become "a, b".
    std::string songs;
    if (auto* list = listOf(weekFile, "songs"))
        for (size_t i = 0; i < list->items.size(); ++i) {
            auto* row = list->items[i].as<runtime::ArrayObj>();
            songs += (i ? ", " : "") + runtime::toString(row ? row->get(0) : Dynamic());
        }
    songsInputText->set_text(songs);
    backgroundInputText->set_text(play::text(play::field(weekFile, "weekBackground")));
    displayNameInputText->set_text(play::text(play::field(weekFile, "storyName")));
    weekNameInputText->set_text(play::text(play::field(weekFile, "weekName")));
    weekFileInputText->set_text(weekFileName);
    opponentInputText->set_text(entryText(weekFile, "weekCharacters", 0));
    boyfriendInputText->set_text(entryText(weekFile, "weekCharacters", 1));
    girlfriendInputText->set_text(entryText(weekFile, "weekCharacters", 2));
    hideCheckbox->set_checked(play::flag(weekFile, "hideStoryMode"));
    weekBeforeInputText->set_text(play::text(play::field(weekFile, "weekBefore")));
    // Cleared first, so a week without difficulties does not show those of the week before it.
    difficultiesInputText->set_text("");
    const Dynamic difficulties = play::field(weekFile, "difficulties");
    if (!difficulties.isNull()) difficultiesInputText->set_text(runtime::toString(difficulties));
    // Inverted, as in tickLocked. The lines after it repeat that method's effect on the preview
    // without writing to the record.
    lockedCheckbox->set_checked(!play::flag(weekFile, "startUnlocked"));
    lock->visible = lockedCheckbox->get_checked();
    hiddenUntilUnlockCheckbox->set_checked(play::flag(weekFile, "hiddenUntilUnlocked"));
    hiddenUntilUnlockCheckbox->set_alpha(lockedCheckbox->get_checked() ? 1.0 : 0.4);
    reloadBG();
    reloadWeekThing();
    updateText();
}

// Brings the characters, the track list and the title in line with the record.
void WeekEditorState::updateText() {
    // A member's index in the group is also its slot in `weekCharacters`, so the group must keep
    // the order in which create filled it.
    for (size_t i = 0; i < grpWeekCharacters->members.size(); ++i)
        if (auto* character = dynamic_cast<objects::MenuCharacter*>(grpWeekCharacters->members[i].get()))
            character->changeCharacter(entryText(weekFile, "weekCharacters", i));
    StoryTracklist::show(*txtTracklist, play::field(weekFile, "songs"));
    // The capitals are for display only; the record keeps the name as typed.
    txtWeekTitle->set_text(upper(play::text(play::field(weekFile, "storyName"))));
    // Has to follow set_text, since the width depends on the new text. A title 300 wide on a
    // screen of 1280 lands at x 970, which leaves a margin of 10.
    txtWeekTitle->set_x(FlxG::width - (txtWeekTitle->get_width() + 10));
}

// The name "stage" stands for images/menubackgrounds/menu_stage.png. The file is looked for before
// loading because this runs on each change of the field, when the name is often half typed; until
// it matches a file, the background is hidden.
void WeekEditorState::reloadBG() {
    bgSprite->visible = true;
    const std::string name = play::text(play::field(weekFile, "weekBackground"));
    if (!name.empty() && imageExists("menubackgrounds/menu_" + name))
        bgSprite->loadGraphic(Dynamic(backend::Paths::image("menubackgrounds/menu_" + name)), false, 0, 0, false, "");
    else
        bgSprite->visible = false;
}

// Shows either the week's picture or the message naming the file that was looked for, never both.
void WeekEditorState::reloadWeekThing() {
    weekThing->visible = true;
    missingFileText->visible = false;
    const std::string name = backend::CoolUtil::trim(weekFileInputText->get_text());
    if (!name.empty() && imageExists("storymenu/" + name)) {
        weekThing->loadGraphic(Dynamic(backend::Paths::image("storymenu/" + name)), false, 0, 0, false, "");
    } else {
        weekThing->visible = false;
        missingFileText->visible = true;
        missingFileText->set_text("MISSING FILE: images/storymenu/" + name + ".png");
    }
    // A new picture can have a different width, so the centring and the lock's x are worked out
    // again.
    recalculateStuffPosition();
    backend::DiscordClient::changePresence(std::string("Week Editor"), "Editting: " + weekFileName);
}

// The picture is centred first because the lock hangs on its right edge. A picture 400 wide on a
// 1280 screen sits at x 440 and puts the lock at 850.
void WeekEditorState::recalculateStuffPosition() {
    weekThing->screenCenterAxes(0x01);
    lock->set_x(weekThing->get_width() + 10 + weekThing->get_x());
}

void WeekEditorState::destroy() {
    backend::GameOverlays::putCrtBackAfterEditor();
    MusicBeatState::destroy();
}

void WeekEditorState::update(double elapsed) {
    // The loaded record is taken and the static cleared in the same step, so it is applied exactly
    // once. This is the point where a file picked in the dialog reaches the screen.
    if (!loadedWeek.isNull()) {
        weekFile = loadedWeek;
        loadedWeek = nullptr;
        reloadAllShit();
    }
    auto* keys = FlxG::keys();
    // While a field has the focus, Enter only gives the focus up and Escape is not looked at, so
    // typing cannot leave the screen by accident.
    if (typingIn(*blockPressWhileTypingOn)) {
        backend::ClientPrefs::toggleVolumeKeys(false);
        if (keys->checkStatus(kEnter, flixel::input::FlxInputState::JUST_PRESSED))
            for (const Dynamic& f : blockPressWhileTypingOn->items)
                if (auto* field = f.as<FlxUIInputText>(); field && field->get_hasFocus()) field->set_hasFocus(false);
    } else {
        // Runs on each frame without a focused field, so the volume keys are back on before Escape
        // can leave the screen.
        backend::ClientPrefs::toggleVolumeKeys(true);
        if (keys->checkStatus(kEscape, flixel::input::FlxInputState::JUST_PRESSED)) {
            switchState(runtime::make<MasterEditorMenu>());
            FlxG::sound()->playMusic(Dynamic(backend::Paths::music("menuTheme")), 1, true, Dynamic());
        }
    }
    MusicBeatState::update(elapsed);
    // Placed after the base update, so both follow the y that the picture has in this frame.
    lock->set_y(weekThing->get_y());
    missingFileText->set_y(weekThing->get_y() + 36);
}

// The callbacks capture no screen and write only statics, so the answer may come after the screen
// that asked for it has gone. The first checks that the record holds both keys, the second parks
// it for update, and the last drops any parked record and raises `loadError`.
void WeekEditorState::loadWeek() {
    weekDialog().open([](const Dynamic& record) { return EditorFileDialog::holds(record, {"weekCharacters", "weekName"}); },
                      [](const Dynamic& record, const std::string& name) {
                          loadedWeek = record;
                          loadError = false;
                          weekFileName = name;
                      },
                      [] {
                          loadedWeek = nullptr;
                          loadError = true;
                      });
}

// The extension is added here, so `weekFileName` has to stay without it: "week1" is saved as
// "week1.json".
void WeekEditorState::saveWeek(const Dynamic& record) { weekDialog().save(record, weekFileName + ".json"); }

}  // namespace states::editors

// Publishes the class to the runtime under string names, so a renamed member needs its string
// considered separately.
LUMEN_CLASS(states::editors::WeekEditorState, "states.editors.WeekEditorState", backend::MusicBeatState) {
    using states::editors::WeekEditorState;
    // The argument may be left out; the null that stands in for it leads to a new default week.
    b.constructor<runtime::Dynamic>({nullptr});
    b.var<&WeekEditorState::txtWeekTitle>("txtWeekTitle");
    b.var<&WeekEditorState::bgSprite>("bgSprite");
    b.var<&WeekEditorState::lock>("lock");
    b.var<&WeekEditorState::txtTracklist>("txtTracklist");
    b.var<&WeekEditorState::grpWeekCharacters>("grpWeekCharacters");
    b.var<&WeekEditorState::weekThing>("weekThing");
    b.var<&WeekEditorState::missingFileText>("missingFileText");
    b.var<&WeekEditorState::weekFile>("weekFile");
    b.var<&WeekEditorState::UI_box>("UI_box");
    b.var<&WeekEditorState::blockPressWhileTypingOn>("blockPressWhileTypingOn");
    b.var<&WeekEditorState::songsInputText>("songsInputText");
    b.var<&WeekEditorState::backgroundInputText>("backgroundInputText");
    b.var<&WeekEditorState::displayNameInputText>("displayNameInputText");
    b.var<&WeekEditorState::weekNameInputText>("weekNameInputText");
    b.var<&WeekEditorState::weekFileInputText>("weekFileInputText");
    b.var<&WeekEditorState::opponentInputText>("opponentInputText");
    b.var<&WeekEditorState::boyfriendInputText>("boyfriendInputText");
    b.var<&WeekEditorState::girlfriendInputText>("girlfriendInputText");
    b.var<&WeekEditorState::hideCheckbox>("hideCheckbox");
    b.var<&WeekEditorState::weekBeforeInputText>("weekBeforeInputText");
    b.var<&WeekEditorState::difficultiesInputText>("difficultiesInputText");
    b.var<&WeekEditorState::lockedCheckbox>("lockedCheckbox");
    b.var<&WeekEditorState::hiddenUntilUnlockCheckbox>("hiddenUntilUnlockCheckbox");
    // The statics are registered apart from the instance fields, as they belong to the class and
    // are shared by its screens.
    b.staticVar<&WeekEditorState::weekFileName>("weekFileName");
    b.staticVar<&WeekEditorState::_file>("_file");
    b.staticVar<&WeekEditorState::loadedWeek>("loadedWeek");
    b.staticVar<&WeekEditorState::loadError>("loadError");
    b.method<&WeekEditorState::create>("create");
    b.method<&WeekEditorState::update>("update");
    b.method<&WeekEditorState::getEvent>("getEvent", {nullptr});
    b.method<&WeekEditorState::addEditorBox>("addEditorBox");
    b.method<&WeekEditorState::addWeekUI>("addWeekUI");
    b.method<&WeekEditorState::addOtherUI>("addOtherUI");
    b.method<&WeekEditorState::reloadAllShit>("reloadAllShit");
    b.method<&WeekEditorState::updateText>("updateText");
    b.method<&WeekEditorState::reloadBG>("reloadBG");
    b.method<&WeekEditorState::reloadWeekThing>("reloadWeekThing");
    b.method<&WeekEditorState::recalculateStuffPosition>("recalculateStuffPosition");
    b.staticMethod<&WeekEditorState::loadWeek>("loadWeek");
    b.staticMethod<&WeekEditorState::saveWeek>("saveWeek");
    // Passes the function and not the dialog itself. weekDialog has internal linkage, so this
    // block has to stay in the same source file.
    states::editors::describeClassFileOutcomes<WeekEditorState, &states::editors::weekDialog>(b);
}
