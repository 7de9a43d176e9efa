/*
 * Builds sprites and text styles, moves a gamepad pointer and starts music for the options
 * screens. The functions keep no state between calls: each works on its arguments, the settings
 * and the engine's globals.
 */
#include "options/OptionsLook.h"

#include <algorithm>

#include "backend/ClientPrefs.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/input/gamepad/FlxGamepadInputID.h"
#include "flixel/input/gamepad/FlxGamepadManager.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/text/FlxTextBorderStyle.h"
#include "flixel/util/FlxAxes.h"
#include "flixel/util/FlxSpriteUtil.h"

namespace options::look {

runtime::Ref<flixel::FlxSprite> backdrop(const std::string& image) {
    auto sprite = runtime::make<flixel::FlxSprite>();
    sprite->loadGraphic(runtime::Dynamic(backend::Paths::image(image)), false, 0, 0, false, "");
    sprite->antialiasing = backend::ClientPrefs::data->antialiasing;
    sprite->screenCenterAxes(flixel::util::FlxAxes::XY);
    return sprite;
}

runtime::Ref<flixel::FlxSprite> pointerCircle(int32_t radius) {
    auto circle = runtime::make<flixel::FlxSprite>();
    // The graphic is made unique, so the circle is not painted onto a cached bitmap that other
    // sprites share.
    circle->makeGraphic(radius * 2, radius * 2, 0, true, "");
    flixel::util::FlxSpriteUtil::drawCircle(circle, -1, -1, radius, static_cast<int32_t>(0xFFFFFFFF), nullptr, nullptr);
    // With radius 20 the 40 by 40 graphic is drawn from (x - 20, y - 20), which puts its centre on
    // the position.
    circle->offset().set(radius, radius);
    return circle;
}

void outlinedFont(flixel::text::FlxText& text, const std::string& font, int32_t size, const std::string& align, double border) {
    text.setFormat(runtime::Dynamic(backend::Paths::font(font)), size, static_cast<int32_t>(0xFFFFFFFF), runtime::Dynamic(align),
                   runtime::Dynamic(static_cast<int32_t>(flixel::text::FlxTextBorderStyle::OUTLINE)), static_cast<int32_t>(0xFF000000), true);
    text.set_borderSize(border);
}

bool movePointerWithStick(flixel::FlxSprite& pointer, double elapsed, double* stickX, double* stickY) {
    using flixel::input::gamepad::FlxGamepadInputID;
    auto* pads = flixel::FlxG::gamepads();
    for (int32_t id = 0; id < pads->get_numActiveGamepads(); ++id) {
        runtime::Ref<flixel::input::gamepad::FlxGamepad> pad = pads->getByID(id);
        if (!pad) continue;
        const double x = pad->getXAxis(FlxGamepadInputID::LEFT_ANALOG_STICK), y = pad->getYAxis(FlxGamepadInputID::LEFT_ANALOG_STICK);
        // A centred stick passes the turn to the next pad, so an idle first pad does not block a
        // second one.
        if (x == 0 && y == 0) continue;
        if (stickX) *stickX = x;
        if (stickY) *stickY = y;
        // Scaling by elapsed keeps the speed independent of the frame rate: half tilt for 0.02
        // seconds moves 0.5 * 1000 * 0.02 = 10 pixels.
        pointer.set_x(std::clamp(pointer.get_x() + x * 1000 * elapsed, 0.0, static_cast<double>(flixel::FlxG::width)));
        pointer.set_y(std::clamp(pointer.get_y() + y * 1000 * elapsed, 0.0, static_cast<double>(flixel::FlxG::height)));
        return true;
    }
    return false;
}

void playMusic(const std::string& key) {
    flixel::FlxG::sound()->playMusic(runtime::Dynamic(backend::Paths::music(key)), 1, true, nullptr);
}

}  // namespace options::look
