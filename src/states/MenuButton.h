#pragma once
// A button of the mods manager: a dark rounded panel with either two labels (normal letters
// while focused, bold ones otherwise) or one icon. It lights up with the focus, dims while
// disabled, and runs its action on a left click while it has the focus. The screen moves
// the keyboard focus itself; the button only watches the mouse.
#include "flixel/group/FlxSpriteGroup.h"
#include "objects/Alphabet.h"

namespace states {

class MenuButton : public flixel::group::FlxSpriteGroup {
    LUMEN_OBJECT(MenuButton)
    MenuButton(double x, double y, int32_t width, int32_t height, std::optional<std::string> text = std::nullopt,
               runtime::Dynamic image = nullptr, runtime::Dynamic onClick = nullptr, int32_t animWidth = 0, int32_t animHeight = 0);

    runtime::Ref<flixel::FlxSprite> bg;
    runtime::Ref<objects::Alphabet> textOn;
    runtime::Ref<objects::Alphabet> textOff;
    runtime::Ref<flixel::FlxSprite> icon;
    runtime::Dynamic onClick;
    runtime::Dynamic focusChangeCallback;  // function(focused), after every repaint
    bool ignoreCheck = false;  // the keyboard holds the focus: the mouse position is not consulted
    bool _needACheck = false;

    bool get_enabled() const { return enabled_; }
    bool set_enabled(bool value);
    bool get_onFocus() const { return onFocus_; }
    bool set_onFocus(bool value);

    void update(double elapsed) override;
    void setButtonVisibility(bool focused);
    void centerOnBg(const runtime::Ref<flixel::FlxSprite>& sprite);

private:
    bool enabled_ = true;
    bool onFocus_ = false;
    bool mouseOver();
};

}  // namespace states
