#include <SDL.h>
#include <gtest/gtest.h>

#include "flixel/input/FlxInputState.h"
#include "flixel/input/keyboard/FlxKey.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "runtime/Access.h"
#include "runtime/MapObj.h"
#include "runtime/Registry.h"

using flixel::input::FlxInputState;
using flixel::input::keyboard::FlxKey;
using flixel::input::keyboard::FlxKeyboard;
using runtime::Dynamic;

TEST(FlxKey, NamesAndCodesBothWays) {
    const std::pair<const char*, int> cases[] = {
        {"ANY", -2}, {"NONE", -1}, {"A", 65}, {"Z", 90}, {"ZERO", 48}, {"NINE", 57}, {"SPACE", 32}, {"ENTER", 13},
        {"BACKSPACE", 8}, {"SCROLL_LOCK", 145}, {"NUMPADSLASH", 111}, {"NUMPADZERO", 96}, {"NUMPADNINE", 105},
        {"F1", 112}, {"F12", 123}, {"PLUS", 187}, {"MINUS", 189}, {"GRAVEACCENT", 192}, {"PRINTSCREEN", 301}, {"MENU", 302},
        {"WINDOWS", 15}, {"BREAK", 19}, {"LEFT", 37}, {"UP", 38}, {"RIGHT", 39}, {"DOWN", 40}, {"QUOTE", 222},
    };
    for (const auto& [name, code] : cases) {
        EXPECT_EQ(FlxKey::fromString(name), code) << name;
        EXPECT_EQ(FlxKey::toString(code).stringValue(), name) << code;
    }
    EXPECT_EQ(FlxKey::fromString("space"), 32);  // any case
    EXPECT_EQ(FlxKey::fromString("nope"), FlxKey::NONE);
    EXPECT_TRUE(FlxKey::toString(0).isNull());
    EXPECT_TRUE(FlxKey::toString(300).isNull());
    // every name is unique and maps back
    for (const FlxKey::Named& k : FlxKey::all()) EXPECT_EQ(FlxKey::fromString(std::string(k.name)), k.code) << k.name;
    Dynamic cls(runtime::Registry::findClass("flixel.input.keyboard.FlxKey"));
    EXPECT_EQ(runtime::getField(cls, "SPACE").intValue(), 32);
    EXPECT_EQ(runtime::getField(cls, "toStringMap").mapPtr()->get(Dynamic(145)).stringValue(), "SCROLL_LOCK");
    EXPECT_EQ(runtime::getField(cls, "fromStringMap").mapPtr()->get(Dynamic("F5")).intValue(), 116);
}

TEST(FlxKey, SdlKeysMapToFrameworkCodes) {
    const std::tuple<SDL_Keycode, SDL_Scancode, int> cases[] = {
        {SDLK_a, SDL_SCANCODE_A, 65}, {SDLK_SPACE, SDL_SCANCODE_SPACE, 32}, {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13}, {SDLK_KP_0, SDL_SCANCODE_KP_0, 96}, {SDLK_KP_5, SDL_SCANCODE_KP_5, 101},
        {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 107}, {SDLK_EQUALS, SDL_SCANCODE_EQUALS, 187}, {SDLK_MINUS, SDL_SCANCODE_MINUS, 189},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 16}, {SDLK_F10, SDL_SCANCODE_F10, 121}, {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
        {SDLK_7, SDL_SCANCODE_7, 55}, {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, 192}, {SDLK_F13, SDL_SCANCODE_F13, -1},
    };
    for (const auto& [key, scan, code] : cases) EXPECT_EQ(FlxKey::fromSDL(key, scan), code) << SDL_GetKeyName(key);
}

TEST(FlxKeyboard, JustStatesLastOneFrame) {
    auto keys = runtime::make<FlxKeyboard>();
    keys->onKeyDown(FlxKey::fromString("SPACE"));
    keys->update();  // the frame's input update, after its events
    EXPECT_TRUE(keys->checkStatus(32, FlxInputState::JUST_PRESSED));
    EXPECT_TRUE(keys->checkStatus(32, FlxInputState::PRESSED));
    EXPECT_TRUE(keys->justPressed->get_ANY());
    EXPECT_EQ(keys->firstJustPressed(), 32);
    keys->onKeyDown(32);  // the system's key repeat
    keys->update();
    EXPECT_FALSE(keys->checkStatus(32, FlxInputState::JUST_PRESSED));
    EXPECT_TRUE(keys->checkStatus(32, FlxInputState::PRESSED));
    EXPECT_EQ(keys->firstJustPressed(), FlxKey::NONE);
    EXPECT_TRUE(keys->justPressed->get_NONE());
    keys->onKeyUp(32);
    keys->update();
    EXPECT_TRUE(keys->checkStatus(32, FlxInputState::JUST_RELEASED));
    EXPECT_FALSE(keys->checkStatus(32, FlxInputState::PRESSED));
    EXPECT_EQ(keys->firstJustReleased(), 32);
    keys->update();
    EXPECT_FALSE(keys->checkStatus(32, FlxInputState::JUST_RELEASED));
    EXPECT_TRUE(keys->checkStatus(32, FlxInputState::RELEASED));
}

