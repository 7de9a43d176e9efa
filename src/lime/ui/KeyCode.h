#pragma once
// The keys the platform reports. Letters, digits and punctuation go by what the key means on
// the player's layout; the keypad goes by position, so it reads the same with num lock on or
// off. Left and right modifiers stay apart (the framework joins them). Each run of letters,
// digits, function keys and keypad digits is in order, so code arithmetic within a run holds.
#include <cstdint>

namespace lime::ui {

enum class KeyCode : uint16_t {
    UNKNOWN,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    NUMBER_0, NUMBER_1, NUMBER_2, NUMBER_3, NUMBER_4, NUMBER_5, NUMBER_6, NUMBER_7, NUMBER_8, NUMBER_9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RETURN, ESCAPE, BACKSPACE, TAB, SPACE,
    MINUS, EQUALS, PLUS, LEFT_BRACKET, RIGHT_BRACKET, BACKSLASH, SEMICOLON, QUOTE, BACKQUOTE, COMMA, PERIOD, SLASH,
    CAPS_LOCK, SCROLL_LOCK, NUM_LOCK, PRINT_SCREEN, PAUSE,
    INSERT, DELETE, HOME, END, PAGE_UP, PAGE_DOWN,
    LEFT, RIGHT, UP, DOWN,
    LEFT_SHIFT, RIGHT_SHIFT, LEFT_CTRL, RIGHT_CTRL, LEFT_ALT, RIGHT_ALT, LEFT_META, RIGHT_META,
    MENU, APPLICATION,
    NUMPAD_0, NUMPAD_1, NUMPAD_2, NUMPAD_3, NUMPAD_4, NUMPAD_5, NUMPAD_6, NUMPAD_7, NUMPAD_8, NUMPAD_9,
    NUMPAD_MINUS, NUMPAD_PLUS, NUMPAD_PERIOD, NUMPAD_MULTIPLY, NUMPAD_DIVIDE, NUMPAD_ENTER,
};

// The distance of a key from the first of its run (KeyCode::A, NUMBER_0, F1, NUMPAD_0).
constexpr int32_t offsetFrom(KeyCode first, KeyCode key) { return static_cast<int32_t>(key) - static_cast<int32_t>(first); }

}  // namespace lime::ui
