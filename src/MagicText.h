#pragma once
// A short text as a row of letter sprites that sway around their places and can enter with
// one of five effects: "home", "slideup", "pop", "shake" and "spring".
#include <string>
#include <vector>

#include "flixel/group/FlxSpriteGroup.h"
#include "flixel/text/FlxText.h"

class MagicText : public flixel::group::FlxSpriteGroup {
    LUMEN_OBJECT(MagicText)
    // position: x then y; size: a font size as text; time: the effect's duration in seconds.
    MagicText(const std::string& text, const runtime::Dynamic& position, const std::string& size = "42", const std::string& anim = "",
              double time = 0);

    std::vector<runtime::Ref<flixel::text::FlxText>> letters;
    double songPos = 0;
    std::string text;
    std::vector<double> moveAmt = {2, 2, 3.5};  // sway x, bob y (pixels), turn (degrees)
    std::vector<double> mainOffset = {0, 0};
    bool songBased = false;
    double size = 1;
    std::string anim;
    double MainAlpha = -1;  // -1: the group's alpha is left alone
    bool startFloat = true;
    double time = 0;
    double shakeTime = 0;

    void update(double elapsed) override;

private:
    void startEffect(double duration);
};
