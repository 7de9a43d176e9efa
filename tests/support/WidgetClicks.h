#pragma once
// The UI kit's widgets driven as a user drives them, through a game driver: clicks at
// screen points or on widgets (pages of a tab menu shown by clicking their tab), typing into
// text fields, and the buttons of a page found by their label. A fixture mixes it in and
// says which driver runs the game.
//
//   class MyEditor : public ::testing::Test, public support::WidgetClicks {
//       support::GameDriver& widgetDriver() override { return *driver; }
//   };
#include <stdexcept>
#include <string>
#include <vector>

#include "flixel/FlxObject.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/addons/ui/FlxUIInputText.h"
#include "flixel/addons/ui/FlxUITabMenu.h"
#include "flixel/ui/FlxButton.h"
#include "support/GameDriver.h"

namespace support {

class WidgetClicks {
public:
    virtual ~WidgetClicks() = default;

    // A left click (press and release) at a screen point (GameDriver::click).
    void click(double x, double y, GameDriver::Click how = GameDriver::Click::FrameEach) {
        widgetDriver().click(static_cast<int32_t>(x), static_cast<int32_t>(y), how);
    }
    void click(const flixel::FlxObject& widget, GameDriver::Click how = GameDriver::Click::FrameEach) { click(widget.x + 6, widget.y + 6, how); }
    // Clicks a tab of a tab menu by its place among `count` stretched tabs.
    void clickTab(const flixel::addons::ui::FlxUITabMenu& menu, int index, int count) {
        click(menu.x + menu.get_width() * (index + 0.5) / count, menu.y + 10);
    }
    // A key pressed for one frame and released in the next.
    void tap(KeyCode key) {
        widgetDriver().key(key, true);
        widgetDriver().step();
        widgetDriver().key(key, false);
        widgetDriver().step();
    }
    void chord(KeyCode modifier, KeyCode key) {
        widgetDriver().key(modifier, true);
        tap(key);
        widgetDriver().key(modifier, false);
        widgetDriver().step();
    }
    static KeyCode keyOf(char c) {
        if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
        if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
        if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::NUMBER_0) + (c - '0'));
        switch (c) {
            case ' ': return KeyCode::SPACE;
            case ',': return KeyCode::COMMA;
            case '/': return KeyCode::SLASH;
            case '-': case '_': return KeyCode::MINUS;
            case '.': return KeyCode::PERIOD;
            case '!': return KeyCode::NUMBER_1;
            default: return KeyCode::UNKNOWN;
        }
    }
    // Types into the field that has the focus (capitals, "_" and "!" with Shift).
    void type(const std::string& text) {
        for (char c : text) {
            if ((c >= 'A' && c <= 'Z') || c == '_' || c == '!') chord(KeyCode::LEFT_SHIFT, keyOf(c));
            else tap(keyOf(c));
        }
    }
    // Clicks into a field and replaces its text by typing.
    void typeOver(const flixel::addons::ui::FlxUIInputText& field, const std::string& text) {
        click(field);
        chord(KeyCode::LEFT_CTRL, KeyCode::A);
        if (text.empty()) tap(KeyCode::BACKSPACE);
        type(text);
    }
    // As typeOver, then clicks away at (awayX, awayY), a place with no widget.
    void typeInto(const flixel::addons::ui::FlxUIInputText& field, const std::string& text, double awayX = 640, double awayY = 700) {
        typeOver(field, text);
        click(awayX, awayY);
    }
    // The button with that label on a tab page, or on the screen itself.
    static flixel::ui::FlxButton& button(const flixel::addons::ui::FlxUI& page, const std::string& label) { return find(page.members(), label); }
    static flixel::ui::FlxButton& button(const flixel::group::FlxTypedGroup& screen, const std::string& label) { return find(screen.members, label); }

protected:
    virtual GameDriver& widgetDriver() = 0;

private:
    static flixel::ui::FlxButton& find(const std::vector<runtime::Ref<flixel::FlxBasic>>& members, const std::string& label) {
        for (const auto& m : members)
            if (auto* b = dynamic_cast<flixel::ui::FlxButton*>(m.get()); b && b->label->get_text() == label) return *b;
        throw std::runtime_error("no button " + label);
    }
};

}  // namespace support
