#pragma once
// A tween: a progress value `scale` that runs from 0 to 1 (eased) over `duration` seconds
// after a delay; subclasses turn it into field values (VarTween), a number (NumTween) or a
// colour (ColorTween). Tweens live on a manager, normally FlxTween::globalManager, which
// the game loop updates once a frame. A song-based tween reads the song clock
// (FlxTimer::songClock) instead of summing frame times.
//
// Options (an object read by field name, any field may be missing): type, ease (a function
// of one number), onStart / onUpdate / onComplete (functions of the tween), startDelay,
// loopDelay (seconds), setStart / setEnd (the progress a finished tween rests on).
#include <optional>

#include "flixel/FlxBasic.h"

namespace flixel::tweens {

class FlxTweenManager;

class FlxTween : public FlxBasic {
    LUMEN_OBJECT(FlxTween)
    explicit FlxTween(const runtime::Dynamic& options = nullptr, FlxTweenManager* manager = nullptr);

    bool songBased = false;
    double songPos = 0;  // ms, the song clock at the last start
    double duration = 0;
    runtime::Dynamic ease;
    runtime::Dynamic onStart;
    runtime::Dynamic onUpdate;
    runtime::Dynamic onComplete;
    double startDelay = 0;
    std::optional<double> setStart;
    std::optional<double> setEnd;
    double loopDelay = 0;
    bool finished = false;
    double scale = 0;  // the eased progress, 0 to 1
    bool backward = false;
    int32_t executions = 0;  // completed runs (loops)
    FlxTweenManager* manager = nullptr;  // the manager clears it when it goes

    int32_t get_type() const { return type_; }
    int32_t set_type(int32_t type);
    double get_percent() const;
    double set_percent(double value);
    FlxTweenManager* get_manager() const { return manager; }

    // (Re)starts from the beginning of a run; the manager calls it when it adds the tween.
    virtual runtime::Ref<FlxTween> start();
    // Stops at once without completing: no callback, off its manager.
    void cancel();
    void destroy() override;
    void update(double elapsed) override;
    // The end of a run: counts it, calls onComplete, then loops, rests or leaves the manager.
    void finish();

    // Property tween: every field of `values` (dotted names such as "scale.x" reach nested
    // objects) goes from its value when the tween starts running to the given number.
    static runtime::Ref<FlxTween> tween(const runtime::Dynamic& object, const runtime::Dynamic& values, double duration,
                                        const runtime::Dynamic& options);
    // Number tween: calls tweenFunction(value) with the value from `from` to `to` on every update.
    static runtime::Ref<FlxTween> num(double from, double to, double duration, const runtime::Dynamic& options,
                                      const runtime::Dynamic& tweenFunction);
    // Colour tween: ARGB channels interpolated; a sprite given receives `color` and `alpha`.
    static runtime::Ref<FlxTween> color(const runtime::Dynamic& sprite, double duration, int32_t fromColor, int32_t toColor,
                                        const runtime::Dynamic& options);

    static runtime::Ref<FlxTweenManager> globalManager;

protected:
    // Past the delay of this run (values apply from then on).
    bool running() const { return running_; }

private:
    double clock() const;

    int32_t type_ = 8;
    double secondsSinceStart_ = 0;
    double delayToUse_ = 0;
    bool running_ = false;
};

}  // namespace flixel::tweens
