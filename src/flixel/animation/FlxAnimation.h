#pragma once
// One named animation: a list of frame indices of the sprite's frames, shown at
// `frameRate` frames per second, looping back to `loopPoint` or finishing on its last frame
// (its first when reversed).
#include <string>
#include <vector>

#include "runtime/ClassBuilder.h"

namespace flixel::animation {

class FlxAnimationController;

class FlxAnimation : public runtime::Object {
    LUMEN_OBJECT(FlxAnimation)
    FlxAnimation(FlxAnimationController* parent, std::string name, std::vector<int32_t> frames, double frameRate, bool looped, bool flipX,
                 bool flipY);

    std::string name;
    std::vector<int32_t> frames;
    bool looped = true;
    int32_t loopPoint = 0;
    bool flipX = false, flipY = false;
    bool reversed = false;
    bool paused = true;
    bool finished = true;
    double frameDuration = 0;  // seconds per frame; 0 shows the first frame only

    double get_frameRate() const { return frameDuration > 0 ? 1.0 / frameDuration : 0; }
    double set_frameRate(double fps);
    int32_t get_curFrame() const { return curFrame_; }
    int32_t set_curFrame(int32_t frame);
    int32_t get_numFrames() const { return static_cast<int32_t>(frames.size()); }
    // The index into the sprite's frames shown now; curFrame is kept within the list whenever
    // the list changes, so this never reads past it.
    int32_t get_curIndex() const { return frames.empty() ? 0 : frames[curFrame_]; }
    runtime::Dynamic get_frames() const { return runtime::toDynamic(frames); }
    // A new list shows at once: the same position in it, or its last frame when shorter.
    void set_frames(const runtime::Dynamic& v);
    double get_delay() const { return frameDuration; }

    // Starts from `frame` (counted from the end when reversed; negative picks one at random).
    // Without force, an animation already running the same way only unpauses.
    void play(bool force, bool reversed, int32_t frame);
    void restart() { play(true, reversed, 0); }
    void stop();
    void finish();
    void pause() { paused = true; }
    void resume() { paused = false; }
    void reverse();
    void update(double elapsed);
    void destroy();
    FlxAnimationController* parent() const { return parent_; }
    void detach() { parent_ = nullptr; }

private:
    FlxAnimationController* parent_;
    int32_t curFrame_ = 0;
    double timer_ = 0;
};

}  // namespace flixel::animation
