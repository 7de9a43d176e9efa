#pragma once
// A check box with a label beside it. A click on the box or the label's text (press and
// release over it) toggles `checked`, runs `callback` (no arguments) and then reports
// "click_check_box" with the new state. Setting `checked` from code reports nothing.
#include <string>

#include "flixel/group/FlxSpriteGroup.h"
#include "flixel/text/FlxText.h"

namespace flixel::addons::ui {

class FlxUICheckBox : public group::FlxSpriteGroup {
    LUMEN_OBJECT(FlxUICheckBox)
    static const std::string CLICK_EVENT;

    // `box` and `check` name other images for the box and its mark; null draws the kit's own.
    FlxUICheckBox(double x = 0, double y = 0, const runtime::Dynamic& box = nullptr, const runtime::Dynamic& check = nullptr,
                  const std::string& label = "", int32_t labelW = 100, const runtime::Dynamic& params = nullptr,
                  const runtime::Dynamic& callback = nullptr);

    std::string name;
    runtime::Dynamic callback;
    runtime::Dynamic params;
    runtime::Ref<FlxSprite> box;
    runtime::Ref<FlxSprite> mark;  // drawn over the box while checked
    runtime::Ref<text::FlxText> button_label;

    bool get_checked() const { return checked_; }
    bool set_checked(bool value);
    std::string get_text() const { return button_label ? button_label->get_text() : ""; }
    std::string set_text(const std::string& text);
    runtime::Ref<text::FlxText> getLabel() const { return button_label; }

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

private:
    bool checked_ = false;
    bool pressedOn_ = false;
};

}  // namespace flixel::addons::ui
