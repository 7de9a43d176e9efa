#pragma once
// The menus' full-screen pictures (a backdrop, the frame laid over a menu): the image centred
// on the screen, smoothed as the anti-aliasing setting says and fixed to it, not to the camera.
#include <string>

#include "backend/ClientPrefs.h"
#include "backend/Paths.h"
#include "flixel/FlxSprite.h"
#include "flixel/util/FlxAxes.h"

namespace states {

inline runtime::Ref<flixel::FlxSprite> fixedMenuPicture(const std::string& image) {
    auto picture = runtime::make<flixel::FlxSprite>();
    picture->loadGraphic(runtime::Dynamic(backend::Paths::image(image)), false, 0, 0, false, "");
    picture->antialiasing = backend::ClientPrefs::data->antialiasing;
    picture->scrollFactor().set(0, 0);
    picture->updateHitbox();
    picture->screenCenterAxes(flixel::util::FlxAxes::XY);
    return picture;
}

}  // namespace states
