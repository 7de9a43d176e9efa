// SDL's events as the window hands them on: keys by meaning (the keypad by position), mouse
// and wheel, window focus, size and quit, and game controllers through SDL's virtual
// joysticks (real controller events, no hardware). Only lime's own tests build SDL events.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "lime/ui/Gamepad.h"
#include "lime/ui/SDLEvents.h"
#include "lime/ui/Window.h"
#include "support/HiddenWindow.h"

using lime::ui::GamepadAxis;
using lime::ui::GamepadButton;
using lime::ui::GamepadFamily;
using lime::ui::KeyCode;
using lime::ui::MouseButton;
using lime::ui::WindowEvent;
using Type = WindowEvent::Type;

namespace {

// A controller made with SDL's virtual joystick.
struct SdlVirtualPad {
    // Null once detached, which makes a second detach, such as the destructor's after an explicit
    // one, do nothing.
    SDL_Joystick* joystick = nullptr;
    SDL_JoystickID instance = -1;

    // SDL's joystick subsystem must be running first. Attaching returns a device index, which can
    // shift as devices come and go, so the instance id is kept to name this pad later.
    SdlVirtualPad(const char* name, Uint16 vendor, Uint16 product) {
        SDL_VirtualJoystickDesc d;
        SDL_zero(d);
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        // The pad declares the full set of controller axes and buttons, so the tests can pass
        // SDL_CONTROLLER constants as its axis and button numbers.
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.name = name;
        d.vendor_id = vendor;
        d.product_id = product;
        joystick = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&d));
        instance = SDL_JoystickInstanceID(joystick);
    }
    SdlVirtualPad(const SdlVirtualPad&) = delete;
    ~SdlVirtualPad() { detach(); }
    void detach() {
        if (!joystick) return;
        SDL_JoystickClose(joystick);
        // SDL_JoystickDetachVirtual takes a device index, so the current one is looked up by the
        // instance id.
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == instance) SDL_JoystickDetachVirtual(i);
        joystick = nullptr;
    }
};

// What the layer makes of SDL's pending events.
std::vector<WindowEvent> pending() {
    // Values set on a virtual joystick turn into events only on an update, so this comes before
    // the queue is read.
    SDL_JoystickUpdate();
    std::vector<WindowEvent> out;
    SDL_Event e;
    // Empties the queue, dropping events that fromSDL gives no result for; tests also call this
    // just to discard what came before.
    while (SDL_PollEvent(&e))
        if (auto event = lime::ui::fromSDL(e)) out.push_back(*event);
    return out;
}

SDL_Event keyEvent(Uint32 type, SDL_Keycode key, SDL_Scancode scan) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = scan;
    return e;
}

}  // namespace

TEST(WindowEvents, KeysByMeaningAndTheKeypadByPosition) {
    struct Case {
        SDL_Keycode key;
        SDL_Scancode scan;
        KeyCode expected;
    };
    const Case cases[] = {
        {SDLK_a, SDL_SCANCODE_A, KeyCode::A},
        {SDLK_a, SDL_SCANCODE_Q, KeyCode::A},  // another layout: the meaning wins
        {SDLK_z, SDL_SCANCODE_Z, KeyCode::Z},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, KeyCode::SPACE},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, KeyCode::RETURN},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KeyCode::NUMPAD_ENTER},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, KeyCode::NUMPAD_0},
        {SDLK_KP_5, SDL_SCANCODE_KP_5, KeyCode::NUMPAD_5},
        {SDLK_END, SDL_SCANCODE_KP_1, KeyCode::NUMPAD_1},  // num lock off
        {SDLK_KP_9, SDL_SCANCODE_KP_9, KeyCode::NUMPAD_9},
        {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, KeyCode::NUMPAD_PLUS},
        {SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, KeyCode::NUMPAD_DIVIDE},
        {SDLK_EQUALS, SDL_SCANCODE_EQUALS, KeyCode::EQUALS},
        {SDLK_MINUS, SDL_SCANCODE_MINUS, KeyCode::MINUS},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, KeyCode::RIGHT_SHIFT},
        {SDLK_LGUI, SDL_SCANCODE_LGUI, KeyCode::LEFT_META},
        {SDLK_F1, SDL_SCANCODE_F1, KeyCode::F1},
        {SDLK_F12, SDL_SCANCODE_F12, KeyCode::F12},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, KeyCode::LEFT},
        {SDLK_0, SDL_SCANCODE_0, KeyCode::NUMBER_0},
        {SDLK_7, SDL_SCANCODE_7, KeyCode::NUMBER_7},
        {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, KeyCode::BACKQUOTE},
        {SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, KeyCode::APPLICATION},
        {SDLK_F13, SDL_SCANCODE_F13, KeyCode::UNKNOWN},
    };
    // Each case goes through the key lookup alone and then through a whole event. A key without a
    // code, such as F13, still gives a KEY_DOWN, with UNKNOWN as its key.
    for (const Case& c : cases) {
        EXPECT_EQ(lime::ui::keyCodeFromSDL(c.key, c.scan), c.expected) << SDL_GetKeyName(c.key);
        auto down = lime::ui::fromSDL(keyEvent(SDL_KEYDOWN, c.key, c.scan));
        ASSERT_TRUE(down);
        EXPECT_EQ(down->type, Type::KEY_DOWN);
        EXPECT_EQ(down->key, c.expected);
    }
    auto up = lime::ui::fromSDL(keyEvent(SDL_KEYUP, SDLK_d, SDL_SCANCODE_D));
    ASSERT_TRUE(up);
    EXPECT_EQ(up->type, Type::KEY_UP);
    EXPECT_EQ(up->key, KeyCode::D);
}

