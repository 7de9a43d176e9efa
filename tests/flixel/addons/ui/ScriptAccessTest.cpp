// Scripts reach the kit by class name: created from an argument list, read and written by
// field name, statics called on the class value.
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/ClassInfo.h"
#include "runtime/Registry.h"
#include "runtime/Values.h"
#include "UIFixture.h"

namespace {

using runtime::Dynamic;

// The lookup failure is recorded without stopping the test: a missing class yields a null Dynamic,
// so the checks that follow still run, on null.
Dynamic create(const char* name, std::vector<Dynamic> args = {}) {
    const runtime::ClassInfo* c = runtime::Registry::findClass(name);
    EXPECT_NE(c, nullptr) << name;
    return c ? Dynamic(c->create(args)) : Dynamic();
}

using ScriptAccessTest = uitest::UITest;

TEST_F(ScriptAccessTest, WidgetsAreMadeAndReachedByName) {
    // The value 5000 is written by name and reads back as 400, the sixth constructor argument. A
    // set by field name must therefore go through the widget's own limiting and not store the raw
    // number.
    Dynamic stepper = create("flixel.addons.ui.FlxUINumericStepper", {10, 70, 1, 1, 1, 400, 3});
    runtime::setField(stepper, "value", Dynamic(5000));
    EXPECT_EQ(runtime::toFloat(runtime::getField(stepper, "value")), 400);
    runtime::setField(stepper, "name", Dynamic(std::string("song_bpm")));
    EXPECT_EQ(runtime::toString(runtime::getField(stepper, "name")), "song_bpm");

    // The nulls hold the places of arguments left out, so the label text stays fifth. It is read
    // back in two steps: getLabel returns an object, and its text field is then read by name.
    Dynamic box = create("flixel.addons.ui.FlxUICheckBox", {10, 25, nullptr, nullptr, std::string("Has voice track"), 100});
    runtime::setField(box, "checked", Dynamic(true));
    EXPECT_TRUE(runtime::isTrue(runtime::getField(box, "checked")));
    EXPECT_EQ(runtime::toString(runtime::getField(runtime::callField(box, "getLabel", {}), "text")), "Has voice track");

    Dynamic field = create("flixel.addons.ui.FlxUIInputText", {10, 10, 70, std::string("Test"), 8});
    EXPECT_EQ(runtime::toString(runtime::getField(field, "text")), "Test");
    EXPECT_FALSE(runtime::isTrue(runtime::getField(field, "hasFocus")));

    Dynamic dropDownClass(runtime::Registry::findClass("flixel.addons.ui.FlxUIDropDownMenu"));
    auto names = runtime::makeArray({Dynamic(std::string("bf")), Dynamic(std::string("dad"))});
    // The class value is the receiver here, so this resolves a static. With true as second
    // argument the entries' ids are positions: "bf" gets "0" and "dad" gets "1", which is why
    // selecting the label "dad" gives the id "1" below.
    Dynamic entries = runtime::callField(dropDownClass, "makeStrIdLabelArray", std::vector<Dynamic>{Dynamic(names), true});
    Dynamic menu = create("flixel.addons.ui.FlxUIDropDownMenu", {10, 150, entries});
    runtime::setField(menu, "selectedLabel", Dynamic(std::string("dad")));
    EXPECT_EQ(runtime::toString(runtime::getField(menu, "selectedId")), "1");
    EXPECT_FALSE(runtime::isTrue(runtime::getField(runtime::getField(menu, "dropPanel"), "visible")));

    Dynamic ui = create("flixel.addons.ui.FlxUI", {nullptr, nullptr});
    // The group's name equals the tab record's name, and it is set before addGroup receives the
    // group.
    runtime::setField(ui, "name", Dynamic(std::string("Song")));
    // A tab is a plain record with name and label fields, not a widget, as a script would write it
    // in an object literal.
    Dynamic tab = Dynamic(runtime::makeAnon());
    runtime::setField(tab, "name", Dynamic(std::string("Song")));
    runtime::setField(tab, "label", Dynamic(std::string("Song")));
    Dynamic tabMenu = create("flixel.addons.ui.FlxUITabMenu", {nullptr, Dynamic(runtime::makeArray({tab})), true});
    // The second argument is the height read back at the end of this block, after a group has been
    // added.
    runtime::callField(tabMenu, "resize", std::vector<Dynamic>{300, 400});
    runtime::callField(tabMenu, "addGroup", std::vector<Dynamic>{ui});
    EXPECT_EQ(runtime::toString(runtime::getField(tabMenu, "selected_tab_id")), "Song");
    EXPECT_EQ(runtime::toFloat(runtime::getField(tabMenu, "height")), 400);

    Dynamic file = create("openfl.net.FileReference");
    EXPECT_EQ(runtime::toString(runtime::getField(file, "__path")), "");
    // Wrapping the ClassInfo pointer makes a class value, and getField on it reads a static just
    // as it reads a field of an instance.
    Dynamic eventClass(runtime::Registry::findClass("openfl.events.Event"));
    EXPECT_EQ(runtime::toString(runtime::getField(eventClass, "SELECT")), "select");
    Dynamic errorClass(runtime::Registry::findClass("openfl.events.IOErrorEvent"));
    EXPECT_EQ(runtime::toString(runtime::getField(errorClass, "IO_ERROR")), "ioError");
    // These classes are only looked up, not created: the check is that they are registered under
    // these names.
    for (const char* name : {"flixel.addons.ui.FlxUISlider", "flixel.addons.ui.StrNameLabel", "openfl.net.FileFilter", "lime.system.Clipboard"})
        EXPECT_NE(runtime::Registry::findClass(name), nullptr) << name;
}

}  // namespace
