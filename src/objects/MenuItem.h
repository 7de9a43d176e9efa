#pragma once
// A week's title picture in the story menu: it glides to the row its `targetY` gives and,
// while `isFlashing`, flickers between a cyan tint and its own colours.
#include <optional>
#include <string>

#include "flixel/FlxSprite.h"

namespace objects {

class MenuItem : public flixel::FlxSprite {
    LUMEN_OBJECT(MenuItem)
    MenuItem(double x = 0, double y = 0, const std::string& weekName = "");

    double targetY = 0;
    double _flashingElapsed = 0;
    int32_t _flashColor = static_cast<int32_t>(0xFF33FFFF);
    int32_t flashes_ps = 6;

    bool get_isFlashing() const { return isFlashing_; }
    bool set_isFlashing(std::optional<bool> value = true);

    void update(double elapsed) override;

private:
    bool isFlashing_ = false;
};

}  // namespace objects
