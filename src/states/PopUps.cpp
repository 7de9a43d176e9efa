#include "states/PopUps.h"

#include "backend/Paths.h"
#include "flixel/tweens/FlxTween.h"
#include "states/PlaySupport.h"

namespace states::play {

using runtime::Dynamic;
using runtime::Ref;

Ref<PopUpSprite> popUpPicture(const std::string& image, bool antialias) {
    auto spr = runtime::make<PopUpSprite>();
    if (auto graphic = backend::Paths::image(image)) spr->loadGraphic(Dynamic(graphic), false, 0, 0, false, "");
    spr->screenCenterAxes(0x11);
    spr->antialiasing = antialias;
    return spr;
}

void fadeOut(const Ref<flixel::FlxSprite>& sprite, double duration, double delay, std::function<void()> done) {
    auto options = record({{"startDelay", delay}});
    if (done) options->set(runtime::Symbol("onComplete"), Dynamic(runtime::makeFunction([done](runtime::Args) {
                               done();
                               return Dynamic();
                           })));
    flixel::tweens::FlxTween::tween(Dynamic(sprite), Dynamic(record({{"alpha", 0}})), duration, Dynamic(options));
}

}  // namespace states::play
