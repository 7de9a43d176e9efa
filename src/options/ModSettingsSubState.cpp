/*
 * Turns a mod's array of entries into rows of a settings list and ties every row to one map,
 * `save`, through a pair of functions that read and write it. The constructor takes that map from
 * the save file when the folder already has one, then hands each entry to addEntry(), which fills
 * in missing values. Rows are built only after all entries went in without an exception. close()
 * puts the map back under its folder and flushes the save, so changes made in the list need no
 * write of their own.
 */
#include "options/ModSettingsSubState.h"

#include "backend/DataField.h"
#include "flixel/FlxG.h"
#include "flixel/util/FlxSave.h"
#include "lime/system/System.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "runtime/Log.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace options {

using runtime::Dynamic;

namespace {

constexpr const char* kSaveField = "modSettings";

// The save field of every mod's settings, made when the save has none.
runtime::MapObj* storedSettings() {
    flixel::util::FlxSave* slot = flixel::FlxG::save();
    if (!slot || !(slot->data.isAnon() || slot->data.isObject())) return nullptr;
    Dynamic field;
    if (!runtime::tryGetField(slot->data, kSaveField, field) || !field.mapPtr())
        field = runtime::setField(slot->data, kSaveField, Dynamic(runtime::makeMap(runtime::MapObj::Flavor::String)));
    return field.mapPtr();
}

Dynamic textOr(const Dynamic& value, const char* fallback) { return value.isNull() ? Dynamic(fallback) : Dynamic(runtime::toString(value)); }

// Null for anything but an array, which leaves the option without choices. Items become text
// because addEntry() finds the current choice by comparing text.
runtime::Ref<runtime::ArrayObj> choicesOf(const Dynamic& value) {
    const runtime::ArrayObj* list = value.arrayPtr();
    if (!list) return nullptr;
    auto texts = runtime::makeArray();
    for (const Dynamic& item : list->items) texts->push(Dynamic(runtime::toString(item)));
    return texts;
}

}  // namespace

ModSettingsSubState::ModSettingsSubState(const runtime::Ref<runtime::ArrayObj>& options, const std::string& folder, const std::string& name)
    : save(runtime::makeMap(runtime::MapObj::Flavor::String)), folder(folder) {
    title = "";
    rpcTitle = "Mod Settings (" + name + ")";
    // `save` points at the stored map itself, so edits land in it at once. For a folder without
    // one it stays the fresh map, which joins the save only in close().
    if (runtime::MapObj* stored = storedSettings())
        if (runtime::MapObj* mine = stored->get(Dynamic(folder)).mapPtr()) save = runtime::Ref<runtime::MapObj>(mine);
    // One throwing entry ends the whole build: buildRows() is skipped, and `_crashed` tells
    // update() to close the list. Entries handled before it have already put their values into
    // `save`.
    try {
        if (options)
            for (const Dynamic& entry : options->items) addEntry(entry);
    } catch (const std::exception& e) {
        const std::string alertTitle = "Mod name: " + folder;
        const std::string message = std::string("An error occurred: ") + e.what();
        lime::system::System::alert(message, alertTitle);
        LUMEN_LOG(alertTitle + " - " + message);
        _crashed = true;
        close();
        return;
    }
    buildRows();
    bg->set_alpha(0.75);
    bg->set_color(static_cast<int32_t>(0xFFFFFFFF));
    reloadCheckboxes();
}

