/*
 * Keeps one record, characterFile, in step with the input widgets and with the preview sprite of
 * the selected slot. Edits go into the record first, and reloadSelectedCharacter then rebuilds the
 * sprite from the record alone, ending in updateOffset. Typed names wait for the reload button,
 * while scale, mirroring and offset show at once. Loading a file replaces the whole record and
 * then pushes it out to the sprite and the widgets. The record has to exist before the widgets are
 * built, because they take their first texts from it, and the three slots have to exist before a
 * type is shown.
 */
#include "states/editors/MenuCharacterEditorState.h"

#include <cmath>

#include "backend/DiscordClient.h"
#include "backend/GameOverlays.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/ui/FlxButton.h"
#include "runtime/FunctionObj.h"
#include "runtime/ScriptException.h"
#include "runtime/StringTools.h"
#include "runtime/Values.h"
#include "states/PlaySupport.h"
#include "states/editors/EditorKeys.h"
#include "states/editors/EditorTabs.h"
#include "states/editors/EditorWidgets.h"
#include "states/editors/MasterEditorMenu.h"

namespace states::editors {

using flixel::FlxG;
using flixel::addons::ui::FlxUICheckBox;
using flixel::addons::ui::FlxUIInputText;
using flixel::addons::ui::FlxUINumericStepper;
using runtime::Dynamic;
using states::play::field;

namespace {

// Colours are passed as signed 32-bit ARGB, so opaque white is -1 and needs the cast.
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFF);

void setField(const Dynamic& record, const char* name, const Dynamic& value) { runtime::setField(record, name, value); }

std::string textOf(const Dynamic& record, const char* name) { return play::text(field(record, name)); }

// A new record with the keys in the order a saved new file lists them.
Dynamic newRecord() {
    // Holds all the keys this screen reads, so a new file previews and saves without one being
    // filled in first.
    return Dynamic(play::record({
        {"idle_anim", Dynamic("M Dad Idle")},
        {"image", Dynamic("Menu_Dad")},
        {"position", Dynamic(play::list({Dynamic(0), Dynamic(0)}))},
        {"flipX", Dynamic(false)},
        {"scale", Dynamic(1)},
        {"confirm_anim", Dynamic("M Dad Idle")},
    }));
}

// Takes the image name from the record, not from the text box. It runs in create and at the end of
// a reload, so a name still being typed does not show up in the Discord status.
void presence(const Dynamic& record) {
    backend::DiscordClient::changePresence(std::string("Menu Character Editor"), "Editting: " + textOf(record, "image"));
}

}  // namespace

// Throws on a bad type instead of clamping it, because slot() uses the number as an index. Only
// the number changes here: the checkboxes and the preview follow when updateCharTypeBox is called.
int32_t MenuCharacterEditorState::set_curTypeSelected(int32_t type) {
    if (type < 0 || type > 2) runtime::throwError("curTypeSelected must be 0, 1 or 2, not " + std::to_string(type));
    return curTypeSelected = type;
}

// An index outside the group makes at() throw. The result of the cast is dereferenced without a
// test, so the first three members of the group must be MenuCharacter objects.
objects::MenuCharacter& MenuCharacterEditorState::slot(int32_t type) const {
    return *dynamic_cast<objects::MenuCharacter*>(grpWeekCharacters->members.at(static_cast<size_t>(type)).get());
}

