#pragma once
// The character editor in a game folder of its own, at the game's real size, driven as a
// user drives it: clicks on its widgets, typing and keys; and small readers of its state.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "GameStatics.h"
#include "backend/ClientPrefs.h"
#include "backend/Controls.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/addons/ui/FlxUI.h"
#include "runtime/ClassInfo.h"
#include "runtime/Values.h"
#include "states/PlaySupport.h"
#include "states/editors/CharacterEditorState.h"
#include "support/GameDriver.h"
#include "support/GameFolder.h"
#include "support/WidgetClicks.h"

namespace chareditor {

using runtime::Dynamic;
using states::editors::CharacterEditorState;
using states::play::field;

class CharacterEditorTest : public ::testing::Test, public support::WidgetClicks {
protected:
    support::GameDriver& widgetDriver() override { return *driver; }
    void SetUp() override {
        folder = std::make_unique<support::GameFolder>();
        GameStatics::reset();
        backend::ClientPrefs::loadDefaultKeys();
        backend::Controls::instance = runtime::make<backend::Controls>();
        flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        // Pictures cached by an earlier test's game went with that game.
        backend::Paths::clearStoredMemory();
        backend::Paths::clearUnusedMemory();
    }
    void TearDown() override {
        driver.reset();
        GameStatics::reset();
        folder.reset();
    }

    CharacterEditorState& open(const std::string& name, bool goToPlayState = false) {
        auto screen = runtime::make<CharacterEditorState>(name, goToPlayState);
        runtime::Ref<flixel::FlxState> first(screen);
        driver = std::make_unique<support::GameDriver>([first] { return first; }, 1280, 720, support::GameDriver::Audio::NoDevice);
        driver->step(2);
        return *screen;
    }
    CharacterEditorState& editor() { return *dynamic_cast<CharacterEditorState*>(flixel::FlxG::state().get()); }
    std::string stateName() const {
        runtime::Ref<flixel::FlxState> s = flixel::FlxG::state();
        return s && s->classInfo() ? s->classInfo()->name : std::string();
    }

    void tap(KeyCode key) { press(key); }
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
    std::string line(int i) { return dynamic_cast<flixel::text::FlxText*>(editor().animsTxtGroup->members[i].get())->get_text(); }

    std::unique_ptr<support::GameFolder> folder;
    std::unique_ptr<support::GameDriver> driver;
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
