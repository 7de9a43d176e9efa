// The chart editor's Events tab: the known events (the built-in ones and the custom events,
// text files of the mod folders holding their description), the selected event's two
// values, and the buttons that remove an event from the selected group, add one to it and
// move the selection within it.
#include <set>

#include "backend/Mods.h"
#include "backend/Paths.h"
#include "backend/SafePath.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/math/FlxPoint.h"
#include "runtime/FunctionObj.h"
#include "runtime/StringTools.h"
#include "runtime/Values.h"
#include "states/PlaySupport.h"
#include "states/editors/ChartingState.h"

namespace states::editors {

using runtime::Dynamic;
using runtime::Ref;

namespace {

// The folders of custom events in the order they count: the mods root, the current mod's,
// then the global mods'.
std::vector<std::string> eventFolders() {
    // The paths are not checked here, and the same folder can occur twice when the current mod is
    // also a global one. addEventsUI skips the folders that don't exist and the names it has
    // already met.
    std::vector<std::string> folders{backend::Paths::mods("custom_events/"),
                                     backend::Paths::mods(backend::Mods::currentModDirectory + "/custom_events/")};
    for (const Dynamic& mod : backend::Mods::getGlobalMods()->items)
        folders.push_back(backend::Paths::mods(runtime::toString(mod) + "/custom_events/"));
    return folders;
}

// The name of an [event name, description] pair.
std::string eventName(const Dynamic& pair) {
    auto* list = pair.as<runtime::ArrayObj>();
    // An entry that is not a list yields an empty name instead of failing.
    return list ? runtime::toString(list->get(0)) : std::string();
}

// One of the tab's small square buttons, placed right of another widget.
Ref<flixel::ui::FlxButton> squareButton(double x, double y, const char* label, const Dynamic& onClick) {
    auto button = runtime::make<flixel::ui::FlxButton>(x, y, std::string(label), onClick);
    button->label->set_size(12);
    // Flixel's default label is 80 wide with centred text, so its middle lies at 40. Moving it 30
    // to the left puts the middle at 10, the centre of a button 20 wide.
    ChartingState::setAllLabelsOffset(button, -30, 0);
    return button;
}

}  // namespace

// Flixel keeps one label offset for each button state. All of them are changed, in place, so the
// text does not jump when the button is hovered or pressed.
void ChartingState::setAllLabelsOffset(const Ref<flixel::ui::FlxButton>& button, double x, double y) {
    if (!button) return;
    for (const Dynamic& point : button->labelOffsets->items)
        if (auto* p = point.as<flixel::math::FlxPoint>()) p->set(x, y);
}

// The description is the second item of the [name, description] pair; an entry that is not a list
// gives an empty text.
std::string ChartingState::eventDescription(int32_t index) const {
    auto* pair = eventStuff->get(index).as<runtime::ArrayObj>();
    return pair ? runtime::toString(pair->get(1)) : std::string();
}

void ChartingState::addEventsUI() {
    using namespace flixel::addons::ui;
    auto tab = runtime::make<FlxUI>(nullptr, Dynamic(UI_box));
    tab->name = "Events";

    std::set<std::string> seen;
    for (const std::string& folder : eventFolders()) {
        if (!backend::SafePath::isDirectory(folder)) continue;
        for (const std::string& entry : backend::SafePath::list(folder)) {
            const std::string path = folder + entry;
            if (backend::SafePath::isDirectory(path) || entry == "readme.txt" || !runtime::StringTools::endsWith(entry, ".txt")) continue;
            const std::string name = entry.substr(0, entry.size() - 4);
            // The first folder to supply a name wins, so a file in the mods root hides one of the
            // same name in the current or a global mod.
            if (!seen.insert(name).second) continue;
            // A file that can't be read still gives an event, with an empty description. The name
            // is the file name without its four-character ending.
            eventStuff->push(Dynamic(runtime::makeArray({name, backend::SafePath::readText(path).value_or("")})));
        }
    }

    auto names = runtime::makeArray();
    for (const Dynamic& pair : eventStuff->items) names->push(Dynamic(eventName(pair)));
    // With true as the second argument the ids are list positions in text form, such as "0" and
    // "1". The names must therefore stay in the order of eventStuff, because chooseEvent uses the
    // id as an index into it.
    eventDropDown = runtime::make<FlxUIDropDownMenu>(20, 50, Dynamic(FlxUIDropDownMenu::makeStrIdLabelArray(Dynamic(names), true)),
                                                     Dynamic(runtime::makeFunction([this](runtime::Args args) {
                                                         chooseEvent(args.empty() ? std::string() : runtime::toString(args[0]));
                                                         return Dynamic();
                                                     })));
    blockPressWhileScrolling->push(Dynamic(eventDropDown));
    value1InputText = runtime::make<FlxUIInputText>(20, 110, 100, "");
    value2InputText = runtime::make<FlxUIInputText>(20, 150, 100, "");
    blockPressWhileTypingOn->push(Dynamic(value1InputText));
    blockPressWhileTypingOn->push(Dynamic(value2InputText));
    descText = runtime::make<flixel::text::FlxText>(20, 200, 0, eventName(eventStuff->get(0)));

    auto remove = squareButton(eventDropDown->x + eventDropDown->get_width() + 10, eventDropDown->y, "-",
                               runtime::makeAction([this] { removeSelectedEvent(); }));
    // The button is made square from its own height. setGraphicSize changes only the scale, so
    // updateHitbox has to follow before get_width gives the new width, which places the next
    // button.
    remove->setGraphicSize(remove->get_height(), remove->get_height());
    remove->updateHitbox();
    remove->set_color(static_cast<int32_t>(0xFFFF0000));
    remove->label->set_color(static_cast<int32_t>(0xFFFFFFFF));

    auto add = squareButton(remove->x + remove->get_width() + 10, remove->y, "+", runtime::makeAction([this] { addEventToGroup(); }));
    add->setGraphicSize(remove->get_width(), remove->get_height());
    add->updateHitbox();
    add->set_color(static_cast<int32_t>(0xFF008000));
    add->label->set_color(static_cast<int32_t>(0xFFFFFFFF));

    auto previous = squareButton(add->x + add->get_width() + 20, add->y, "<", runtime::makeAction([this] { changeEventSelected(-1); }));
    previous->setGraphicSize(add->get_width(), add->get_height());
    previous->updateHitbox();

    auto next = squareButton(previous->x + previous->get_width() + 10, previous->y, ">",
                             runtime::makeAction([this] { changeEventSelected(1); }));
    next->setGraphicSize(previous->get_width(), previous->get_height());
    next->updateHitbox();

    // The text box reaches from 100 left of the plus button to well past the last one. With
    // buttons 20 wide, next lies 70 right of add, which makes the box 70 + 186 = 256 wide.
    selectedEventText = runtime::make<flixel::text::FlxText>(add->x - 100, add->y + add->get_height() + 6, (next->x - add->x) + 186,
                                                             "Selected Event: None");
    selectedEventText->set_alignment("center");

    tab->add(runtime::make<flixel::text::FlxText>(20, 30, 0, "Event:"));
    tab->add(runtime::make<flixel::text::FlxText>(20, 90, 0, "Value 1:"));
    tab->add(runtime::make<flixel::text::FlxText>(20, 130, 0, "Value 2:"));
    for (const auto& button : {remove, add, previous, next}) tab->add(button);
    tab->add(selectedEventText);
    tab->add(descText);
    tab->add(value1InputText);
    tab->add(value2InputText);
    // The drop-down is added last so that its opened list is drawn over the fields and texts below
    // it.
    tab->add(eventDropDown);
    UI_box->addGroup(tab);
}

// Shows the chosen event's description and, if an event group is selected, renames the current
// event in it, leaving both values alone. The id is a position in eventStuff, so "3" picks its
// fourth entry; text that is no number counts as 0.
void ChartingState::chooseEvent(const std::string& id) {
    const int32_t k = runtime::parseInt(id).value_or(0);
    // Comes before the selection check, so descriptions can be browsed with nothing selected.
    if (descText) descText->set_text(eventDescription(k));
    if (curSelectedNote.isNull()) return;
    if (auto* group = selectedEventGroup()) {
        auto* pair = eventStuff->get(k).as<runtime::ArrayObj>();
        if (auto* event = group->get(curEventSelected).as<runtime::ArrayObj>(); event && pair) event->set(0, pair->get(0));
    }
    updateGrid();
}

void ChartingState::removeSelectedEvent() {
    auto* group = selectedEventGroup();
    if (!group) return;
    if (group->length() < 2) {
        // A group left without events would be an empty entry in the chart, so removing its last
        // event takes the whole entry out of the song. This needs curSelectedNote, which is
        // therefore cleared only afterwards.
        if (auto* events = play::field(_song, "events").as<runtime::ArrayObj>()) events->remove(curSelectedNote);
        curSelectedNote = nullptr;
    } else {
        group->splice(curEventSelected, 1);
    }
    // The selection steps back to the event before the removed one: removing the third of three
    // moves the index from 2 to 1. Removing the first gives -1, which is put back to 0.
    --curEventSelected;
    if (curEventSelected < 0) curEventSelected = 0;
    else if (auto* still = selectedEventGroup(); still && curEventSelected >= still->length()) curEventSelected = still->length() - 1;
    // Runs after the index is corrected, and refreshes the counter text and the fields from the
    // shortened group.
    changeEventSelected();
    updateGrid();
}

void ChartingState::addEventToGroup() {
    auto* group = selectedEventGroup();
    if (!group) return;
    // The three slots are the event's name and its two values, the order in which updateNoteUI
    // reads them.
    group->push(Dynamic(runtime::makeArray({"", "", ""})));
    // The push must come first, or the step from the last event would wrap to the start. In a
    // group of one, the index goes from 0 to 1, the new event.
    changeEventSelected(1);
    updateGrid();
}

// Moves the selection within the group and wraps at both ends: in a group of three, one step on
// from index 2 gives 0 and one step back from 0 gives 2. Without a group, or with an empty one,
// the index returns to 0.
void ChartingState::changeEventSelected(int32_t change) {
    auto* group = selectedEventGroup();
    if (group && group->length() > 0) {
        curEventSelected += change;
        if (curEventSelected < 0) curEventSelected = group->length() - 1;
        else if (curEventSelected >= group->length()) curEventSelected = 0;
        // The counter is shown from one, so index 0 of three events reads "1 / 3".
        if (selectedEventText)
            selectedEventText->set_text("Selected Event: " + std::to_string(curEventSelected + 1) + " / " + std::to_string(group->length()));
    } else {
        curEventSelected = 0;
        if (selectedEventText) selectedEventText->set_text("Selected Event: None");
    }
    // Fills the fields from the newly selected event, so it has to come after the index is
    // settled.
    updateNoteUI();
}

}  // namespace states::editors