void MenuCharacterEditorState::create() {
    // Paired with the call in destroy that puts the effect back.
    backend::GameOverlays::takeCrtOffForEditor();
    // Must come before addEditorBox, whose text fields are filled from this record.
    characterFile = newRecord();
    presence(characterFile);

    grpWeekCharacters = runtime::make<flixel::group::FlxTypedGroup>();
    for (int32_t i = 0; i < 3; ++i) {
        // Spreads the slots at quarters of the screen: at a width of 1280 the x positions are 320
        // - 150 = 170, 640 - 150 = 490 and 960 - 150 = 810.
        auto character = runtime::make<objects::MenuCharacter>(FlxG::width * 0.25 * (i + 1) - 150, runtime::toString(defaultCharacters->get(i)));
        character->set_y(character->get_y() + 70);
        character->set_alpha(0.2);
        grpWeekCharacters->add(character);
    }

    auto band = runtime::make<flixel::FlxSprite>(0, 56);
    band->makeGraphic(FlxG::width, 386, static_cast<int32_t>(0xFFF9CF51), false, "");
    add(band);
    // Added after the band because members are drawn in the order they were added; the other way
    // round the band would cover the characters.
    add(grpWeekCharacters);

    txtOffsets = runtime::make<flixel::text::FlxText>(20, 40, 0, "[0, 0]", 32);  // under the frame counter
    txtOffsets->setFormat(Dynamic("Lumen Mono"), 32, kWhite, Dynamic("center"), nullptr, 0, true);
    txtOffsets->set_alpha(0.7);
    add(txtOffsets);

    auto help = runtime::make<flixel::text::FlxText>(0, 540, FlxG::width,
                                                     "Arrow Keys - Change Offset (Hold shift for 10x speed)\n\t\t\nSpace - Play \"Start Press\" animation "
                                                     "(Boyfriend Character Type)",
                                                     16);
    help->setFormat(Dynamic(backend::Paths::font("mono.ttf")), 16, kWhite, Dynamic("center"), nullptr, 0, true);
    help->scrollFactor().set(0, 0);
    add(help);

    addEditorBox();
    FlxG::mouse()->set_visible(true);
    // Needs both the checkboxes and the slots. It ticks the box of type 0 and gives the sprites
    // their first full setup, with the record shown in the opponent's slot.
    updateCharTypeBox();
    MusicBeatState::create();
}

// A tab menu has to be made before its page builder runs, since addTypeUI and addCharacterUI hand
// it to the page as owner and then add the page to it. Sizes are set before positions because x
// and y are worked out from them.
void MenuCharacterEditorState::addEditorBox() {
    using flixel::addons::ui::FlxUITabMenu;
    UI_typebox = runtime::make<FlxUITabMenu>(nullptr, tabList({"Character Type"}), true);
    UI_typebox->resize(120, 180);
    UI_typebox->set_x(100);
    // Leaves 50 pixels under the box: at a screen height of 720 and a box height of 180, y is 720
    // - 180 - 50 = 490.
    UI_typebox->set_y(FlxG::height - UI_typebox->get_height() - 50);
    UI_typebox->scrollFactor().set(0, 0);
    addTypeUI();
    add(UI_typebox);

    UI_mainbox = runtime::make<FlxUITabMenu>(nullptr, tabList({"Character"}), true);
    UI_mainbox->resize(240, 180);
    UI_mainbox->set_x(FlxG::width - UI_mainbox->get_width() - 100);
    UI_mainbox->set_y(FlxG::height - UI_mainbox->get_height() - 50);
    UI_mainbox->scrollFactor().set(0, 0);
    addCharacterUI();
    add(UI_mainbox);

    auto load = runtime::make<flixel::ui::FlxButton>(0, 480, std::string("Load Character"), runtime::makeAction([this] { loadCharacter(); }));
    // The button's width is known only once it is made, so x is set afterwards. The two buttons
    // end up with their centres 60 pixels left and right of the middle of the screen.
    load->set_x((FlxG::width - load->get_width()) / 2 - 60);
    add(load);
    auto save = runtime::make<flixel::ui::FlxButton>(0, 480, std::string("Save Character"), runtime::makeAction([this] { saveCharacter(); }));
    save->set_x((FlxG::width - save->get_width()) / 2 + 60);
    add(save);
}

