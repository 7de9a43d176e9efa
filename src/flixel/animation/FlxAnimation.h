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
    int32_t loopPoint = 0;
    bool reversed = false;

    // What the sprite keeps of its current animation (FlxSprite::animationChanged) is written
    // through these, so each write tells the sprite.
    bool get_looped() const { return looped_; }
    bool set_looped(bool v);
    bool get_flipX() const { return flipX_; }
    bool set_flipX(bool v);
    bool get_flipY() const { return flipY_; }
    bool set_flipY(bool v);
    bool get_paused() const { return paused_; }
    bool set_paused(bool v);
    bool get_finished() const { return finished_; }
    bool set_finished(bool v);
    double get_frameDuration() const { return frameDuration_; }  // seconds per frame; 0 shows the first frame only
    double set_frameDuration(double seconds);
    const std::vector<int32_t>& frameList() const { return frames_; }
    // Whether update would change nothing until one of the fields above changes.
    bool isStill() const {
        return frameDuration_ == 0 || finished_ || paused_ || (looped_ && frames_.size() == 1 && curFrame_ == 0);
    }

    double get_frameRate() const { return frameDuration_ > 0 ? 1.0 / frameDuration_ : 0; }
    double set_frameRate(double fps);
    int32_t get_curFrame() const { return curFrame_; }
    int32_t set_curFrame(int32_t frame);
    int32_t get_numFrames() const { return static_cast<int32_t>(frames_.size()); }
    // The index into the sprite's frames shown now; curFrame is kept within the list whenever
    // the list changes, so this never reads past it.
    int32_t get_curIndex() const { return frames_.empty() ? 0 : frames_[curFrame_]; }
    runtime::Dynamic get_frames() const { return runtime::toDynamic(frames_); }
    // A new list shows at once: the same position in it, or its last frame when shorter.
    void set_frames(const runtime::Dynamic& v);
    double get_delay() const { return frameDuration_; }

    // Starts from `frame` (counted from the end when reversed; negative picks one at random).
    // Without force, an animation already running the same way only unpauses.
    void play(bool force, bool reversed, int32_t frame);
    void restart() { play(true, reversed, 0); }
    void stop();
    void finish();
    void pause() { set_paused(true); }
    void resume() { set_paused(false); }
    void reverse();
    void update(double elapsed);
    void destroy();
    FlxAnimationController* parent() const { return parent_; }
    void detach() { parent_ = nullptr; }

private:
    // Tells the controller that a field its sprite keeps changed.
    void changed();

    std::vector<int32_t> frames_;
    bool looped_ = true;
    bool flipX_ = false, flipY_ = false;
    bool paused_ = true;
    bool finished_ = true;
    double frameDuration_ = 0;
    FlxAnimationController* parent_;
    int32_t curFrame_ = 0;
    double timer_ = 0;
};

}  // namespace flixel::animation
