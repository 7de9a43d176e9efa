#pragma once
// A slider bound to a number field of an object by name: dragging the handle (or pressing on
// the bar) writes the field, rounded to `decimals`, and reports "change_slider" with the new
// value; otherwise the slider follows the field every frame, so a change made elsewhere
// shows. The value stays within [minValue, maxValue]. A name label sits above the bar, the
// value below it and the ends of the range at its ends.
#include <string>

#include "flixel/group/FlxSpriteGroup.h"
#include "flixel/text/FlxText.h"

namespace flixel::addons::ui {

class FlxUISlider : public group::FlxSpriteGroup {
    LUMEN_OBJECT(FlxUISlider)
    static const std::string CHANGE_EVENT;

    FlxUISlider(const runtime::Dynamic& object = nullptr, const std::string& varString = "", double x = 0, double y = 0, double minValue = 0,
                double maxValue = 10, int32_t width = 100, int32_t height = 15, int32_t thickness = 3,
                int32_t color = static_cast<int32_t>(0xFF000000), int32_t handleColor = static_cast<int32_t>(0xFF828282));

    runtime::Dynamic object;
    std::string varString;
    double minValue = 0;
    double maxValue = 10;
    int32_t decimals = 2;
    double value = 0;
    runtime::Dynamic callback;  // (value), after a drag moved it
    runtime::Dynamic params;
    runtime::Ref<FlxSprite> body;
    runtime::Ref<FlxSprite> handle;
    runtime::Ref<text::FlxText> nameLabel;
    runtime::Ref<text::FlxText> valueLabel;
    runtime::Ref<text::FlxText> minLabel;
    runtime::Ref<text::FlxText> maxLabel;

    void update(double elapsed) override;
    void destroy() override;

private:
    double clamped(double v) const;
    void place();
    bool dragging_ = false;
    int32_t width_ = 100;
};

}  // namespace flixel::addons::ui
