#pragma once
// The character editor on the play harness, at the game's real size, driven as a user
// drives it: clicks on its widgets, typing and keys; and small readers of its state.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/ui/FlxButton.h"
#include "runtime/ClassInfo.h"
#include "runtime/Values.h"
#include "states/PlaySupport.h"
#include "states/editors/CharacterEditorState.h"
#include "support/PlayHarness.h"

namespace chareditor {

using runtime::Dynamic;
using states::editors::CharacterEditorState;
using states::play::field;

class CharacterEditorTest : public support::PlayHarness {
protected:
    void SetUp() override {
        PlayHarness::SetUp();
        // Pictures cached by an earlier test's game went with that game.
        backend::Paths::clearStoredMemory();
        backend::Paths::clearUnusedMemory();
    }

    CharacterEditorState& open(const std::string& name, bool goToPlayState = false) {
        auto screen = runtime::make<CharacterEditorState>(name, goToPlayState);
        runtime::Ref<flixel::FlxState> first(screen);
        launchOn([first] { return first; });
        step(2);
        return *screen;
    }
    CharacterEditorState& editor() { return *dynamic_cast<CharacterEditorState*>(flixel::FlxG::state().get()); }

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
            default: return KeyCode::UNKNOWN;
        }
    }
    // Clicks into a field, replaces its text by typing (capitals with Shift) and clicks away.
    void typeInto(const flixel::addons::ui::FlxUIInputText& field, const std::string& text) {
        click(field);
        chord(KeyCode::LEFT_CTRL, KeyCode::A);
        for (char c : text) {
            if (c >= 'A' && c <= 'Z') chord(KeyCode::LEFT_SHIFT, keyOf(c));
            else tap(keyOf(c));
        }
        click(640, 700);
    }
    std::vector<std::string> animNames() {
        std::vector<std::string> out;
        for (const Dynamic& record : editor().anims->items) out.push_back(runtime::toString(field(record, "anim")));
        return out;
    }
    Dynamic record(const std::string& anim) {
        for (const Dynamic& r : editor().anims->items)
            if (runtime::toString(field(r, "anim")) == anim) return r;
        return {};
    }
    // The button of a tab page with that label.
    static flixel::ui::FlxButton& button(const flixel::addons::ui::FlxUI& page, const std::string& label) {
        for (const auto& m : page.members())
            if (auto* b = dynamic_cast<flixel::ui::FlxButton*>(m.get()); b && b->label->get_text() == label) return *b;
        throw std::runtime_error("no button " + label);
    }
    std::string line(int i) { return dynamic_cast<flixel::text::FlxText*>(editor().animsTxtGroup->members[i].get())->get_text(); }
};

// The bounding box of the pixels that differ between two frames.
struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};
inline Box changed(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width) {
    Box box;
    for (size_t i = 0; i < a.size(); ++i) {
        if ((a[i] & 0xFFFFFF) == (b[i] & 0xFFFFFF)) continue;
        const int x = static_cast<int>(i % width), y = static_cast<int>(i / width);
        box.x0 = std::min(box.x0, x), box.y0 = std::min(box.y0, y), box.x1 = std::max(box.x1, x), box.y1 = std::max(box.y1, y);
    }
    return box;
}

}  // namespace chareditor
