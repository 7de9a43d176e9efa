/*
 * Shows a checkbox as four animations, two short transitions that each lead to a resting picture.
 * set_daValue starts a transition, and the controller's finish callback passes its name to
 * animationFinished, which shows the matching rest. Each update can also place the box beside a
 * tracked sprite.
 */
#include "objects/CheckboxThingie.h"

#include <cmath>

#include "backend/ClientPrefs.h"
#include "backend/Paths.h"
#include "flixel/graphics/frames/FlxAtlasFrames.h"
#include "objects/TrackerField.h"
#include "runtime/FunctionObj.h"

namespace objects {

CheckboxThingie::CheckboxThingie(double x, double y, bool checked) : FlxSprite(x, y) {
    set_frames(backend::Paths::getSparrowAtlas("checkboxanim"));
    // Prefixes match the start of frame names, so the 0 here and in "checkbox anim0" keeps the
    // other sets out.
    animation().addByPrefix("unchecked", "checkbox0", 24, false, false, false);
    animation().addByPrefix("unchecking", "checkbox anim reverse", 24, false, false, false);
    animation().addByPrefix("checking", "checkbox anim0", 24, false, false, false);
    animation().addByPrefix("checked", "checkbox finish", 24, false, false, false);
    antialiasing = backend::ClientPrefs::data->antialiasing;
    // A width of 150 becomes 135; the height of 0 makes Flixel keep the proportions.
    setGraphicSize(std::trunc(0.9 * get_width()), 0);
    updateHitbox();
    // Acts as if a transition had just ended, so a new box appears at rest. set_daValue below then
    // finds the right state and only stores the value.
    animationFinished(checked ? "checking" : "unchecking");
    // The box holds the controller and the controller its callback, so the callback points
    // back uncounted; a controller that outlives the box has been detached from it.
    animation().finishCallback = runtime::Dynamic(
        runtime::makeFunction([this, controller = animation_.get()](runtime::Args args) -> runtime::Dynamic {
            if (controller->sprite()) animationFinished(args.empty() ? std::string() : runtime::Convert<std::string>::from(args[0]));
            return nullptr;
        }));
    set_daValue(checked);
}

// Always restarts from the first frame, with the offset belonging to that animation.
void CheckboxThingie::show(const std::string& name, double ox, double oy) {
    animation().play(name, true, false, 0);
    offset().set(ox, oy);
}

bool CheckboxThingie::set_daValue(bool check) {
    daValue_ = check;
    const std::string current = animation().get_name();
    if (check) {
        // Setting the same value again does not restart anything, while a change in the middle of
        // a transition starts the opposite one at once.
        if (current != "checked" && current != "checking") show("checking", 34, 25);
    } else if (current != "unchecked" && current != "unchecking") {
        show("unchecking", 25, 28);
    }
    return check;
}

// The resting names match neither case, so the chain ends there.
void CheckboxThingie::animationFinished(const std::string& name) {
    if (name == "checking") show("checked", 3, 12);
    else if (name == "unchecking") show("unchecked", 0, 2);
}

void CheckboxThingie::update(double elapsed) {
    if (sprTracker) {
        // A tracked sprite at (300, 200) with zero offsets puts the box at (170, 230). Without
        // one, position and alpha stay as set.
        setPosition(sprTracker->x - 130 + offsetX, sprTracker->y + 30 + offsetY);
        if (copyAlpha) set_alpha(sprTracker->get_alpha());
    }
    FlxSprite::update(elapsed);
}

}  // namespace objects

LUMEN_CLASS(objects::CheckboxThingie, "objects.CheckboxThingie", flixel::FlxSprite) {
    using objects::CheckboxThingie;
    b.constructor<double, double, bool>({0.0, 0.0, false});
    b.property("sprTracker", objects::trackerGetter<CheckboxThingie>(), objects::trackerSetter<CheckboxThingie>());
    // Writing this goes through the setter and so plays the transition.
    b.property<&CheckboxThingie::get_daValue, &CheckboxThingie::set_daValue>("daValue");
    b.var<&CheckboxThingie::copyAlpha>("copyAlpha");
    b.var<&CheckboxThingie::offsetX>("offsetX");
    b.var<&CheckboxThingie::offsetY>("offsetY");
    b.method<&CheckboxThingie::set_daValue>("set_daValue");
    b.method<&CheckboxThingie::animationFinished>("animationFinished");
}
