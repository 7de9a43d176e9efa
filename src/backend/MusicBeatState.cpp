/*
 * Runs a screen's work for each frame and the fades between screens. Each update() first fires the
 * timed events that are due, then moves the song counters through advance(), whose step and
 * section hooks reach the attached stages by way of stagesFunc(), and last updates the screen's
 * own members. Screen changes enter through switchState() or resetState(), which either act at
 * once or leave the change in CustomFadeTransition::finishCallback. The skip flags are static and
 * hold for one change, so the method that reads one also clears it.
 */
#include "backend/MusicBeatState.h"

#include <cmath>

#include "backend/Conductor.h"
#include "backend/CustomFadeTransition.h"
#include "backend/EventStep.h"
#include "backend/LumenCamera.h"
#include "backend/Mods.h"
#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/CameraFrontEnd.h"
#include "flixel/util/FlxSave.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "runtime/ListSnapshot.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"

namespace backend {

using flixel::addons::transition::FlxTransitionableState;

double MusicBeatState::timePassedOnState = 0;

MusicBeatState::MusicBeatState(runtime::Dynamic transIn, runtime::Dynamic transOut) : FlxUIState(std::move(transIn), std::move(transOut)) {}

// The skip flag is read before the base create() runs and cleared after the fade is decided.
// Resetting Mods::updatedOnState lets the mod list be brought up to date again on this screen.
void MusicBeatState::create() {
    bool skippedFadeIn = FlxTransitionableState::skipNextTransOut;
    Mods::updatedOnState = false;
    // A subclass may set its camera up before calling create(); the flag keeps that camera from
    // being replaced here.
    if (!_lumenCameraInitialized) initLumenCamera();
    FlxUIState::create();
    if (!skippedFadeIn) openSubState(runtime::make<CustomFadeTransition>(0.6, true));
    FlxTransitionableState::skipNextTransOut = false;
    timePassedOnState = 0;
}

runtime::Ref<LumenCamera> MusicBeatState::initLumenCamera() {
    auto camera = runtime::make<LumenCamera>();
    // reset() replaces the camera list, so it has to run before the new camera is named as the
    // default draw target.
    flixel::FlxG::cameras()->reset(camera);
    flixel::FlxG::cameras()->setDefaultDrawTarget(camera, true);
    _lumenCameraInitialized = true;
    return camera;
}

void MusicBeatState::fireEvents() {
    if (!events) return;
    // Every due event fires in this frame, in the order added: walk a copy, since removing
    // from the list in place would skip the event after each one fired.
    const runtime::ArrayItems list = events->items;
    for (const runtime::Dynamic& item : list) {
        runtime::Ref<EventStep> event(item.as<EventStep>());
        // Written as a negated comparison, so an event whose time is NaN is held back too. With
        // the song at 1012, events at 1000 and 1010 fire in this pass and one at 1020 waits.
        if (!event || !(event->time <= Conductor::songPosition) || event->passed) continue;
        runtime::call(event->func, {});
        event->passed = true;
        // The function just called may have changed the list, so the event is looked up by
        // identity now, not by a position remembered from before the call.
        auto& items = events->items;
        for (auto it = items.begin(); it != items.end(); ++it)
            if (it->objectPtr() == event.get()) {
                items.erase(it);
                break;
            }
    }
}

void MusicBeatState::update(double elapsed) {
    fireEvents();
    timePassedOnState += elapsed;
    advance([this] { stepHit(); }, [this] { sectionHit(); });
    // The current mode is copied into the save data every frame, so it follows a change made from
    // anywhere; nothing here writes the save to disk.
    if (auto* save = flixel::FlxG::save(); save && save->data.isAnon())
        runtime::setField(runtime::Dynamic(save->data), "fullscreen", flixel::FlxG::get_fullscreen());
    stagesFunc([elapsed](const runtime::Dynamic& stage) {
        const runtime::Dynamic args[] = {elapsed};
        runtime::callField(stage, "update", args);
    });
    FlxUIState::update(elapsed);
}

void MusicBeatState::destroy() {
    if (isDestroyed()) return;
    // The list is copied and emptied before the first stage is destroyed, so a stage that touches
    // the list from its own destroy() cannot disturb the walk below.
    runtime::ArrayItems attached = stages ? stages->items : runtime::ArrayItems{};
    if (stages) stages->items.clear();
    if (events) events->items.clear();
    for (const runtime::Dynamic& stage : attached)
        if (auto* basic = stage.as<flixel::FlxBasic>()) basic->destroy();
    FlxUIState::destroy();
}

void MusicBeatState::stagesFunc(const std::function<void(const runtime::Dynamic& stage)>& func) {
    if (!stages) return;
    for (const runtime::Dynamic& stage : runtime::ListSnapshot<runtime::Dynamic>(stages->items)) {  // a hook may attach or drop stages
        // The flags are read when a stage's turn comes, so one that an earlier hook switched off
        // in the same walk is passed over.
        auto* basic = stage.as<flixel::FlxBasic>();
        if (basic && basic->exists && basic->active) func(stage);
    }
}

// Each stage gets the counters before its hook runs, so the hook sees the screen's numbers. Beats
// start here: step 8 also runs beatHit(), step 9 does not. An override that does not call this
// base version cuts off both the stages and the beats.
void MusicBeatState::stepHit() {
    stagesFunc([this](const runtime::Dynamic& stage) {
        runtime::setField(stage, "curStep", curStep);
        runtime::setField(stage, "curDecStep", curDecStep);
        runtime::callField(stage, "stepHit", {});
    });
    if (curStep % 4 == 0) beatHit();
}

// advance() derives curBeat before it runs the step hook, so at step 8 the stages already receive
// beat 2.
void MusicBeatState::beatHit() {
    stagesFunc([this](const runtime::Dynamic& stage) {
        runtime::setField(stage, "curBeat", curBeat);
        runtime::setField(stage, "curDecBeat", curDecBeat);
        runtime::callField(stage, "beatHit", {});
    });
}

void MusicBeatState::sectionHit() {
    stagesFunc([this](const runtime::Dynamic& stage) {
        runtime::setField(stage, "curSection", curSection);
        runtime::callField(stage, "sectionHit", {});
    });
}

// Adds one event per value, all sharing func; the values 4 and 8 without a unit give two events in
// "step". A time already past is accepted and fires at the next update().
void MusicBeatState::addevents(const std::vector<double>& values, const runtime::Dynamic& func, const runtime::Dynamic& unit) {
    std::string u = unit.isNull() ? "step" : runtime::toString(unit);
    for (double v : values) events->items.emplace_back(runtime::make<EventStep>(v, func, u));
}

runtime::Ref<MusicBeatState> MusicBeatState::getState() {
    runtime::Ref<flixel::FlxState> state = flixel::FlxG::state();
    // No current screen gives null, while a screen of another class throws; that check is what
    // makes the static_cast below valid.
    if (state && !dynamic_cast<MusicBeatState*>(state.get())) runtime::throwError("Invalid Cast");
    return runtime::Ref<MusicBeatState>(static_cast<MusicBeatState*>(state.get()));
}

void MusicBeatState::switchState(runtime::Ref<flixel::FlxState> nextState) {
    if (!nextState) nextState = flixel::FlxG::state();
    // Switching to the current screen, or to null, means a reset. It returns early because
    // resetState() reads and clears the skip flag itself.
    if (nextState == flixel::FlxG::state()) {
        resetState();
        return;
    }
    if (FlxTransitionableState::skipNextTransIn)
        flixel::FlxG::switchState(nextState);
    else
        startTransition(nextState);
    FlxTransitionableState::skipNextTransIn = false;
}

void MusicBeatState::resetState() {
    if (FlxTransitionableState::skipNextTransIn)
        flixel::FlxG::resetState();
    else
        startTransition(nullptr);
    FlxTransitionableState::skipNextTransIn = false;
}

// Null or the current screen asks for a reset, anything else for a switch. The change is stored as
// a callback and not made here, so the current screen stays in place under the fade.
void MusicBeatState::startTransition(runtime::Ref<flixel::FlxState> nextState) {
    runtime::Ref<flixel::FlxState> current = flixel::FlxG::state();
    if (!nextState) nextState = current;
    if (current) current->openSubState(runtime::make<CustomFadeTransition>(0.6, false));
    if (nextState == current) {
        CustomFadeTransition::finishCallback = runtime::Dynamic(runtime::makeFunction([](runtime::Args) {
            flixel::FlxG::resetState();
            return runtime::Dynamic();
        }, 0));
    } else {
        // The lambda holds its own reference to the next screen, which keeps it alive until the
        // callback is replaced.
        CustomFadeTransition::finishCallback = runtime::Dynamic(runtime::makeFunction([nextState](runtime::Args) {
            flixel::FlxG::switchState(nextState);
            return runtime::Dynamic();
        }, 0));
    }
}

}  // namespace backend

