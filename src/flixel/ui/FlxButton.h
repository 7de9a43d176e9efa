#pragma once
// The framework's push button: a small three-state graphic (normal, highlighted under the
// pointer, pressed) with a centred text label, clicked with the left mouse button. The
// click callback (no arguments) runs on release over the button after a press on it.
// The button owns its label and draws it over itself with the button's cameras.
#include <optional>
#include <string>

#include "flixel/FlxSprite.h"
#include "flixel/text/FlxText.h"
#include "runtime/ArrayObj.h"

namespace flixel::ui {

class FlxButton : public FlxSprite {
    LUMEN_OBJECT(FlxButton)
    static constexpr int32_t NORMAL = 0;
    static constexpr int32_t HIGHLIGHT = 1;
    static constexpr int32_t PRESSED = 2;

    FlxButton(double x = 0, double y = 0, const std::optional<std::string>& text = std::nullopt, const runtime::Dynamic& onClick = nullptr);

    runtime::Ref<text::FlxText> label;
    // Label position relative to the button, one point per status.
    runtime::Ref<runtime::ArrayObj> labelOffsets;
    runtime::Dynamic onClick;
    int32_t status = NORMAL;

    std::optional<std::string> get_text() const;
    std::optional<std::string> set_text(const std::optional<std::string>& text);

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

private:
    void placeLabel();
    bool pressedOnButton_ = false;
};

}  // namespace flixel::ui
