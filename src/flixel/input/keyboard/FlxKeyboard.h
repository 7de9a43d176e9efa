#pragma once
// FlxG.keys: the state of every key, by framework key code. Key events (from the window,
// or injected by tests) change it at once; update(), once a frame before the state updates,
// turns last frame's "just" states into held or up. A key the system repeats while held
// stays pressed, not just pressed again.
#include <array>
#include <functional>
#include <vector>

#include "flixel/input/FlxInputState.h"
#include "flixel/input/keyboard/FlxKey.h"
#include "flixel/input/keyboard/FlxKeyList.h"
#include "lime/ui/WindowEvent.h"
#include "runtime/ArrayObj.h"

namespace flixel::input::keyboard {

class FlxKeyboard : public runtime::Object {
    LUMEN_OBJECT(FlxKeyboard)
    FlxKeyboard();

    bool enabled = true;
    const runtime::Ref<FlxKeyList> pressed;
    const runtime::Ref<FlxKeyList> justPressed;
    const runtime::Ref<FlxKeyList> justReleased;

    // Listeners told of every key press and release after the state changed (the window's
    // key-down and key-up listeners): code and whether it went down.
    std::vector<std::function<void(int32_t code, bool down)>> listeners;

    void update();
    void reset();
    bool checkStatus(int32_t code, int32_t state) const;
    // Whether some key of the list is in the state. ANY stands for every key; NONE (a cleared
    // binding) for none.
    bool checkKeyArrayState(const runtime::Ref<runtime::ArrayObj>& keys, int32_t state) const;
    bool anyPressed(const runtime::Ref<runtime::ArrayObj>& keys) const { return checkKeyArrayState(keys, FlxInputState::PRESSED); }
    bool anyJustPressed(const runtime::Ref<runtime::ArrayObj>& keys) const { return checkKeyArrayState(keys, FlxInputState::JUST_PRESSED); }
    bool anyJustReleased(const runtime::Ref<runtime::ArrayObj>& keys) const { return checkKeyArrayState(keys, FlxInputState::JUST_RELEASED); }
    // The first key code (in code order) in the state, or NONE.
    int32_t firstPressed() const { return firstIn(FlxInputState::PRESSED); }
    int32_t firstJustPressed() const { return firstIn(FlxInputState::JUST_PRESSED); }
    int32_t firstJustReleased() const { return firstIn(FlxInputState::JUST_RELEASED); }
    // Codes of every key that is down.
    runtime::Dynamic getIsDown() const;

    void onKeyDown(int32_t code);
    void onKeyUp(int32_t code);
    // The window's key events; anything else is ignored.
    void handleEvent(const lime::ui::WindowEvent& event);

private:
    int32_t firstIn(int32_t state) const;
    std::array<InputSlot, FlxKey::MAX_CODE + 1> keys_{};
};

}  // namespace flixel::input::keyboard
