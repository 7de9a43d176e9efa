/*
 * Defines the keyboard key codes: their names, their lookups and the translation from the
 * platform's key codes. The table kKeys feeds the name lookups, the script maps and the static
 * properties. fromKeyCode is separate and writes the numbers out again, so a changed or added code
 * must be entered in both places. Each code it returns for a recognised key has a row in the
 * table, which lets toString name it.
 */
#include "flixel/input/keyboard/FlxKey.h"

#include <cctype>

#include "runtime/MapObj.h"

namespace flixel::input::keyboard {
namespace {

// Each code appears once, so names and codes map one to one. The codes are sparse and reach 302,
// so an array indexed by code needs more than 256 entries.
constexpr FlxKey::Named kKeys[] = {
    {"ANY", -2},
    {"NONE", -1},
    {"A", 65},
    {"B", 66},
    {"C", 67},
    {"D", 68},
    {"E", 69},
    {"F", 70},
    {"G", 71},
    {"H", 72},
    {"I", 73},
    {"J", 74},
    {"K", 75},
    {"L", 76},
    {"M", 77},
    {"N", 78},
    {"O", 79},
    {"P", 80},
    {"Q", 81},
    {"R", 82},
    {"S", 83},
    {"T", 84},
    {"U", 85},
    {"V", 86},
    {"W", 87},
    {"X", 88},
    {"Y", 89},
    {"Z", 90},
    {"ZERO", 48},
    {"ONE", 49},
    {"TWO", 50},
    {"THREE", 51},
    {"FOUR", 52},
    {"FIVE", 53},
    {"SIX", 54},
    {"SEVEN", 55},
    {"EIGHT", 56},
    {"NINE", 57},
    {"PAGEUP", 33},
    {"PAGEDOWN", 34},
    {"HOME", 36},
    {"END", 35},
    {"INSERT", 45},
    {"ESCAPE", 27},
    {"MINUS", 189},
    {"PLUS", 187},
    {"DELETE", 46},
    {"BACKSPACE", 8},
    {"LBRACKET", 219},
    {"RBRACKET", 221},
    {"BACKSLASH", 220},
    {"CAPSLOCK", 20},
    {"SCROLL_LOCK", 145},
    {"NUMLOCK", 144},
    {"SEMICOLON", 186},
    {"QUOTE", 222},
    {"ENTER", 13},
    {"SHIFT", 16},
    {"COMMA", 188},
    {"PERIOD", 190},
    {"SLASH", 191},
    {"GRAVEACCENT", 192},
    {"CONTROL", 17},
    {"ALT", 18},
    {"SPACE", 32},
    {"UP", 38},
    {"DOWN", 40},
    {"LEFT", 37},
    {"RIGHT", 39},
    {"TAB", 9},
    {"WINDOWS", 15},
    {"MENU", 302},
    {"PRINTSCREEN", 301},
    {"BREAK", 19},
    {"F1", 112},
    {"F2", 113},
    {"F3", 114},
    {"F4", 115},
    {"F5", 116},
    {"F6", 117},
    {"F7", 118},
    {"F8", 119},
    {"F9", 120},
    {"F10", 121},
    {"F11", 122},
    {"F12", 123},
    {"NUMPADZERO", 96},
    {"NUMPADONE", 97},
    {"NUMPADTWO", 98},
    {"NUMPADTHREE", 99},
    {"NUMPADFOUR", 100},
    {"NUMPADFIVE", 101},
    {"NUMPADSIX", 102},
    {"NUMPADSEVEN", 103},
    {"NUMPADEIGHT", 104},
    {"NUMPADNINE", 105},
    {"NUMPADMINUS", 109},
    {"NUMPADPLUS", 107},
    {"NUMPADPERIOD", 110},
    {"NUMPADMULTIPLY", 106},
    {"NUMPADSLASH", 111},
};

// The array takes its size from its rows, while COUNT is written by hand; this stops the build
// when a row is added without raising COUNT.
static_assert(std::size(kKeys) == FlxKey::COUNT);

}  // namespace

std::span<const FlxKey::Named> FlxKey::all() { return kKeys; }

// Only the case is adjusted: "pageup" gives 33, but "page_up" matches no row and gives NONE.
// Digits go by their words, so "one" gives 49 and "1" gives NONE.
int32_t FlxKey::fromString(const std::string& name) {
    std::string upper = name;
    // The cast keeps non-ASCII bytes from reaching toupper as negative values, for which it is
    // undefined.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Named& k : all())
        if (k.name == upper) return k.code;
    return NONE;
}

// A linear scan over the table; a code without a row gives a null value rather than an empty
// string.
runtime::Dynamic FlxKey::toString(int32_t code) {
    for (const Named& k : all())
        if (k.code == code) return runtime::Dynamic(k.name);
    return runtime::Dynamic();
}

runtime::Dynamic FlxKey::get_toStringMap() {
    // Built on the first call and kept for the rest of the run, so later calls don't scan the
    // table again.
    static runtime::Ref<runtime::MapObj> map = [] {
        auto m = runtime::makeMap(runtime::MapObj::Flavor::Int);
        for (const Named& k : all()) m->set(runtime::Dynamic(k.code), runtime::Dynamic(k.name));
        return m;
    }();
    return runtime::Dynamic(map);
}

runtime::Dynamic FlxKey::get_fromStringMap() {
    // The keys are the upper-case names as they stand in the table. Unlike fromString, nothing
    // here adjusts the case, so a lookup needs the exact spelling.
    static runtime::Ref<runtime::MapObj> map = [] {
        auto m = runtime::makeMap(runtime::MapObj::Flavor::String);
        for (const Named& k : all()) m->set(runtime::Dynamic(k.name), runtime::Dynamic(k.code));
        return m;
    }();
    return runtime::Dynamic(map);
}

// Several platform keys can share one result, so the translation can't be reversed: the caller
// can't tell the left key of a pair from the right one.
int32_t FlxKey::fromKeyCode(lime::ui::KeyCode key) {
    using lime::ui::KeyCode;
    using lime::ui::offsetFrom;
    // The letters are consecutive on both sides, so the distance from A carries over: C is 2 past
    // A and gives 67, the table's code for C.
    if (key >= KeyCode::A && key <= KeyCode::Z) return 65 + offsetFrom(KeyCode::A, key);
    if (key >= KeyCode::NUMBER_0 && key <= KeyCode::NUMBER_9) return 48 + offsetFrom(KeyCode::NUMBER_0, key);
    // Counts from F1, not from zero: F5 is 4 past F1 and gives 116.
    if (key >= KeyCode::F1 && key <= KeyCode::F12) return 112 + offsetFrom(KeyCode::F1, key);
    if (key >= KeyCode::NUMPAD_0 && key <= KeyCode::NUMPAD_9) return 96 + offsetFrom(KeyCode::NUMPAD_0, key);
    switch (key) {
        case KeyCode::NUMPAD_MINUS: return 109;
        case KeyCode::NUMPAD_PLUS: return 107;
        case KeyCode::NUMPAD_PERIOD: return 110;
        case KeyCode::NUMPAD_MULTIPLY: return 106;
        case KeyCode::NUMPAD_DIVIDE: return 111;
        // Both Enter keys give ENTER. The other numpad keys in this function keep codes of their
        // own, apart from the main keyboard's.
        case KeyCode::NUMPAD_ENTER:
        case KeyCode::RETURN: return 13;
        case KeyCode::PAGE_UP: return 33;
        case KeyCode::PAGE_DOWN: return 34;
        case KeyCode::HOME: return 36;
        case KeyCode::END: return 35;
        case KeyCode::INSERT: return 45;
        case KeyCode::ESCAPE: return 27;
        case KeyCode::MINUS: return 189;
        // Both key codes give PLUS, so the key counts as PLUS whether the platform reports it as
        // equals or as plus.
        case KeyCode::EQUALS:
        case KeyCode::PLUS: return 187;
        case KeyCode::DELETE: return 46;
        case KeyCode::BACKSPACE: return 8;
        case KeyCode::LEFT_BRACKET: return 219;
        case KeyCode::RIGHT_BRACKET: return 221;
        case KeyCode::BACKSLASH: return 220;
        case KeyCode::CAPS_LOCK: return 20;
        case KeyCode::SCROLL_LOCK: return 145;
        case KeyCode::NUM_LOCK: return 144;
        case KeyCode::SEMICOLON: return 186;
        case KeyCode::QUOTE: return 222;
        // The left and right keys of Shift, Ctrl, Alt and Meta are merged in pairs, since the
        // table has a single name for each.
        case KeyCode::LEFT_SHIFT:
        case KeyCode::RIGHT_SHIFT: return 16;
        case KeyCode::COMMA: return 188;
        case KeyCode::PERIOD: return 190;
        case KeyCode::SLASH: return 191;
        case KeyCode::BACKQUOTE: return 192;
        case KeyCode::LEFT_CTRL:
        case KeyCode::RIGHT_CTRL: return 17;
        case KeyCode::LEFT_ALT:
        case KeyCode::RIGHT_ALT: return 18;
        case KeyCode::SPACE: return 32;
        case KeyCode::UP: return 38;
        case KeyCode::DOWN: return 40;
        case KeyCode::LEFT: return 37;
        case KeyCode::RIGHT: return 39;
        case KeyCode::TAB: return 9;
        case KeyCode::LEFT_META:
        case KeyCode::RIGHT_META: return 15;
        case KeyCode::MENU:
        case KeyCode::APPLICATION: return 302;
        case KeyCode::PRINT_SCREEN: return 301;
        case KeyCode::PAUSE: return 19;
        // A key without a counterpart in the table gives NONE, which callers must expect for
        // ordinary key presses.
        default: return NONE;
    }
}

}  // namespace flixel::input::keyboard

namespace {

using flixel::input::keyboard::kKeys;

template <size_t I>
runtime::Dynamic keyCode(runtime::Object*) {
    return runtime::Dynamic(kKeys[I].code);
}

// The fold registers one property per row. data() passes on no length, so each name must end in a
// null character, as the string literals in the table do.
template <class B, size_t... I>
void registerKeys(B& b, std::index_sequence<I...>) {
    (b.staticProperty(kKeys[I].name.data(), &keyCode<I>, nullptr), ...);
}

}  // namespace

// Every row becomes a static property, ANY and NONE included. fromKeyCode is not registered, so
// scripts see only the framework's codes and names.
LUMEN_CLASS(flixel::input::keyboard::FlxKey, "flixel.input.keyboard.FlxKey", void) {
    using flixel::input::keyboard::FlxKey;
    registerKeys(b, std::make_index_sequence<std::size(kKeys)>{});
    b.staticProperty<&FlxKey::get_toStringMap>("toStringMap");
    b.staticProperty<&FlxKey::get_fromStringMap>("fromStringMap");
    b.staticMethod<&FlxKey::fromString>("fromString");
    b.staticMethod<&FlxKey::toString>("toString");
}
