/*
 * Puts up a theatre of still pictures and runs a spotlight effect over it. The pictures are added
 * once in create, back to front. The effect has two halves: eventPushed makes its three sprites
 * hidden when the event is queued, and eventCalled later shows, moves and fades them by the
 * event's number. Until eventPushed has made the sprites, eventCalled does nothing.
 */
#include "states/stages/StageWeek1.h"

#include <cmath>

#include "backend/ClientPrefs.h"
#include "flixel/FlxG.h"
#include "flixel/math/FlxPoint.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/util/FlxTimer.h"
#include "flixel/util/FlxTimerManager.h"
#include "objects/BGSprite.h"
#include "openfl/display/BlendMode.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/FunctionObj.h"
#include "states/stages/objects/DuelFog.h"

namespace states::stages {

using ::objects::BGSprite;
using runtime::Dynamic;
using runtime::Ref;

namespace {

// Used both when the light is made and when its blink ends, so the two strengths stay equal.
constexpr double kLightAlpha = 0.375;
// Added when the spotlight comes on and subtracted when it goes off, so one on and one off cancel
// out.
constexpr double kZoomStep = 0.12;

// The theatre's pictures; `StageWeek1::pictures` names them.
constexpr const char* kBack = "stageback";
constexpr const char* kFront = "stagefront";
constexpr const char* kLight = "stage_light";
constexpr const char* kCurtains = "stagecurtains";

// A widthFactor of 0 keeps the picture's own size. Otherwise the width is scaled and the height of
// 0 lets it follow in proportion; updateHitbox then makes get_width and get_height match the new
// size.
Ref<BGSprite> prop(const char* image, double x, double y, double scroll, double widthFactor = 0) {
    auto sprite = runtime::make<BGSprite>(std::string(image), x, y, scroll, scroll);
    if (widthFactor > 0) {
        sprite->setGraphicSize(static_cast<int32_t>(sprite->get_width() * widthFactor), 0);
        sprite->updateHitbox();
    }
    return sprite;
}

Dynamic alphaTo(double alpha) {
    auto values = runtime::makeAnon();
    values->set("alpha", alpha);
    return Dynamic(values);
}

}  // namespace

// Must follow the same lowQuality choice as create. The light is named once though create uses it
// twice.
std::vector<std::string> StageWeek1::pictures() {
    if (backend::ClientPrefs::data->lowQuality) return {kBack, kFront};
    return {kBack, kFront, kLight, kCurtains};
}

void StageWeek1::create() {
    add(prop(kBack, -600, -200, 0.9));
    add(prop(kFront, -650, 600, 0.9, 1.1));
    if (backend::ClientPrefs::data->lowQuality) return;
    add(prop(kLight, -125, -100, 0.9, 1.1));
    auto mirrored = prop(kLight, 1225, -100, 0.9, 1.1);
    mirrored->set_flipX(true);
    add(mirrored);
    add(prop(kCurtains, -500, -300, 1.3, 0.9));
}

void StageWeek1::eventPushed(const Dynamic& event) {
    Dynamic name;
    if (event.isNull() || !runtime::tryGetField(event, "event", name) || runtime::toString(name) != "Duel Spotlight") return;
    // Scroll 0 pins the overlay to the camera. In a 1280 by 720 game it spans x from -800 to 1760
    // and y from -400 to 1040, which leaves a margin when the camera zooms out.
    duelBlack = runtime::make<BGSprite>(std::nullopt, -800, -400, 0, 0);
    duelBlack->makeGraphic(static_cast<int32_t>(flixel::FlxG::width * 2), static_cast<int32_t>(flixel::FlxG::height * 2),
                           static_cast<int32_t>(0xFF000000), false, "");
    duelBlack->set_alpha(0.25);
    duelBlack->visible = false;
    add(duelBlack);

    duelLight = runtime::make<BGSprite>(std::string("spotlight"), 400, -400);
    duelLight->set_alpha(kLightAlpha);
    duelLight->setBlendMode(openfl::display::BlendMode::ADD);
    duelLight->visible = false;
    add(duelLight);

    duelFog = runtime::make<objects::DuelFog>();
    duelFog->visible = false;
    add(duelFog);
}

void StageWeek1::eventCalled(const std::string& eventName, const std::string&, const std::string&, std::optional<double> number1,
                             std::optional<double>, double) {
    // A script may fire the event by name without a chart that queued it: nothing to drive then.
    if (eventName != "Duel Spotlight" || !duelLight) return;
    // Rounds to the nearest whole number, so 1.6 counts as 2. A missing number becomes 0 and takes
    // the switch-off branch.
    const double n = std::floor(number1.value_or(0) + 0.5);
    using flixel::tweens::FlxEase;
    using flixel::tweens::FlxTween;
    // 1 switches the effect on and lights dad, 2 moves the light to dad, 3 to boyfriend. Only 1
    // shows the sprites and changes the zoom.
    if (n >= 1 && n <= 3) {
        if (n == 1) {
            duelBlack->visible = duelLight->visible = duelFog->visible = true;
            set_defaultCamZoom(get_defaultCamZoom() + kZoomStep);
        }
        Ref<flixel::FlxSprite> target = n > 2 ? get_boyfriend() : get_dad();
        // The light goes dark while it jumps and returns after 0.12 seconds. The timer's action
        // holds its own reference to the sprite.
        duelLight->set_alpha(0);
        auto light = duelLight;
        runtime::make<flixel::util::FlxTimer>()->start(0.12, runtime::makeAction([light] { light->set_alpha(kLightAlpha); }), 1);
        if (target) {
            duelLight->set_x(target->getGraphicMidpoint(nullptr)->x - duelLight->get_width() * 0.5);
            // Sets the light's lower edge 50 pixels below the singer's: with y 100, height 400 and
            // a light 600 high, y is -50 and the edge lies at 550.
            duelLight->set_y(target->y + target->get_height() - duelLight->get_height() + 50);
        }
        auto options = runtime::makeAnon();
        options->set("ease", FlxEase::value(&FlxEase::quadInOut));
        FlxTween::tween(Dynamic(duelFog), alphaTo(0.7), 1.5, Dynamic(options));
    } else {
        duelBlack->visible = duelLight->visible = false;
        set_defaultCamZoom(get_defaultCamZoom() - kZoomStep);
        // The fog stays visible until its fade has ended; hiding it with the others would cut the
        // fade short.
        auto fog = duelFog;
        auto options = runtime::makeAnon();
        options->set("onComplete", runtime::makeAction([fog] { fog->visible = false; }));
        FlxTween::tween(Dynamic(duelFog), alphaTo(0), 0.7, Dynamic(options));
    }
}

}  // namespace states::stages

LUMEN_CLASS(states::stages::StageWeek1, "states.stages.StageWeek1", backend::BaseStage) {
    using states::stages::StageWeek1;
    b.constructor(+[](runtime::Args) -> runtime::Ref<runtime::Object> { return StageWeek1::build<StageWeek1>(); }, 0, 0);
    b.var<&StageWeek1::duelBlack>("duelBlack");
    b.var<&StageWeek1::duelLight>("duelLight");
    b.var<&StageWeek1::duelFog>("duelFog");
}
