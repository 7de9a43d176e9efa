/*
 * Builds hit pop-ups, lifts them clear of the receptor row in downscroll and fades them out with a
 * tween; the caller places the sprites between the first two steps.
 */
#include "states/PopUps.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "backend/ClientPrefs.h"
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

void keepAboveTheReceptors(std::span<PopUpSprite* const> popUps, const flixel::group::FlxTypedGroup& receptors) {
    if (!backend::ClientPrefs::data->downScroll) return;
    // The infinite starts let the first value win. With bottoms at 560 and 610 and a row top of
    // 570, lowest is 610 and each pop-up rises by 40.
    double rowTop = std::numeric_limits<double>::infinity(), lowest = -std::numeric_limits<double>::infinity();
    for (const auto& member : receptors.members)
        if (auto* receptor = dynamic_cast<flixel::FlxObject*>(member.get()); receptor && receptor->exists) rowTop = std::min(rowTop, receptor->y);
    // Without an existing receptor there is no row, and floor would become infinite.
    if (!std::isfinite(rowTop)) return;
    for (const PopUpSprite* popUp : popUps) lowest = std::max(lowest, popUp->y + popUp->get_height());
    const double raise = std::max(0.0, lowest - rowTop);
    for (PopUpSprite* popUp : popUps) {
        popUp->set_y(popUp->y - raise);
        // Set even when raise is 0, since the picture may still fall towards the row.
        popUp->floor = rowTop;
    }
}

void fadeOut(const Ref<flixel::FlxSprite>& sprite, double duration, double delay, const Dynamic& onComplete) {
    auto options = record({{"startDelay", delay}});
    if (!onComplete.isNull()) options->set(runtime::Symbol("onComplete"), onComplete);
    flixel::tweens::FlxTween::tween(Dynamic(sprite), Dynamic(record({{"alpha", 0}})), duration, Dynamic(options));
}

}  // namespace states::play
