/*
 * Registers the gamepad model enum for scripts and decides which model a device is. detectModel
 * gives a C++ enumerator, and modelValue turns it into the script value that a pad stores. The two
 * meet only by position, so the list below and FlxGamepadModel must keep the same order.
 */
#include "flixel/input/gamepad/FlxGamepadModel.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "runtime/EnumInfo.h"
#include "runtime/Registry.h"

namespace flixel::input::gamepad {
namespace {

// An enumerator's number selects the constructor in this list: PS4 is 2 and so must be the third
// entry. The function-local static defines the enum once, on whichever call comes first, even
// during static initialisation.
const runtime::EnumInfo& modelEnum() {
    static const runtime::EnumInfo& e = runtime::Registry::defineEnum(
        "flixel.input.gamepad.FlxGamepadModel",
        {{runtime::Symbol("LOGITECH"), 0}, {runtime::Symbol("OUYA"), 0}, {runtime::Symbol("PS4"), 0},
         {runtime::Symbol("PSVITA"), 0}, {runtime::Symbol("XINPUT"), 0}, {runtime::Symbol("MAYFLASH_WII_REMOTE"), 0},
         {runtime::Symbol("WII_REMOTE"), 0}, {runtime::Symbol("MFI"), 0}, {runtime::Symbol("SWITCH_PRO"), 0},
         {runtime::Symbol("SWITCH_JOYCON_LEFT"), 0}, {runtime::Symbol("SWITCH_JOYCON_RIGHT"), 0}, {runtime::Symbol("UNKNOWN"), 0}});
    return e;
}

// Nothing reads this; its initialiser registers the enum at startup, before any pad has needed a
// model value.
[[maybe_unused]] const bool registered = (modelEnum(), true);

bool contains(const std::string& haystack, const char* needle) { return haystack.find(needle) != std::string::npos; }

}  // namespace

runtime::Dynamic modelValue(FlxGamepadModel model) { return modelEnum().create(static_cast<int>(model)); }

// A family known to the platform decides alone, and the name is searched only for UNKNOWN.
FlxGamepadModel detectModel(lime::ui::GamepadFamily family, const std::string& deviceName) {
    using lime::ui::GamepadFamily;
    switch (family) {
        case GamepadFamily::XBOX: return FlxGamepadModel::XINPUT;
        case GamepadFamily::PLAYSTATION: return FlxGamepadModel::PS4;
        case GamepadFamily::SWITCH_PRO: return FlxGamepadModel::SWITCH_PRO;
        case GamepadFamily::SWITCH_JOYCON_LEFT: return FlxGamepadModel::SWITCH_JOYCON_LEFT;
        case GamepadFamily::SWITCH_JOYCON_RIGHT: return FlxGamepadModel::SWITCH_JOYCON_RIGHT;
        case GamepadFamily::UNKNOWN: break;
    }
    std::string name = deviceName;
    // The needles are lower case, so the name must be lowered for the search to match.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (contains(name, "xbox") || contains(name, "xinput") || contains(name, "x-box")) return FlxGamepadModel::XINPUT;
    if (contains(name, "playstation") || contains(name, "dualshock") || contains(name, "ps4") || contains(name, "sony"))
        return FlxGamepadModel::PS4;
    if (contains(name, "vita")) return FlxGamepadModel::PSVITA;
    if (contains(name, "logitech")) return FlxGamepadModel::LOGITECH;
    if (contains(name, "ouya")) return FlxGamepadModel::OUYA;
    // Must come before the "wii" test: a name such as "Mayflash Wii Adapter" contains both words
    // and would otherwise end up as WII_REMOTE.
    if (contains(name, "mayflash")) return FlxGamepadModel::MAYFLASH_WII_REMOTE;
    if (contains(name, "wii")) return FlxGamepadModel::WII_REMOTE;
    return FlxGamepadModel::UNKNOWN;
}

}  // namespace flixel::input::gamepad
