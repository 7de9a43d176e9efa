// A click whose press and release both come before one frame (as most clicks do on a slow
// screen) acts on every kind of widget of the kit as a click of a frame each does.
#include <functional>

#include "flixel/FlxG.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/addons/ui/FlxUICheckBox.h"
#include "flixel/addons/ui/FlxUIDropDownMenu.h"
#include "flixel/addons/ui/FlxUIInputText.h"
#include "flixel/addons/ui/FlxUINumericStepper.h"
#include "flixel/addons/ui/FlxUISlider.h"
#include "flixel/addons/ui/FlxUITabMenu.h"
#include "flixel/ui/FlxButton.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/Values.h"
#include "UIFixture.h"

namespace {

using namespace flixel::addons::ui;
using support::GameDriver;

// Plain strings, the form in which the drop-down's labels are passed.
runtime::Dynamic texts(std::initializer_list<const char*> list) {
    auto array = runtime::makeArray();
    for (const char* n : list) array->push(runtime::Dynamic(std::string(n)));
    return runtime::Dynamic(array);
}

// The name is also the label, and it is the text the tab menu's outcome gives back.
runtime::Dynamic tabs(std::initializer_list<const char*> names) {
    auto list = runtime::makeArray();
    for (const char* n : names) {
        auto tab = runtime::makeAnon();
        tab->set(runtime::Symbol("name"), runtime::Dynamic(std::string(n)));
        tab->set(runtime::Symbol("label"), runtime::Dynamic(std::string(n)));
        list->push(runtime::Dynamic(tab));
    }
    return runtime::Dynamic(list);
}

// One widget on a screen of its own: the points to click in turn, and what it says after.
struct Probe {
    // Clicked in this order, each as a full press and release; the drop-down needs its first click
    // to open before the second can hit a row.
    std::vector<std::pair<int32_t, int32_t>> clicks;
    // Holds what it reads by value, so it still works after place() has returned.
    std::function<std::string()> outcome;
};

struct WidgetKind {
    const char* name;
    // Runs once for each way of clicking, so it has to build a new widget every time and keep
    // nothing from the run before.
    std::function<Probe(uitest::RecordingState&)> place;
    // Must differ from what the untouched widget would say, or a click that did nothing would
    // pass.
    const char* outcome;
};

// One row for each kind of widget. A new kind needs a row here and no change to the test, as long
// as its click points are right once the screen has run a frame.
const WidgetKind kWidgets[] = {
    {"button",
     [](uitest::RecordingState& screen) {
         // Shared, because the button's handler and the outcome both use the count after this
         // function has ended.
         auto clicks = std::make_shared<int>(0);
         auto button = runtime::make<flixel::ui::FlxButton>(20, 20, std::string("Go"), runtime::Dynamic(runtime::makeFunction([clicks](runtime::Args) {
                                                                 ++*clicks;
                                                                 return runtime::Dynamic();
                                                             })));
         screen.add(button);
         return Probe{{{30, 26}}, [clicks] { return std::to_string(*clicks) + " click"; }};
     },
     "1 click"},
    {"check box",
     [](uitest::RecordingState& screen) {
         auto box = runtime::make<FlxUICheckBox>(20, 20, nullptr, nullptr, "Must hit", 100);
         screen.add(box);
         return Probe{{{25, 25}}, [box] { return std::string(box->get_checked() ? "checked" : "clear"); }};
     },
     "checked"},
    {"drop-down list: the header opens it, a row picks",
     [](uitest::RecordingState& screen) {
         auto menu = runtime::make<FlxUIDropDownMenu>(10, 10, runtime::Dynamic(FlxUIDropDownMenu::makeStrIdLabelArray(texts({"hero", "friend", "rival"}), true)));
         screen.add(menu);
         // The header is 20 high from y 10, then comes 1 pixel and two full rows, and 9 more
         // pixels lead into the third row.
         const int32_t thirdRow = 10 + 20 + 1 + 2 * FlxUIDropDownMenu::ROW_HEIGHT + 9;
         // Tells the label and the open state together, so picking a row without closing the list
         // would fail too.
         return Probe{{{40, 20}, {40, thirdRow}}, [menu] { return menu->get_selectedLabel().value_or("") + (menu->isOpen() ? " open" : " closed"); }};
     },
     "rival closed"},
    {"numeric stepper",
     [](uitest::RecordingState& screen) {
         auto stepper = runtime::make<FlxUINumericStepper>(10, 10, 1, 1, 1, 400, 3);
         screen.add(stepper);
         // Read from the stepper itself, before any frame has run, so the buttons must have their
         // places once it is built.
         const auto x = static_cast<int32_t>(stepper->button_plus->x + 4), y = static_cast<int32_t>(stepper->button_plus->y + 4);
         return Probe{{{x, y}}, [stepper] { return runtime::formatFloat(stepper->get_value()); }};
     },
     "2"},
    {"slider",
     [](uitest::RecordingState& screen) {
         // The outcome reads this object rather than the slider, so the click has to reach the
         // bound field. Half way along the 150 pixel bar, in a range of 0 to 10, is 5.
         auto bound = runtime::Dynamic(runtime::makeAnon());
         runtime::setField(bound, "speed", runtime::Dynamic(1.0));
         auto slider = runtime::make<FlxUISlider>(bound, "speed", 20, 40, 0, 10, 150, 15, 5, static_cast<int32_t>(0xFFFFFFFF),
                                                  static_cast<int32_t>(0xFF000000));
         screen.add(slider);
         return Probe{{{20 + 75, 40 + 12 + 7}}, [bound] { return runtime::toString(runtime::getField(bound, "speed")); }};
     },
     "5"},
    {"text field",
     [](uitest::RecordingState& screen) {
         auto field = runtime::make<FlxUIInputText>(20, 20, 100, "", 8);
         screen.add(field);
         return Probe{{{40, 25}}, [field] { return std::string(field->get_hasFocus() ? "focused" : "unfocused"); }};
     },
     "focused"},
    {"tab menu",
     [](uitest::RecordingState& screen) {
         auto menu = runtime::make<FlxUITabMenu>(nullptr, tabs({"Song", "Section", "Note"}), true);
         menu->resize(240, 150);
         menu->set_x(20);
         menu->set_y(10);
         // Every tab gets an empty page here; what counts is which tab ends up selected.
         for (const char* name : {"Song", "Section", "Note"}) {
             auto page = runtime::make<FlxUI>();
             page->name = name;
             menu->addGroup(page);
         }
         screen.add(menu);
         // The tabs are 80 pixels wide and the click is 200 pixels in, which falls on the third.
         return Probe{{{20 + 200, 15}}, [menu] { return menu->get_selected_tab_id(); }};
     },
     "Note"},
};

class QuickClickTest : public uitest::UITest {};

TEST_F(QuickClickTest, EveryWidgetKindActsOnAClickWithinOneFrameAsOnASlowerOne) {
    // The slower way goes first, so a wrong click point fails there as well and is not mistaken
    // for a fault of the quick click.
    for (const auto how : {GameDriver::Click::FrameEach, GameDriver::Click::WithinOneFrame})
        for (const WidgetKind& kind : kWidgets) {
            // Names the widget and the way of clicking in a failure, which the loops would
            // otherwise hide.
            SCOPED_TRACE(testing::Message() << kind.name << (how == GameDriver::Click::WithinOneFrame ? ", within one frame" : ", a frame each"));
            auto screen = runtime::make<uitest::RecordingState>();
            // A new screen for every run keeps an earlier widget from taking the clicks. The step
            // after it lets the switch happen before the widget is placed.
            flixel::FlxG::switchState(screen);
            driver->step();
            const Probe probe = kind.place(*screen);
            // Gives the new widget one frame on the screen before the first click.
            driver->step();
            for (const auto& [x, y] : probe.clicks) driver->click(x, y, how);
            EXPECT_EQ(probe.outcome(), kind.outcome);
        }
}

}  // namespace
