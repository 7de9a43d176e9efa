#pragma once
// A bar that fills with its value between `min` and `max`, in steps of 1 / `numDivisions` of
// its length. With a `parent` it reads the value from the parent's field `parentVariable`
// every frame. Its image is its own (barWidth x barHeight), repainted when the filled
// length changes; scale it like any sprite.
#include <string>

#include "flixel/FlxSprite.h"
#include "flixel/ui/FlxBarFillDirection.h"

namespace flixel::ui {

class FlxBar : public FlxSprite {
    LUMEN_OBJECT(FlxBar)
    FlxBar(double x = 0, double y = 0, FlxBarFillDirection direction = FlxBarFillDirection::LEFT_TO_RIGHT, int32_t width = 100,
           int32_t height = 10, const runtime::Dynamic& parentRef = nullptr, const std::string& variable = "", double min = 0, double max = 100,
           bool showBorder = false);

    runtime::Dynamic parent;
    std::string parentVariable;
    const int32_t barWidth;
    const int32_t barHeight;

    double get_min() const { return min_; }
    double get_max() const { return max_; }
    double get_range() const { return max_ - min_; }
    double get_value() const { return value_; }
    double set_value(double v);
    // Percent of the range filled (0 when the range is empty or unbounded).
    double get_percent() const;
    int32_t get_numDivisions() const { return numDivisions_; }
    // 0 or less means the default of 100.
    int32_t set_numDivisions(int32_t n);
    FlxBarFillDirection get_fillDirection() const { return direction_; }
    FlxBarFillDirection set_fillDirection(FlxBarFillDirection d);

    void setRange(double min, double max);
    void setParent(const runtime::Dynamic& parentRef, const std::string& variable);
    runtime::Ref<FlxBar> createFilledBar(int32_t empty, int32_t fill, bool showBorder = false, int32_t border = static_cast<int32_t>(0xFFFFFFFF));
    // Repaints the image when the filled length changed.
    void updateBar();

    void update(double elapsed) override;

private:
    void paint();
    FlxBarFillDirection direction_;
    double min_ = 0, max_ = 100, value_ = 0;
    int32_t numDivisions_ = 100;
    uint32_t emptyColor_ = 0xFF005100, fillColor_ = 0xFF00F400, borderColor_ = 0xFFFFFFFF;
    bool border_ = false;
    int32_t painted_ = -1;  // the filled length last painted, in pixels
};

}  // namespace flixel::ui