TEST(WindowEvents, MouseWheelWindowAndQuit) {
    // The events here are filled in by hand and given straight to fromSDL, so no window or SDL
    // start-up is needed.
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 321;
    e.motion.y = 123;
    auto move = lime::ui::fromSDL(e);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->type, Type::MOUSE_MOVE);
    EXPECT_EQ(move->x, 321);
    EXPECT_EQ(move->y, 123);

    struct Click {
        Uint8 sdl;
        MouseButton button;
    };
    for (const Click c : {Click{SDL_BUTTON_LEFT, MouseButton::LEFT}, Click{SDL_BUTTON_MIDDLE, MouseButton::MIDDLE},
                          Click{SDL_BUTTON_RIGHT, MouseButton::RIGHT}, Click{SDL_BUTTON_X1, MouseButton::OTHER}}) {
        // SDL_Event is a union, so it is cleared before each new kind of event; bytes of the last
        // one would otherwise show through in other fields.
        e = {};
        e.type = SDL_MOUSEBUTTONUP;
        e.button.button = c.sdl;
        e.button.x = 5;
        e.button.y = 6;
        auto click = lime::ui::fromSDL(e);
        ASSERT_TRUE(click);
        EXPECT_EQ(click->type, Type::MOUSE_UP);
        EXPECT_EQ(click->mouseButton, c.button) << int(c.sdl);
        EXPECT_EQ(click->x, 5);
        EXPECT_EQ(click->y, 6);
    }

    e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 2;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    EXPECT_EQ(lime::ui::fromSDL(e)->wheel, 2);
    // Only the direction changes and wheel.y stays 2, so the -2 comes from the sign being turned
    // for flipped scrolling.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling: still positive away from the user
    EXPECT_EQ(lime::ui::fromSDL(e)->wheel, -2);

    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = 640;
    e.window.data2 = 360;
    auto resized = lime::ui::fromSDL(e);
    ASSERT_TRUE(resized);
    EXPECT_EQ(resized->type, Type::RESIZE);
    EXPECT_EQ(resized->width, 640);
    EXPECT_EQ(resized->height, 360);
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_EQ(lime::ui::fromSDL(e)->type, Type::FOCUS_OUT);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    EXPECT_EQ(lime::ui::fromSDL(e)->type, Type::FOCUS_IN);
    // A window event with no counterpart gives an empty result, not an event of some default type.
    e.window.event = SDL_WINDOWEVENT_MOVED;
    EXPECT_FALSE(lime::ui::fromSDL(e));

    e = {};
    e.type = SDL_QUIT;
    EXPECT_EQ(lime::ui::fromSDL(e)->type, Type::QUIT);
    e.type = SDL_FINGERDOWN;
    EXPECT_FALSE(lime::ui::fromSDL(e));
}

