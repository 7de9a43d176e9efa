/*
 * Draws a value as a split bar by cutting two solid fills with clip rectangles beneath a frame
 * picture. Each enabled update polls the value function, clamps and scales the result to a percent
 * and hands it to set_percent, which calls updateBar when the number differs. updateBar places the
 * split, while regenerateClips first resizes the fills to the frame and then calls updateBar. The
 * size setters already run during construction, before the fills exist, so both of those methods
 * tolerate missing fills.
 */
#include "objects/Bar.h"

#include <cmath>

#include "backend/ClientPrefs.h"
#include "backend/Paths.h"
#include "flixel/math/FlxMath.h"
#include "runtime/Access.h"
#include "runtime/Log.h"
#include "runtime/Values.h"

namespace objects {

using runtime::Dynamic;
using runtime::Symbol;

Bar::Bar(double px, double py, const std::string& image, Dynamic function, double boundX, double boundY)
    : FlxSpriteGroup(px, py), valueFunction(std::move(function)), bounds(runtime::makeAnon()),
      barOffset(runtime::make<flixel::math::FlxPoint>(3, 3)) {
    setBounds(boundX, boundY);
    const bool smooth = backend::ClientPrefs::data->antialiasing;
    bg = runtime::make<flixel::FlxSprite>();
    if (auto graphic = backend::Paths::image(image)) bg->loadGraphic(Dynamic(graphic), false, 0, 0, false, "");
    else LUMEN_LOG("Bar image \"" + image + "\" is missing; the bar has no frame");
    bg->antialiasing = smooth;
    // The fill area is the frame less 3 pixels on each side, matching the barOffset of (3, 3): a
    // frame 600 wide gives 594.
    set_barWidth(static_cast<int32_t>(bg->get_width() - 6));
    set_barHeight(static_cast<int32_t>(bg->get_height() - 6));

    const int32_t w = std::max(1, static_cast<int32_t>(bg->get_width())), h = std::max(1, static_cast<int32_t>(bg->get_height()));
    leftBar = runtime::make<flixel::FlxSprite>();
    // Tinting multiplies the pixels, so a white graphic shows exactly the colour given to
    // set_color.
    leftBar->makeGraphic(w, h, static_cast<int32_t>(0xFFFFFFFF), false, "");
    antialiasing = leftBar->antialiasing = smooth;
    rightBar = runtime::make<flixel::FlxSprite>();
    rightBar->makeGraphic(w, h, static_cast<int32_t>(0xFFFFFFFF), false, "");
    rightBar->set_color(static_cast<int32_t>(0xFF000000));
    rightBar->antialiasing = smooth;

    // Members draw in the order they are added, so the frame goes last to lie over the fills.
    add(leftBar);
    add(rightBar);
    add(bg);
    // The size setters above ran while there were no fills, so this call is the first to size and
    // clip them.
    regenerateClips();
}

void Bar::setBounds(double min, double max) {
    bounds->set(Symbol("min"), min);
    bounds->set(Symbol("max"), max);
    if (min == max) LUMEN_LOG("Bar bounds are equal (" + runtime::formatFloat(min) + "); the bar shows full");
}

// A null colour leaves that side as it is, so one side can be recoloured alone.
void Bar::setColors(const Dynamic& left, const Dynamic& right) {
    if (!left.isNull() && leftBar) leftBar->set_color(runtime::toInt(left));
    if (!right.isNull() && rightBar) rightBar->set_color(runtime::toInt(right));
}

void Bar::update(double elapsed) {
    // A disabled bar keeps its last percent. This is also the way to hold a percent set by hand,
    // since the polling below overwrites it.
    if (!enabled) {
        FlxSpriteGroup::update(elapsed);
        return;
    }
    double value = 0;
    if (!valueFunction.isNull()) {
        double v = runtime::toFloat(runtime::call(valueFunction, {}));
        const Dynamic lo = bounds->get(Symbol("min")), hi = bounds->get(Symbol("max"));
        // A null end counts as 0 or 1 for the scaling only; the value is then not clamped on that
        // side.
        const double min = lo.isNull() ? 0 : runtime::toFloat(lo), max = hi.isNull() ? 1 : runtime::toFloat(hi);
        // NaN fails both comparisons below and would pass the clamps, so it is taken as the lower
        // bound.
        if (std::isnan(v)) v = min;
        if (!lo.isNull() && v < min) v = min;
        if (!hi.isNull() && v > max) v = max;
        // A range of one point cannot be remapped; the clamped value has reached it, so full.
        value = min == max ? 100 : flixel::math::FlxMath::remapToRange(v, min, max, 0, 100);
    }
    // With bounds 0 to 2, a polled 1.5 arrives here as 75. Without a value function it is 0.
    set_percent(value);
    FlxSpriteGroup::update(elapsed);
}

double Bar::set_percent(double value) {
    const bool changed = value != percent_;
    // Stored before updateBar, which reads percent_ to place the split.
    percent_ = value;
    if (changed) updateBar();
    return value;
}

bool Bar::set_leftToRight(bool value) {
    leftToRight_ = value;
    updateBar();
    return value;
}

int32_t Bar::set_barWidth(int32_t value) {
    barWidth_ = value;
    regenerateClips();
    return value;
}

int32_t Bar::set_barHeight(int32_t value) {
    barHeight_ = value;
    regenerateClips();
    return value;
}

// With barWidth_ 594, offset 3 and 25 percent, leftSize is 148.5 and the right part starts at
// 151.5 with width 445.5. When leftToRight_ is false the fraction becomes 0.75 and leftSize 445.5.
void Bar::updateBar() {
    if (!leftBar || !rightBar) return;
    leftBar->setPosition(bg->get_x(), bg->get_y());
    rightBar->setPosition(bg->get_x(), bg->get_y());
    double fraction = percent_ / 100;
    if (!leftToRight_) fraction = 1 - fraction;
    const double leftSize = barWidth_ * fraction;
    auto left = leftBar->get_clipRect(), right = rightBar->get_clipRect();
    if (!left) left = runtime::make<flixel::math::FlxRect>();
    if (!right) right = runtime::make<flixel::math::FlxRect>();
    left->set(barOffset->x, barOffset->y, leftSize, barHeight_);
    right->set(barOffset->x + leftSize, barOffset->y, barWidth_ - leftSize, barHeight_);
    barCenter = leftBar->get_x() + leftSize + barOffset->x;
    // Flixel applies a clip when the property is assigned, so a rectangle changed in place still
    // has to go through the setter.
    leftBar->set_clipRect(left);
    rightBar->set_clipRect(right);
}

void Bar::regenerateClips() {
    if (!bg) return;
    const int32_t w = static_cast<int32_t>(bg->get_width()), h = static_cast<int32_t>(bg->get_height());
    for (auto* fill : {leftBar.get(), rightBar.get()}) {
        if (!fill) continue;
        fill->setGraphicSize(w, h);
        fill->updateHitbox();
        fill->set_clipRect(runtime::make<flixel::math::FlxRect>(0, 0, w, h));
    }
    updateBar();
}

}  // namespace objects

