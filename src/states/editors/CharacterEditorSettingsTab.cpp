// The character editor's Settings tab: the side of the character, the character chosen from
// the list or reloaded, and the built-in template a new character starts from.
#include "backend/Paths.h"
#include "backend/SafePath.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/ui/FlxButton.h"
#include "runtime/FunctionObj.h"
#include "runtime/Values.h"
#include "states/MenuSound.h"
#include "states/PlaySupport.h"
#include "states/editors/CharacterEditorState.h"

namespace states::editors {

using runtime::Dynamic;

namespace {

// A new character's animations: the player sheet's idle and four sing poses.
constexpr std::pair<const char*, const char*> kTemplateAnims[] = {
    {"idle", "player idle dance"},    {"singLEFT", "player NOTE LEFT0"},   {"singDOWN", "player NOTE DOWN0"},
    {"singUP", "player NOTE UP0"},    {"singRIGHT", "player NOTE RIGHT0"},
};

// Builds new arrays and records on each call, so edits made to a loaded template do not carry over
// into the next one.
Dynamic characterTemplate() {
    auto animations = play::list();
    for (const auto& [anim, name] : kTemplateAnims) animations->push(Dynamic(CharacterEditorState::newAnim(anim, name)));
    return Dynamic(play::record({
        {"animations", Dynamic(animations)},
        {"image", Dynamic(std::string("characters/BOYFRIEND"))},
        {"scale", Dynamic(1)},
        {"sing_duration", Dynamic(4)},
        {"healthicon", Dynamic(std::string("face"))},
        {"position", Dynamic(play::list({Dynamic(0.0), Dynamic(0.0)}))},
        {"camera_position", Dynamic(play::list({Dynamic(0.0), Dynamic(0.0)}))},
        {"flip_x", Dynamic(false)},
        {"no_antialiasing", Dynamic(false)},
        {"healthbar_colors", Dynamic(play::list({Dynamic(161), Dynamic(161), Dynamic(161)}))},
        {"vocals_file", Dynamic()},
    }));
}

}  // namespace

// Needs the character loaded and UI_box made, since it reads isPlayer for the check box and adds
// the finished tab to the box.
void CharacterEditorState::addSettingsUI() {
    auto tab = runtime::make<flixel::addons::ui::FlxUI>(nullptr, Dynamic(UI_box));
    tab->name = "Settings";
    check_player = runtime::make<flixel::addons::ui::FlxUICheckBox>(10, 60, nullptr, nullptr, "Playable Character", 100);
    check_player->set_checked(character->isPlayer);
    // Attached after the starting state is set. togglePlayer inverts the flag instead of reading
    // the box, so one extra call would leave the box and the character disagreeing.
    check_player->callback = runtime::makeAction([this] { togglePlayer(); });
    auto reload = runtime::make<flixel::ui::FlxButton>(140, 20, std::string("Reload Char"), runtime::makeAction([this] { reloadChar(); }));
    auto templateButton =
        runtime::make<flixel::ui::FlxButton>(140, 50, std::string("Load Template"), runtime::makeAction([this] { loadTemplate(); }));
    templateButton->set_color(static_cast<int32_t>(0xFFFF0000));
    templateButton->label->set_color(static_cast<int32_t>(0xFFFFFFFF));
    // Starts with a single blank entry that reloadCharacterDropDown replaces below. Passing true
    // makes the entry ids list indices, which is why chooseCharacter receives a number as text and
    // not a name.
    charDropDown = runtime::make<flixel::addons::ui::FlxUIDropDownMenu>(
        10, 30, Dynamic(flixel::addons::ui::FlxUIDropDownMenu::makeStrIdLabelArray(Dynamic(play::list({Dynamic(std::string())})), true)),
        Dynamic(runtime::makeFunction([this](runtime::Args args) {
            chooseCharacter(args.empty() ? std::string() : runtime::toString(args[0]));
            return Dynamic();
        })));
    reloadCharacterDropDown();
    charDropDown->set_selectedLabel(_char);

    tab->add(runtime::make<flixel::text::FlxText>(charDropDown->x, charDropDown->y - 18, 0, "Character:"));
    tab->add(check_player);
    tab->add(reload);
    tab->add(templateButton);
    // Added last so that the opened list is drawn over the check box and buttons of this tab.
    tab->add(charDropDown);
    UI_box->addGroup(tab);
}

// Both values are inverted from their present state, so a character already flipped by its file is
// turned back, and two clicks restore the start. The pointer is updated after the positions, here
// with snap off.
void CharacterEditorState::togglePlayer() {
    character->isPlayer = !character->isPlayer;
    character->set_flipX(!character->get_flipX());
    updateCharacterPositions();
    updatePointerPos(false);
}

// The character is rebuilt first, and the pointer, fields and list are then refreshed from the
// result.
void CharacterEditorState::reloadChar() {
    addCharacter(true);
    updatePointerPos();
    reloadCharacterOptions();
    reloadCharacterDropDown();
}

// Loads the template into the existing character object and leaves _char alone, so the editor
// still goes by the previous name. Colour and alpha are reset separately, as the template has no
// entry for them.
void CharacterEditorState::loadTemplate() {
    character->loadCharacterFile(characterTemplate());
    character->set_color(static_cast<int32_t>(0xFFFFFFFF));
    character->set_alpha(1);
    reloadAnimList();
    reloadCharacterOptions();
    updateCharacterPositions();
    updatePointerPos();
    reloadCharacterDropDown();
    updateHealthBar();
}

// Takes the index as text from the drop-down. With three characters "2" picks the last, while "3",
// "-1" and "abc" are ignored without a sound.
void CharacterEditorState::chooseCharacter(const std::string& id) {
    const std::optional<int32_t> index = runtime::parseInt(id);
    if (!index || *index < 0 || *index >= static_cast<int32_t>(characterList->items.size())) return;
    const std::string name = play::text(characterList->items[*index]);
    if (name.empty()) return;
    const std::string path = backend::Paths::getPath("characters/" + name + ".json", "TEXT", std::nullopt, true);
    // The file is checked before _char changes, so a missing one leaves the current character and
    // its name in place; the drop-down is then rebuilt and the cancel sound played.
    if (backend::SafePath::isFile(path)) {
        // Must be set before addCharacter, which is given no name of its own.
        _char = name;
        addCharacter();
        reloadCharacterOptions();
        reloadCharacterDropDown();
        updatePointerPos();
    } else {
        reloadCharacterDropDown();
        menuSound("cancelMenu");
    }
}

}  // namespace states::editors
