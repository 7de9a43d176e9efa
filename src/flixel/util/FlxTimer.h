#pragma once
// A countdown that calls its callback at the end of every loop. Timers live on a manager
// (normally FlxTimer::globalManager, which the game loop updates once a frame); a timer
// counts frame time unless it is song-based, in which case it reads the song clock.
#include "runtime/ClassBuilder.h"

namespace flixel::util {

class FlxTimerManager;

class FlxTimer : public runtime::Object {
    LUMEN_OBJECT(FlxTimer)
    explicit FlxTimer(runtime::Ref<FlxTimerManager> manager = nullptr);

    // Song-clock mode: the timer's counter is the song time since its start.
    bool songBased = false;
    double songPos = 0;  // ms, the song clock at the last start

    double time = 0;  // seconds per loop
    int32_t loops = 0;  // 0 loops forever
    bool active = false;
    bool finished = false;
    runtime::Dynamic onComplete;  // function(timer), called at the end of every loop
    FlxTimerManager* manager = nullptr;  // read-only for scripts; the manager clears it when it goes

    runtime::Ref<FlxTimer> start(double time, const runtime::Dynamic& onComplete, int32_t loops);
    // Restarts with the same callback and loops; a negative time keeps the current one.
    runtime::Ref<FlxTimer> reset(double newTime);
    void cancel();
    void destroy();
    void update(double elapsed);

    double get_timeLeft() const { return time - timeCounter_; }
    double get_elapsedTime() const { return timeCounter_; }
    int32_t get_loopsLeft() const { return loops - loopsCounter_; }
    int32_t get_elapsedLoops() const { return loopsCounter_; }
    double get_progress() const { return time > 0 ? timeCounter_ / time : 0; }
    FlxTimerManager* get_manager() const { return manager; }

    // The song clock in ms that song-based timers and tweens read; the game sets it (the
    // framework itself knows no song). Song-based objects stand still while it is unset.
    static double (*songClock)();
    static runtime::Ref<FlxTimerManager> globalManager;

private:
    double timeCounter_ = 0;
    int32_t loopsCounter_ = 0;
};

}  // namespace flixel::util