void MenuCharacterEditorState::addTypeUI() {
    auto page = runtime::make<flixel::addons::ui::FlxUI>(nullptr, Dynamic(UI_typebox));
    // FlxUITabMenu matches a group to its tab by name, so this has to stay equal to the string
    // given to tabList.
    page->name = "Character Type";
    // Makes three checkboxes behave as one choice. A click toggles the box by itself, then the
    // callback stores the type and updateCharTypeBox sets all three ticks again, so clicking the
    // box already chosen leaves it ticked.
    auto box = [this](double y, const char* label, int32_t type) {
        auto check = runtime::make<FlxUICheckBox>(10, y, nullptr, nullptr, label, 100);
        check->callback = runtime::makeAction([this, type] {
            curTypeSelected = type;
            updateCharTypeBox();
        });
        return check;
    };
    opponentCheckbox = box(20, "Opponent", 0);
    boyfriendCheckbox = box(opponentCheckbox->y + 40, "Boyfriend", 1);
    girlfriendCheckbox = box(boyfriendCheckbox->y + 40, "Girlfriend", 2);
    page->add(opponentCheckbox);
    page->add(boyfriendCheckbox);
    page->add(girlfriendCheckbox);
    UI_typebox->addGroup(page);
}

void MenuCharacterEditorState::addCharacterUI() {
    auto page = runtime::make<flixel::addons::ui::FlxUI>(nullptr, Dynamic(UI_mainbox));
    page->name = "Character";
    // Registers the field in blockPressWhileTypingOn as well as making it. Without that, update
    // would not notice the typing and the arrow keys, SPACE and ESCAPE would act on the screen.
    auto input = [this](double y, int32_t width, const char* key) {
        auto field = runtime::make<FlxUIInputText>(10, y, width, textOf(characterFile, key), 8);
        blockPressWhileTypingOn->push(Dynamic(field));
        return field;
    };
    imageInputText = input(20, 80, "image");
    // Positions chain from the field above: 20, then 55, then 90, and the checkbox below lands at
    // 120.
    idleInputText = input(imageInputText->y + 35, 100, "idle_anim");
    confirmInputText = input(idleInputText->y + 35, 100, "confirm_anim");

    flipXCheckbox = runtime::make<FlxUICheckBox>(10, confirmInputText->y + 30, nullptr, nullptr, "Flip X", 100);
    // Mirroring needs no new frames, so the sprite is changed directly. The record is written too,
    // otherwise the next reload would undo the click.
    flipXCheckbox->callback = runtime::makeAction([this] {
        const bool flip = flipXCheckbox->get_checked();
        slot(curTypeSelected).set_flipX(flip);
        setField(characterFile, "flipX", Dynamic(flip));
    });
    auto reload = runtime::make<flixel::ui::FlxButton>(140, flipXCheckbox->y, std::string("Reload Char"),
                                                       runtime::makeAction([this] { reloadSelectedCharacter(); }));
    // Steps by 0.05 from a start of 1, within 0.1 to 30, shown with two decimals.
    scaleStepper = runtime::make<FlxUINumericStepper>(140, imageInputText->y, 0.05, 1, 0.1, 30, 2);

    page->add(widgets::labelAbove(10, imageInputText->y, "Image file name:"));
    page->add(widgets::labelAbove(10, idleInputText->y, "Idle animation on the .XML:"));
    page->add(widgets::labelAbove(scaleStepper->x, scaleStepper->y, "Scale:"));
    page->add(flipXCheckbox);
    page->add(reload);
    page->add(widgets::labelAbove(10, confirmInputText->y, "Start Press animation on the .XML:"));
    page->add(imageInputText);
    page->add(idleInputText);
    page->add(confirmInputText);
    page->add(scaleStepper);
    UI_mainbox->addGroup(page);
}

