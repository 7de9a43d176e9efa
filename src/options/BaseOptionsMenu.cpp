/*
 * Builds the rows of a settings list and turns menu input into changed option values. buildRows
 * creates the sprites once from the entries; after that update drives everything, either moving
 * the selection and editing curOption or, while bindingKey is set, handing the whole frame to the
 * key capture. An edit stores the value in the Option first, then refreshes its text or check box.
 * Rows and entries are tied together by index: the ID of a check box or value text is the entry's
 * place in optionsArray.
 */
#include "options/BaseOptionsMenu.h"

#include <cmath>

#include "backend/ClientPrefs.h"
#include "backend/Controls.h"
#include "backend/DiscordClient.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/util/FlxAxes.h"
#include "objects/AttachedText.h"
#include "objects/CheckboxThingie.h"
#include "options/KeyCapture.h"
#include "options/OptionsLook.h"
#include "runtime/StringTools.h"
#include "runtime/Values.h"
#include "states/MenuSound.h"

namespace options {

using runtime::Dynamic;

namespace {

// Anything that is not a number, null included, counts as 0.
double number(const Dynamic& v) { return v.isNumber() ? runtime::toFloat(v) : 0; }

bool gamepadMode() { return backend::Controls::instance && backend::Controls::instance->controllerMode; }

// A null bound leaves that side open.
double clampToBounds(const Option& option, double value) {
    if (!option.minValue.isNull() && value < number(option.minValue)) return number(option.minValue);
    if (!option.maxValue.isNull() && value > number(option.maxValue)) return number(option.maxValue);
    return value;
}

// Halves go up: 1.25 to one decimal is floor(12.5 + 0.5) / 10 = 1.3.
double roundTo(double value, int32_t decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::floor(value * scale + 0.5) / scale;
}

}  // namespace

BaseOptionsMenu::BaseOptionsMenu() = default;

// Hands the same option back so the caller can go on setting it up. An entry added after buildRows
// has no row, yet entryCount includes it and the selection can reach it.
runtime::Ref<Option> BaseOptionsMenu::addOption(const runtime::Ref<Option>& option) {
    if (!optionsArray) optionsArray = runtime::makeArray();
    optionsArray->push(Dynamic(option));
    return option;
}

// The index is not checked: it must lie in 0 to entryCount() - 1, and optionsArray must exist.
Option& BaseOptionsMenu::entry(int32_t index) const { return *optionsArray->items[index].as<Option>(); }

void BaseOptionsMenu::buildRows() {
    if (!title) title = "Options";
    if (!rpcTitle) rpcTitle = "Options Menu";
    backend::DiscordClient::changePresence(*rpcTitle);

    bg = look::backdrop("menuBGs");
    add(bg);
    grpOptions = runtime::make<flixel::group::FlxTypedGroup>();
    add(grpOptions);
    grpTexts = runtime::make<flixel::group::FlxTypedGroup>();
    add(grpTexts);
    checkboxGroup = runtime::make<flixel::group::FlxTypedGroup>();
    add(checkboxGroup);

    descBox = runtime::make<flixel::FlxSprite>();
    // A single black pixel, which changeSelection stretches to fit behind the help text.
    descBox->makeGraphic(1, 1, static_cast<int32_t>(0xFF000000), false, "");
    descBox->set_alpha(0.6);
    add(descBox);

    auto heading = runtime::make<objects::Alphabet>(75, 45, *title, true);
    heading->setScale(0.6);
    heading->set_alpha(0.4);
    add(heading);

    descText = runtime::make<flixel::text::FlxText>(50, 600, 1180, "", 32);
    look::outlinedFont(*descText, "lefont.ttf", 30, "center", 2.4);
    descText->scrollFactor().set(0, 0);
    add(descText);

    for (int32_t i = 0; i < entryCount(); ++i) {
        Option& option = entry(i);
        auto label = runtime::make<objects::Alphabet>(290, 260, option.name, false);
        label->isMenuItem = true;
        label->targetY = i;
        grpOptions->add(label);
        if (option.get_type() == "bool") {
            auto box = runtime::make<objects::CheckboxThingie>(label->get_x() - 105, label->get_y(), runtime::toString(option.value()) == "true");
            box->sprTracker = label;
            box->ID = i;
            checkboxGroup->add(box);
        } else {
            // Rows without a check box start 80 further left, at 210 instead of 290. The start
            // position moves by the same amount so that it stays in step with the current x.
            label->set_x(label->get_x() - 80);
            label->startPosition->x -= 80;
            auto value = runtime::make<objects::AttachedText>(runtime::toString(option.value()), label->get_width() + 60, 0, false, 1.0);
            value->sprTracker = label;
            value->copyAlpha = true;
            value->ID = i;
            grpTexts->add(value);
            // updateBind finds the text to replace through `child`, so this has to be set before
            // updateTextFrom runs below.
            option.child = value;
        }
        updateTextFrom(runtime::Ref<Option>(&option));
    }

    bg2 = look::backdrop("optionsMenu");
    add(bg2);
    // Sets curOption, the row highlights and the help box for the first time. It needs the rows
    // and descText made above; with no entries it returns early and curOption stays null.
    changeSelection(0);
    reloadCheckboxes();
}

void BaseOptionsMenu::changeSelection(int32_t change) {
    const int32_t count = entryCount();
    if (count == 0) return;
    curSelected += change;
    // Running past an end lands on the opposite end, whatever the size of the step: with 5 rows,
    // +3 from row 4 gives 7 and then row 0, not row 2.
    if (curSelected < 0) curSelected = count - 1;
    if (curSelected >= count) curSelected = 0;

    // The text goes in before centring because its height decides the centre; the box below is
    // then measured from the finished text.
    descText->set_text(entry(curSelected).description);
    descText->screenCenterAxes(flixel::util::FlxAxes::Y);
    descText->set_y(descText->get_y() + 270);

    int32_t index = 0;
    for (const auto& member : grpOptions->members)
        if (auto* label = dynamic_cast<objects::Alphabet*>(member.get())) {
            // targetY is the distance from the selected row: with row 2 selected, the rows get -2,
            // -1, 0, 1 and so on.
            label->targetY = index++ - curSelected;
            label->set_alpha(label->targetY == 0 ? 1 : 0.6);
        }
    // Rows with a check box have no member in this group, so a text's place in it is not its row
    // number; the ID is. With a "bool" row first and an "int" row second, the text of row 1 is
    // member 0.
    for (const auto& member : grpTexts->members)
        if (auto* text = dynamic_cast<objects::Alphabet*>(member.get())) text->set_alpha(text->ID == curSelected ? 1 : 0.6);

    descBox->setPosition(descText->get_x() - 10, descText->get_y() - 10);
    descBox->setGraphicSize(std::trunc(descText->get_width() + 20), std::trunc(descText->get_height() + 25));
    descBox->updateHitbox();

    curOption = runtime::Ref<Option>(&entry(curSelected));
    states::menuSound("scrollMenu");
}

void BaseOptionsMenu::update(double elapsed) {
    MusicBeatSubstate::update(elapsed);
    // The capture takes the whole frame, so a key pressed for a binding does not also move the
    // selection or close the menu.
    if (bindingKey) {
        bindingKeyUpdate(elapsed);
        return;
    }
    backend::Controls& controls = *backend::Controls::instance;
    if (controls.get_UI_UP_P()) changeSelection(-1);
    if (controls.get_UI_DOWN_P()) changeSelection(1);
    if (controls.get_BACK()) {
        close();
        states::menuSound("cancelMenu");
    }
    // Moving and going back work from the first frame; only this block waits. The countdown is
    // lowered after the test, so from 5 the first frame that accepts input is the sixth. An empty
    // list has no curOption and is skipped.
    if (nextAccept <= 0 && curOption) {
        Option& option = *curOption;
        const std::string type = option.get_type();
        if (type == "bool") {
            if (controls.get_ACCEPT()) {
                states::menuSound("scrollMenu");
                option.store(!runtime::isTrue(option.value()));
                option.change();
                reloadCheckboxes();
            }
        } else if (type == "keybind") {
            if (controls.get_ACCEPT()) openBinding();
        } else {
            leftOrRight(option, elapsed);
        }
        if (controls.get_RESET()) reset();
    }
    if (nextAccept > 0) --nextAccept;
}

// Moves a numeric value by `delta`, within its bounds; other types are left alone. A press starts
// from the stored value, while a held key continues from the unrounded holdValue. That keeps small
// steps from being lost: an int at 10 moved by 0.3 a frame passes 10.3 and 10.6 and becomes 11,
// whereas starting again from the stored 10 would round back to 10 every time.
void BaseOptionsMenu::stepValue(Option& option, double delta, bool fromHeld) {
    const std::string type = option.get_type();
    if (type != "int" && type != "float" && type != "percent") return;
    holdValue = clampToBounds(option, (fromHeld ? holdValue : number(option.value())) + delta);
    if (type == "int") option.store(static_cast<int32_t>(std::floor(holdValue + 0.5)));
    else option.store(roundTo(holdValue, option.decimals));
}

// A press acts at once, and holding a direction scrolls numeric values after half a second. The
// press branch comes first because its stepValue call sets holdValue to the stored value, from
// which the scrolling then continues.
void BaseOptionsMenu::leftOrRight(Option& option, double elapsed) {
    backend::Controls& controls = *backend::Controls::instance;
    const std::string type = option.get_type();
    const bool held = controls.get_UI_LEFT() || controls.get_UI_RIGHT();
    // A press moves the value once even when the key is let go within the same frame.
    if (const bool left = controls.get_UI_LEFT_P(); left || controls.get_UI_RIGHT_P()) {
        if (type == "string") {
            const int32_t count = option.options ? option.options->length() : 0;
            int32_t index = left ? option.curOption - 1 : option.curOption + 1;
            if (index < 0) index = count - 1;
            else if (index >= count) index = 0;
            option.curOption = index;
            option.store(option.options ? option.options->get(index) : Dynamic());
        } else {
            stepValue(option, left ? -number(option.changeValue) : number(option.changeValue), false);
        }
        updateTextFrom(curOption);
        option.change();
        states::menuSound("scrollMenu");
    } else if (held && holdTime > 0.5 && type != "string") {
        // The step is scaled by frame time, so the speed does not depend on the frame rate: a
        // scrollSpeed of 50 at 0.02 s a frame moves the value by 1. With both directions held,
        // left wins.
        stepValue(option, option.scrollSpeed * elapsed * (controls.get_UI_LEFT() ? -1 : 1), true);
        updateTextFrom(curOption);
        option.change();
    }
    if (held) {
        // String options gather no hold time, so each press moves them by one choice.
        if (type != "string") holdTime += elapsed;
    } else if (controls.get_UI_LEFT_R() || controls.get_UI_RIGHT_R()) {
        // The sound marks the end of a scroll; a short tap already made its sound on the press.
        if (holdTime > 0.5) states::menuSound("scrollMenu");
        holdTime = 0;
    }
}

// Puts the selected option back to its default. Unlike an edit with left or right, it also works
// on "bool" and "keybind" entries.
void BaseOptionsMenu::reset() {
    runtime::Ref<Option> option(&entry(curSelected));
    if (option->get_type() != "keybind") {
        option->store(option->defaultValue);
        if (option->get_type() != "bool") {
            // Left and right step from this index, so it must follow the value, or the next press
            // would continue from the old choice.
            if (option->get_type() == "string") option->curOption = option->indexOfValue();
            updateTextFrom(option);
        }
    } else {
        // With no default keys the name stays null, which updateBind shows as "NONE".
        Dynamic name;
        if (option->defaultKeys) name = option->defaultKeys->get(Option::modeKey());
        option->store(name);
        updateBind(std::nullopt, option);
    }
    option->change();
    states::menuSound("cancelMenu");
    reloadCheckboxes();
}

// Fills the option's displayFormat: "%v" becomes the value and "%d" the default. A keybind ignores
// the format and gets a new text object from updateBind.
void BaseOptionsMenu::updateTextFrom(const runtime::Ref<Option>& option) {
    if (option->get_type() == "keybind") {
        updateBind(std::nullopt, option);
        return;
    }
    Dynamic value = option->value();
    // Percentages are stored as fractions, so 0.5 is shown as 50. Only the shown copy is scaled;
    // the stored value stays as it is.
    if (option->get_type() == "percent") value = value.isInt() ? Dynamic(runtime::toInt(value) * 100) : Dynamic(number(value) * 100);
    std::string text = runtime::StringTools::replace(option->displayFormat, "%v", runtime::toString(value));
    text = runtime::StringTools::replace(text, "%d", runtime::toString(option->defaultValue));
    option->set_text(text);
}

void BaseOptionsMenu::reloadCheckboxes() {
    // Redraws all boxes from the stored values, not just the selected one. Members whose ID is
    // outside the entry list are skipped.
    for (const auto& member : checkboxGroup->members)
        if (auto* box = dynamic_cast<objects::CheckboxThingie*>(member.get()); box && box->ID >= 0 && box->ID < entryCount())
            box->set_daValue(runtime::toString(entry(box->ID).value()) == "true");
}

// Starts a capture that bindingKeyUpdate carries on each frame. The volume keys are switched off
// until closeBinding switches them on again, so every way out of the capture must go through
// there.
void BaseOptionsMenu::openBinding() {
    KeyCapture::showVeil(*this, curOption->name, bindingBlack, bindingText, bindingText2);
    bindingKey = true;
    holdingEsc = 0;
    backend::ClientPrefs::toggleVolumeKeys(false);
    states::menuSound("scrollMenu");
}

// Waiting leaves the capture open for the next frame. Cancelling keeps the old binding, a taken
// key stores its name, and the remaining outcome stores "NONE" to clear the binding.
void BaseOptionsMenu::bindingKeyUpdate(double elapsed) {
    const bool pad = gamepadMode();
    const KeyCapture::Result result = KeyCapture::step(elapsed, holdingEsc, pad);
    if (result.outcome == KeyCapture::Outcome::Waiting) return;
    if (result.outcome == KeyCapture::Outcome::Cancelled) {
        states::menuSound("cancelMenu");
    } else {
        const bool taken = result.outcome == KeyCapture::Outcome::Taken;
        const std::string name = taken ? KeyCapture::frameworkName(result.code, pad) : std::string("NONE");
        // The name goes into the slot of the current input mode as well as into the option's own
        // value.
        if (curOption->keys) curOption->keys->set(Option::modeKey(), name);
        curOption->store(name);
        updateBind(taken ? KeyCapture::displayNameOf(name, pad) : KeyCapture::displayName(-1, pad));
        states::menuSound(taken ? "confirmMenu" : "cancelMenu");
    }
    closeBinding();
}

void BaseOptionsMenu::closeBinding() {
    bindingKey = false;
    KeyCapture::hideVeil(*this, bindingBlack, bindingText, bindingText2);
    backend::ClientPrefs::toggleVolumeKeys(true);
}

// Shows a binding by swapping the option's value text for a new one. Without `text` the name comes
// from the stored value, and without `option` the selected one is used. If the option has no
// AttachedText child, nothing is changed.
void BaseOptionsMenu::updateBind(const std::optional<std::string>& text, runtime::Ref<Option> option) {
    if (!option) option = curOption;
    if (!option) return;
    const bool pad = gamepadMode();
    std::string shown;
    if (text) {
        shown = *text;
    } else {
        const Dynamic value = option->value();
        shown = KeyCapture::displayNameOf(value.isNull() ? std::string("NONE") : runtime::toString(value), pad);
    }
    runtime::Ref<objects::AttachedText> old(dynamic_cast<objects::AttachedText*>(option->child.get()));
    if (!old) return;
    auto replacement = runtime::make<objects::AttachedText>(shown, old->offsetX, 0, false, 1.0);
    replacement->sprTracker = old->sprTracker;
    replacement->copyAlpha = true;
    replacement->ID = old->ID;
    playstationCheck(replacement);
    // Long names are squeezed to fit and short ones are never stretched: at the default limit of
    // 320, a width of 400 gives a scale of 0.8 and a width of 200 stays at 1. The width is read
    // after playstationCheck has had its turn with the text.
    replacement->set_scaleX(std::min(1.0, MAX_KEYBIND_WIDTH / replacement->get_width()));
    replacement->set_x(old->get_x());
    replacement->set_y(old->get_y());
    option->child = replacement;
    // The place is looked up before the removal so that the new text can take it; a text that was
    // not in the group is appended instead.
    const int32_t at = grpTexts->indexOf(old);
    grpTexts->remove(old, true);
    grpTexts->insert(at < 0 ? grpTexts->get_length() : at, replacement);
    // The old text goes last, because its offset, tracker, ID and position are copied above.
    old->destroy();
}

void BaseOptionsMenu::playstationCheck(const runtime::Ref<objects::Alphabet>& alpha) {
    if (alpha) KeyCapture::playstationCheck(*alpha, gamepadMode());
}

}  // namespace options

