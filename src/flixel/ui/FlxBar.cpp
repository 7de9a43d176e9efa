/*
 * Paints a bar whose filled part follows a value within a range. The value comes from set_value(),
 * either called directly or from update(), which polls the parent's field. updateBar() turns the
 * value into a length in pixels, and paint() runs only if that length differs from `painted_`.
 * Changes of look that may leave the length alone set `painted_` to -1 to force a repaint.
 */
#include "flixel/ui/FlxBar.h"

#include <algorithm>
#include <cmath>

#include "flixel/graphics/FlxGraphic.h"
#include "runtime/Access.h"
#include "runtime/Values.h"

namespace flixel::ui {

// Sizes below 1 become 1, so the image has at least one pixel each way.
FlxBar::FlxBar(double x, double y, FlxBarFillDirection direction, int32_t width, int32_t height, const runtime::Dynamic& parentRef,
               const std::string& variable, double min, double max, bool showBorder)
    : FlxSprite(x, y), parent(parentRef), parentVariable(variable), barWidth(std::max(1, width)), barHeight(std::max(1, height)),
      direction_(direction) {
    // The image has to exist before setRange(), which triggers the first paint. updateBar()
    // records the length even when there is no bitmap, so a paint missed here would not be
    // repeated until the length changed.
    makeGraphic(barWidth, barHeight, 0, true, "");
    border_ = showBorder;
    setRange(min, max);
}

double FlxBar::get_percent() const {
    const double range = get_range();
    // Written as a negated comparison so that a NaN range also gives 0; an empty range would
    // divide by zero below.
    if (!(range > 0) || !std::isfinite(range)) return 0;
    return (value_ - min_) / range * 100;
}

double FlxBar::set_value(double v) {
    // NaN cannot be ordered by std::clamp, so it becomes the minimum. The inner std::max keeps the
    // upper bound from falling below the lower one, which std::clamp requires.
    value_ = std::isnan(v) ? min_ : std::clamp(v, min_, std::max(min_, max_));
    updateBar();
    return value_;
}

int32_t FlxBar::set_numDivisions(int32_t n) {
    // updateBar() divides by this number, so it must stay above zero.
    numDivisions_ = n > 0 ? n : 100;
    updateBar();
    return numDivisions_;
}

FlxBarFillDirection FlxBar::set_fillDirection(FlxBarFillDirection d) {
    direction_ = d;
    // The same length now belongs on another side, so the length comparison alone would skip the
    // repaint.
    painted_ = -1;
    updateBar();
    return d;
}

void FlxBar::setRange(double min, double max) {
    // A maximum below the minimum is raised to it, which gives an empty range. The value is then
    // clamped again: 80 becomes 50 when the range changes to 0 to 50.
    min_ = min;
    max_ = std::max(min, max);
    set_value(value_);
}

// The value is not read here; the next update() picks it up.
void FlxBar::setParent(const runtime::Dynamic& parentRef, const std::string& variable) {
    parent = parentRef;
    parentVariable = variable;
}

runtime::Ref<FlxBar> FlxBar::createFilledBar(int32_t empty, int32_t fill, bool showBorder, int32_t border) {
    emptyColor_ = static_cast<uint32_t>(empty);
    fillColor_ = static_cast<uint32_t>(fill);
    border_ = showBorder;
    borderColor_ = static_cast<uint32_t>(border);
    // New colours need a repaint even at an unchanged length.
    painted_ = -1;
    updateBar();
    return this;
}

void FlxBar::updateBar() {
    const bool horizontal = direction_ == FlxBarFillDirection::LEFT_TO_RIGHT || direction_ == FlxBarFillDirection::RIGHT_TO_LEFT;
    const int32_t length = horizontal ? barWidth : barHeight;
    // Whole steps of the length only.
    const double step = static_cast<double>(length) / numDivisions_;
    // With a length of 100, 3 divisions and 70 percent, 2.1 steps are floored to 2, and 2 * 33.33
    // rounds to 67 pixels.
    const auto filled = static_cast<int32_t>(std::lround(std::floor(get_percent() / 100 * numDivisions_) * step));
    const int32_t clamped = std::clamp(filled, 0, length);
    if (clamped == painted_) return;
    // Stored before the call, because paint() takes the length from this field.
    painted_ = clamped;
    paint();
}

void FlxBar::paint() {
    auto bitmap = get_pixels();
    if (!bitmap) return;
    const int32_t inset = border_ ? 1 : 0;
    // The whole area gets the border colour first; the inset fill after it leaves a frame one
    // pixel wide. Without a border, both fills cover the same area.
    bitmap->fillArea(0, 0, barWidth, barHeight, border_ ? borderColor_ : emptyColor_);
    bitmap->fillArea(inset, inset, barWidth - 2 * inset, barHeight - 2 * inset, emptyColor_);
    const int32_t n = painted_;
    // `n` is measured from the edge where filling starts: with 30 of 100 pixels, RIGHT_TO_LEFT
    // fills from x = 70.
    switch (direction_) {
        case FlxBarFillDirection::LEFT_TO_RIGHT: bitmap->fillArea(0, 0, n, barHeight, fillColor_); break;
        case FlxBarFillDirection::RIGHT_TO_LEFT: bitmap->fillArea(barWidth - n, 0, n, barHeight, fillColor_); break;
        case FlxBarFillDirection::TOP_TO_BOTTOM: bitmap->fillArea(0, 0, barWidth, n, fillColor_); break;
        case FlxBarFillDirection::BOTTOM_TO_TOP: bitmap->fillArea(0, barHeight - n, barWidth, n, fillColor_); break;
    }
    dirty = true;
}

void FlxBar::update(double elapsed) {
    FlxSprite::update(elapsed);
    if (!parent.isNull() && !parentVariable.empty()) {
        runtime::Dynamic v;
        // A missing or non-numeric field leaves the last value in place. Going through set_value()
        // clamps the number and repaints only when the length changes.
        if (runtime::tryGetField(parent, parentVariable, v) && v.isNumber()) set_value(v.number());
    }
}

}  // namespace flixel::ui

