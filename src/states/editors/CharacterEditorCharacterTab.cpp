// The character editor's Character tab (image, icon, vocals, timing, scale, flags, positions
// and health colour, the save button), the reactions of its fields and steppers, and the
// loading of the edited character with the list of characters to choose from.
#include <cmath>
#include <functional>

#include "backend/ClientPrefs.h"
#include "backend/CoolUtil.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "backend/SafePath.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/ui/FlxButton.h"
#include "runtime/FunctionObj.h"
#include "runtime/Values.h"
#include "states/PlaySupport.h"
#include "states/editors/CharacterEditorState.h"

namespace states::editors {

using flixel::addons::ui::FlxUICheckBox;
using flixel::addons::ui::FlxUIInputText;
using flixel::addons::ui::FlxUINumericStepper;
using runtime::Dynamic;

namespace {

// Sets entry i of a list of the character, making the list when its file had none.
void setEntry(Dynamic& list, size_t i, const Dynamic& value) {
    // A character file may hold no usable list here, so anything that is not an array is replaced
    // by a new empty one.
    if (!list.as<runtime::ArrayObj>()) list = Dynamic(runtime::makeArray());
    // The pointer is taken after the possible replacement, so it refers to the array the character
    // now holds. Missing entries up to i are filled with 0: storing 7 at index 2 of an empty list
    // gives 0, 0, 7.
    auto* a = list.as<runtime::ArrayObj>();
    while (a->items.size() <= i) a->push(Dynamic(0));
    a->items[i] = value;
}

}  // namespace

// Builds the tab once for the character that is current at that moment. reloadCharacterOptions
// later writes the values of another character into the same widgets, so a widget added here that
// shows character data needs a line there too.
void CharacterEditorState::addCharacterUI() {
    auto tab = runtime::make<flixel::addons::ui::FlxUI>(nullptr, Dynamic(UI_characterbox));
    tab->name = "Character";
    auto label = [&](double x, double y, const char* text) { tab->add(runtime::make<flixel::text::FlxText>(x, y, 0, text)); };
    // The actions passed in capture a bare this, so the buttons must not be used after the state
    // is gone.
    auto button = [](double x, double y, const char* text, std::function<void()> action) {
        return runtime::make<flixel::ui::FlxButton>(x, y, std::string(text), runtime::makeAction(std::move(action)));
    };
    // This reference serves only for reading start values while the tab is built. The callbacks go
    // through the character member instead, because addCharacter destroys the object and puts a
    // new one in its place.
    const objects::Character& c = *character;

    // Widgets are placed relative to ones made earlier, so the order of creation matters and
    // moving one shifts those that follow from it. The field at y 30 puts the icon field at 65,
    // the vocals field at 100 and the first stepper at 145.
    imageInputText = runtime::make<FlxUIInputText>(15, 30, 200, c.imageFile, 8);
    auto reloadImage = button(imageInputText->x + 210, imageInputText->y - 3, "Reload Image", [this] {
        // The animation name has to be read before the reload, which tears down and rebuilds the
        // animations.
        const std::string playing = character->isAnimationNull() ? std::string() : character->getAnimationName();
        character->imageFile = imageInputText->get_text();
        reloadCharacterImage();
        if (!character->isAnimationNull()) character->playAnim(playing, true);
    });
    auto iconColour = button(reloadImage->x, reloadImage->y + 30, "Get Icon Color", [this] {
        // The colour comes packed as one number and is split by shifting each channel down to the
        // low byte. 0xFF31B0D1 gives 49, 176 and 209; the top byte is dropped. The unsigned type
        // keeps the shifts free of sign extension.
        const auto colour = static_cast<uint32_t>(backend::CoolUtil::dominantColor(healthIcon));
        character->healthColorArray = Dynamic(runtime::makeArray({static_cast<int32_t>(colour >> 16 & 0xFF),
                                                                  static_cast<int32_t>(colour >> 8 & 0xFF), static_cast<int32_t>(colour & 0xFF)}));
        // Besides recolouring the bar, this copies the new array into the three colour steppers.
        updateHealthBar();
    });
    healthIconInputText = runtime::make<FlxUIInputText>(15, imageInputText->y + 35, 75, healthIcon->getCharacter(), 8);
    vocalsInputText = runtime::make<FlxUIInputText>(15, healthIconInputText->y + 35, 75, c.vocalsFile, 8);
    // Starts from the literal 4 with a step of 0.1. reloadCharacterOptions is what writes the
    // character's singDuration into it.
    singDurationStepper = runtime::make<FlxUINumericStepper>(15, vocalsInputText->y + 45, 0.1, 4, 0, 999, 1);
    // The lower limit of 0.05 keeps the stepper from giving a zero or negative scale.
    scaleStepper = runtime::make<FlxUINumericStepper>(15, singDurationStepper->y + 40, 0.1, 1, 0.05, 10, 1);
    flipXCheckBox = runtime::make<FlxUICheckBox>(singDurationStepper->x + 80, singDurationStepper->y, nullptr, nullptr, "Flip X", 50);
    // The box stands for the flip as stored in the character file, while get_flipX is the flip as
    // drawn, which is inverted for a player. Undoing that inversion gives the stored value: a
    // player drawn unflipped shows a ticked box.
    flipXCheckBox->set_checked(c.isPlayer ? !c.get_flipX() : c.get_flipX());
    flipXCheckBox->callback = runtime::makeAction([this] {
        // The stored flag is toggled first and the drawn flip is then derived from it. The two
        // differ exactly when the character is a player: stored true on a player draws unflipped,
        // stored true on an opponent draws flipped.
        character->originalFlipX = !character->originalFlipX;
        character->set_flipX(character->originalFlipX != character->isPlayer);
    });
    noAntialiasingCheckBox = runtime::make<FlxUICheckBox>(flipXCheckBox->x, flipXCheckBox->y + 40, nullptr, nullptr, "No Antialiasing", 80);
    noAntialiasingCheckBox->set_checked(c.noAntialiasing);
    noAntialiasingCheckBox->callback = runtime::makeAction([this] {
        // Smoothing needs both a clear box and the user's own preference, so clearing the box does
        // not override a preference that turns it off. The character's noAntialiasing flag follows
        // the box alone, which keeps the user's preference out of the saved file.
        character->antialiasing = !noAntialiasingCheckBox->get_checked() && backend::ClientPrefs::data->antialiasing;
        character->noAntialiasing = noAntialiasingCheckBox->get_checked();
    });
    // Positions move in whole steps of 10 between -9000 and 9000, with no decimals.
    auto placeStepper = [](double x, double y, double value) { return runtime::make<FlxUINumericStepper>(x, y, 10, value, -9000, 9000, 0); };
    positionXStepper = placeStepper(flipXCheckBox->x + 110, flipXCheckBox->y, play::element(c.positionArray, 0));
    positionYStepper = placeStepper(positionXStepper->x + 60, positionXStepper->y, play::element(c.positionArray, 1));
    positionCameraXStepper = placeStepper(positionXStepper->x, positionXStepper->y + 40, play::element(c.cameraPosition, 0));
    positionCameraYStepper = placeStepper(positionYStepper->x, positionYStepper->y + 40, play::element(c.cameraPosition, 1));
    auto save = button(reloadImage->x, noAntialiasingCheckBox->y + 40, "Save Character", [this] { saveCharacter(); });
    // One click changes a channel by 20, and the limits match the range of a colour byte.
    auto colourStepper = [](double x, double y, double value) { return runtime::make<FlxUINumericStepper>(x, y, 20, value, 0, 255, 0); };
    healthColorStepperR = colourStepper(singDurationStepper->x, save->y, play::element(c.healthColorArray, 0));
    healthColorStepperG = colourStepper(singDurationStepper->x + 65, save->y, play::element(c.healthColorArray, 1));
    healthColorStepperB = colourStepper(singDurationStepper->x + 130, save->y, play::element(c.healthColorArray, 2));

    // Each label sits 18 pixels above its widget. The coordinates are read while the widgets are
    // still outside the tab, since joining a group can shift a sprite by the group's own position.
    label(15, imageInputText->y - 18, "Image file name:");
    label(15, healthIconInputText->y - 18, "Health icon name:");
    label(15, vocalsInputText->y - 18, "Vocals File Postfix:");
    label(15, singDurationStepper->y - 18, "Sing Animation length:");
    label(15, scaleStepper->y - 18, "Scale:");
    label(positionXStepper->x, positionXStepper->y - 18, "Character X/Y:");
    label(positionCameraXStepper->x, positionCameraXStepper->y - 18, "Camera X/Y:");
    label(healthColorStepperR->x, healthColorStepperR->y - 18, "Health bar R/G/B:");
    for (const runtime::Ref<flixel::FlxBasic>& widget : std::initializer_list<runtime::Ref<flixel::FlxBasic>>{
             imageInputText, reloadImage, iconColour, healthIconInputText, vocalsInputText, singDurationStepper, scaleStepper, flipXCheckBox,
             noAntialiasingCheckBox, positionXStepper, positionYStepper, positionCameraXStepper, positionCameraYStepper, healthColorStepperR,
             healthColorStepperG, healthColorStepperB, save})
        tab->add(widget);
    UI_characterbox->addGroup(tab);
}

// Replaces the edited character by a new one made from _char. With reload the side chosen in the
// editor is kept; without it the side is guessed from the name and then corrected by what the
// character file says.
void CharacterEditorState::addCharacter(bool reload) {
    int32_t index = -1;
    bool isPlayer = !predictCharacterIsNotPlayer(_char);
    if (character) {
        // The old index is remembered so that the new character takes the same place in the
        // drawing order. It stays -1 when there was no character yet, and the new one is then
        // added at the end.
        index = indexOf(character);
        remove(character, false);
        // The side must be read before destroy is called on the old character.
        if (reload) isPlayer = character->isPlayer;
        character->destroy();
    }
    character = runtime::make<objects::Character>(0, 0, _char, isPlayer);
    // A side recorded in the file wins over the guess. If the name suggests a player but the file
    // says otherwise, isPlayer is inverted, the drawn flip is derived again from the stored one,
    // and the check box follows if it already exists.
    if (!reload && !character->editorIsPlayer.isNull() && runtime::isTrue(character->editorIsPlayer) != isPlayer) {
        character->isPlayer = !character->isPlayer;
        character->set_flipX(character->originalFlipX != character->isPlayer);
        if (check_player) check_player->set_checked(character->isPlayer);
    }
    character->debugMode = true;
    if (index >= 0)
        insert(index, character);
    else
        add(character);
    // The new object starts at 0, 0, so it has to be moved to the anchor of its side, and the
    // animation list rebuilt from its data.
    updateCharacterPositions();
    reloadAnimList();
    // updateHealthBar uses the bar and the icon without testing them, so the call waits until both
    // have been created.
    if (healthBar && healthIcon) updateHealthBar();
}

// Copies the values of the current character into the widgets, for use after the character has
// been replaced. The box test comes first because the fields below are made along with the
// interface.
void CharacterEditorState::reloadCharacterOptions() {
    if (!UI_characterbox) return;
    const objects::Character& c = *character;
    check_player->set_checked(c.isPlayer);
    imageInputText->set_text(c.imageFile);
    healthIconInputText->set_text(c.healthIcon);
    vocalsInputText->set_text(c.vocalsFile);
    singDurationStepper->set_value(c.singDuration);
    scaleStepper->set_value(c.jsonScale);
    // The stored flip is used directly. It equals the value addCharacterUI works out from the
    // drawn flip and the side.
    flipXCheckBox->set_checked(c.originalFlipX);
    noAntialiasingCheckBox->set_checked(c.noAntialiasing);
    positionXStepper->set_value(play::element(c.positionArray, 0));
    positionYStepper->set_value(play::element(c.positionArray, 1));
    positionCameraXStepper->set_value(play::element(c.cameraPosition, 0));
    positionCameraYStepper->set_value(play::element(c.cameraPosition, 1));
    reloadAnimationDropDown();
    showFirstAnimation();
    updateHealthBar();
}

// Builds the choice from the list files first and then from the character files found in the
// folders, so listed names keep their order and come first.
void CharacterEditorState::reloadCharacterDropDown() {
    characterList = backend::Mods::mergeAllTextsNamed("data/characterList.txt", backend::Paths::getSharedPath());
    // Searches the growing list itself, so a name found in two folders is added only once. The
    // comparison is exact, and names differing in case count as different.
    auto listed = [this](const std::string& name) {
        for (const Dynamic& item : characterList->items)
            if (item.isString() && item.stringValue() == name) return true;
        return false;
    };
    const auto folders = backend::Mods::directoriesWithFile(backend::Paths::getSharedPath(), "characters/");
    for (const Dynamic& folder : folders->items) {
        for (const std::string& entry : backend::SafePath::list(folder.stringValue())) {
            // Only the copy is lowered, for testing the extension. The name is cut from the
            // original entry, so BF.JSON is accepted and listed as BF. Five characters are
            // removed, the length of the extension with its dot.
            std::string lower = entry;
            for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            if (!lower.ends_with(".json")) continue;
            const std::string name = entry.substr(0, entry.size() - 5);
            if (!listed(name)) characterList->push(Dynamic(name));
        }
    }
    // An empty entry is added when nothing was found, so the menu is never built from an empty
    // list.
    if (characterList->items.empty()) characterList->push(Dynamic(std::string()));
    charDropDown->setData(Dynamic(flixel::addons::ui::FlxUIDropDownMenu::makeStrIdLabelArray(Dynamic(characterList), true)));
    // The label is set after the data, because it must refer to the new entries.
    charDropDown->set_selectedLabel(_char);
}

// Handles change events from the text fields and steppers. The sender is compared by identity with
// the tab's own widgets, and a sender that matches none of them changes nothing here.
void CharacterEditorState::getEvent(const std::string& name, const Dynamic& sender, const Dynamic&, const Dynamic&) {
    if (name != FlxUIInputText::CHANGE_EVENT && name != FlxUINumericStepper::CHANGE_EVENT) return;
    if (auto* field = sender.as<FlxUIInputText>()) {
        const std::string text = field->get_text();
        if (field == healthIconInputText.get()) {
            // The name the icon reports is compared before and after, so the presence is refreshed
            // only when the icon really changed and not on every typed letter.
            const std::string before = healthIcon->getCharacter();
            healthIcon->changeIcon(text, false);
            character->healthIcon = text;
            if (healthIcon->getCharacter() != before) updatePresence();
        } else if (field == vocalsInputText.get()) {
            character->vocalsFile = text;
        } else if (field == imageInputText.get()) {
            // Only the name is stored while typing. The image itself is loaded by the reload
            // button, so half-typed names are not looked up.
            character->imageFile = text;
        }
        return;
    }
    auto* stepper = sender.as<FlxUINumericStepper>();
    if (!stepper) return;
    const double value = stepper->get_value();
    if (stepper == scaleStepper.get()) {
        // The image is rebuilt first; scale and hitbox come after it, because the hitbox is
        // computed from the current frame and scale. The camera pointer depends on the character's
        // width and height and therefore comes last.
        reloadCharacterImage();
        character->jsonScale = value;
        character->scale().set(value, value);
        character->updateHitbox();
        updatePointerPos(false);
    } else if (stepper == positionXStepper.get() || stepper == positionYStepper.get()) {
        // Entry 0 is X and entry 1 is Y. The stored value is relative to the anchor of the side,
        // so the character is placed anew from both.
        setEntry(character->positionArray, stepper == positionXStepper.get() ? 0 : 1, Dynamic(value));
        updateCharacterPositions();
    } else if (stepper == singDurationStepper.get()) {
        character->singDuration = value;
    } else if (stepper == positionCameraXStepper.get() || stepper == positionCameraYStepper.get()) {
        setEntry(character->cameraPosition, stepper == positionCameraXStepper.get() ? 0 : 1, Dynamic(value));
        // Called without an argument, unlike in the scale branch, where false keeps the camera
        // still.
        updatePointerPos();
    } else if (stepper == healthColorStepperR.get() || stepper == healthColorStepperG.get() || stepper == healthColorStepperB.get()) {
        const size_t channel = stepper == healthColorStepperR.get() ? 0 : stepper == healthColorStepperG.get() ? 1 : 2;
        // The stepper gives a floating-point value; adding a half and taking the floor rounds it
        // to the nearest whole number, so 127.5 becomes 128.
        setEntry(character->healthColorArray, channel, Dynamic(static_cast<int32_t>(std::floor(value + 0.5))));
        updateHealthBar();
    }
}

}  // namespace states::editors
