/*
 * Drives a cutscene from a queue of timed events kept sorted by time. The constructor queues a
 * start event at time 0 and adds the handler to the play screen, whose updates then run the clock.
 * Each counted update adds to the clock, ends the cutscene if its end time is reached, and then
 * pops and calls the events that are due. Because the start event reads the music and onStart
 * fields only when it fires, they can be assigned after construction.
 */
#include "cutscenes/CutsceneHandler.h"

#include <algorithm>

#include "backend/MusicBeatState.h"
#include "backend/Paths.h"
#include "backend/PlaySession.h"
#include "flixel/FlxG.h"
#include "flixel/FlxState.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/FunctionObj.h"
#include "runtime/Access.h"

namespace cutscenes {

namespace {

void callIfSet(const runtime::Dynamic& callback) {
    if (!callback.isNull()) runtime::call(callback, {});
}

// An entry that is not an array, or is empty, counts as time 0, so it moves to the front and is
// popped instead of holding up the queue.
double eventTime(const runtime::Dynamic& event) {
    if (!event.isArray() || event.arrayPtr()->length() == 0) return 0;
    return runtime::toFloat(event.arrayPtr()->get(0));
}

}  // namespace

CutsceneHandler::CutsceneHandler() : timedEvents(runtime::makeArray()), objects(runtime::makeArray()) {
    // The function captures a plain pointer: a counted reference would make a cycle from handler
    // to queue to function and back to the handler.
    timer(0, runtime::Dynamic(runtime::makeFunction([this](runtime::Args) -> runtime::Dynamic {
        if (music) {
            // Music starts at volume 0, unlooped, and fades to full over one second.
            flixel::FlxG::sound()->playMusic(runtime::Dynamic(backend::Paths::music(*music)), 0, false, nullptr);
            if (auto& track = flixel::FlxG::sound()->music) track->fadeIn(1, 0, 1, nullptr);
        }
        callIfSet(onStart);
        return {};
    }, 0)));
    if (const auto& play = backend::PlaySession::host) play->add(runtime::Ref<flixel::FlxBasic>(this));
}

void CutsceneHandler::push(const runtime::Ref<flixel::FlxSprite>& spr) { objects->push(runtime::Dynamic(spr)); }

void CutsceneHandler::timer(double time, const runtime::Dynamic& func) {
    runtime::Ref<runtime::ArrayObj> event = runtime::makeArray();
    event->push(time);
    event->push(func);
    timedEvents->push(runtime::Dynamic(event));
    // Sorting on every insert lets update look only at the first entry. After timer(2, a),
    // timer(1, b) and timer(2, c) the order is start event, b, a, c.
    std::stable_sort(timedEvents->items.begin(), timedEvents->items.end(),
                     [this](const runtime::Dynamic& a, const runtime::Dynamic& b) { return sortByTime(a, b) < 0; });
}

int32_t CutsceneHandler::sortByTime(const runtime::Dynamic& a, const runtime::Dynamic& b) const {
    const double ta = eventTime(a), tb = eventTime(b);
    return ta < tb ? -1 : ta > tb ? 1 : 0;
}

void CutsceneHandler::update(double elapsed) {
    FlxBasic::update(elapsed);
    // The first update, and any update while another state is current, adds no time. With frames
    // of 0.016 s the clock therefore reads 0.016 after the second update, not 0.032.
    if (flixel::FlxG::state() != runtime::Ref<flixel::FlxState>(backend::PlaySession::host) || !firstFrame) {
        firstFrame = true;
        return;
    }
    cutsceneTime += elapsed;
    // An endTime left at 0 ends the cutscene on the first counted update.
    if (endTime <= cutsceneTime) finish();
    // Events due now still fire in the ending frame, after the finish.
    while (timedEvents->length() > 0 && eventTime(timedEvents->get(0)) <= cutsceneTime) {
        // The event is taken off the queue before its callback runs, so a callback may call timer
        // and re-sort the queue. An event it adds that is already due fires in this same loop.
        runtime::Dynamic event = timedEvents->get(0);
        timedEvents->items.erase(timedEvents->items.begin());
        if (event.isArray()) callIfSet(event.arrayPtr()->get(1));
    }
}

void CutsceneHandler::finish() {
    // Keeps the handler alive until this method returns, since the callbacks and the removal from
    // the play screen can release other references to it.
    runtime::Ref<CutsceneHandler> keep(this);
    // The owner should set finishCallback; a cutscene without one still ends cleanly.
    callIfSet(finishCallback);
    // Both callbacks run before the sprites are destroyed, so they can still use them.
    callIfSet(finishCallback2);
    const runtime::Ref<backend::MusicBeatState> play = backend::PlaySession::host;
    for (const runtime::Dynamic& item : objects->items) {
        auto* sprite = item.isObject() ? dynamic_cast<flixel::FlxSprite*>(item.objectPtr()) : nullptr;
        if (!sprite) continue;
        runtime::Ref<flixel::FlxBasic> held(sprite);
        sprite->kill();
        // Removing without splicing leaves the group's slots in place, so the play screen's own
        // pass over its members is not shifted. The held reference keeps the sprite valid until
        // destroy has run.
        if (play) play->remove(held, false);
        sprite->destroy();
    }
    kill();
    destroy();
    if (play) play->remove(runtime::Ref<flixel::FlxBasic>(this), false);
}

}  // namespace cutscenes

LUMEN_CLASS(cutscenes::CutsceneHandler, "cutscenes.CutsceneHandler", flixel::FlxBasic) {
    using cutscenes::CutsceneHandler;
    b.constructor<>();
    b.var<&CutsceneHandler::timedEvents>("timedEvents");
    b.var<&CutsceneHandler::endTime>("endTime");
    b.var<&CutsceneHandler::cutsceneTime>("cutsceneTime");
    b.var<&CutsceneHandler::finishCallback>("finishCallback");
    b.var<&CutsceneHandler::finishCallback2>("finishCallback2");
    b.var<&CutsceneHandler::onStart>("onStart");
    b.var<&CutsceneHandler::music>("music");
    b.var<&CutsceneHandler::objects>("objects");
    b.var<&CutsceneHandler::firstFrame>("firstFrame");
    b.method<&CutsceneHandler::push>("push");
    b.method<&CutsceneHandler::timer>("timer");
    b.method<&CutsceneHandler::sortByTime>("sortByTime");
    b.method<&CutsceneHandler::update>("update");
}
