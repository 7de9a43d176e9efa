#include "options/OptionsLook.h"

#include "backend/ClientPrefs.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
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
    circle->makeGraphic(radius * 2, radius * 2, 0, true, "");
    flixel::util::FlxSpriteUtil::drawCircle(circle, -1, -1, radius, static_cast<int32_t>(0xFFFFFFFF), nullptr, nullptr);
    circle->offset().set(radius, radius);
    return circle;
}

void outlinedFont(flixel::text::FlxText& text, const std::string& font, int32_t size, const std::string& align, double border) {
    text.setFormat(runtime::Dynamic(backend::Paths::font(font)), size, static_cast<int32_t>(0xFFFFFFFF), runtime::Dynamic(align),
                   runtime::Dynamic(static_cast<int32_t>(flixel::text::FlxTextBorderStyle::OUTLINE)), static_cast<int32_t>(0xFF000000), true);
    text.set_borderSize(border);
}

void playMusic(const std::string& key) {
    flixel::FlxG::sound()->playMusic(runtime::Dynamic(backend::Paths::music(key)), 1, true, nullptr);
}

}  // namespace options::look
