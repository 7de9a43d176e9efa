#pragma once
// Small pieces the options screens all build the same way.
#include <string>

#include "flixel/FlxSprite.h"
#include "flixel/text/FlxText.h"

namespace options::look {

// The image centred on the screen, smoothed as the anti-aliasing setting says.
runtime::Ref<flixel::FlxSprite> backdrop(const std::string& image);
// A filled white circle of that radius, drawn centred on its position.
runtime::Ref<flixel::FlxSprite> pointerCircle(int32_t radius);
// A text in the menus' font ("lefont.ttf" or "mono.ttf") with a black outline.
void outlinedFont(flixel::text::FlxText& text, const std::string& font, int32_t size, const std::string& align, double border);
// Moves a pointer by the left stick of the first pad whose stick is off centre, at 1000
// pixels a second, kept on the screen; false when no stick is off centre. The stick's
// reading goes to `stickX` and `stickY` when given.
bool movePointerWithStick(flixel::FlxSprite& pointer, double elapsed, double* stickX = nullptr, double* stickY = nullptr);
// Plays a song of the music folder as the current music, looping at full volume.
void playMusic(const std::string& key);

}  // namespace options::look