// The functions made here capture a raw pointer to this list, so they may be called only while it
// lives. They look the value up by save key at each call and keep no copy.
void ModSettingsSubState::addEntry(const Dynamic& entry) {
    using backend::dataField;
    const Dynamic key = dataField(entry, "save");
    const std::string variable = runtime::toString(key);
    const Dynamic label = dataField(entry, "name").isNull() ? key : dataField(entry, "name");
    const Dynamic type = dataField(entry, "type");
    auto option = runtime::make<Option>(runtime::toString(label), runtime::toString(textOr(dataField(entry, "description"), "No description provided.")),
                                        variable, type.isNull() ? std::nullopt : std::optional<std::string>(runtime::toString(type)),
                                        choicesOf(dataField(entry, "options")));
    Option* row = option.get();
    ModSettingsSubState* list = this;

    if (option->get_type() == "keybind") {
        // Only an entry written exactly "keybind" got its key records from the constructor.
        if (!option->defaultKeys || !option->keys) runtime::throwError("Null Object Reference");
        option->defaultKeys->set("keyboard", textOr(dataField(entry, "keyboard"), "NONE"));
        option->defaultKeys->set("gamepad", textOr(dataField(entry, "gamepad"), "NONE"));
        // Default keys are stored only for a bind the save doesn't know yet, so the player's own
        // keys survive a reload.
        if (!save->exists(key)) {
            option->keys->set("keyboard", option->defaultKeys->get("keyboard"));
            option->keys->set("gamepad", option->defaultKeys->get("gamepad"));
            save->set(key, Dynamic(option->keys));
        }
        // modeKey() is asked at each call, not captured, so the row reads the field that fits at
        // that moment.
        option->getValue = Dynamic(runtime::makeFunction([list, variable](runtime::Args) {
            const Dynamic record = list->save->get(Dynamic(variable));
            return record.isNull() ? Dynamic("NONE") : runtime::getField(record, Option::modeKey());
        }, 0));
        option->setValue = Dynamic(runtime::makeFunction([list, variable](runtime::Args args) {
            Dynamic record = list->save->get(Dynamic(variable));
            // A missing record starts with both fields at "NONE", so binding one of them still
            // leaves a readable value in the other.
            if (record.isNull()) {
                auto fresh = runtime::makeAnon();
                fresh->set("keyboard", "NONE");
                fresh->set("gamepad", "NONE");
                record = Dynamic(fresh);
            }
            runtime::setField(record, Option::modeKey(), args.size() > 0 ? args[0] : Dynamic());
            list->save->set(Dynamic(variable), record);
            return Dynamic();
        }, 1));
    } else {
        if (const Dynamic value = dataField(entry, "value"); !value.isNull()) option->defaultValue = value;
        option->getValue = Dynamic(runtime::makeFunction([list, variable](runtime::Args) { return list->save->get(Dynamic(variable)); }, 0));
        option->setValue = Dynamic(runtime::makeFunction([list, variable](runtime::Args args) {
            list->save->set(Dynamic(variable), args.size() > 0 ? args[0] : Dynamic());
            return Dynamic();
        }, 1));

        if (const Dynamic v = dataField(entry, "format"); !v.isNull()) option->displayFormat = runtime::toString(v);
        if (const Dynamic v = dataField(entry, "min"); !v.isNull()) option->minValue = v;
        if (const Dynamic v = dataField(entry, "max"); !v.isNull()) option->maxValue = v;
        if (const Dynamic v = dataField(entry, "step"); !v.isNull()) option->changeValue = v;
        // Accepts a bool or a number: true becomes 1, false becomes 0, and 2.5 stays 2.5.
        if (const Dynamic v = dataField(entry, "scroll"); !v.isNull()) option->scrollSpeed = v.isBool() ? (v.boolValue() ? 1 : 0) : runtime::toFloat(v);
        if (const Dynamic v = dataField(entry, "decimals"); !v.isNull()) option->decimals = runtime::toInt(v);

        // A saved value wins. Without one the row's own value counts, and the default only when
        // that is null too.
        Dynamic current = save->get(key);
        if (!current.isNull()) row->store(current);
        else current = row->value().isNull() ? option->defaultValue : row->value();
        if (option->get_type() == "string") {
            if (!option->options) runtime::throwError("A choice entry needs its \"options\"");
            // There is no break, so the last match counts: with choices a, b, a and the value a,
            // curOption becomes 2. Without a match it keeps its earlier value.
            for (int32_t i = 0; i < option->options->length(); ++i)
                if (runtime::toString(option->options->get(i)) == runtime::toString(current)) option->curOption = i;
        }
        // Written back even when unchanged, so the map holds a value for this key before the
        // player touches the row.
        save->set(key, current);
    }
    addOption(option);
}

void ModSettingsSubState::update(double elapsed) {
    // After a failed build the rows were never made, so the base update must not run on them.
    if (_crashed) {
        close();
        return;
    }
    BaseOptionsMenu::update(elapsed);
}

void ModSettingsSubState::close() {
    if (flixel::util::FlxSave* slot = flixel::FlxG::save()) {
        // The map has to be in the stored settings before flush(), or a folder's first settings
        // would miss this write.
        if (runtime::MapObj* stored = storedSettings()) stored->set(Dynamic(folder), Dynamic(save));
        slot->flush(0);
    }
    BaseOptionsMenu::close();
}

}  // namespace options

LUMEN_CLASS(options::ModSettingsSubState, "options.ModSettingsSubState", options::BaseOptionsMenu) {
    using options::ModSettingsSubState;
    // The defaults allow construction without arguments; a null entry list just skips the entry
    // loop.
    b.constructor<runtime::Ref<runtime::ArrayObj>, std::string, std::string>({nullptr, std::string(""), std::string("")});
    b.var<&ModSettingsSubState::save>("save");
    b.var<&ModSettingsSubState::folder>("folder");
    b.var<&ModSettingsSubState::_crashed>("_crashed");
    b.method<&ModSettingsSubState::update>("update");
    b.method<&ModSettingsSubState::close>("close");
}
