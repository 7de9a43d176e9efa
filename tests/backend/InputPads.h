#pragma once
// FlxG's keyboard and gamepads driven by hand: keys by framework code, pads through SDL's
// virtual joysticks, one frame at a time.
#include <SDL.h>
#include <gtest/gtest.h>

#include "flixel/FlxG.h"
#include "flixel/input/gamepad/FlxGamepadManager.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "support/VirtualPad.h"

class InputPads : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        ASSERT_TRUE(flixel::FlxG::gamepads()->init()) << SDL_GetError();
        pump();
    }
    void TearDown() override {
        flixel::FlxG::keys()->reset();
        pump();
        flixel::FlxG::gamepads()->reset();
    }
    // One frame: keys pressed since the last frame and pad events arrive, then the inputs
    // update as the game loop does.
    void frame() {
        pump();
        flixel::FlxG::keys()->update();
        flixel::FlxG::gamepads()->update();
    }
    static void pump() {
        SDL_JoystickUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) flixel::FlxG::gamepads()->handleEvent(e);
    }
};
