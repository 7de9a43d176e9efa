/*
 * Answers key-state queries for one fixed state by handing the code to the keyboard that owns the
 * list, and exposes the named keys as read-only properties.
 */
#include "flixel/input/keyboard/FlxKeyList.h"

#include "flixel/input/keyboard/FlxKeyboard.h"

namespace flixel::input::keyboard {

bool FlxKeyList::check(int32_t code) const { return keyboard->checkStatus(code, state); }

bool FlxKeyList::get_ANY() const { return keyboard->checkStatus(FlxKey::ANY, state); }

}  // namespace flixel::input::keyboard

namespace {

using flixel::input::keyboard::FlxKey;
using flixel::input::keyboard::FlxKeyList;

// Properties for the named keys; ANY and NONE (the first two) have their own getters.
template <size_t I>
runtime::Dynamic keyState(runtime::Object* o) {
    return runtime::Dynamic(static_cast<FlxKeyList*>(o)->check(FlxKey::all()[I + 2].code));
}

// The index sequence stamps out one getter per key at compile time. I + 2 steps over ANY and NONE,
// so I = 0 is the third entry of FlxKey::all(), and COUNT must match that table's length.
template <class B, size_t... I>
void registerKeys(B& b, std::index_sequence<I...>) {
    (b.property(FlxKey::all()[I + 2].name.data(), &keyState<I>, nullptr), ...);
}

}  // namespace

LUMEN_CLASS(flixel::input::keyboard::FlxKeyList, "flixel.input.keyboard.FlxKeyList", void) {
    b.property<&FlxKeyList::get_ANY>("ANY");
    b.property<&FlxKeyList::get_NONE>("NONE");
    registerKeys(b, std::make_index_sequence<FlxKey::COUNT - 2>{});
    b.method<&FlxKeyList::check>("check");
}
