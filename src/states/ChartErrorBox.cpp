/*
 * Builds and drives a hidden error display whose two sprites belong to the calling screen. A
 * failure on the current screen goes to show() directly; one that ends the screen is stored in
 * `pending_`, and the next add() shows it.
 */
#include "states/ChartErrorBox.h"

#include <utility>

#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/text/FlxTextBorderStyle.h"
#include "flixel/util/FlxAxes.h"
#include "states/MenuSound.h"

namespace states {

namespace {
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFF), kBlack = static_cast<int32_t>(0xFF000000);
}

// Static, so the message outlives the screen that left it; empty means nothing is waiting, and a
// second message replaces the first.
std::string ChartErrorBox::pending_;

void ChartErrorBox::add(flixel::group::FlxTypedGroup& screen, runtime::Ref<flixel::FlxSprite>& backdrop,
                        runtime::Ref<flixel::text::FlxText>& text) {
    using flixel::FlxG;
    // One pixel scaled to the screen: the same dark layer without a screen-sized texture.
    backdrop = runtime::make<flixel::FlxSprite>();
    backdrop->makeGraphic(1, 1, kBlack, false, "");
    backdrop->scale().set(FlxG::width, FlxG::height);
    // Brings the hitbox in line with the new scale.
    backdrop->updateHitbox();
    backdrop->set_alpha(0.6);
    backdrop->scrollFactor().set(0, 0);
    backdrop->visible = false;
    screen.add(backdrop);
    // Starting at 50 and 100 narrower than the screen, the text has a margin of 50 on both sides.
    text = runtime::make<flixel::text::FlxText>(50, 0, FlxG::width - 100, "", 24);
    text->setFormat(runtime::Dynamic(backend::Paths::font("mono.ttf")), 24, kWhite, runtime::Dynamic("center"),
                    flixel::text::borderStyleValue(flixel::text::FlxTextBorderStyle::OUTLINE), kBlack, true);
    text->scrollFactor().set(0, 0);
    text->visible = false;
    screen.add(text);
    // The exchange empties `pending_`, so the message appears once and not on every later menu.
    if (!pending_.empty()) show(*backdrop, *text, std::exchange(pending_, std::string()));
}

void ChartErrorBox::show(flixel::FlxSprite& backdrop, flixel::text::FlxText& text, const std::string& message) {
    text.set_text(message);
    // Centring follows the text change because the height depends on how many lines the message
    // takes.
    text.screenCenterAxes(flixel::util::FlxAxes::Y);
    text.visible = true;
    backdrop.visible = true;
    menuSound("cancelMenu");
}

void ChartErrorBox::showOnNextScreen(const std::string& message) { pending_ = message; }

void ChartErrorBox::hide(flixel::FlxSprite* backdrop, flixel::text::FlxText* text) {
    if (backdrop) backdrop->visible = false;
    if (text) text->visible = false;
}

}  // namespace states
