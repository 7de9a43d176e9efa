#pragma once
// Where a menu shows why a chart did not load: a dark layer over the screen and a centred
// text on it, both hidden until a load fails. The screens keep the two as their own fields
// (`missingTextBG`, `missingText`), which scripts read by name.
#include <string>

#include "flixel/FlxSprite.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/text/FlxText.h"

namespace states {

class ChartErrorBox {
public:
    // Makes the pair, fixed to the screen, and adds it to the screen in that order: hidden,
    // or showing the message left for the next screen.
    static void add(flixel::group::FlxTypedGroup& screen, runtime::Ref<flixel::FlxSprite>& backdrop, runtime::Ref<flixel::text::FlxText>& text);
    // Shows the message, centred vertically, and plays the cancel sound.
    static void show(flixel::FlxSprite& backdrop, flixel::text::FlxText& text, const std::string& message);
    static void hide(flixel::FlxSprite* backdrop, flixel::text::FlxText* text);
    // A message for the next menu that adds a box: a week whose next chart does not load
    // ends on the story menu, which says why.
    static void showOnNextScreen(const std::string& message);

private:
    static std::string pending_;
};

}  // namespace states