TEST(WindowEvents, ControllersConnectReportAndGo) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    ASSERT_TRUE(lime::ui::Gamepad::init()) << SDL_GetError();
    // Discards what start-up queued, such as connect events of controllers already plugged in, so
    // the counts below cover the virtual pads alone.
    pending();

    struct Family {
        Uint16 vendor, product;
        GamepadFamily family;
    };
    // All three pads carry the same name, so the family can only follow from the vendor and
    // product ids.
    for (const Family f : {Family{0x054c, 0x09cc, GamepadFamily::PLAYSTATION}, Family{0x045e, 0x028e, GamepadFamily::XBOX},
                           Family{0x1234, 0x5678, GamepadFamily::UNKNOWN}}) {
        SdlVirtualPad vp("Family Pad", f.vendor, f.product);
        auto added = pending();
        ASSERT_EQ(added.size(), 1u);  // once, however often SDL reports it
        EXPECT_EQ(added[0].type, Type::GAMEPAD_CONNECT);
        EXPECT_EQ(added[0].gamepad, vp.instance);
        EXPECT_EQ(added[0].gamepadName, "Family Pad");
        EXPECT_EQ(added[0].gamepadFamily, f.family) << f.vendor;
        vp.detach();
        auto removed = pending();
        ASSERT_EQ(removed.size(), 1u);
        EXPECT_EQ(removed[0].type, Type::GAMEPAD_DISCONNECT);
        EXPECT_EQ(removed[0].gamepad, added[0].gamepad);
    }

    SdlVirtualPad vp("Test Pad", 0x054c, 0x09cc);
    // Takes the connect event away, so that the button press is the one event counted next.
    pending();
    SDL_JoystickSetVirtualButton(vp.joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    auto events = pending();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::GAMEPAD_BUTTON_DOWN);
    EXPECT_EQ(events[0].gamepadButton, GamepadButton::DPAD_LEFT);
    EXPECT_EQ(events[0].gamepad, vp.instance);

    // Set in ascending order of SDL's axis numbers, the order in which the events are expected
    // back.
    SDL_JoystickSetVirtualAxis(vp.joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    SDL_JoystickSetVirtualAxis(vp.joystick, SDL_CONTROLLER_AXIS_RIGHTX, 16384);
    SDL_JoystickSetVirtualAxis(vp.joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    events = pending();
    struct Moved {
        GamepadAxis axis;
        double value;
    };
    // Dividing by 32767 turns 16384 into about 0.500015 and 32767 into 1; -32768 would give about
    // -1.00003 and so has to be clamped.
    const Moved moved[] = {{GamepadAxis::LEFT_Y, -1}, {GamepadAxis::RIGHT_X, 16384 / 32767.0}, {GamepadAxis::TRIGGER_RIGHT, 1}};
    ASSERT_EQ(events.size(), std::size(moved));
    for (size_t i = 0; i < std::size(moved); ++i) {
        EXPECT_EQ(events[i].type, Type::GAMEPAD_AXIS);
        EXPECT_EQ(events[i].gamepadAxis, moved[i].axis);
        EXPECT_NEAR(events[i].axisValue, moved[i].value, 1e-9);  // -32768 held at -1
    }
    SDL_JoystickSetVirtualButton(vp.joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0);
    events = pending();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::GAMEPAD_BUTTON_UP);
    // The pad is closed and its disconnect event read while the subsystem still runs; the
    // destructor then finds nothing left to do.
    vp.detach();
    pending();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

TEST(WindowEvents, InjectedEventsReachListenersAndTheWindowFirst) {
    // The last argument 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto window = support::hiddenWindow(64, 64);
    // Clears the events of the window's own creation before the listener is added, so seen holds
    // only what this test sends.
    window->pollEvents();
    std::vector<WindowEvent> seen;
    window->eventListeners.push_back([&](const WindowEvent& e) { seen.push_back(e); });
    int focusLost = 0;
    window->onFocusOut = [&] { ++focusLost; };

    SDL_Event platform{};
    platform.type = SDL_KEYDOWN;
    platform.key.keysym.sym = SDLK_b;
    // Pushed to SDL before the two injected events, yet expected after them: seen must read A,
    // FOCUS_OUT, B.
    SDL_PushEvent(&platform);
    lime::ui::Window::inject(WindowEvent::keyPress(KeyCode::A, true));
    lime::ui::Window::inject(WindowEvent::of(Type::FOCUS_OUT));
    EXPECT_TRUE(window->pollEvents());
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].key, KeyCode::A);
    EXPECT_EQ(seen[1].type, Type::FOCUS_OUT);
    EXPECT_EQ(seen[2].key, KeyCode::B);
    // One injected focus loss must call the callback once and also change the window's own flag,
    // not just reach the listener.
    EXPECT_EQ(focusLost, 1);
    EXPECT_FALSE(window->focused);

    seen.clear();
    // The wheel follows the quit, so two events in seen show that the poll did not stop at the
    // quit.
    lime::ui::Window::inject(WindowEvent::of(Type::QUIT));
    lime::ui::Window::inject(WindowEvent::mouseWheel(1));
    EXPECT_FALSE(window->pollEvents());  // asked to quit, yet every event went out
    EXPECT_EQ(seen.size(), 2u);
}
