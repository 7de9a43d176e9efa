/*
 * Turns the number of a key or gamepad button into a short text in two steps: a fixed table is
 * asked first, and a number it lacks falls back to the framework's own name, tidied by
 * displayName. For buttons the table holds three names and the first active pad picks one at the
 * time of the call, so the text can change with the pad. The tables are built on first use and do
 * not change afterwards.
 */
#include "backend/InputFormatter.h"

#include <cctype>
#include <unordered_map>

#include "flixel/FlxG.h"
#include "flixel/input/gamepad/FlxGamepadInputID.h"
#include "flixel/input/gamepad/FlxGamepadManager.h"
#include "flixel/input/keyboard/FlxKey.h"
#include "runtime/EnumValueObj.h"
#include "runtime/Values.h"

namespace backend {
namespace {

const std::unordered_map<int32_t, std::string>& keyShortForms() {
    static const std::unordered_map<int32_t, std::string> forms = [] {
        std::unordered_map<int32_t, std::string> m = {
            {-1, "---"},   {8, "BckSpc"}, {17, "Ctrl"}, {18, "Alt"},  {20, "Caps"}, {33, "PgUp"},   {34, "PgDown"},
            {106, "#*"},   {107, "#+"},   {109, "#-"},  {110, "#."},  {186, ";"},   {188, ","},     {190, "."},
            {192, "`"},    {219, "["},    {221, "]"},   {222, "'"},   {301, "PrtScrn"},
        };
        // Both digit rows are runs of ten codes, so one loop fills them: d = 7 gives "7" for 55
        // and "#7" for 103. The "#" keeps the second row apart from the first.
        for (int d = 0; d <= 9; ++d) {
            m[48 + d] = std::to_string(d);
            m[96 + d] = "#" + std::to_string(d);
        }
        return m;
    }();
    return forms;
}

// Per button: the PS4 name, the XInput name, and the name for every other model.
struct ButtonNames {
    const char* ps4;
    const char* xinput;
    const char* other;
};

const std::unordered_map<int32_t, ButtonNames>& buttonNames() {
    // A number without a row, such as 10, is named by displayName instead. 15 and 17 share their
    // names, as do 16 and 18, so the text alone does not tell them apart.
    static const std::unordered_map<int32_t, ButtonNames> names = {
        {-1, {"---", "---", "---"}},
        {0, {"X", "A", "Action Down"}},
        {1, {"O", "B", "Action Right"}},
        {2, {"[", "X", "Action Left"}},
        {3, {"]", "Y", "Action Up"}},
        {4, {"L1", "LB", "L. Bumper"}},
        {5, {"R1", "RB", "R. Bumper"}},
        {6, {"Share", "Back", "Select"}},
        {7, {"Options", "Start", "Start"}},
        {8, {"L3", "LS", "Analog Click"}},
        {9, {"R3", "RS", "C. Click"}},
        {11, {"D. Up", "D. Up", "D. Up"}},
        {12, {"D. Down", "D. Down", "D. Down"}},
        {13, {"D. Left", "D. Left", "D. Left"}},
        {14, {"D. Right", "D. Right", "D. Right"}},
        {15, {"L2", "LT", "L. Trigger"}},
        {16, {"R2", "RT", "R. Trigger"}},
        {17, {"L2", "LT", "L. Trigger"}},
        {18, {"R2", "RT", "R. Trigger"}},
        {34, {"Up", "Up", "Up"}},
        {35, {"Right", "Right", "Right"}},
        {36, {"Down", "Down", "Down"}},
        {37, {"Left", "Left", "Left"}},
        {38, {"C. Up", "C. Up", "C. Up"}},
        {39, {"C. Right", "C. Right", "C. Right"}},
        {40, {"C. Down", "C. Down", "C. Down"}},
        {41, {"C. Left", "C. Left", "C. Left"}},
    };
    return names;
}

// Gives an empty text when no pad is active or its model is no enum value; getGamepadName then
// matches neither model and takes the `other` name.
std::string firstActiveModel() {
    runtime::Ref<flixel::input::gamepad::FlxGamepad> pad = flixel::FlxG::gamepads()->get_firstActive();
    if (!pad) return "";
    const runtime::Dynamic model = pad->get_detectedModel();
    return model.enumValuePtr() ? model.enumValuePtr()->name() : "";
}

// A framework name as the menus show it: "SCROLL_LOCK" -> "Scroll Lock", no name -> "---".
std::string displayName(const runtime::Dynamic& frameworkName) {
    // A null name becomes the text "null", so it and a name that spells null in any letter case
    // meet in the one test below.
    std::string name = frameworkName.isNull() ? "null" : runtime::toString(frameworkName);
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "null") return "---";
    std::string out;
    bool startOfPart = true;
    for (char c : name) {
        // Each underscore becomes a space and opens a new part, so only the letter right after it
        // is raised.
        if (c == '_') {
            out += ' ';
            startOfPart = true;
            continue;
        }
        // toupper and tolower are undefined for a negative char, which a byte above 127 can be,
        // hence the cast.
        const auto u = static_cast<unsigned char>(c);
        out += static_cast<char>(startOfPart ? std::toupper(u) : std::tolower(u));
        startOfPart = false;
    }
    return out;
}

}  // namespace

std::string InputFormatter::getKeyName(int32_t key) {
    const auto& forms = keyShortForms();
    if (auto it = forms.find(key); it != forms.end()) return it->second;
    return displayName(flixel::input::keyboard::FlxKey::toString(key));
}

std::string InputFormatter::getGamepadName(int32_t key) {
    const auto& names = buttonNames();
    // The pad is asked only for a number in the table, since the fallback name does not depend on
    // the model.
    if (auto it = names.find(key); it != names.end()) {
        const std::string model = firstActiveModel();
        if (model == "PS4") return it->second.ps4;
        if (model == "XINPUT") return it->second.xinput;
        return it->second.other;
    }
    return displayName(flixel::input::gamepad::FlxGamepadInputID::toString(key));
}

}  // namespace backend

LUMEN_CLASS(backend::InputFormatter, "backend.InputFormatter", void) {
    using backend::InputFormatter;
    // A script may leave the number out: 0 has no short form as a key, but it is a row of the
    // button table.
    b.staticMethod<&InputFormatter::getKeyName>("getKeyName", {0});
    b.staticMethod<&InputFormatter::getGamepadName>("getGamepadName", {0});
}
