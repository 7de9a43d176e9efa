#pragma once
// A UI state that records what its widgets report, in a driven offscreen game of 320 x 180
// (window pixels are game pixels), with click and typing helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flixel/addons/ui/FlxUIState.h"
#include "runtime/FunctionObj.h"
#include "support/GameDriver.h"
#include "support/WidgetClicks.h"

namespace uitest {

struct Reported {
    std::string name;
    runtime::Dynamic sender;
    runtime::Dynamic data;
};

class RecordingState : public flixel::addons::ui::FlxUIState {
public:
    std::vector<Reported> events;
    void getEvent(const std::string& name, const runtime::Dynamic& sender, const runtime::Dynamic& data, const runtime::Dynamic&) override {
        events.push_back({name, sender, data});
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.name);
        return out;
    }
};

class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        state = runtime::make<RecordingState>();
        driver = std::make_unique<support::GameDriver>([this] { return state; }, 320, 180, support::GameDriver::Audio::NoDevice);
        driver->step();
    }
    void TearDown() override {
        driver = nullptr;
        state = nullptr;
    }
    void moveTo(int32_t x, int32_t y) {
        driver->mouseMove(x, y);
        driver->step();
    }
    void click(int32_t x, int32_t y) {
        driver->mouseMove(x, y);
        driver->mouseButton(MouseButton::LEFT, true, x, y);
        driver->step();
        driver->mouseButton(MouseButton::LEFT, false, x, y);
        driver->step();
    }
    void tap(KeyCode key) {
        driver->key(key, true);
        driver->step();
        driver->key(key, false);
        driver->step();
    }
    // Types letters, digits, spaces and the punctuation of names one key at a time.
    void type(const std::string& text) {
        for (char c : text) tap(keyOf(c));
    }
    static KeyCode keyOf(char c) { return support::WidgetClicks::keyOf(c); }
    // Holds a modifier while tapping a key.
    void chord(KeyCode modifier, KeyCode key) {
        driver->key(modifier, true);
        tap(key);
        driver->key(modifier, false);
        driver->step();
    }
    uint32_t pixel(int32_t x, int32_t y) { return driver->pixel(x, y) | 0xFF000000u; }
    // A function value that counts its calls and keeps its last argument.
    runtime::Dynamic counter(int& calls, runtime::Dynamic* last = nullptr) {
        return runtime::Dynamic(runtime::makeFunction([&calls, last](runtime::Args args) -> runtime::Dynamic {
            ++calls;
            if (last && args.size() > 0) *last = args[0];
            return {};
        }));
    }

    runtime::Ref<RecordingState> state;
    std::unique_ptr<support::GameDriver> driver;
};

}  // namespace uitest
