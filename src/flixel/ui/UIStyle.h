#pragma once
// The framework's widgets' one look (buttons and the UI kit): night-blue panels and fields with a dark outline, cream text and
// an amber accent for focus and checks, the palette of the game's own menus. Every widget
// takes its colours and boxes from here so the kit changes look in one place.
#include <cstdint>

#include "flixel/FlxSprite.h"
#include "openfl/display/BitmapData.h"

namespace flixel::ui::style {

constexpr int32_t PANEL = static_cast<int32_t>(0xFF20243A);
constexpr int32_t TAB = static_cast<int32_t>(0xFF2E3452);
constexpr int32_t TAB_HOVER = static_cast<int32_t>(0xFF3B4266);
constexpr int32_t OUTLINE = static_cast<int32_t>(0xFF0B0D16);
constexpr int32_t FIELD = static_cast<int32_t>(0xFF11131F);
constexpr int32_t ITEM_HOVER = static_cast<int32_t>(0xFF3B4266);
constexpr int32_t TEXT = static_cast<int32_t>(0xFFF1ECDD);
constexpr int32_t ACCENT = static_cast<int32_t>(0xFFF2B134);
constexpr int32_t SELECTION = static_cast<int32_t>(0xFF2F7F9A);
// Button faces are light so a tint set on a button (red for a destructive one) shows.
constexpr int32_t BUTTON = static_cast<int32_t>(0xFFE9E2CF);
constexpr int32_t BUTTON_HOVER = static_cast<int32_t>(0xFFFFFBEF);
constexpr int32_t BUTTON_DOWN = static_cast<int32_t>(0xFFC4BBA3);
constexpr int32_t BUTTON_TEXT = static_cast<int32_t>(0xFF1B1E2E);

constexpr int32_t FONT_SIZE = 8;

// A filled box with a one-pixel outline.
runtime::Ref<openfl::display::BitmapData> box(int32_t width, int32_t height, int32_t face, int32_t outline = OUTLINE);

// Draws a sprite that belongs to a widget without being one of its members (a caret, a mark,
// an open list): with the widget's scroll factor, alpha and cameras.
void drawWith(FlxSprite& sprite, FlxSprite& widget);

}  // namespace flixel::ui::style

namespace flixel::addons::ui {
namespace style = flixel::ui::style;
}  // namespace flixel::addons::ui
