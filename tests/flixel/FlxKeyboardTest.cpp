/*
 * Covers the table that ties key names to numeric codes and platform keys, and the keyboard that
 * tracks those codes. Key events change a key's state, update closes the frame's input, and the
 * queries then tell a fresh press or release from a lasting one. A just-state seen after one
 * update is gone after the next if no new event came. The same states are also reached through
 * arrays of codes, script fields and listeners.
 */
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
using lime::ui::KeyCode;
using lime::ui::WindowEvent;
using runtime::Dynamic;

TEST(FlxKey, NamesAndCodesBothWays) {
    // Each pair is checked both ways, so a code listed here must have exactly one name.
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
    // A code without a name gives null, even one inside the used span: 300 lies right below
    // PRINTSCREEN at 301.
    EXPECT_TRUE(FlxKey::toString(0).isNull());
    EXPECT_TRUE(FlxKey::toString(300).isNull());
    // every name is unique and maps back
    for (const FlxKey::Named& k : FlxKey::all()) EXPECT_EQ(FlxKey::fromString(std::string(k.name)), k.code) << k.name;
    // Scripts find the class by its full name and read the codes as its fields; the two maps serve
    // lookups in either direction. F5 is 116, four after F1 at 112.
    Dynamic cls(runtime::Registry::findClass("flixel.input.keyboard.FlxKey"));
    EXPECT_EQ(runtime::getField(cls, "SPACE").intValue(), 32);
    EXPECT_EQ(runtime::getField(cls, "toStringMap").mapPtr()->get(Dynamic(145)).stringValue(), "SCROLL_LOCK");
    EXPECT_EQ(runtime::getField(cls, "fromStringMap").mapPtr()->get(Dynamic("F5")).intValue(), 116);
}

TEST(FlxKey, PlatformKeysMapToFrameworkCodes) {
    // Several platform keys share one code: RETURN and NUMPAD_ENTER give 13, EQUALS and PLUS 187,
    // both shifts 16. The mapping therefore cannot be turned back into a platform key. An unknown
    // key gives -1, which is NONE.
    const std::pair<KeyCode, int> cases[] = {
        {KeyCode::A, 65},           {KeyCode::Z, 90},          {KeyCode::SPACE, 32},       {KeyCode::RETURN, 13},
        {KeyCode::NUMPAD_ENTER, 13}, {KeyCode::NUMPAD_0, 96},  {KeyCode::NUMPAD_5, 101},   {KeyCode::NUMPAD_PLUS, 107},
        {KeyCode::EQUALS, 187},     {KeyCode::PLUS, 187},      {KeyCode::MINUS, 189},      {KeyCode::RIGHT_SHIFT, 16},
        {KeyCode::LEFT_SHIFT, 16},  {KeyCode::F10, 121},       {KeyCode::LEFT, 37},        {KeyCode::NUMBER_7, 55},
        {KeyCode::BACKQUOTE, 192},  {KeyCode::APPLICATION, 302}, {KeyCode::RIGHT_META, 15}, {KeyCode::UNKNOWN, -1},
    };
    for (const auto& [key, code] : cases) EXPECT_EQ(FlxKey::fromKeyCode(key), code) << static_cast<int>(key);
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
    // A repeated key-down for a held key must not start a new press, or one long press would fire
    // its action again and again.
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
    // With no event in between, the release ages from JUST_RELEASED to plain RELEASED.
    keys->update();
    EXPECT_FALSE(keys->checkStatus(32, FlxInputState::JUST_RELEASED));
    EXPECT_TRUE(keys->checkStatus(32, FlxInputState::RELEASED));
}

