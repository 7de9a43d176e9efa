/*
 * Answers every question by asking the pad with the list's own state, so a list stores no input
 * data and is always as current as its pad. The pointer to the pad is raw, so a list must not be
 * used after its pad is gone.
 */
#include "flixel/input/gamepad/lists/FlxGamepadButtonList.h"

#include "flixel/input/gamepad/FlxGamepad.h"
#include "flixel/input/gamepad/FlxGamepadInputID.h"

namespace flixel::input::gamepad::lists {

bool FlxGamepadButtonList::check(int32_t id) const { return gamepad->checkStatus(id, state); }

bool FlxGamepadButtonList::get_ANY() const { return gamepad->checkStatus(FlxGamepadInputID::ANY, state); }

}  // namespace flixel::input::gamepad::lists

namespace {

using flixel::input::gamepad::FlxGamepadInputID;
using flixel::input::gamepad::lists::FlxGamepadButtonList;

// The named inputs after ANY and NONE, which have their own getters.
template <size_t I>
runtime::Dynamic inputState(runtime::Object* o) {
    // The cast is unchecked, so this getter may only run on a button list. Row I + 2 for I = 0 is
    // A.
    return runtime::Dynamic(static_cast<FlxGamepadButtonList*>(o)->check(FlxGamepadInputID::all()[I + 2].code));
}

template <class B, size_t... I>
void registerInputs(B& b, std::index_sequence<I...>) {
    (b.property(FlxGamepadInputID::all()[I + 2].name.data(), &inputState<I>, nullptr), ...);
}

}  // namespace

LUMEN_CLASS(flixel::input::gamepad::lists::FlxGamepadButtonList, "flixel.input.gamepad.lists.FlxGamepadButtonList", void) {
    b.property<&FlxGamepadButtonList::get_ANY>("ANY");
    b.property<&FlxGamepadButtonList::get_NONE>("NONE");
    // COUNT - 2 makes the last index I + 2 land on the table's final row.
    registerInputs(b, std::make_index_sequence<FlxGamepadInputID::COUNT - 2>{});
    b.method<&FlxGamepadButtonList::check>("check");
}
