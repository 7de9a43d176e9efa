#pragma once
// FlxGame: owns the current state and runs the frame: switch a requested state, update
// (plugins, state with its substates, cameras), then draw every camera in order into the
// window, letterboxed to keep the game's aspect, or through the game's own filters first.
//
// Tests drive it by hand: `start`, then `stepFrames(n, dt)` with a fixed elapsed time, then
// read the window back (`readPixels`). `run` is the real loop with measured time.
//
// The game is also the display container on the stage: its children (full-screen bitmaps
// such as videos) draw in window pixels over the cameras and under the overlays. Each step
// first sends the stage's "enterFrame" listeners their event.
#include <functional>
#include <iterator>
#include <vector>

#include "flixel/FlxCamera.h"
#include "flixel/FlxState.h"
#include "openfl/display/BitmapData.h"
#include "openfl/display/DisplayObjectContainer.h"

namespace flixel {

class FlxGame : public openfl::display::DisplayObjectContainer {
    LUMEN_OBJECT(FlxGame)
    using StateFactory = std::function<runtime::Ref<FlxState>()>;

    FlxGame(int32_t gameWidth, int32_t gameHeight, StateFactory initialState, int32_t updateFramerate = 60, int32_t drawFramerate = 60,
            bool skipSplash = true, bool startFullscreen = false);
    ~FlxGame() override;

    int32_t updateFramerate = 60;
    int32_t drawFramerate = 60;
    bool skipSplash = true;
    bool startFullscreen = false;
    // Seconds of game time since start.
    double ticks = 0;
    // Drawn after the game, in window pixels and above everything (the frame counter); each
    // is updated once per drawn frame, also while hidden.
    std::vector<runtime::Ref<FlxBasic>> overlays;

    runtime::Ref<FlxState> state() const { return state_; }
    void requestState(runtime::Ref<FlxState> next) { requested_ = std::move(next); }
    // Sets the globals, hooks the window's focus and size events and makes the first state.
    void start();
    // One update of the game by `elapsed` seconds (clamped to FlxG.maxElapsed).
    void step(double elapsed);
    // Draws the current frame into the window (nothing without a GL context).
    void draw();
    void stepFrames(int32_t frames, double elapsed);
    // The main loop until the window is closed; returns the exit code.
    int32_t run();
    // Ends the game while everything it stands on is alive: the current state with its
    // substates, the overlays and children (videos among them), sounds, tweens, timers,
    // plugins, cameras, every cached graphic and the stage's listeners. The destructor calls
    // it too.
    void shutdown();
    void resetGame();
    void onFocus();
    void onFocusLost();
    void onResize(int32_t width, int32_t height);
    bool get_focusLost() const { return focusLost_; }

    runtime::Dynamic get_filters() const;
    void setFilters(const runtime::Dynamic& filters);
    // A point of the shown game area (game pixels) as the point of the cameras' picture that
    // the game's filters show there: the pointer lands on what is drawn under it.
    void shownPointSource(double& x, double& y) const;

    // The window's pixels (ARGB, top row first) and the game area's place in them.
    std::vector<uint32_t> readPixels(int32_t& width, int32_t& height) const;
    void viewport(double& scale, double& offsetX, double& offsetY) const;

private:
    void switchState();
    StateFactory initial_;
    runtime::Ref<FlxState> state_;
    runtime::Ref<FlxState> requested_;
    std::vector<runtime::Ref<runtime::Object>> filters_;
    runtime::Ref<openfl::display::BitmapData> canvas_, spare_;
    runtime::Ref<FlxCamera> overlayCamera_;
    void drawChildren(openfl::display::OpenGLRenderer& renderer, int32_t width, int32_t height);
    void drawOverlays(openfl::display::OpenGLRenderer& renderer, int32_t width, int32_t height);
    bool focusLost_ = false;
    bool started_ = false;
    // Game time since the last screen switch, and how many of the times below have passed:
    // at each, the heap hands back what it holds free. The old screen's pictures, sounds and
    // threads are let go of over the new screen's first frames and seconds, after the old
    // screen's own trim, and would otherwise stay resident.
    static constexpr double kGiveBackAfterSwitch[] = {0.5, 2, 5, 10, 20};
    // Of each frame, the time pictures decoded ahead for the next screen may take to upload.
    static constexpr double kAheadUploadMs = 4;
    double sinceSwitch_ = 0;
    size_t givenBack_ = std::size(kGiveBackAfterSwitch);
};

}  // namespace flixel
