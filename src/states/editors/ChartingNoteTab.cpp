// The chart editor's Note tab: the selected note's sustain and time, and its type, chosen
// from the built-in types and the custom ones (scripts or text files named after the type)
// of the shared assets and the mod folders. Showing the selection fills this tab and, for
// an event group, the Events tab.
#include <algorithm>
#include <cctype>
#include <set>

#include "backend/Conductor.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "backend/SafePath.h"
#include "flixel/addons/ui/FlxUI.h"
#include "runtime/FunctionObj.h"
#include "runtime/StringTools.h"
#include "runtime/Values.h"
#include "states/PlaySupport.h"
#include "states/editors/ChartingState.h"

namespace states::editors {

using runtime::Dynamic;
using runtime::Ref;
using runtime::StringTools;

namespace {

// The folders that may hold custom note types, each once, in the order they count.
std::vector<std::string> noteTypeFolders() {
    std::vector<std::string> candidates{"assets/shared/custom_notetypes/"};
    for (const Dynamic& mod : backend::Mods::getGlobalMods()->items)
        candidates.push_back(backend::Paths::mods(runtime::toString(mod) + "/custom_notetypes/"));
    candidates.push_back(backend::Paths::mods("custom_notetypes/"));
    if (!backend::Mods::currentModDirectory.empty())
        candidates.push_back(backend::Paths::mods(backend::Mods::currentModDirectory + "/custom_notetypes/"));
    std::vector<std::string> folders;
    for (const std::string& folder : candidates)
        if (backend::SafePath::isDirectory(folder) && std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    return folders;
}

// The type a folder entry stands for: a script or a text file, the readme excepted.
std::optional<std::string> noteTypeOf(const std::string& entry) {
    std::string lower = StringTools::trim(entry);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "readme.txt") return std::nullopt;
    for (const std::string extension : {".lua", ".hx", ".txt"})
        if (StringTools::endsWith(lower, extension) && entry.size() >= extension.size())
            return entry.substr(0, entry.size() - extension.size());
    return std::nullopt;
}

// A chart value as a field shows it: texts as they are, nothing as the empty text.
std::string shown(const Dynamic& value) { return value.isNull() ? std::string() : runtime::toString(value); }

}  // namespace

runtime::ArrayObj* ChartingState::selectedNoteEntry() const {
    auto* entry = curSelectedNote.as<runtime::ArrayObj>();
    return entry && !entry->get(2).isNull() ? entry : nullptr;
}

runtime::ArrayObj* ChartingState::selectedEventGroup() const {
    auto* entry = curSelectedNote.as<runtime::ArrayObj>();
    return entry && entry->get(2).isNull() ? entry->get(1).as<runtime::ArrayObj>() : nullptr;
}

void ChartingState::addNoteUI() {
    using namespace flixel::addons::ui;
    auto tab = runtime::make<FlxUI>(nullptr, Dynamic(UI_box));
    tab->name = "Note";

    const double step = backend::Conductor::stepCrochet;
    stepperSusLength = runtime::make<FlxUINumericStepper>(10, 25, step / 2, 0, 0, step * 64, 0);
    stepperSusLength->name = "note_susLength";
    blockPressWhileTypingOnStepper->push(Dynamic(stepperSusLength));

    strumTimeInputText = runtime::make<FlxUIInputText>(10, 65, 180, "0");
    blockPressWhileTypingOn->push(Dynamic(strumTimeInputText));

    for (const Dynamic& name : noteTypeList->items) curNoteTypes->push(name);
    std::set<std::string> listed;
    for (const Dynamic& name : curNoteTypes->items) listed.insert(runtime::toString(name));
    for (const std::string& folder : noteTypeFolders()) {
        for (const std::string& entry : backend::SafePath::list(folder)) {
            const auto type = noteTypeOf(entry);
            if (type && listed.insert(*type).second) curNoteTypes->push(Dynamic(*type));
        }
    }
    auto labels = curNoteTypes->copy();
    for (int32_t i = 1; i < labels->length(); ++i) labels->set(i, Dynamic(std::to_string(i) + ". " + runtime::toString(labels->get(i))));
    noteTypeDropDown = runtime::make<FlxUIDropDownMenu>(10, 105, Dynamic(FlxUIDropDownMenu::makeStrIdLabelArray(Dynamic(labels), true)),
                                                        Dynamic(runtime::makeFunction([this](runtime::Args args) {
                                                            chooseNoteType(args.empty() ? std::string() : runtime::toString(args[0]));
                                                            return Dynamic();
                                                        })));
    blockPressWhileScrolling->push(Dynamic(noteTypeDropDown));

    tab->add(strumTimeInputText);
    tab->add(runtime::make<flixel::text::FlxText>(10, 10, 0, "Sustain length:"));
    tab->add(runtime::make<flixel::text::FlxText>(10, 50, 0, "Strum time (in miliseconds):"));
    tab->add(runtime::make<flixel::text::FlxText>(10, 90, 0, "Note type:"));
    tab->add(stepperSusLength);
    tab->add(noteTypeDropDown);
    UI_box->addGroup(tab);
}

void ChartingState::chooseNoteType(const std::string& id) {
    currentType = runtime::parseInt(id).value_or(0);
    if (auto* note = selectedNoteEntry()) {
        const Dynamic type = curNoteTypes->get(currentType);
        if (type.isString() && !type.stringValue().empty()) note->set(3, type);
        else if (note->length() > 3) note->splice(3, 1);  // the plain type is written as no type at all
        updateGrid();
    }
}

void ChartingState::updateNoteUI() {
    auto* item = curSelectedNote.as<runtime::ArrayObj>();
    if (!item) return;
    if (auto* note = selectedNoteEntry()) {
        if (stepperSusLength) stepperSusLength->set_value(play::number(note->get(2)));
        if (!note->get(3).isNull()) {
            const std::string type = runtime::toString(note->get(3));
            currentType = curNoteTypes->indexOf(Dynamic(type), std::nullopt);
            if (noteTypeDropDown)
                noteTypeDropDown->set_selectedLabel(currentType <= 0 ? std::string() : std::to_string(currentType) + ". " + type);
        }
    } else if (auto* group = selectedEventGroup()) {
        // A group without events (a hand-written chart) has nothing to show.
        auto* event = group->get(curEventSelected).as<runtime::ArrayObj>();
        if (event && eventDropDown) {
            eventDropDown->set_selectedLabel(shown(event->get(0)));
            const int32_t k = runtime::parseInt(eventDropDown->get_selectedId().value_or("")).value_or(0);
            if (k > 0 && k < eventStuff->length() && descText) descText->set_text(eventDescription(k));
            if (value1InputText) value1InputText->set_text(shown(event->get(1)));
            if (value2InputText) value2InputText->set_text(shown(event->get(2)));
        }
    }
    if (strumTimeInputText) strumTimeInputText->set_text(shown(item->get(0)));
}

}  // namespace states::editors
