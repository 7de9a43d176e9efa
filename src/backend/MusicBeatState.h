#pragma once
// The base of every screen: song counters with step, beat and section hooks, timed events,
// attached stage objects, the game camera, and screen switches through a 0.6 s fade.
#include "backend/MusicSync.h"
#include "flixel/addons/ui/FlxUIState.h"
#include "runtime/ArrayObj.h"

namespace backend {

class LumenCamera;

class MusicBeatState : public flixel::addons::ui::FlxUIState, public MusicSync {
    LUMEN_OBJECT(MusicBeatState)
    MusicBeatState(runtime::Dynamic transIn = nullptr, runtime::Dynamic transOut = nullptr);

    // EventStep records, in the order added.
    runtime::Ref<runtime::ArrayObj> events = runtime::makeArray();
    bool _lumenCameraInitialized = false;
    // Stage objects attached to this screen (each appends itself when constructed).
    runtime::Ref<runtime::ArrayObj> stages = runtime::makeArray();

    static double timePassedOnState;

    void create() override;
    void update(double elapsed) override;
    // Also ends the attached stages and drops the timed events: both refer back to the
    // screen, and would otherwise keep it alive after it is gone.
    void destroy() override;
    virtual void stepHit();
    virtual void beatHit();
    virtual void sectionHit();

    // Calls func(stage) on every attached stage that exists and is active.
    void stagesFunc(const std::function<void(const runtime::Dynamic& stage)>& func);
    void addevents(const std::vector<double>& values, const runtime::Dynamic& func, const runtime::Dynamic& unit = {});
    runtime::Ref<LumenCamera> initLumenCamera();

    static runtime::Ref<MusicBeatState> getState();
    static void switchState(runtime::Ref<flixel::FlxState> nextState = nullptr);
    static void resetState();
    static void startTransition(runtime::Ref<flixel::FlxState> nextState = nullptr);

private:
    void fireEvents();
};

}  // namespace backend