LUMEN_CLASS(backend::MusicBeatState, "backend.MusicBeatState", flixel::addons::ui::FlxUIState) {
    using backend::MusicBeatState;
    b.constructor<runtime::Dynamic, runtime::Dynamic>({nullptr, nullptr});
    b.var<&MusicBeatState::curSection>("curSection");
    b.var<&MusicBeatState::stepsToDo>("stepsToDo");
    b.var<&MusicBeatState::curStep>("curStep");
    b.var<&MusicBeatState::curBeat>("curBeat");
    b.var<&MusicBeatState::curDecStep>("curDecStep");
    b.var<&MusicBeatState::curDecBeat>("curDecBeat");
    b.var<&MusicBeatState::events>("events");
    b.var<&MusicBeatState::_lumenCameraInitialized>("_lumenCameraInitialized");
    b.var<&MusicBeatState::stages>("stages");
    b.staticVar<&MusicBeatState::timePassedOnState>("timePassedOnState");
    b.method<&MusicBeatState::create>("create");
    b.method<&MusicBeatState::update>("update");
    b.method<&MusicBeatState::stepHit>("stepHit");
    b.method<&MusicBeatState::beatHit>("beatHit");
    b.method<&MusicBeatState::sectionHit>("sectionHit");
    b.method<&MusicBeatState::destroy>("destroy");
    backend::describeMusicSyncOperations(b);
    // Wrapped by hand because the C++ method takes a std::function: the script function is called
    // once per stage, with the stage as its one argument.
    b.method("stagesFunc", +[](runtime::Object* o, runtime::Args a) -> runtime::Dynamic {
        runtime::Dynamic func = a.empty() ? runtime::Dynamic() : a[0];
        static_cast<MusicBeatState*>(o)->stagesFunc([&func](const runtime::Dynamic& stage) { runtime::call(func, {&stage, 1}); });
        return {};
    }, 1, 1);
    b.method<&MusicBeatState::addevents>("addevents", {nullptr});
    b.method<&MusicBeatState::initLumenCamera>("initLumenCamera");
    b.staticMethod<&MusicBeatState::getState>("getState");
    b.staticMethod<&MusicBeatState::switchState>("switchState", {nullptr});
    b.staticMethod<&MusicBeatState::resetState>("resetState");
    b.staticMethod<&MusicBeatState::startTransition>("startTransition", {nullptr});
}
