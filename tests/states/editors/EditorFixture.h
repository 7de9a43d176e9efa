#pragma once
// An editor screen in a game folder of its own, at the game's real size, driven as a user
// drives it: clicks on its widgets, typing and keys.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "GameStatics.h"
#include "backend/ClientPrefs.h"
#include "backend/Controls.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/addons/ui/FlxUIInputText.h"
#include "flixel/addons/ui/FlxUITabMenu.h"
#include "flixel/ui/FlxButton.h"
#include "runtime/ClassInfo.h"
#include "support/GameDriver.h"
#include "support/GameFolder.h"

namespace editorfixture {

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::make_unique<support::GameFolder>();
        GameStatics::reset();
        backend::ClientPrefs::loadDefaultKeys();
        backend::Controls::instance = runtime::make<backend::Controls>();
        skipFades();
        // Pictures cached by an earlier test's game went with that game.
        backend::Paths::clearStoredMemory();
        backend::Paths::clearUnusedMemory();
    }
    void TearDown() override {
        driver.reset();
        GameStatics::reset();
        folder.reset();
    }

    // Starts the game on `screen` and runs its first frames.
    template <class Screen>
    Screen& start(runtime::Ref<Screen> screen) {
        runtime::Ref<flixel::FlxState> first(screen);
        driver = std::make_unique<support::GameDriver>([first] { return first; }, 1280, 720, support::GameDriver::Audio::NoDevice);
        driver->step(2);
        return *screen;
    }
    std::string stateName() const {
        runtime::Ref<flixel::FlxState> s = flixel::FlxG::state();
        return s && s->classInfo() ? s->classInfo()->name : std::string();
    }
    // The next switch of screens shows no fade.
    static void skipFades() {
        flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
    }
    template <class Screen>
    Screen& current() {
        return *dynamic_cast<Screen*>(flixel::FlxG::state().get());
    }
    // Steps until a state of that class runs, at most `frames` frames.
    bool waitFor(const std::string& className, int frames = 120) {
        for (; frames > 0 && stateName() != className; --frames) driver->step();
        return stateName() == className;
    }

    void click(double x, double y) {
        const auto px = static_cast<int32_t>(x), py = static_cast<int32_t>(y);
        driver->mouseMove(px, py);
        driver->step();
        driver->mouseButton(MouseButton::LEFT, true, px, py);
        driver->step();
        driver->mouseButton(MouseButton::LEFT, false, px, py);
        driver->step();
    }
    void click(const flixel::FlxObject& widget) { click(widget.x + 6, widget.y + 6); }
    // Clicks a tab of a tab menu by its place among `count` stretched tabs.
    void clickTab(const flixel::addons::ui::FlxUITabMenu& menu, int index, int count) {
        click(menu.x + menu.get_width() * (index + 0.5) / count, menu.y + 10);
    }
    void tap(KeyCode key) {
        driver->key(key, true);
        driver->step();
        driver->key(key, false);
        driver->step();
    }
    void chord(KeyCode modifier, KeyCode key) {
        driver->key(modifier, true);
        tap(key);
        driver->key(modifier, false);
        driver->step();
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

    std::unique_ptr<support::GameFolder> folder;
    std::unique_ptr<support::GameDriver> driver;

private:
    static flixel::ui::FlxButton& find(const std::vector<runtime::Ref<flixel::FlxBasic>>& members, const std::string& label) {
        for (const auto& m : members)
            if (auto* b = dynamic_cast<flixel::ui::FlxButton*>(m.get()); b && b->label->get_text() == label) return *b;
        throw std::runtime_error("no button " + label);
    }
};

}  // namespace editorfixture