// Tells the widgets apart by comparing the sender's pointer with the fields of this screen. Text
// changes only reach the record, so a half-typed image name is not looked up as an atlas; a scale
// change rebuilds the preview straight away.
void MenuCharacterEditorState::getEvent(const std::string& name, const Dynamic& sender, const Dynamic&, const Dynamic&) {
    if (name == FlxUIInputText::CHANGE_EVENT) {
        auto* input = sender.as<FlxUIInputText>();
        // A sender of another type has no text to store.
        if (!input) return;
        if (input == imageInputText.get())
            setField(characterFile, "image", Dynamic(input->get_text()));
        else if (input == idleInputText.get())
            setField(characterFile, "idle_anim", Dynamic(input->get_text()));
        else if (input == confirmInputText.get())
            setField(characterFile, "confirm_anim", Dynamic(input->get_text()));
    } else if (name == FlxUINumericStepper::CHANGE_EVENT && sender.as<FlxUINumericStepper>() == scaleStepper.get()) {
        setField(characterFile, "scale", Dynamic(scaleStepper->get_value()));
        reloadSelectedCharacter();
    }
}

// While a registered text field has focus, the shortcuts are skipped and ENTER only gives the
// focus up. The return from the confirm animation below is outside that branch, so it runs during
// typing too.
void MenuCharacterEditorState::update(double elapsed) {
    if (FlxUIInputText* typing = widgets::typingField(*blockPressWhileTypingOn)) {
        if (keys::justPressed("ENTER")) typing->set_hasFocus(false);
    } else {
        if (keys::justPressed("ESCAPE")) {
            switchState(runtime::make<MasterEditorMenu>());
            FlxG::sound()->playMusic(Dynamic(backend::Paths::music("menuTheme")), 1, true, nullptr);
        }
        const int32_t step = keys::held("SHIFT") ? 10 : 1;
        // A sprite's offset is subtracted from its drawing position, so adding to x moves the
        // picture left and adding to y moves it up. That is why LEFT and UP are the positive
        // steps.
        if (keys::justPressed("LEFT")) moveOffset(0, step);
        if (keys::justPressed("RIGHT")) moveOffset(0, -step);
        if (keys::justPressed("UP")) moveOffset(1, step);
        if (keys::justPressed("DOWN")) moveOffset(1, -step);
        // Limited to type 1 because reloadSelectedCharacter registers "confirm" from the record
        // for that slot alone.
        if (keys::justPressed("SPACE") && curTypeSelected == 1) slot(1).animation().play("confirm", true, false, 0);
    }

    objects::MenuCharacter& boyfriend = slot(1);
    // The confirm animation does not loop, so it reaches its end and is replaced by idle here. The
    // current animation is tested first because a sprite may have none.
    if (boyfriend.animation().curAnim() && boyfriend.animation().get_name() == "confirm" && boyfriend.animation().get_finished())
        boyfriend.animation().play("idle", true, false, 0);
    MusicBeatState::update(elapsed);
}

// A repaired list is stored in the record before it is returned, so the reference outlives the
// local variable. It stays valid only as long as the record keeps that list.
runtime::ArrayObj& MenuCharacterEditorState::position() {
    Dynamic list = field(characterFile, "position");
    if (!list.isArray()) {
        list = Dynamic(play::list({Dynamic(0), Dynamic(0)}));
        setField(characterFile, "position", list);
    }
    return *list.arrayPtr();
}

// Entry 0 is x and entry 1 is y. Both are cut to whole numbers even though one moves: [3.7, -2.5]
// with a step of 1 on x becomes [3, -2] and then [4, -2].
void MenuCharacterEditorState::moveOffset(int32_t entry, int32_t by) {
    runtime::ArrayObj& list = position();
    while (list.items.size() < 2) list.push(Dynamic(0));
    // The first step by key makes a list read from a file whole numbers.
    for (Dynamic& value : list.items) value = Dynamic(static_cast<int32_t>(std::trunc(play::number(value))));
    // Reading the entry as an integer relies on the loop above having just turned the entries into
    // integers.
    list.items[entry] = Dynamic(list.items[entry].intValue() + by);
    updateOffset();
}