LUMEN_CLASS(objects::Bar, "objects.Bar", flixel::group::FlxSpriteGroup) {
    using objects::Bar;
    // The four defaults belong to the trailing parameters, image to boundY; x and y must be given.
    // They repeat those in the header, so change both together.
    b.constructor<double, double, std::string, runtime::Dynamic, double, double>({"healthBar", nullptr, 0.0, 1.0});
    b.var<&Bar::leftBar>("leftBar");
    b.var<&Bar::rightBar>("rightBar");
    b.var<&Bar::bg>("bg");
    b.var<&Bar::valueFunction>("valueFunction");
    // Registered with its setter, so a write moves the split at once, unlike the plain variables
    // around it.
    b.property<&Bar::get_percent, &Bar::set_percent>("percent");
    b.var<&Bar::bounds>("bounds");
    b.property<&Bar::get_leftToRight, &Bar::set_leftToRight>("leftToRight");
    b.var<&Bar::barCenter>("barCenter");
    b.property<&Bar::get_barWidth, &Bar::set_barWidth>("barWidth");
    b.property<&Bar::get_barHeight, &Bar::set_barHeight>("barHeight");
    b.var<&Bar::barOffset>("barOffset");
    b.var<&Bar::enabled>("enabled");
    b.method<&Bar::setBounds>("setBounds");
    b.method<&Bar::setColors>("setColors", {nullptr, nullptr});
    b.method<&Bar::updateBar>("updateBar");
    b.method<&Bar::regenerateClips>("regenerateClips");
    b.method<&Bar::set_percent>("set_percent");
    b.method<&Bar::set_leftToRight>("set_leftToRight");
    b.method<&Bar::set_barWidth>("set_barWidth");
    b.method<&Bar::set_barHeight>("set_barHeight");
    b.method<&Bar::update>("update");
}
