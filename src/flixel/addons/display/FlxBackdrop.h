#pragma once
#include "flixel/FlxSprite.h"

namespace flixel::addons::display {

// A sprite repeated along one or both axes to fill every camera it draws on, with gaps of
// spacingX / spacingY between copies; moving it (velocity) scrolls the pattern.
class FlxBackdrop : public FlxSprite {
    LUMEN_OBJECT(FlxBackdrop)
    FlxBackdrop(const runtime::Dynamic& graphic = nullptr, int32_t repeatAxes = 0x11, double spacingX = 0, double spacingY = 0);

    int32_t repeatAxes = 0x11;
    runtime::Ref<math::FlxPoint> get_spacing() const { return spacing_; }
    void draw() override;
    bool isOnScreen(runtime::Ref<FlxCamera> camera) override;

private:
    runtime::Ref<math::FlxPoint> spacing_;
};

}  // namespace flixel::addons::display
