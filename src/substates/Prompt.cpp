/*
 * Builds a centred message box and wires its two buttons to callbacks supplied by the caller. The
 * constructor creates the buttons, create lays out the panel, text and buttons, and a click runs
 * the closure made by answer. The panel and its border are drawn at run time: makeSelectorGraphic
 * clears the four corner squares, and drawCircleCornerOnSelector fills each with a quarter circle.
 */
#include "substates/Prompt.h"

#include <cmath>
#include <cstdlib>

#include "flixel/FlxG.h"
#include "flixel/text/FlxText.h"
#include "flixel/util/FlxAxes.h"
#include "openfl/display/BitmapData.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"

namespace substates {

namespace {

// A null callback means the caller wants no action for that button.
void runIfSet(const runtime::Dynamic& callback) {
    if (!callback.isNull()) runtime::call(callback, {});
}

}  // namespace

Prompt::Prompt(const std::string& promptText, int32_t defaultSelected, const runtime::Dynamic& okCallback,
               const runtime::Dynamic& cancelCallback, bool acceptOnDefault, const std::optional<std::string>& option1,
               const std::optional<std::string>& option2)
    : theText(promptText), selected(defaultSelected), okc(okCallback), cancelc(cancelCallback), goAnyway(acceptOnDefault) {
    // Both buttons exist from construction on, so a caller can adjust them before create adds them
    // to the screen.
    buttonAccept = runtime::make<flixel::ui::FlxButton>(0, 0, option1.value_or("OK"), answer(true));
    buttonNo = runtime::make<flixel::ui::FlxButton>(0, 0, option2.value_or("CANCEL"), answer(false));
}

runtime::Dynamic Prompt::answer(bool accept) {
    // The callback is chosen when the button is clicked, so okc or cancelc may be replaced after
    // construction. The closure holds a plain pointer to this prompt, which must therefore outlive
    // the buttons' use.
    return runtime::Dynamic(runtime::makeFunction([this, accept](runtime::Args) -> runtime::Dynamic {
        runIfSet(accept ? okc : cancelc);
        close();
        return {};
    }, 0));
}

void Prompt::create() {
    MusicBeatSubstate::create();
    // On this path panel and panelbg stay null and the buttons are not added to the display.
    if (goAnyway) {
        runIfSet(okc);
        close();
        return;
    }
    panel = runtime::make<flixel::FlxSprite>();
    panelbg = runtime::make<flixel::FlxSprite>();
    makeSelectorGraphic(panel, 300, 150, static_cast<int32_t>(0xFF999999));
    // Four pixels larger than the panel each way and centred like it, which leaves a black border
    // of 2 pixels on every side. It must be added first to lie behind the panel.
    makeSelectorGraphic(panelbg, 304, 154, static_cast<int32_t>(0xFF000000));
    for (flixel::FlxSprite* box : {panel.get(), panelbg.get()}) {
        box->scrollFactor().set(0, 0);
        box->screenCenterAxes(flixel::util::FlxAxes::XY);
    }
    add(panelbg);
    add(panel);
    add(buttonAccept);
    add(buttonNo);

    auto message = runtime::make<flixel::text::FlxText>(0, 0, 300, theText, 16);
    message->set_alignment("center");
    add(message);
    message->screenCenterAxes(flixel::util::FlxAxes::XY);
    message->scrollFactor().set(0, 0);

    // Fixed on the screen like the panel, so they stay on it over a scrolled camera.
    for (flixel::ui::FlxButton* button : {buttonAccept.get(), buttonNo.get()}) {
        button->scrollFactor().set(0, 0);
        button->screenCenterAxes(flixel::util::FlxAxes::XY);
    }
    // Moves the buttons apart from the shared centre. For buttons 80 pixels wide the shift is
    // about 53 each, leaving a gap of about 27.
    const double shift = buttonNo->get_width() / 1.5;
    buttonAccept->x -= shift;
    buttonNo->x += shift;
    buttonAccept->y = buttonNo->y = panel->y + panel->get_height() - 30;
}

void Prompt::makeSelectorGraphic(const runtime::Ref<flixel::FlxSprite>& sprite, int32_t width, int32_t height, int32_t color) {
    // Unique: the corners are cut into this graphic's own pixels.
    sprite->makeGraphic(width, height, color, true, "");
    openfl::display::BitmapData& pixels = *sprite->get_pixels();
    const int32_t c = cornerSize;
    // Top left position of each corner square, with the flips that select its shape. For a 300 by
    // 150 panel and a corner of 10, the bottom right square starts at 290, 140.
    const struct {
        int32_t x, y;
        bool flipX, flipY;
    } corners[4] = {{0, 0, false, false}, {width - c, 0, true, false}, {0, height - c, false, true}, {width - c, height - c, true, true}};
    for (const auto& corner : corners) {
        // The square is made transparent before the arc is drawn; in the other order the arc would
        // be erased.
        pixels.fillRect(runtime::make<openfl::geom::Rectangle>(corner.x, corner.y, c, c), 0);
        drawCircleCornerOnSelector(sprite, corner.flipX, corner.flipY, color);
    }
}

// Fills a corner row by row from a fixed table made for a cornerSize of 10, so another size needs
// other spans. Left corners use the table's x, while right corners start each span at the square's
// inner edge and let the widths form the curve.
void Prompt::drawCircleCornerOnSelector(const runtime::Ref<flixel::FlxSprite>& sprite, bool flipX, bool flipY, int32_t color) {
    openfl::display::BitmapData& pixels = *sprite->get_pixels();
    const double antiX = pixels.width - cornerSize;
    double antiY = flipY ? pixels.height - 3 : 0;
    // (left x, distance from the edge row, width, height) of the seven spans of a quarter circle.
    static const struct {
        int32_t x, k, width, height;
    } spans[7] = {{1, 8, 10, 3}, {2, 6, 9, 2}, {3, 5, 8, 1}, {4, 4, 7, 1}, {5, 3, 6, 1}, {6, 2, 5, 1}, {8, 1, 3, 1}};
    for (int i = 0; i < 7; ++i) {
        const auto& s = spans[i];
        const double x = flipX ? antiX : s.x;
        // One formula serves both edges: at the top abs(0 - 8) gives row 8, and at the bottom of a
        // 150 pixel panel 147 - 8 gives row 139.
        const double y = std::trunc(std::abs(antiY - s.k));
        pixels.fillRect(runtime::make<openfl::geom::Rectangle>(x, y, s.width, s.height), color);
        // The first two spans are 3 and 2 rows high and extend downwards, so the base moves by one
        // after each. The bottom spans then start at rows 139, 142 and 144 and join without gaps.
        if (flipY && i < 2) antiY += 1;
    }
}

}  // namespace substates

LUMEN_CLASS(substates::Prompt, "substates.Prompt", backend::MusicBeatSubstate) {
    using substates::Prompt;
    // Each argument has a default, and null option labels fall back to "OK" and "CANCEL" in the
    // constructor.
    b.constructor<std::string, int32_t, runtime::Dynamic, runtime::Dynamic, bool, std::optional<std::string>, std::optional<std::string>>(
        {"", 0, nullptr, nullptr, false, nullptr, nullptr});
    b.var<&Prompt::theText>("theText");
    b.var<&Prompt::selected>("selected");
    b.var<&Prompt::okc>("okc");
    b.var<&Prompt::cancelc>("cancelc");
    b.var<&Prompt::goAnyway>("goAnyway");
    b.var<&Prompt::panel>("panel");
    b.var<&Prompt::panelbg>("panelbg");
    b.var<&Prompt::buttonAccept>("buttonAccept");
    b.var<&Prompt::buttonNo>("buttonNo");
    b.var<&Prompt::cornerSize>("cornerSize");
    b.method<&Prompt::create>("create");
    b.method<&Prompt::makeSelectorGraphic>("makeSelectorGraphic");
    b.method<&Prompt::drawCircleCornerOnSelector>("drawCircleCornerOnSelector");
}
