/*
 * Checks the display names of keys and gamepad buttons, first from tables of codes and then
 * through a call by name as scripts make it. Key names depend on the code alone, while button
 * names also depend on which pad is in the first active slot, so that test attaches and detaches
 * virtual pads and runs a frame after each change.
 */
#include "backend/InputFormatter.h"

#include "InputPads.h"
#include "runtime/Access.h"
#include "runtime/Registry.h"

using backend::InputFormatter;

TEST(InputFormatter, KeyNames) {
    const std::pair<int, const char*> cases[] = {
        {-1, "---"}, {0, "---"}, {300, "---"}, {-2, "Any"}, {8, "BckSpc"}, {17, "Ctrl"}, {20, "Caps"}, {34, "PgDown"},
        {48, "0"}, {57, "9"}, {96, "#0"}, {105, "#9"}, {106, "#*"}, {110, "#."}, {65, "A"}, {13, "Enter"},
        {111, "Numpadslash"}, {145, "Scroll Lock"}, {112, "F1"}, {123, "F12"}, {187, "Plus"}, {189, "Minus"},
        {192, "`"}, {222, "'"}, {301, "PrtScrn"}, {302, "Menu"}, {32, "Space"},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(InputFormatter::getKeyName(code), text) << code;
}

// Gives the pad tests a suite name of their own, since GoogleTest does not allow TEST and TEST_F
// to share one.
class InputFormatterPads : public InputPads {};

TEST_F(InputFormatterPads, ButtonNamesFollowTheFirstActiveModel) {
    struct Row {
        int code;
        const char *ps4, *xinput, *other;
    };
    const Row rows[] = {
        {-1, "---", "---", "---"},          {0, "X", "A", "Action Down"},        {1, "O", "B", "Action Right"},
        {7, "Options", "Start", "Start"},   {15, "L2", "LT", "L. Trigger"},      {17, "L2", "LT", "L. Trigger"},
        {18, "R2", "RT", "R. Trigger"},     {34, "Up", "Up", "Up"},              {-2, "Any", "Any", "Any"},
        {19, "Left Analog Stick", "Left Analog Stick", "Left Analog Stick"},    {22, "---", "---", "---"},
        {33, "Extra 3", "Extra 3", "Extra 3"},
    };
    // With no pad attached, the names are those of the generic column.
    for (const Row& r : rows) EXPECT_EQ(InputFormatter::getGamepadName(r.code), r.other) << "no pad, " << r.code;

    support::VirtualPad ps = pad("Formatter PS", GamepadFamily::PLAYSTATION);
    frame();
    support::VirtualPad xb = pad("Formatter XB", GamepadFamily::XBOX);
    frame();
    for (const Row& r : rows) EXPECT_EQ(InputFormatter::getGamepadName(r.code), r.ps4) << "PS4 first, " << r.code;
    // The second pad stays connected, so the names now switch from the PS4 column to the XInput
    // one.
    ps.detach();
    frame();
    for (const Row& r : rows) EXPECT_EQ(InputFormatter::getGamepadName(r.code), r.xinput) << "XInput first, " << r.code;
    support::VirtualPad plain = pad("Formatter Plain", GamepadFamily::UNKNOWN);
    frame();
    EXPECT_EQ(InputFormatter::getGamepadName(0), "Action Down");  // the new pad takes the free first slot
    plain.detach();
    xb.detach();
    frame();
}

TEST(InputFormatter, ScriptsCallWithNoValueAsZero) {
    runtime::Dynamic cls(runtime::Registry::findClass("backend.InputFormatter"));
    // The empty argument list must act as code 0, which the key table above maps to "---".
    runtime::Dynamic name = runtime::callField(cls, "getKeyName", {});
    EXPECT_EQ(runtime::toString(name), "---");
}
