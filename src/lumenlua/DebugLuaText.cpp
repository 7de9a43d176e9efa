/*
 * Sets up the look of one message line, then counts its time down each frame, fading and finally
 * killing it.
 */
#include "lumenlua/DebugLuaText.h"

#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/text/FlxTextBorderStyle.h"
#include "runtime/ClassBuilder.h"

namespace lumenlua {

// Starting at x 10 and 20 narrower than the screen, the text keeps a margin of 10 on both sides.
DebugLuaText::DebugLuaText() : FlxText(10, 10, flixel::FlxG::width - 20, "", 16) {
    // Set one by one: setFormat hands back a counted reference, which would free a text still
    // under construction.
    set_font(backend::Paths::font("mono.ttf"));
    set_alignment("left");
    set_borderStyle(flixel::text::borderStyleValue(flixel::text::FlxTextBorderStyle::OUTLINE));
    set_borderColor(static_cast<int32_t>(0xFF000000));
    set_borderSize(1);
    scrollFactor().set(0, 0);
}

void DebugLuaText::update(double elapsed) {
    FlxText::update(elapsed);
    disableTime -= elapsed;
    // Stopping at exactly 0 lets the alpha reach 0, which the kill test below compares for; 0.4
    // seconds left gives alpha 0.4.
    if (disableTime < 0) disableTime = 0;
    if (disableTime < 1) set_alpha(disableTime);
    if (get_alpha() == 0 || y >= flixel::FlxG::height) kill();
}

}  // namespace lumenlua

LUMEN_CLASS(lumenlua::DebugLuaText, "lumenlua.DebugLuaText", flixel::text::FlxText) {
    using lumenlua::DebugLuaText;
    b.constructor<>();
    b.var<&DebugLuaText::disableTime>("disableTime");
}