LUMEN_CLASS(flixel::ui::FlxBar, "flixel.ui.FlxBar", flixel::FlxSprite) {
    using flixel::ui::FlxBar;
    b.constructor(
        +[](runtime::Args a) -> runtime::Ref<runtime::Object> {
            // An argument that is missing or not a number takes the default `d`, such as 100 for
            // the width.
            const auto num = [&](size_t i, double d) { return i < a.size() && a[i].isNumber() ? a[i].number() : d; };
            return runtime::make<FlxBar>(num(0, 0), num(1, 0), flixel::ui::fillDirectionFrom(a.size() > 2 ? a[2] : runtime::Dynamic()),
                                         static_cast<int32_t>(num(3, 100)), static_cast<int32_t>(num(4, 10)), a.size() > 5 ? a[5] : runtime::Dynamic(),
                                         a.size() > 6 && a[6].isString() ? a[6].stringValue() : std::string(), num(7, 0), num(8, 100),
                                         a.size() > 9 && runtime::isTrue(a[9]));
        },
        0, 10);
    b.var<&FlxBar::parent>("parent");
    b.var<&FlxBar::parentVariable>("parentVariable");
    b.var<&FlxBar::barWidth>("barWidth");
    b.var<&FlxBar::barHeight>("barHeight");
    // The bounds have getters only; scripts change them through setRange(), which also clamps the
    // value again.
    b.property<&FlxBar::get_min>("min");
    b.property<&FlxBar::get_max>("max");
    b.property<&FlxBar::get_range>("range");
    b.property<&FlxBar::get_value, &FlxBar::set_value>("value");
    b.property<&FlxBar::get_percent>("percent");
    b.property<&FlxBar::get_numDivisions, &FlxBar::set_numDivisions>("numDivisions");
    // Hand-written accessors convert between the C++ enum and the script's enum value; the setter
    // also takes an index.
    b.property(
        "fillDirection", +[](runtime::Object* o) { return flixel::ui::fillDirectionValue(static_cast<FlxBar*>(o)->get_fillDirection()); },
        +[](runtime::Object* o, const runtime::Dynamic& v) { static_cast<FlxBar*>(o)->set_fillDirection(flixel::ui::fillDirectionFrom(v)); });
    b.method<&FlxBar::setRange>("setRange");
    b.method<&FlxBar::setParent>("setParent");
    b.method<&FlxBar::createFilledBar>("createFilledBar", {false, static_cast<int32_t>(0xFFFFFFFF)});
    b.method<&FlxBar::updateBar>("updateBar");
}
