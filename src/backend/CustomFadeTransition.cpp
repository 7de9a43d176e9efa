/*
 * Builds a black sprite that covers the last camera's view, tweens its alpha, then runs the
 * pending callback and closes the substate. Everything is set up in create(); the rest happens in
 * the tween's completion handler and in a short timer which that handler starts.
 */
#include "backend/CustomFadeTransition.h"

#include <algorithm>

#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/CameraFrontEnd.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/util/FlxTimer.h"
#include "flixel/util/FlxTimerManager.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/FunctionObj.h"

namespace backend {

runtime::Dynamic CustomFadeTransition::finishCallback;

CustomFadeTransition::CustomFadeTransition(double duration, bool isTransIn) : isTransIn(isTransIn), duration(duration) {}

void CustomFadeTransition::create() {
    auto& cameras = flixel::FlxG::cameras()->list;
    if (!cameras.empty()) setCameras({cameras.back()});
    // The floor of 0.001 keeps the divisions below from dividing by zero.
    double zoom = cameras.empty() ? 1.0 : std::max(cameras.back()->get_zoom(), 0.001);
    auto width = static_cast<int32_t>(flixel::FlxG::width / zoom);
    auto height = static_cast<int32_t>(flixel::FlxG::height / zoom);

    transBlack = runtime::make<flixel::FlxSprite>();
    transBlack->makeGraphic(1, 1, static_cast<int32_t>(0xFF000000), false, "");
    // One black pixel is stretched over the visible area. With a screen width of 1280 and zoom 0.5
    // the sprite is 2560 wide, and the centring below puts it at x = -640.
    transBlack->scale().set(width, height);
    transBlack->updateHitbox();
    transBlack->scrollFactor().set(0, 0);
    transBlack->set_x((flixel::FlxG::width - transBlack->get_width()) * 0.5);
    transBlack->set_y((flixel::FlxG::height - transBlack->get_height()) * 0.5);
    add(transBlack);
    // Fading in runs alpha from 1 to 0, fading out from 0 to 1; the tween target below must stay
    // the opposite of this start value.
    transBlack->set_alpha(isTransIn ? 1 : 0);

    auto values = runtime::makeAnon();
    values->set("alpha", isTransIn ? 0 : 1);
    auto options = runtime::makeAnon();
    // The handlers capture this reference, so the substate outlives the tween and the timer that
    // still has to call close().
    runtime::Ref<CustomFadeTransition> self(this);
    options->set("onComplete", runtime::makeFunction([self](runtime::Args) {
        auto closer = runtime::make<flixel::util::FlxTimer>();
        // Runs once, 0.35 s after the tween ends, so the overlay stays up while the callback below
        // does its work.
        closer->start(0.35, runtime::Dynamic(runtime::makeFunction([self](runtime::Args) {
                          self->close();
                          return runtime::Dynamic();
                      })),
                      1);
        runtime::Dynamic callback = finishCallback;
        if (!callback.isNull()) runtime::call(callback, {});
        // Cleared after the call, so the next fade does not run the same callback again; whatever
        // the callback itself stored here is dropped too.
        finishCallback = runtime::Dynamic();
        return runtime::Dynamic();
    }));
    flixel::tweens::FlxTween::tween(runtime::Dynamic(transBlack), runtime::Dynamic(values), duration, runtime::Dynamic(options));
    MusicBeatSubstate::create();
}

}  // namespace backend

LUMEN_CLASS(backend::CustomFadeTransition, "backend.CustomFadeTransition", backend::MusicBeatSubstate) {
    using backend::CustomFadeTransition;
    b.constructor<double, bool>();
    b.var<&CustomFadeTransition::isTransIn>("isTransIn");
    b.var<&CustomFadeTransition::transBlack>("transBlack");
    b.var<&CustomFadeTransition::transGradient>("transGradient");
    b.var<&CustomFadeTransition::duration>("duration");
    b.staticVar<&CustomFadeTransition::finishCallback>("finishCallback");
    b.method<&CustomFadeTransition::create>("create");
}