TEST(FlxKeyboard, ATapShorterThanAFrameIsNotLost) {
    auto keys = runtime::make<FlxKeyboard>();
    keys->onKeyDown(32);  // both events before one update, as on a slow frame
    keys->onKeyUp(32);
    keys->update();
    EXPECT_TRUE(keys->checkStatus(32, FlxInputState::JUST_PRESSED));
    EXPECT_TRUE(keys->checkStatus(32, FlxInputState::JUST_RELEASED));
    EXPECT_FALSE(keys->checkStatus(32, FlxInputState::PRESSED));  // it is not held
    EXPECT_EQ(keys->firstJustPressed(), 32);
    keys->update();
    EXPECT_FALSE(keys->checkStatus(32, FlxInputState::JUST_PRESSED));
    EXPECT_TRUE(keys->checkStatus(32, FlxInputState::RELEASED));

    keys->onKeyDown(32);  // pressed again before the update: it is held
    keys->onKeyUp(32);
    keys->onKeyDown(32);
    keys->update();
    EXPECT_TRUE(keys->checkStatus(32, FlxInputState::JUST_PRESSED));
    keys->update();
    EXPECT_TRUE(keys->checkStatus(32, FlxInputState::PRESSED));
    EXPECT_FALSE(keys->checkStatus(32, FlxInputState::JUST_PRESSED));
}

TEST(FlxKeyboard, KeyArraysAnyAndNone) {
    auto keys = runtime::make<FlxKeyboard>();
    auto list = runtime::makeArray({Dynamic(-1), Dynamic(82)});  // a cleared binding and R
    EXPECT_FALSE(keys->anyPressed(list));
    keys->onKeyDown(82);
    keys->update();
    EXPECT_TRUE(keys->anyJustPressed(list));
    EXPECT_TRUE(keys->checkKeyArrayState(list, FlxInputState::PRESSED));
    EXPECT_TRUE(keys->checkStatus(FlxKey::ANY, FlxInputState::PRESSED));
    EXPECT_FALSE(keys->checkStatus(FlxKey::NONE, FlxInputState::PRESSED));
    EXPECT_FALSE(keys->anyPressed(runtime::makeArray({Dynamic(-1)})));
    EXPECT_EQ(keys->getIsDown().arrayPtr()->items.size(), 1u);
}

TEST(FlxKeyboard, ListsReadKeysByNameForScripts) {
    auto keys = runtime::make<FlxKeyboard>();
    Dynamic k(keys);
    keys->onKeyDown(FlxKey::fromString("F12"));
    keys->update();
    Dynamic just = runtime::getField(k, "justPressed");
    EXPECT_TRUE(runtime::getField(just, "F12").boolValue());
    EXPECT_FALSE(runtime::getField(just, "SPACE").boolValue());
    EXPECT_TRUE(runtime::getField(just, "ANY").boolValue());
    Dynamic out;
    EXPECT_FALSE(runtime::tryGetField(just, "space", out));  // names are upper case only
    EXPECT_THROW(runtime::setField(k, "pressed", Dynamic()), std::exception);
}

TEST(FlxKeyboard, EventsReachListenersAfterTheStateChanged) {
    auto keys = runtime::make<FlxKeyboard>();
    std::vector<std::pair<int, bool>> seen;
    keys->listeners.push_back([&](int32_t code, bool down) {
        EXPECT_EQ(keys->checkStatus(code, FlxInputState::JUST_PRESSED), down);
        seen.emplace_back(code, down);
    });
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_d;
    e.key.keysym.scancode = SDL_SCANCODE_D;
    keys->handleEvent(e);
    e.type = SDL_KEYUP;
    keys->handleEvent(e);
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{68, true}, {68, false}}));
    keys->enabled = false;
    keys->onKeyDown(68);
    EXPECT_EQ(seen.size(), 2u);
}
