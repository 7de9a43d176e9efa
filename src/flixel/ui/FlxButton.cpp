/*
 * Implements a clickable sprite that carries its own text label. update() works out `status` from
 * the mouse; that number selects both the graphic frame and the label offset. `pressedOnButton_`
 * carries the press over to the frame of the release, where the click is decided. The label is
 * positioned in update() and again in draw(), since the button may have moved in between.
 */
#include "flixel/ui/FlxButton.h"

#include "flixel/FlxG.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/math/FlxPoint.h"
#include "flixel/ui/UIStyle.h"
#include "openfl/display/BitmapData.h"
#include "runtime/Access.h"

namespace flixel::ui {

namespace {

constexpr int32_t WIDTH = 80, HEIGHT = 20;

// One frame per status, stacked: the kit's button faces with their outline.
runtime::Ref<openfl::display::BitmapData> buttonSheet() {
    // The order must match NORMAL, HIGHLIGHT and PRESSED, because `status` is used as the frame
    // index.
    const int32_t faces[3] = {style::BUTTON, style::BUTTON_HOVER, style::BUTTON_DOWN};
    // The sheet starts in the outline colour and each face is inset by one pixel, so the outline
    // remains around it: the second frame covers rows 20 to 39 and its face rows 21 to 38.
    auto sheet = runtime::make<openfl::display::BitmapData>(WIDTH, HEIGHT * 3, true, style::OUTLINE);
    for (int32_t s = 0; s < 3; ++s)
        sheet->fillRect(runtime::make<openfl::geom::Rectangle>(1, s * HEIGHT + 1, WIDTH - 2, HEIGHT - 2), faces[s]);
    return sheet;
}

}  // namespace

FlxButton::FlxButton(double x, double y, const std::optional<std::string>& text, const runtime::Dynamic& onClick)
    : FlxSprite(x, y), labelOffsets(runtime::makeArray()), onClick(onClick) {
    // Not loadGraphic: it hands out a counted reference to this half-built button.
    load(runtime::Dynamic(buttonSheet()), true, WIDTH, HEIGHT, false, "");
    // The pressed label sits one pixel lower than in the other two states. placeLabel() reads
    // these points, so they are filled in before it is called.
    for (double dy : {3.0, 3.0, 4.0}) labelOffsets->push(runtime::Dynamic(runtime::make<math::FlxPoint>(0, dy)));
    label = runtime::make<text::FlxText>(x, y, WIDTH, text.value_or(""), 8);
    label->set_alignment("center");
    label->set_color(style::BUTTON_TEXT);
    placeLabel();
}

std::optional<std::string> FlxButton::get_text() const {
    if (!label) return std::nullopt;
    return label->get_text();
}

std::optional<std::string> FlxButton::set_text(const std::optional<std::string>& text) {
    // Null is shown as an empty label, though the caller gets the null back.
    if (label) label->set_text(text.value_or(""));
    return text;
}

void FlxButton::update(double elapsed) {
    // The click callback may drop the last outside reference to the button; this one keeps it
    // alive until update() returns.
    runtime::Ref<FlxButton> keep(this);
    FlxSprite::update(elapsed);
    input::mouse::FlxMouse* mouse = FlxG::mouse();
    // A missing or disabled mouse counts as not over the button, which leads to NORMAL.
    const bool over = mouse && mouse->enabled && mouse->overlaps(runtime::Ref<FlxBasic>(this), nullptr);
    bool clicked = false;
    // A press elsewhere stores false, so dragging onto the button and releasing there is no click.
    if (mouse && mouse->get_justPressed()) pressedOnButton_ = over;
    if (mouse && mouse->get_justReleased()) {
        // The flag is read before it is cleared. As the press is handled first, a press and
        // release within one frame still count as a click.
        clicked = over && pressedOnButton_;
        pressedOnButton_ = false;
    }
    // `over` is true only with a non-null mouse, so the pointer can be used here. A held press
    // that began elsewhere shows HIGHLIGHT.
    status = over ? (pressedOnButton_ && mouse->get_pressed() ? PRESSED : HIGHLIGHT) : NORMAL;
    animation().set_frameIndex(status);
    placeLabel();
    // Called last, so the callback sees the new status and label position and may destroy the
    // button without later steps using it.
    if (clicked && !onClick.isNull()) runtime::call(onClick, {});
}

void FlxButton::draw() {
    FlxSprite::draw();
    if (!label || !label->visible) return;
    placeLabel();
    label->setCameras(getCameras());
    label->draw();
}

void FlxButton::destroy() {
    if (label) label->destroy();
    // The other methods test for a null label, so they can still be called after this.
    label = nullptr;
    FlxSprite::destroy();
}

void FlxButton::placeLabel() {
    if (!label) return;
    runtime::Dynamic point = labelOffsets->get(status);
    double ox = 0, oy = 0;
    // The coordinates are read by field name, so an object other than FlxPoint works too; an entry
    // that is not an object means no offset.
    if (point.isObject()) {
        ox = runtime::toFloat(runtime::getField(point, "x"));
        oy = runtime::toFloat(runtime::getField(point, "y"));
    }
    label->x = x + ox;
    label->y = y + oy;
    // Copying the scroll factor and alpha makes the label scroll and fade with the button.
    label->scrollFactor().set(scrollFactor().x, scrollFactor().y);
    label->set_alpha(get_alpha());
}

}  // namespace flixel::ui

LUMEN_CLASS(flixel::ui::FlxButton, "flixel.ui.FlxButton", flixel::FlxSprite) {
    using flixel::ui::FlxButton;
    b.constructor<double, double, std::optional<std::string>, runtime::Dynamic>({0.0, 0.0, nullptr, nullptr});
    b.staticVar<&FlxButton::NORMAL>("NORMAL");
    b.staticVar<&FlxButton::HIGHLIGHT>("HIGHLIGHT");
    b.staticVar<&FlxButton::PRESSED>("PRESSED");
    b.var<&FlxButton::label>("label");
    b.var<&FlxButton::labelOffsets>("labelOffsets");
    b.var<&FlxButton::onClick>("onClick");
    // A script's write to `status` lasts only until the next update(), which works it out again.
    b.var<&FlxButton::status>("status");
    b.property<&FlxButton::get_text, &FlxButton::set_text>("text");
    b.method<&FlxButton::update>("update");
    b.method<&FlxButton::draw>("draw");
    b.method<&FlxButton::destroy>("destroy");
}
