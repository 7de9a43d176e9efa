/*
 * Draws the bar, handle and labels of a slider and keeps them in step with one named field. update
 * has two modes: while a drag is on, the pointer's place along the body sets the value, which goes
 * out to the field, the callback and the UI event; otherwise the value is read back from the
 * field. Both pass through clamped, and place then derives the handle and label positions from the
 * value, so nothing else needs to move them.
 */
#include "flixel/addons/ui/FlxUISlider.h"

#include <algorithm>
#include <cmath>

#include "flixel/FlxCamera.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/addons/ui/UIPointer.h"
#include "flixel/ui/UIStyle.h"
#include "flixel/math/FlxMath.h"
#include "runtime/Access.h"
#include "runtime/Values.h"

namespace flixel::addons::ui {

const std::string FlxUISlider::CHANGE_EVENT = "change_slider";

namespace {

// A field width of 0 lets the text size itself, and place uses that width to centre or right-align
// it.
runtime::Ref<text::FlxText> label(double x, double y, const std::string& text) {
    auto t = runtime::make<text::FlxText>(x, y, 0, text, style::FONT_SIZE);
    t->set_color(style::TEXT);
    return t;
}

}  // namespace

FlxUISlider::FlxUISlider(const runtime::Dynamic& object, const std::string& varString, double x, double y, double minValue, double maxValue,
                         int32_t width, int32_t height, int32_t thickness, int32_t color, int32_t handleColor)
    : FlxSpriteGroup(x, y), object(object), varString(varString), minValue(minValue), maxValue(maxValue), width_(std::max(width, 2)) {
    // Height is raised first: std::clamp needs its upper bound to be no less than the lower one.
    height = std::max(height, 2);
    thickness = std::clamp(thickness, 1, height);
    // The body is the bar's hit area: the full height, with the visible bar across its middle.
    body = runtime::make<FlxSprite>(0, 12)->makeGraphic(width_, height, 0, false, "");
    // Height 15 and thickness 3 put the visible bar at 12 + 6 = 18, six pixels down the body.
    auto bar = runtime::make<FlxSprite>(0, 12 + (height - thickness) / 2.0)->makeGraphic(width_, thickness, color, false, "");
    handle = runtime::make<FlxSprite>(0, 12);
    handle->loadGraphic(runtime::Dynamic(style::box(thickness + 2, height, handleColor)), false, 0, 0, false, "");
    nameLabel = label(0, 0, varString);
    valueLabel = label(0, 12 + height + 1, "");
    minLabel = label(0, 12 + height + 1, runtime::formatFloat(minValue));
    maxLabel = label(0, 12 + height + 1, runtime::formatFloat(maxValue));
    for (const runtime::Ref<FlxSprite>& s : {body, bar, handle}) add(s);
    for (const runtime::Ref<text::FlxText>& t : {nameLabel, valueLabel, minLabel, maxLabel}) add(t);
    value = clamped(runtime::toFloat(runtime::getField(object, varString)));
    place();
}

double FlxUISlider::clamped(double v) const {
    // The range may run backwards (minValue above maxValue), and std::clamp needs ordered bounds.
    // NaN would pass through std::clamp, so it becomes the lower end.
    const double lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    return std::isnan(v) ? lo : std::clamp(v, lo, hi);
}

void FlxUISlider::place() {
    const double span = maxValue - minValue;
    // An empty range parks the handle at the left end and avoids a division by zero. A backward
    // range works too: from 10 to 0, the value 4 gives -6 / -10 = 0.6.
    const double ratio = span != 0 ? (value - minValue) / span : 0;
    handle->x = x + ratio * width_ - handle->get_width() / 2;
    nameLabel->x = x + (width_ - nameLabel->get_width()) / 2;
    valueLabel->set_text(runtime::formatFloat(math::FlxMath::roundDecimal(value, decimals)));
    valueLabel->x = x + (width_ - valueLabel->get_width()) / 2;
    minLabel->x = x;
    maxLabel->x = x + width_ - maxLabel->get_width();
}

void FlxUISlider::update(double elapsed) {
    // The callback or an event handler may drop the last outside reference, so this one keeps the
    // slider alive until update ends.
    runtime::Ref<FlxUISlider> keep(this);
    FlxSpriteGroup::update(elapsed);
    // Only the start of a drag needs the pointer over the slider; after that it may wander off,
    // and the clamped ratio holds the value at the nearer end.
    if (pointer::justPressed() && (pointer::over(body) || pointer::over(handle))) dragging_ = true;
    if (dragging_) {
        // Released in the frame of its press, a click still sets the value under it.
        if (!pointer::pressed()) dragging_ = false;
        const double ratio = std::clamp(pointer::localX(*body) / width_, 0.0, 1.0);
        // Rounding can step outside the range, so the clamp comes after it: with maxValue 0.996
        // and two decimals, the right end rounds to 1 and is brought back to 0.996.
        const double next = clamped(math::FlxMath::roundDecimal(minValue + ratio * (maxValue - minValue), decimals));
        if (next != value) {
            value = next;
            // The field is written before anyone is told, so the callback and the event handler
            // both find the new value there.
            runtime::setField(object, varString, runtime::Dynamic(value));
            runtime::Dynamic arg(value);
            if (!callback.isNull()) runtime::call(callback, runtime::Args(&arg, 1));
            FlxUI::event(CHANGE_EVENT, runtime::Dynamic(keep), runtime::Dynamic(value), params);
        }
    } else if (!object.isNull()) {
        // Only the slider's copy is clamped: a field holding 15 in a range of 0 to 10 shows as 10
        // and itself stays 15.
        value = clamped(runtime::toFloat(runtime::getField(object, varString)));
    }
    place();
}

void FlxUISlider::destroy() {
    object = callback = params = nullptr;
    body = handle = nullptr;
    nameLabel = valueLabel = minLabel = maxLabel = nullptr;
    FlxSpriteGroup::destroy();
}

}  // namespace flixel::addons::ui

LUMEN_CLASS(flixel::addons::ui::FlxUISlider, "flixel.addons.ui.FlxUISlider", flixel::group::FlxSpriteGroup) {
    using flixel::addons::ui::FlxUISlider;
    // These defaults repeat those in the header's constructor, so a change to one list belongs in
    // the other too.
    b.constructor<runtime::Dynamic, std::string, double, double, double, double, int32_t, int32_t, int32_t, int32_t, int32_t>(
        {nullptr, std::string(), 0.0, 0.0, 0.0, 10.0, 100, 15, 3, static_cast<int32_t>(0xFF000000), static_cast<int32_t>(0xFF828282)});
    b.staticVar<&FlxUISlider::CHANGE_EVENT>("CHANGE_EVENT");
    b.var<&FlxUISlider::object>("object");
    b.var<&FlxUISlider::varString>("varString");
    b.var<&FlxUISlider::minValue>("minValue");
    b.var<&FlxUISlider::maxValue>("maxValue");
    b.var<&FlxUISlider::decimals>("decimals");
    b.var<&FlxUISlider::value>("value");
    b.var<&FlxUISlider::callback>("callback");
    b.var<&FlxUISlider::params>("params");
    b.var<&FlxUISlider::body>("body");
    b.var<&FlxUISlider::handle>("handle");
    b.var<&FlxUISlider::nameLabel>("nameLabel");
    b.var<&FlxUISlider::valueLabel>("valueLabel");
    b.var<&FlxUISlider::minLabel>("minLabel");
    b.var<&FlxUISlider::maxLabel>("maxLabel");
    b.method<&FlxUISlider::update>("update");
    b.method<&FlxUISlider::destroy>("destroy");
}
