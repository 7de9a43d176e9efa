/*
 * Runs the ordinary text update first and then copies the tracked sprite's placement, so a
 * position, angle or alpha set on the label by hand lasts only until its next update.
 */
#include "states/editors/AttachedFlxText.h"

#include "objects/TrackerField.h"

namespace states::editors {

AttachedFlxText::AttachedFlxText(double x, double y, double fieldWidth, const std::string& text, int32_t size, bool embeddedFont)
    : FlxText(x, y, fieldWidth, text, size, embeddedFont) {}

void AttachedFlxText::update(double elapsed) {
    FlxText::update(elapsed);
    // Without a tracker the label stays where it was put.
    if (!sprTracker) return;
    setPosition(sprTracker->x + xAdd, sprTracker->y + yAdd);
    angle = sprTracker->angle;
    set_alpha(sprTracker->get_alpha());
}

}  // namespace states::editors

LUMEN_CLASS(states::editors::AttachedFlxText, "states.editors.AttachedFlxText", flixel::text::FlxText) {
    using states::editors::AttachedFlxText;
    b.constructor<double, double, double, std::string, int32_t, bool>({0.0, 0.0, 0.0, "", 8, true});
    // Goes through accessor functions, unlike the plain offsets below.
    b.property("sprTracker", objects::trackerGetter<AttachedFlxText>(), objects::trackerSetter<AttachedFlxText>());
    b.var<&AttachedFlxText::xAdd>("xAdd");
    b.var<&AttachedFlxText::yAdd>("yAdd");
    b.method<&AttachedFlxText::update>("update");
}
