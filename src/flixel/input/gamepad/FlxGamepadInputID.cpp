/*
 * Ties each gamepad input name to its code through one constant table. Lookups in both directions
 * scan that table, the two script maps are built from it on first use, and the class registration
 * makes a static property of every row. A new row therefore reaches all of them once COUNT
 * matches.
 */
#include "flixel/input/gamepad/FlxGamepadInputID.h"

#include <cctype>

#include "runtime/MapObj.h"

namespace flixel::input::gamepad {
namespace {

// ANY and NONE must stay the first two rows, because FlxGamepadButtonList skips them by position.
// The codes have gaps (22 to 25 are absent), so a code is not an index into this table.
constexpr FlxGamepadInputID::Named kInputs[] = {
    {"ANY", -2}, {"NONE", -1}, {"A", 0}, {"B", 1}, {"X", 2}, {"Y", 3}, {"LEFT_SHOULDER", 4}, {"RIGHT_SHOULDER", 5},
    {"BACK", 6}, {"START", 7}, {"LEFT_STICK_CLICK", 8}, {"RIGHT_STICK_CLICK", 9}, {"GUIDE", 10}, {"DPAD_UP", 11},
    {"DPAD_DOWN", 12}, {"DPAD_LEFT", 13}, {"DPAD_RIGHT", 14}, {"LEFT_TRIGGER_BUTTON", 15}, {"RIGHT_TRIGGER_BUTTON", 16},
    {"LEFT_TRIGGER", 17}, {"RIGHT_TRIGGER", 18}, {"LEFT_ANALOG_STICK", 19}, {"RIGHT_ANALOG_STICK", 20}, {"DPAD", 21},
    {"TILT_PITCH", 26}, {"TILT_ROLL", 27}, {"POINTER_X", 28}, {"POINTER_Y", 29}, {"EXTRA_0", 30}, {"EXTRA_1", 31},
    {"EXTRA_2", 32}, {"EXTRA_3", 33}, {"LEFT_STICK_DIGITAL_UP", 34}, {"LEFT_STICK_DIGITAL_RIGHT", 35},
    {"LEFT_STICK_DIGITAL_DOWN", 36}, {"LEFT_STICK_DIGITAL_LEFT", 37}, {"RIGHT_STICK_DIGITAL_UP", 38},
    {"RIGHT_STICK_DIGITAL_RIGHT", 39}, {"RIGHT_STICK_DIGITAL_DOWN", 40}, {"RIGHT_STICK_DIGITAL_LEFT", 41},
};

}  // namespace

static_assert(std::size(kInputs) == FlxGamepadInputID::COUNT);

std::span<const FlxGamepadInputID::Named> FlxGamepadInputID::all() { return kInputs; }

// "dpad_up" becomes "DPAD_UP" and gives 11. An unknown name and the name "none" both give -1, so
// the result can't tell them apart.
int32_t FlxGamepadInputID::fromString(const std::string& name) {
    std::string upper = name;
    // toupper is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the cast.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Named& k : kInputs)
        if (k.name == upper) return k.code;
    return NONE;
}

runtime::Dynamic FlxGamepadInputID::toString(int32_t code) {
    for (const Named& k : kInputs)
        if (k.code == code) return runtime::Dynamic(k.name);
    return runtime::Dynamic();
}

runtime::Dynamic FlxGamepadInputID::get_toStringMap() {
    // The lambda fills the map on the first call only; later calls wrap the same Ref.
    static runtime::Ref<runtime::MapObj> map = [] {
        auto m = runtime::makeMap(runtime::MapObj::Flavor::Int);
        for (const Named& k : kInputs) m->set(runtime::Dynamic(k.code), runtime::Dynamic(k.name));
        return m;
    }();
    return runtime::Dynamic(map);
}

runtime::Dynamic FlxGamepadInputID::get_fromStringMap() {
    static runtime::Ref<runtime::MapObj> map = [] {
        auto m = runtime::makeMap(runtime::MapObj::Flavor::String);
        for (const Named& k : kInputs) m->set(runtime::Dynamic(k.name), runtime::Dynamic(k.code));
        return m;
    }();
    return runtime::Dynamic(map);
}

}  // namespace flixel::input::gamepad

namespace {

using flixel::input::gamepad::FlxGamepadInputID;

// A plain function pointer can't carry a row number, so the row is a template argument and each
// row gets its own getter.
template <size_t I>
runtime::Dynamic inputCode(runtime::Object*) {
    return runtime::Dynamic(FlxGamepadInputID::all()[I].code);
}

template <class B, size_t... I>
void registerInputs(B& b, std::index_sequence<I...>) {
    (b.staticProperty(FlxGamepadInputID::all()[I].name.data(), &inputCode<I>, nullptr), ...);
}

}  // namespace

LUMEN_CLASS(flixel::input::gamepad::FlxGamepadInputID, "flixel.input.gamepad.FlxGamepadInputID", void) {
    registerInputs(b, std::make_index_sequence<FlxGamepadInputID::COUNT>{});
    b.staticProperty<&FlxGamepadInputID::get_toStringMap>("toStringMap");
    b.staticProperty<&FlxGamepadInputID::get_fromStringMap>("fromStringMap");
    b.staticMethod<&FlxGamepadInputID::fromString>("fromString");
    b.staticMethod<&FlxGamepadInputID::toString>("toString");
}
