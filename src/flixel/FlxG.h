#pragma once
// FlxG: the framework's globals. The game object sets the size and the clock; the front
// ends (cameras, bitmaps, log, signals, plugins, random) live as long as the program.
//
// Input, sound and save managers are added by their own classes: each gets one static
// accessor here next to the others and is created by FlxGame::start.
#include "runtime/ClassBuilder.h"

namespace openfl::display {
class DisplayObject;
class Stage;
}

namespace flixel {

class FlxGame;
class FlxState;
class FlxCamera;
namespace math {
class FlxRandom;
class FlxRect;
}
namespace util {
class FlxSave;
}
namespace input::gamepad {
class FlxGamepadManager;
}
namespace input::keyboard {
class FlxKeyboard;
}
namespace input::mouse {
class FlxMouse;
}
namespace system::frontEnds {
class BitmapFrontEnd;
class InputFrontEnd;
class SoundFrontEnd;
class CameraFrontEnd;
class LogFrontEnd;
class PluginFrontEnd;
class SignalFrontEnd;
}

class FlxG : public runtime::Object {
    LUMEN_OBJECT(FlxG)
    static int32_t width;
    static int32_t height;
    static double elapsed;
    static double maxElapsed;
    static double timeScale;
    static double animationTimeScale;
    static bool autoPause;
    static bool fixedTimestep;

    static FlxGame* game();
    static void setGame(FlxGame* game);
    static runtime::Ref<FlxState> state();
    static runtime::Ref<FlxCamera> camera();
    static void setCamera(runtime::Ref<FlxCamera> camera);
    static system::frontEnds::CameraFrontEnd* cameras();
    static system::frontEnds::BitmapFrontEnd* bitmap();
    static system::frontEnds::LogFrontEnd* log();
    static system::frontEnds::PluginFrontEnd* plugins();
    static system::frontEnds::SignalFrontEnd* signals();
    static system::frontEnds::InputFrontEnd* inputs();
    static input::keyboard::FlxKeyboard* keys();
    static input::gamepad::FlxGamepadManager* gamepads();
    static input::mouse::FlxMouse* mouse();
    static system::frontEnds::SoundFrontEnd* sound();
    static openfl::display::Stage* stage();
    static math::FlxRandom* random();
    // The game's main save slot (bound by the title screen).
    static util::FlxSave* save();
    static math::FlxRect* worldBounds();

    static int32_t get_updateFramerate();
    static int32_t set_updateFramerate(int32_t fps);
    static int32_t get_drawFramerate();
    static int32_t set_drawFramerate(int32_t fps);
    static bool get_fullscreen();
    static bool set_fullscreen(bool value);

    // Asks the game to switch to the state at the start of the next frame, if the current
    // state agrees (switchTo) and once its outro has completed.
    static void switchState(runtime::Ref<FlxState> next);
    // Switches to a new instance of the current state's class.
    static void resetState();
    static void resetGame();
    // Puts a display object into the game's children just below the mouse-cursor layer (the
    // top), moved down by `indexModifier` when that is negative; nothing without a game.
    static void addChildBelowMouse(const runtime::Ref<openfl::display::DisplayObject>& child, int32_t indexModifier);
};

}  // namespace flixel
