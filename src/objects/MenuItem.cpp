/*
 * Shows a week's picture and moves it towards the row given by targetY, a little in each update.
 * set_isFlashing starts or stops the tinting, and update goes on choosing the tint while it is on.
 */
#include "objects/MenuItem.h"

#include <cmath>

#include "backend/ClientPrefs.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"

namespace objects {

namespace {
// A white tint leaves the picture's own colours unchanged.
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFF);
}

MenuItem::MenuItem(double x, double y, const std::string& weekName) : FlxSprite(x, y) {
    if (auto graphic = backend::Paths::image("storymenu/" + weekName)) load(runtime::Dynamic(graphic), false, 0, 0, false, "");
    antialiasing = backend::ClientPrefs::data->antialiasing;
}

bool MenuItem::set_isFlashing(std::optional<bool> value) {
    isFlashing_ = value.value_or(true);
    // Restarting the clock makes the flashing begin from the same point each time; a null value
    // counts as true.
    _flashingElapsed = 0;
    set_color(isFlashing_ ? _flashColor : kWhite);
    return isFlashing_;
}

void MenuItem::update(double elapsed) {
    FlxSprite::update(elapsed);
    const double target = targetY * 120 + 480;
    // Rows are 120 pixels apart from 480. The remaining distance shrinks exponentially with time,
    // so the speed does not depend on the frame rate: after 0.1 s about 36% is left.
    set_y(target + (y - target) * std::exp(-10.2 * elapsed));
    if (isFlashing_) {
        _flashingElapsed += elapsed;
        const auto phase = static_cast<int64_t>(std::floor(_flashingElapsed * flixel::FlxG::get_updateFramerate() * flashes_ps));
        set_color(phase % 2 == 0 ? _flashColor : kWhite);
    }
}

}  // namespace objects

LUMEN_CLASS(objects::MenuItem, "objects.MenuItem", flixel::FlxSprite) {
    using objects::MenuItem;
    b.constructor<double, double, std::string>({0.0, 0.0, ""});
    b.var<&MenuItem::targetY>("targetY");
    b.property<&MenuItem::get_isFlashing, &MenuItem::set_isFlashing>("isFlashing");
    b.var<&MenuItem::_flashingElapsed>("_flashingElapsed");
    b.var<&MenuItem::_flashColor>("_flashColor");
    b.var<&MenuItem::flashes_ps>("flashes_ps");
    b.method<&MenuItem::set_isFlashing>("set_isFlashing", {nullptr});
}
