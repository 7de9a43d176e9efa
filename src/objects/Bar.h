#pragma once
// The HUD's two-colour bar: a frame image over two solid fills that split at a point
// following a value polled every frame (valueFunction, within `bounds`, as 0-100 percent).
// The fills are as large as the frame and are cut to their parts by clip rectangles.
#include "flixel/group/FlxSpriteGroup.h"
#include "runtime/AnonObj.h"

namespace objects {

class Bar : public flixel::group::FlxSpriteGroup {
    LUMEN_OBJECT(Bar)
    Bar(double x, double y, const std::string& image = "healthBar", runtime::Dynamic valueFunction = nullptr, double boundX = 0,
        double boundY = 1);

    runtime::Ref<flixel::FlxSprite> leftBar;
    runtime::Ref<flixel::FlxSprite> rightBar;
    runtime::Ref<flixel::FlxSprite> bg;
    runtime::Dynamic valueFunction;
    runtime::Ref<runtime::AnonObj> bounds;  // {min, max}
    double barCenter = 0;
    runtime::Ref<flixel::math::FlxPoint> barOffset;
    bool enabled = true;

    double get_percent() const { return percent_; }
    double set_percent(double value);
    bool get_leftToRight() const { return leftToRight_; }
    bool set_leftToRight(bool value);
    int32_t get_barWidth() const { return barWidth_; }
    int32_t set_barWidth(int32_t value);
    int32_t get_barHeight() const { return barHeight_; }
    int32_t set_barHeight(int32_t value);

    void setBounds(double min, double max);
    void setColors(const runtime::Dynamic& left = nullptr, const runtime::Dynamic& right = nullptr);
    void updateBar();
    void regenerateClips();
    void update(double elapsed) override;

private:
    double percent_ = 0;
    bool leftToRight_ = true;
    int32_t barWidth_ = 1;
    int32_t barHeight_ = 1;
};

}  // namespace objects