TEST(FlxKeyboard, ATapShorterThanAFrameIsNotLost) {
    auto keys = runtime::make<FlxKeyboard>();
    keys->onKeyDown(32);  // both events before one update, as on a slow frame
    keys->onKeyUp(32);
    keys->update();
    // Both just-states hold after the same update, so a key's state cannot be treated as one
    // single value here. Code that waits for a press and code that waits for a release each see
    // the tap.
    EXPECT_TRUE(keys->checkStatus(32, FlxInputState::JUST_PRESSED));
    EXPECT_TRUE(keys->checkStatus(32, FlxInputState::JUST_RELEASED));
    EXPECT_FALSE(keys->checkStatus(32, FlxInputState::PRESSED));  // it is not held
    EXPECT_EQ(keys->firstJustPressed(), 32);
    keys->update();
    EXPECT_FALSE(keys->checkStatus(32, FlxInputState::JUST_PRESSED));
    // Nothing of the tap is left over: the key goes straight to RELEASED without a frame in which
    // it is held.
    EXPECT_TRUE(keys->checkStatus(32, FlxInputState::RELEASED));

    keys->onKeyDown(32);  // pressed again before the update: it is held
    keys->onKeyUp(32);
    keys->onKeyDown(32);
    // The last event decides whether the key is held, so the release in the middle does not end
    // the press, and the next update finds it still down.
    keys->update();
    EXPECT_TRUE(keys->checkStatus(32, FlxInputState::JUST_PRESSED));
    keys->update();
    EXPECT_TRUE(keys->checkStatus(32, FlxInputState::PRESSED));
    EXPECT_FALSE(keys->checkStatus(32, FlxInputState::JUST_PRESSED));
}

TEST(FlxKeyboard, KeyArraysAnyAndNone) {
    auto keys = runtime::make<FlxKeyboard>();
    auto list = runtime::makeArray({Dynamic(-1), Dynamic(82)});  // a cleared binding and R
    // The -1 entry is NONE and matches nothing, so a list with a cleared binding answers for its
    // other keys alone.
    EXPECT_FALSE(keys->anyPressed(list));
    keys->onKeyDown(82);
    keys->update();
    EXPECT_TRUE(keys->anyJustPressed(list));
    EXPECT_TRUE(keys->checkKeyArrayState(list, FlxInputState::PRESSED));
    // R is the one key down, which makes ANY true and NONE false; NONE asks whether nothing is
    // held.
    EXPECT_TRUE(keys->checkStatus(FlxKey::ANY, FlxInputState::PRESSED));
    EXPECT_FALSE(keys->checkStatus(FlxKey::NONE, FlxInputState::PRESSED));
    // In an array -1 is no such question: a list of cleared bindings is never pressed.
    EXPECT_FALSE(keys->anyPressed(runtime::makeArray({Dynamic(-1)})));
    EXPECT_EQ(keys->getIsDown().arrayPtr()->items.size(), 1u);
}

TEST(FlxKeyboard, ListsReadKeysByNameForScripts) {
    auto keys = runtime::make<FlxKeyboard>();
    Dynamic k(keys);
    keys->onKeyDown(FlxKey::fromString("F12"));
    keys->update();
    // The list is a field of the keyboard, and each key name, as well as ANY, is a field of the
    // list.
    Dynamic just = runtime::getField(k, "justPressed");
    EXPECT_TRUE(runtime::getField(just, "F12").boolValue());
    EXPECT_FALSE(runtime::getField(just, "SPACE").boolValue());
    EXPECT_TRUE(runtime::getField(just, "ANY").boolValue());
    Dynamic out;
    EXPECT_FALSE(runtime::tryGetField(just, "space", out));  // names are upper case only
    // Scripts may read the lists but not replace them; the attempt throws.
    EXPECT_THROW(runtime::setField(k, "pressed", Dynamic()), std::exception);
}

TEST(FlxKeyboard, EventsReachListenersAfterTheStateChanged) {
    auto keys = runtime::make<FlxKeyboard>();
    std::vector<std::pair<int, bool>> seen;
    // The listener runs inside handleEvent, before any update, and must already find the new
    // state: JUST_PRESSED is true on the press and false on the release. It captures the locals by
    // reference, so they have to live as long as events are sent.
    keys->listeners.push_back([&](int32_t code, bool down) {
        EXPECT_EQ(keys->checkStatus(code, FlxInputState::JUST_PRESSED), down);
        seen.emplace_back(code, down);
    });
    keys->handleEvent(WindowEvent::keyPress(KeyCode::D, true));
    keys->handleEvent(WindowEvent::mouseMove(1, 1));  // not a key: ignored
    keys->handleEvent(WindowEvent::keyPress(KeyCode::D, false));
    // D arrives as the framework code 68, not as the platform key, and the mouse event leaves no
    // entry.
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{68, true}, {68, false}}));
    keys->enabled = false;
    // A disabled keyboard tells its listeners nothing, so the count stays at two.
    keys->onKeyDown(68);
    EXPECT_EQ(seen.size(), 2u);
}
