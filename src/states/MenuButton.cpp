/*
 * A clickable box with either a text label or an icon, drawn in a focused and an unfocused look.
 * update turns mouse movement into set_onFocus, which redraws through setButtonVisibility when the
 * focus changes, and that in turn reports to focusChangeCallback. A press while focused calls
 * onClick. A screen can also set the focus itself, and a disabled button drops its focus on each
 * update.
 */
#include "states/MenuButton.h"

#include "flixel/FlxG.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/util/FlxSpriteUtil.h"
#include "runtime/Access.h"
#include "states/MenuActions.h"

namespace states {

namespace {
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFF);
constexpr int32_t kBlack = static_cast<int32_t>(0xFF000000);
constexpr double kDisabledAlpha = 0.4;
}  // namespace

MenuButton::MenuButton(double x, double y, int32_t width, int32_t height, std::optional<std::string> text, runtime::Dynamic image,
                       runtime::Dynamic onClick, int32_t animWidth, int32_t animHeight)
    : flixel::group::FlxSpriteGroup(x, y) {
    bg = runtime::make<flixel::FlxSprite>();
    // Asks for a graphic of its own, because the rounded box is drawn into it and a shared one
    // would change other sprites of that size. It is drawn white so that the tint set later shows
    // as the exact colour.
    bg->makeGraphic(width, height, 0, true, "");
    flixel::util::FlxSpriteUtil::drawRoundRect(bg, 0, 0, width, height, 15, 15, kWhite, nullptr, nullptr);
    bg->set_color(kBlack);
    add(bg);

    // Text wins: an image passed along with it is ignored. With neither, the button is a bare box.
    if (text) {
        textOn = runtime::make<objects::Alphabet>(0, 0, *text, false);
        // Scaled before centring, because centerOnBg reads the label's current size.
        textOn->setScale(0.6);
        textOn->set_alpha(0.6);
        textOn->visible = false;
        centerOnBg(textOn);
        textOn->set_y(textOn->get_y() - 30);
        add(textOn);

        textOff = runtime::make<objects::Alphabet>(0, 0, *text, true);
        textOff->setScale(0.52);
        textOff->set_alpha(0.6);
        centerOnBg(textOff);
        add(textOff);
    } else if (!image.isNull()) {
        icon = runtime::make<flixel::FlxSprite>();
        // With both sizes at 0 the image is loaded whole, as a single frame.
        const bool animated = animWidth > 0 || animHeight > 0;
        icon->loadGraphic(image, animated, animWidth, animHeight, false, "");
        centerOnBg(icon);
        add(icon);
    }
    this->onClick = std::move(onClick);
    // Gives the unfocused look. No callback can be set yet, so nothing is reported during
    // construction.
    setButtonVisibility(false);
}

// Positions are relative to the group, so this runs before add, which shifts the sprite by the
// group's own position. A 100 wide sprite on a 300 wide box gets x 100, and 150 once added to a
// group at x 50.
void MenuButton::centerOnBg(const runtime::Ref<flixel::FlxSprite>& sprite) {
    sprite->set_x(bg->get_width() / 2 - sprite->get_width() / 2);
    sprite->set_y(bg->get_height() / 2 - sprite->get_height() / 2);
}

void MenuButton::setButtonVisibility(bool focused) {
    // Group alpha multiplies into the members, so it goes back to 1 before their own values are
    // set. The dimming at the end then works on known values: a disabled box ends at 0.6 * 0.4 =
    // 0.24.
    set_alpha(1);
    bg->set_color(focused ? kWhite : kBlack);
    bg->set_alpha(focused ? 0.8 : 0.6);
    const double a = focused ? 1 : 0.6;
    if (textOn && textOff) {
        textOn->set_alpha(a);
        textOff->set_alpha(a);
        textOn->visible = focused;
        textOff->visible = !focused;
    } else if (icon) {
        icon->set_alpha(a);
        icon->set_color(focused ? kBlack : kWhite);
    }
    if (!enabled_) set_alpha(kDisabledAlpha);
    // Runs on every redraw, not only when the focus changed, so a callback must cope with hearing
    // the same value twice.
    if (!focusChangeCallback.isNull()) {
        runtime::Dynamic arg(focused);
        runtime::call(focusChangeCallback, {&arg, 1});
    }
}

bool MenuButton::set_enabled(bool value) {
    enabled_ = value;
    setButtonVisibility(false);
    set_alpha(value ? 1 : kDisabledAlpha);
    // Enabling asks update for one extra look at the pointer, since the redraw above assumes no
    // focus.
    _needACheck = value;
    return value;
}

bool MenuButton::set_onFocus(bool value) {
    const bool changed = onFocus_ != value;
    onFocus_ = value;
    // While disabled the value is stored but the look stays dimmed.
    if (changed && enabled_) setButtonVisibility(value);
    return value;
}

bool MenuButton::mouseOver() { return flixel::FlxG::mouse()->overlaps(runtime::Ref<flixel::FlxBasic>(this), nullptr); }

void MenuButton::update(double elapsed) {
    flixel::group::FlxSpriteGroup::update(elapsed);
    if (!enabled_) {
        set_onFocus(false);
        return;
    }
    auto* mouse = flixel::FlxG::mouse();
    // Only real mouse movement changes the focus, so a focus set by keyboard stays while the
    // pointer rests.
    if (!ignoreCheck && !controllerMode() && mouse->justMoved && mouse->get_visible()) set_onFocus(mouseOver());
    if (onFocus_ && !onClick.isNull() && mouse->get_justPressed()) runtime::call(onClick, {});
    // Handles a pointer that already lay on the button when it was enabled and so has not moved.
    if (_needACheck) {
        _needACheck = false;
        if (!controllerMode()) setButtonVisibility(mouseOver());
    }
}

}  // namespace states

LUMEN_CLASS(states::MenuButton, "states.MenuButton", flixel::group::FlxSpriteGroup) {
    using states::MenuButton;
    b.constructor<double, double, int32_t, int32_t, std::optional<std::string>, runtime::Dynamic, runtime::Dynamic, int32_t, int32_t>(
        {nullptr, nullptr, nullptr, 0, 0});
    b.var<&MenuButton::bg>("bg");
    b.var<&MenuButton::textOn>("textOn");
    b.var<&MenuButton::textOff>("textOff");
    b.var<&MenuButton::icon>("icon");
    b.var<&MenuButton::onClick>("onClick");
    // Registered with its setter, so assigning from a script also redraws the button.
    b.property<&MenuButton::get_enabled, &MenuButton::set_enabled>("enabled");
    b.var<&MenuButton::focusChangeCallback>("focusChangeCallback");
    b.property<&MenuButton::get_onFocus, &MenuButton::set_onFocus>("onFocus");
    b.var<&MenuButton::ignoreCheck>("ignoreCheck");
    b.var<&MenuButton::_needACheck>("_needACheck");
    b.method<&MenuButton::update>("update");
    b.method<&MenuButton::set_onFocus>("set_onFocus");
    b.method<&MenuButton::set_enabled>("set_enabled");
    b.method<&MenuButton::setButtonVisibility>("setButtonVisibility");
    b.method<&MenuButton::centerOnBg>("centerOnBg");
}