// Derives the ticks from curTypeSelected, so exactly one box is ticked, and then redraws the slots
// to match.
void MenuCharacterEditorState::updateCharTypeBox() {
    opponentCheckbox->set_checked(curTypeSelected == 0);
    boyfriendCheckbox->set_checked(curTypeSelected == 1);
    girlfriendCheckbox->set_checked(curTypeSelected == 2);
    updateCharacters();
}

// The record belongs to the screen and not to a slot. On a change of type the slots first go back
// to their faded defaults, and the edited character is then built over the default in the newly
// chosen slot.
void MenuCharacterEditorState::updateCharacters() {
    for (int32_t i = 0; i < 3; ++i) {
        objects::MenuCharacter& character = slot(i);
        character.set_alpha(0.2);
        character.character = std::string();  // so that the default loads even when it is already shown
        character.changeCharacter(runtime::toString(defaultCharacters->get(i)));
    }
    reloadSelectedCharacter();
}

// The order matters. Frames are set first because setting them drops the sprite's animations and
// addByPrefix searches the frames the sprite has at that moment. Scale comes before updateHitbox,
// which measures the scaled sprite.
void MenuCharacterEditorState::reloadSelectedCharacter() {
    objects::MenuCharacter& character = slot(curTypeSelected);
    character.set_alpha(1);
    character.set_frames(backend::Paths::getSparrowAtlas("menucharacters/" + textOf(characterFile, "image")));
    character.animation().addByPrefix("idle", textOf(characterFile, "idle_anim"), 24, true, false, false);
    // Not looped, unlike idle: update waits for this animation to finish before it returns to
    // idle.
    if (curTypeSelected == 1) character.animation().addByPrefix("confirm", textOf(characterFile, "confirm_anim"), 24, false, false, false);
    const Dynamic flip = field(characterFile, "flipX");
    // A value in a loaded file that is not a boolean counts as not mirrored.
    character.set_flipX(flip.isBool() && flip.boolValue());
    const double scale = play::number(field(characterFile, "scale"));
    character.scale().set(scale, scale);
    character.updateHitbox();
    character.animation().play("idle", false, false, 0);
    // Has to follow updateHitbox, which sets the sprite's offset itself and would overwrite the
    // record's.
    updateOffset();
    presence(characterFile);
}

// Shows the record's list on the selected sprite and as text. A record without a list reads as
// [0,0] here but is left as it is; position() stores a list once a key moves the offset.
void MenuCharacterEditorState::updateOffset() {
    const Dynamic list = field(characterFile, "position");
    slot(curTypeSelected).offset().set(play::element(list, 0), play::element(list, 1));
    txtOffsets->set_text(list.isArray() ? runtime::toString(list) : "[0,0]");
}

void MenuCharacterEditorState::loadCharacter() {
    // The first function decides whether a chosen file is a menu character, going by its two
    // animation keys. The second runs only when the dialog delivers a record, which can be long
    // after this method has returned.
    files.open([](const Dynamic& record) { return EditorFileDialog::holds(record, {"idle_anim", "confirm_anim"}); },
                [this](const Dynamic& record, const std::string&) {
                    characterFile = record;
                    reloadSelectedCharacter();
                    // The widgets do not watch the record, so they are refilled by hand; otherwise
                    // they would go on showing the previous character.
                    imageInputText->set_text(textOf(characterFile, "image"));
                    idleInputText->set_text(textOf(characterFile, "idle_anim"));
                    confirmInputText->set_text(textOf(characterFile, "confirm_anim"));
                    scaleStepper->set_value(play::number(field(characterFile, "scale")));
                    flipXCheckbox->set_checked(play::flag(characterFile, "flipX"));
                    updateOffset();
                });
}

// The record is handed over as it stands, including names typed but not yet previewed.
void MenuCharacterEditorState::saveCharacter() { files.save(characterFile, suggestedFileName(imageInputText->get_text())); }


