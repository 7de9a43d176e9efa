#pragma once
// The main sprite: creates the game object with the first screen, the frame counter above
// it, and the program-wide hooks (crash handler, focus handlers, whole-game screen effects).
#include <string>
#include <vector>

#include "backend/GameOverlays.h"
#include "debug/FPSCounter.h"
#include "flixel/FlxGame.h"
#include "lime/system/CallStack.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"

class Main : public runtime::Object {
    LUMEN_OBJECT(Main)
    Main();

    // width, height, initialState (a class), zoom (-1: fit the stage), framerate,
    // skipSplash, startFullscreen.
    runtime::Ref<runtime::AnonObj> game;

    // These three and the two cam-effect functions are backend::GameOverlays' own.
    static runtime::Dynamic& crt;
    static runtime::Ref<debug::FPSCounter>& fpsVar;
    static bool focused;
    static runtime::Ref<runtime::ArrayObj>& cameffs;

    // The one main sprite and its game object, once set up. It holds the one reference that
    // closeGame gives back, so no static's destructor ever takes the game down.
    static Main* instance;
    runtime::Ref<flixel::FlxGame> gameObject;

    static runtime::Ref<Main> main();
    void init();
    void setupGame();
    void onEnterFrame();
    void onWindowFocusIn();
    void onWindowFocusOut();

    static void addCamEffect(const runtime::Dynamic& effect, const runtime::Ref<runtime::ArrayObj>& list) {
        backend::GameOverlays::addEffect(effect, list);
    }
    static void removeCamEffect(const runtime::Dynamic& effect, const runtime::Ref<runtime::ArrayObj>& list) {
        backend::GameOverlays::removeEffect(effect, list);
    }
    // Our renderer keeps no cached bitmaps of filtered sprites: render targets follow the
    // current size by themselves, so there is nothing to drop.
    static void resetSpriteCache(const runtime::Dynamic&) {}

    // Takes the game object down and gives the main sprite's reference back.
    static void closeGame();
    // Takes the game down in order once its loop has ended, while everything it stands on is
    // alive: the game object (states, sounds, videos, graphics), the presence client, every
    // static that holds a game object, then the platform.
    static void shutdown();

    // Writes the crash dump for an error that escaped a frame, shows it and ends the
    // process with exit code 1.
    [[noreturn]] static void onCrash(const std::string& error, const std::vector<lime::system::CallStack::Frame>& stack);
    // The dump's text: a line per frame, then the error.
    static std::string crashReport(const std::string& error, const std::vector<lime::system::CallStack::Frame>& stack);
    // "file (line n)" for a frame with a source position, else "function (module)".
    static std::string crashFrameLine(const lime::system::CallStack::Frame& frame);
    // "LumenEngine_" + the date and time with " " as "_" and ":" as "'" + ".txt".
    static std::string crashFileName(const std::string& dateTime);
    // Sends errors that escape the game loop (and fatal signals) to onCrash.
    static void installCrashHandler();

private:
    runtime::Dynamic enterFrameListener_;
};