LUMEN_CLASS(options::BaseOptionsMenu, "options.BaseOptionsMenu", backend::MusicBeatSubstate) {
    using options::BaseOptionsMenu;
    // The plain constructor makes no rows, so this local subclass calls the protected buildRows
    // itself. No entries exist at that point, so the result has its backdrops and help text but no
    // rows.
    b.constructor(+[](runtime::Args) -> runtime::Ref<runtime::Object> {
        struct Built : BaseOptionsMenu {
            Built() { buildRows(); }
        };
        return runtime::make<Built>();
    }, 0, 0);
    b.var<&BaseOptionsMenu::curOption>("curOption");
    b.var<&BaseOptionsMenu::curSelected>("curSelected");
    b.var<&BaseOptionsMenu::optionsArray>("optionsArray");
    b.var<&BaseOptionsMenu::grpOptions>("grpOptions");
    b.var<&BaseOptionsMenu::checkboxGroup>("checkboxGroup");
    b.var<&BaseOptionsMenu::grpTexts>("grpTexts");
    b.var<&BaseOptionsMenu::descBox>("descBox");
    b.var<&BaseOptionsMenu::descText>("descText");
    b.var<&BaseOptionsMenu::title>("title");
    b.var<&BaseOptionsMenu::rpcTitle>("rpcTitle");
    b.var<&BaseOptionsMenu::bg>("bg");
    b.var<&BaseOptionsMenu::bg2>("bg2");
    b.var<&BaseOptionsMenu::nextAccept>("nextAccept");
    b.var<&BaseOptionsMenu::holdTime>("holdTime");
    b.var<&BaseOptionsMenu::holdValue>("holdValue");
    b.var<&BaseOptionsMenu::bindingKey>("bindingKey");
    b.var<&BaseOptionsMenu::holdingEsc>("holdingEsc");
    b.var<&BaseOptionsMenu::bindingBlack>("bindingBlack");
    b.var<&BaseOptionsMenu::bindingText>("bindingText");
    b.var<&BaseOptionsMenu::bindingText2>("bindingText2");
    b.var<&BaseOptionsMenu::MAX_KEYBIND_WIDTH>("MAX_KEYBIND_WIDTH");
    b.method<&BaseOptionsMenu::addOption>("addOption");
    b.method<&BaseOptionsMenu::changeSelection>("changeSelection", {0});
    b.method<&BaseOptionsMenu::update>("update");
    b.method<&BaseOptionsMenu::updateTextFrom>("updateTextFrom");
    b.method<&BaseOptionsMenu::reloadCheckboxes>("reloadCheckboxes");
    b.method<&BaseOptionsMenu::updateBind>("updateBind", {nullptr, nullptr});
    b.method<&BaseOptionsMenu::bindingKeyUpdate>("bindingKeyUpdate");
    b.method<&BaseOptionsMenu::closeBinding>("closeBinding");
    b.method<&BaseOptionsMenu::playstationCheck>("playstationCheck");
}
