#pragma once
// FlxG's keyboard and gamepads driven by hand: keys by framework code, pads as the platform
// layer's events sent straight to FlxG's gamepads, one frame at a time.
#include <gtest/gtest.h>

#include <string>

#include "flixel/FlxG.h"
#include "flixel/input/gamepad/FlxGamepadManager.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "support/VirtualPad.h"

using lime::ui::GamepadButton;
using lime::ui::GamepadFamily;

class InputPads : public ::testing::Test {
protected:
    void TearDown() override {
        flixel::FlxG::keys()->reset();
        flixel::FlxG::gamepads()->reset();
    }
    // One frame: the inputs update as the game loop does, after the frame's events.
    void frame() {
        flixel::FlxG::keys()->update();
        flixel::FlxG::gamepads()->update();
    }
    static support::VirtualPad pad(std::string name, GamepadFamily family) {
        return {[](const lime::ui::WindowEvent& e) { flixel::FlxG::gamepads()->handleEvent(e); }, std::move(name), family};
    }
};
