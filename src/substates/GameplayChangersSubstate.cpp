/*
 * Builds the modifier rows and turns key input into changes of the settings map. The constructor
 * creates the groups, then the options, then one label per option with either a checkbox or a
 * value text, so a row's index in optionsArray is also the ID of its widget. Each update() moves
 * the selection or edits curOption: a press goes through step(), a long hold through holdStep(),
 * and a bool toggles on accept. Both steppers share holdValue, which step() seeds and holdStep()
 * continues. After each change the value is stored first, and the display is refreshed from the
 * map.
 */
#include "substates/GameplayChangersSubstate.h"

#include <cmath>

#include "backend/ClientPrefs.h"
#include "backend/Controls.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/math/FlxMath.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "objects/AttachedText.h"
#include "objects/CheckboxThingie.h"
#include "runtime/StringTools.h"
#include "runtime/Values.h"
#include "states/MenuSound.h"

namespace substates {

using runtime::Dynamic;

namespace {

// Reads a stored setting as a number; null, text and other non-numbers count as 0.
double number(const Dynamic& v) { return v.isNumber() ? runtime::toFloat(v) : 0; }

}  // namespace

// The groups are added before any row is filled because the selection and checkbox code walks
// them. The order of adding is also the drawing order, with the dark backdrop at the bottom.
GameplayChangersSubstate::GameplayChangersSubstate() {
    auto bg = runtime::make<flixel::FlxSprite>();
    bg->makeGraphic(flixel::FlxG::width, flixel::FlxG::height, static_cast<int32_t>(0xFF000000), false, "");
    bg->set_alpha(0.6);
    add(bg);
    grpOptions = runtime::make<flixel::group::FlxTypedGroup>();
    add(grpOptions);
    grpTexts = runtime::make<flixel::group::FlxTypedGroup>();
    add(grpTexts);
    checkboxGroup = runtime::make<flixel::group::FlxTypedGroup>();
    add(checkboxGroup);

    getOptions();
    for (size_t i = 0; i < optionsArray.size(); ++i) {
        GameplayOption& option = *optionsArray[i];
        auto label = runtime::make<objects::Alphabet>(200, 360, option.name, true);
        label->isMenuItem = true;
        label->setScale(0.8);
        label->targetY = static_cast<int32_t>(i);
        grpOptions->add(label);
        if (option.get_type() == "bool") {
            label->set_x(label->x + 90);
            // The start position moves by the same 90 px as the label, so that both agree when the
            // label snaps into place. This leaves room for the checkbox, which sits 105 px left of
            // the label.
            label->startPosition->x += 90;
            label->snapToPosition();
            auto checkbox = runtime::make<objects::CheckboxThingie>(label->x - 105, label->y, runtime::isTrue(option.getValue()));
            checkbox->sprTracker = label;
            checkbox->offsetX -= 20;
            checkbox->offsetY = -52;
            checkbox->ID = static_cast<int32_t>(i);
            checkboxGroup->add(checkbox);
        } else {
            label->snapToPosition();
            auto value = runtime::make<objects::AttachedText>(runtime::toString(option.getValue()), label->get_width() + 40, 0, true, 0.8);
            value->sprTracker = label;
            value->copyAlpha = true;
            // The ID is the row index; changeSelection() compares it with curSelected to highlight
            // the value.
            value->ID = static_cast<int32_t>(i);
            grpTexts->add(value);
            // Links the text to the option so that updateTextFrom() has something to write to.
            // Bool rows get no child, and for them that call changes nothing on screen.
            option.setChild(Dynamic(value));
        }
        updateTextFrom(optionsArray[i]);
    }
    // A change of 0 sets the first highlight and curOption. It also plays the scroll sound.
    changeSelection();
    reloadCheckboxes();
}

void GameplayChangersSubstate::getOptions() {
    // Appends a row and returns it for further set-up. The reference points at the object itself,
    // not at the vector's slot, so scrollType below stays valid while later rows make the vector
    // grow.
    auto row = [this](const char* name, const char* key, const char* type, const Dynamic& def,
                      const runtime::Ref<runtime::ArrayObj>& choices = nullptr) -> GameplayOption& {
        optionsArray.push_back(runtime::make<GameplayOption>(name, key, type, def, choices));
        return *optionsArray.back();
    };
    GameplayOption& scrollType = row("Scroll Type", "scrolltype", "string", "multiplicative", runtime::makeArray({"multiplicative", "constant"}));

    GameplayOption& speed = row("Scroll Speed", "scrollspeed", "float", 1);
    speed.scrollSpeed = 2.0;
    speed.minValue = 0.35;
    speed.changeValue = 0.05;
    speed.decimals = 2;
    // The type row has to be built first: its constructor stores the default if the map has none,
    // so there is a value to read here. The same format and limits are set again in
    // applyScrollType(); keep the two alike.
    const bool constant = runtime::toString(scrollType.getValue()) == "constant";
    speed.displayFormat = constant ? "%v" : "%vX";
    speed.maxValue = constant ? 6 : 3;

    GameplayOption& rate = row("Playback Rate", "songspeed", "float", 1);
    rate.scrollSpeed = 1;
    rate.minValue = 0.5;
    rate.maxValue = 3.0;
    rate.changeValue = 0.05;
    rate.displayFormat = "%vX";
    rate.decimals = 2;

    // Both health rows keep the default of one decimal, which matches their step of 0.1. They
    // differ in the lower limit: gain may go down to 0, loss only to 0.5.
    for (const auto& [name, key, min] : {std::tuple{"Health Gain Multiplier", "healthgain", 0.0}, std::tuple{"Health Loss Multiplier", "healthloss", 0.5}}) {
        GameplayOption& health = row(name, key, "float", 1);
        health.scrollSpeed = 2.5;
        health.minValue = min;
        health.maxValue = 5;
        health.changeValue = 0.1;
        health.displayFormat = "%vX";
    }
    row("Instakill on Miss", "instakill", "bool", false);
    row("Practice Mode", "practice", "bool", false);
    row("Botplay", "botplay", "bool", false);
}

// Finds the first row with exactly this display name, or null. Other code here looks up or tests
// "Scroll Speed" and "Scroll Type" by name, so renaming those rows means changing these strings
// too.
runtime::Ref<GameplayOption> GameplayChangersSubstate::getOptionByName(const std::string& name) const {
    for (const auto& option : optionsArray)
        if (option->name == name) return option;
    return nullptr;
}

// Moves the selection and wraps at both ends: with eight rows, -1 from row 0 gives row 7, and +1
// from row 7 gives row 0. An empty list ends at index 0 with a null curOption, which update()
// checks for.
void GameplayChangersSubstate::changeSelection(int32_t change) {
    const int32_t count = static_cast<int32_t>(optionsArray.size());
    curSelected += change;
    if (curSelected < 0) curSelected = count - 1;
    if (curSelected >= count) curSelected = 0;
    int32_t k = 0;
    for (const auto& member : grpOptions->members) {
        auto* label = dynamic_cast<objects::Alphabet*>(member.get());
        if (!label) continue;
        // targetY is the distance from the selected row. With row 2 selected, row 0 gets -2 and
        // row 2 gets 0, the one shown at full opacity.
        label->targetY = k++ - curSelected;
        label->set_alpha(label->targetY == 0 ? 1 : 0.6);
    }
    for (const auto& member : grpTexts->members) {
        auto* value = dynamic_cast<objects::AttachedText*>(member.get());
        if (value) value->set_alpha(value->ID == curSelected ? 1 : 0.6);
    }
    curOption = count > 0 ? optionsArray[curSelected] : nullptr;
    states::menuSound("scrollMenu");
}

// Ends a hold. The sound plays only if the hold passed 0.5 s, when holdStep() was changing the
// value silently; a short tap has already been heard in step().
void GameplayChangersSubstate::clearHold() {
    if (holdTime > 0.5) states::menuSound("scrollMenu");
    holdTime = 0;
}

// Copies the stored values into the checkboxes, which keep their own state and would otherwise
// show the old one after a toggle or reset.
void GameplayChangersSubstate::reloadCheckboxes() {
    for (const auto& member : checkboxGroup->members) {
        auto* checkbox = dynamic_cast<objects::CheckboxThingie*>(member.get());
        if (checkbox && checkbox->ID >= 0 && static_cast<size_t>(checkbox->ID) < optionsArray.size())
            checkbox->set_daValue(runtime::isTrue(optionsArray[checkbox->ID]->getValue()));
    }
}

// Fills the row's format: %v is the current value and %d the default. A value of 1.5 with "%vX"
// reads "1.5X"; a percent value of 0.25 is scaled to 25 first.
void GameplayChangersSubstate::updateTextFrom(const runtime::Ref<GameplayOption>& option) {
    Dynamic value = option->getValue();
    if (option->get_type() == "percent") value = number(value) * 100;
    std::string text = runtime::StringTools::replace(option->displayFormat, "%v", runtime::toString(value));
    text = runtime::StringTools::replace(text, "%d", runtime::toString(option->defaultValue));
    option->set_text(text);
}

// A limit that is not set does not restrict. The test is for presence, not for a non-zero value,
// so a minimum of 0 still counts as a limit.
double GameplayChangersSubstate::bounded(const GameplayOption& option, double value) const {
    if (option.minValue && *option.minValue > value) return *option.minValue;
    if (option.maxValue && *option.maxValue < value) return *option.maxValue;
    return value;
}

void GameplayChangersSubstate::applyScrollType(bool constant, bool lower) {
    runtime::Ref<GameplayOption> speed = getOptionByName("Scroll Speed");
    if (!speed) return;
    speed->displayFormat = constant ? "%v" : "%vX";
    speed->maxValue = constant ? 6 : 3;
    // Going back to multiplicative lowers the cap from 6 to 3, so a stored 4.5 becomes 3. The
    // other direction raises the cap and needs no correction.
    if (!constant && lower && number(speed->getValue()) > 3) speed->setValue(3.0);
    updateTextFrom(speed);
}

// Applies one key press to the row. The option must be the current row, because the text refresh
// below uses curOption.
void GameplayChangersSubstate::step(GameplayOption& option) {
    backend::Controls& controls = *backend::Controls::instance;
    const std::string type = option.get_type();
    if (type == "string") {
        const int32_t count = option.options ? option.options->length() : 0;
        int32_t index = controls.get_UI_LEFT_P() ? option.curOption - 1 : option.curOption + 1;
        // The choice list wraps: with two entries, left from index 0 gives index 1.
        if (index < 0) index = count - 1;
        if (index >= count) index = 0;
        option.curOption = index;
        option.setValue(option.options ? option.options->get(index) : Dynamic());
        if (option.name == "Scroll Type") applyScrollType(runtime::toString(option.getValue()) == "constant", true);
    } else {
        const double add = controls.get_UI_LEFT() ? -option.changeValue : option.changeValue;
        // Starts from the stored value and leaves the result in holdValue, so a following hold
        // goes on from there. At 3 with a limit of 3, adding 0.05 gives 3.05, which is cut back to
        // 3.
        holdValue = bounded(option, number(option.getValue()) + add);
        if (type == "int") {
            // Rounds to the nearest whole number with halves going up: 2.5 gives 3.
            holdValue = std::floor(holdValue + 0.5);
            option.setValue(static_cast<int32_t>(holdValue));
        } else {
            // Removes the binary remainder that repeated steps such as 0.05 would otherwise build
            // up in the stored value.
            holdValue = flixel::math::FlxMath::roundDecimal(holdValue, option.decimals);
            option.setValue(holdValue);
        }
    }
    updateTextFrom(curOption);
    option.change();
    states::menuSound("scrollMenu");
}

void GameplayChangersSubstate::holdStep(GameplayOption& option, double elapsed) {
    backend::Controls& controls = *backend::Controls::instance;
    // scrollSpeed is in units per second: a row with 2.0 moves by 0.02 in a frame of 10 ms,
    // whatever the frame rate.
    holdValue += option.scrollSpeed * elapsed * (controls.get_UI_LEFT() ? -1 : 1);
    holdValue = bounded(option, holdValue);
    if (option.get_type() == "int") {
        option.setValue(static_cast<int32_t>(std::floor(holdValue + 0.5)));
    } else {
        // The shown value moves in whole steps while the held value runs smoothly.
        const double stepped = holdValue + option.changeValue - std::fmod(holdValue, option.changeValue);
        // The stepped value is the next multiple of the step above the held one: 1.12 with a step
        // of 0.05 leaves a remainder of 0.02 and gives 1.15. Stepping up may pass the maximum, so
        // the limits are applied again.
        option.setValue(flixel::math::FlxMath::roundDecimal(bounded(option, stepped), option.decimals));
    }
    updateTextFrom(curOption);
    option.change();
}

void GameplayChangersSubstate::resetAll() {
    for (const auto& option : optionsArray) {
        option->setValue(option->defaultValue);
        if (option->get_type() != "bool") {
            // The index is looked up after the default is stored, so the next press moves on from
            // the default choice.
            if (option->get_type() == "string") option->curOption = option->indexOfValue();
            updateTextFrom(option);
        }
        // The false matches "multiplicative", the default of the Scroll Type row. If that default
        // changes, this argument has to change with it.
        if (option->name == "Scroll Speed") applyScrollType(false, true);
        option->change();
    }
    states::menuSound("cancelMenu");
    reloadCheckboxes();
}

// Handles input, then updates the members. Without controls the input is skipped, but the
// countdown and the base update still run.
void GameplayChangersSubstate::update(double elapsed) {
    if (backend::Controls* controls = backend::Controls::instance.get()) {
        if (controls->get_UI_UP_P()) changeSelection(-1);
        if (controls->get_UI_DOWN_P()) changeSelection(1);
        // close() does not end this method: the rest of the update still runs for this frame.
        if (controls->get_BACK()) {
            close();
            backend::ClientPrefs::saveSettings();
            states::menuSound("cancelMenu");
        }
        // nextAccept starts at 5 and drops by one after the input of each update, so the sixth
        // update is the first to reach this block. Moving the selection and going back are not
        // held up by it.
        if (nextAccept <= 0 && curOption) {
            GameplayOption& option = *curOption;
            const std::string type = option.get_type();
            if (type == "bool") {
                if (controls->get_ACCEPT()) {
                    states::menuSound("scrollMenu");
                    option.setValue(!runtime::isTrue(option.getValue()));
                    option.change();
                    reloadCheckboxes();
                }
            } else if (controls->get_UI_LEFT() || controls->get_UI_RIGHT()) {
                // The first update of a press changes the value once; after more than 0.5 s of
                // holding it runs continuously. String rows gather no hold time and so move one
                // choice per press.
                const bool pressed = controls->get_UI_LEFT_P() || controls->get_UI_RIGHT_P();
                if (pressed) step(option);
                else if (holdTime > 0.5 && type != "string") holdStep(option, elapsed);
                if (type != "string") holdTime += elapsed;
            } else if (controls->get_UI_LEFT_R() || controls->get_UI_RIGHT_R()) {
                clearHold();
            }
            // Reset acts on all rows, not only on the selected one.
            if (controls->get_RESET()) resetAll();
        }
    }
    if (nextAccept > 0) --nextAccept;
    MusicBeatSubstate::update(elapsed);
}

}  // namespace substates

