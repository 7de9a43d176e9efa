/*
 * Builds a box, a mark and a label, and turns presses and releases of the pointer into toggles.
 * The box and the label are group members, while the mark is kept outside the group and drawn by
 * draw() only when it is needed. update() remembers where a press began, flips the state on a
 * matching release, and then tells the callback and FlxUI::event in that order.
 */
#include "flixel/addons/ui/FlxUICheckBox.h"

#include "flixel/FlxCamera.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/addons/ui/UIPointer.h"
#include "flixel/ui/UIStyle.h"
#include "runtime/Access.h"

namespace flixel::addons::ui {

const std::string FlxUICheckBox::CLICK_EVENT = "click_check_box";

namespace {

constexpr int32_t BOX = 12;

runtime::Ref<FlxSprite> spriteOf(const runtime::Dynamic& image, const runtime::Ref<openfl::display::BitmapData>& fallback) {
    auto sprite = runtime::make<FlxSprite>();
    sprite->loadGraphic(image.isNull() ? runtime::Dynamic(fallback) : image, false, 0, 0, false, "");
    return sprite;
}

// A tick drawn as a stair of small squares inside the box.
runtime::Ref<openfl::display::BitmapData> tick() {
    // Each square is 2 by 2 and placed one pixel above its listed y: the stair starts at (2, 5),
    // goes down to (4, 7) and climbs to (9, 2), which stays inside the 12 pixel box.
    auto bitmap = runtime::make<openfl::display::BitmapData>(BOX, BOX, true, 0);
    const int32_t steps[][2] = {{2, 6}, {3, 7}, {4, 8}, {5, 7}, {6, 6}, {7, 5}, {8, 4}, {9, 3}};
    for (const auto& s : steps) bitmap->fillRect(runtime::make<openfl::geom::Rectangle>(s[0], s[1] - 1, 2, 2), style::ACCENT);
    return bitmap;
}

}  // namespace

FlxUICheckBox::FlxUICheckBox(double x, double y, const runtime::Dynamic& boxImage, const runtime::Dynamic& checkImage, const std::string& label,
                             int32_t labelW, const runtime::Dynamic& params, const runtime::Dynamic& callback)
    : FlxSpriteGroup(x, y), callback(callback), params(params) {
    // A null image falls back to the drawn one. The mark is not passed to add(), otherwise the
    // group would draw it whether checked or not.
    box = spriteOf(boxImage, style::box(BOX, BOX, style::FIELD));
    mark = spriteOf(checkImage, tick());
    button_label = runtime::make<text::FlxText>(BOX + 3, 0, labelW, label, style::FONT_SIZE);
    button_label->set_color(style::TEXT);
    add(box);
    add(button_label);
}

bool FlxUICheckBox::set_checked(bool value) { return checked_ = value; }

std::string FlxUICheckBox::set_text(const std::string& text) {
    if (button_label) button_label->set_text(text);
    return text;
}

void FlxUICheckBox::update(double elapsed) {
    // The callback or the event handler may drop the last outside reference to this box, and
    // members are still read after the callback.
    runtime::Ref<FlxUICheckBox> keep(this);
    FlxSpriteGroup::update(elapsed);
    // The label takes clicks on its text only, not on the rest of its field, so a box placed
    // beside a short label gets its own clicks.
    const bool overLabel = pointer::over(button_label) && pointer::localX(*button_label) <= button_label->get_textWidth();
    const bool over = pointer::over(box) || overLabel;
    bool clicked = false;
    // The press is recorded before the release is tested, so both arriving in one frame still
    // count as a click. A press that began elsewhere and was dragged onto the box does not.
    if (pointer::justPressed()) pressedOn_ = over;
    if (pointer::justReleased()) {
        clicked = over && pressedOn_;
        pressedOn_ = false;
    }
    if (clicked) {
        // Toggled before anyone is told, so the callback already reads the new state. The event
        // reads `checked_` after the callback, so it reports a value the callback has set in
        // between.
        set_checked(!checked_);
        if (!callback.isNull()) runtime::call(callback, {});
        FlxUI::event(CLICK_EVENT, runtime::Dynamic(keep), runtime::Dynamic(checked_), params);
    }
}

void FlxUICheckBox::draw() {
    FlxSpriteGroup::draw();
    if (!checked_ || !visible || !mark || !box) return;
    // Centres the mark on the box at each draw, so it follows the box when that moves. A 12 pixel
    // mark in a 20 pixel box is offset by 4.
    mark->x = box->x + (box->get_width() - mark->get_width()) / 2;
    mark->y = box->y + (box->get_height() - mark->get_height()) / 2;
    style::drawWith(*mark, *this);
}

void FlxUICheckBox::destroy() {
    callback = nullptr;
    params = nullptr;
    box = mark = nullptr;
    button_label = nullptr;
    FlxSpriteGroup::destroy();
}

}  // namespace flixel::addons::ui

LUMEN_CLASS(flixel::addons::ui::FlxUICheckBox, "flixel.addons.ui.FlxUICheckBox", flixel::group::FlxSpriteGroup) {
    using flixel::addons::ui::FlxUICheckBox;
    // These defaults repeat those of the header's constructor; keep the two in step.
    b.constructor<double, double, runtime::Dynamic, runtime::Dynamic, std::string, int32_t, runtime::Dynamic, runtime::Dynamic>(
        {0.0, 0.0, nullptr, nullptr, std::string(), 100, nullptr, nullptr});
    b.staticVar<&FlxUICheckBox::CLICK_EVENT>("CLICK_EVENT");
    b.var<&FlxUICheckBox::name>("name");
    b.var<&FlxUICheckBox::callback>("callback");
    b.var<&FlxUICheckBox::params>("params");
    b.var<&FlxUICheckBox::box>("box");
    b.var<&FlxUICheckBox::mark>("mark");
    b.var<&FlxUICheckBox::button_label>("button_label");
    b.property<&FlxUICheckBox::get_checked, &FlxUICheckBox::set_checked>("checked");
    b.property<&FlxUICheckBox::get_text, &FlxUICheckBox::set_text>("text");
    b.method<&FlxUICheckBox::getLabel>("getLabel");
    b.method<&FlxUICheckBox::update>("update");
    b.method<&FlxUICheckBox::draw>("draw");
    b.method<&FlxUICheckBox::destroy>("destroy");
}
