/*
 * Paints bordered widget backgrounds and draws helper sprites that borrow a widget's scroll
 * factor, alpha and cameras at draw time.
 */
#include "flixel/ui/UIStyle.h"

#include <algorithm>

#include "flixel/FlxCamera.h"

namespace flixel::ui::style {

runtime::Ref<openfl::display::BitmapData> box(int32_t width, int32_t height, int32_t face, int32_t outline) {
    // At a width of 2 the outline fills everything and the inner rectangle is 0 wide, never
    // negative.
    width = std::max(width, 2);
    height = std::max(height, 2);
    auto bitmap = runtime::make<openfl::display::BitmapData>(width, height, true, outline);
    bitmap->fillRect(runtime::make<openfl::geom::Rectangle>(1, 1, width - 2, height - 2), face);
    return bitmap;
}

void drawWith(FlxSprite& sprite, FlxSprite& widget) {
    sprite.scrollFactor().set(widget.scrollFactor().x, widget.scrollFactor().y);
    sprite.set_alpha(widget.get_alpha());
    sprite.setCameras(widget.getCameras());
    sprite.draw();
}

}  // namespace flixel::ui::style