void MenuCharacterEditorState::destroy() {
    backend::GameOverlays::putCrtBackAfterEditor();
    files.close();
    MusicBeatState::destroy();
}

// "Menu_Dad" is cut after its last underscore to "Dad" and ends up as "dad.json". A name with no
// underscore is used whole.
std::string MenuCharacterEditorState::suggestedFileName(const std::string& image) {
    std::string name = runtime::StringTools::trim(image);
    if (const size_t cut = name.rfind('_'); cut != std::string::npos) name = name.substr(cut + 1);
    return widgets::plainFileName(name);
}

}  // namespace states::editors

// Makes the class reachable from scripts under the quoted names, so renaming a string here breaks
// scripts that use it, even if the C++ member keeps its name.
LUMEN_CLASS(states::editors::MenuCharacterEditorState, "states.editors.MenuCharacterEditorState", backend::MusicBeatState) {
    using states::editors::MenuCharacterEditorState;
    b.constructor<>();
    b.var<&MenuCharacterEditorState::grpWeekCharacters>("grpWeekCharacters");
    b.var<&MenuCharacterEditorState::characterFile>("characterFile");
    b.var<&MenuCharacterEditorState::txtOffsets>("txtOffsets");
    b.var<&MenuCharacterEditorState::defaultCharacters>("defaultCharacters");
    b.var<&MenuCharacterEditorState::UI_typebox>("UI_typebox");
    b.var<&MenuCharacterEditorState::UI_mainbox>("UI_mainbox");
    b.var<&MenuCharacterEditorState::blockPressWhileTypingOn>("blockPressWhileTypingOn");
    b.var<&MenuCharacterEditorState::opponentCheckbox>("opponentCheckbox");
    b.var<&MenuCharacterEditorState::boyfriendCheckbox>("boyfriendCheckbox");
    b.var<&MenuCharacterEditorState::girlfriendCheckbox>("girlfriendCheckbox");
    // Bound as a property and not as a plain variable, so that a script's assignment passes
    // through the range check.
    b.property<&MenuCharacterEditorState::get_curTypeSelected, &MenuCharacterEditorState::set_curTypeSelected>("curTypeSelected");
    b.var<&MenuCharacterEditorState::imageInputText>("imageInputText");
    b.var<&MenuCharacterEditorState::idleInputText>("idleInputText");
    b.var<&MenuCharacterEditorState::confirmInputText>("confirmInputText");
    b.var<&MenuCharacterEditorState::scaleStepper>("scaleStepper");
    b.var<&MenuCharacterEditorState::flipXCheckbox>("flipXCheckbox");
    b.var<&MenuCharacterEditorState::_file>("_file");
    b.method<&MenuCharacterEditorState::update>("update");
    b.method<&MenuCharacterEditorState::create>("create");
    b.method<&MenuCharacterEditorState::getEvent>("getEvent", {nullptr});
    b.method<&MenuCharacterEditorState::addEditorBox>("addEditorBox");
    b.method<&MenuCharacterEditorState::addTypeUI>("addTypeUI");
    b.method<&MenuCharacterEditorState::addCharacterUI>("addCharacterUI");
    b.method<&MenuCharacterEditorState::updateCharTypeBox>("updateCharTypeBox");
    b.method<&MenuCharacterEditorState::updateCharacters>("updateCharacters");
    b.method<&MenuCharacterEditorState::reloadSelectedCharacter>("reloadSelectedCharacter");
    b.method<&MenuCharacterEditorState::updateOffset>("updateOffset");
    b.method<&MenuCharacterEditorState::loadCharacter>("loadCharacter");
    b.method<&MenuCharacterEditorState::saveCharacter>("saveCharacter");
    states::editors::describeFileOutcomes<MenuCharacterEditorState, &MenuCharacterEditorState::files>(b);
}