// Registers the names scripts may use. The stepping, reset and limit helpers are left out, and the
// 0 for changeSelection repeats the header's default argument.
LUMEN_CLASS(substates::GameplayChangersSubstate, "substates.GameplayChangersSubstate", backend::MusicBeatSubstate) {
    using substates::GameplayChangersSubstate;
    b.constructor<>();
    b.var<&GameplayChangersSubstate::optionsArray>("optionsArray");
    b.var<&GameplayChangersSubstate::curSelected>("curSelected");
    b.var<&GameplayChangersSubstate::curOption>("curOption");
    b.var<&GameplayChangersSubstate::grpOptions>("grpOptions");
    b.var<&GameplayChangersSubstate::grpTexts>("grpTexts");
    b.var<&GameplayChangersSubstate::checkboxGroup>("checkboxGroup");
    b.var<&GameplayChangersSubstate::nextAccept>("nextAccept");
    b.var<&GameplayChangersSubstate::holdTime>("holdTime");
    b.var<&GameplayChangersSubstate::holdValue>("holdValue");
    b.method<&GameplayChangersSubstate::getOptions>("getOptions");
    b.method<&GameplayChangersSubstate::getOptionByName>("getOptionByName");
    b.method<&GameplayChangersSubstate::changeSelection>("changeSelection", {0});
    b.method<&GameplayChangersSubstate::clearHold>("clearHold");
    b.method<&GameplayChangersSubstate::reloadCheckboxes>("reloadCheckboxes");
    b.method<&GameplayChangersSubstate::updateTextFrom>("updateTextFrom");
    b.method<&GameplayChangersSubstate::update>("update");
}
