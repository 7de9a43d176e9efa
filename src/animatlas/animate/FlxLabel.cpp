/*
 * Implements firing and the text form of a label record, and registers the record for scripts.
 */
#include "animatlas/animate/FlxLabel.h"

#include "runtime/Access.h"
#include "runtime/Values.h"

namespace animatlas::animate {

void FlxLabel::fireCallbacks() {
    if (!callbacks) return;
    // The counted reference keeps the list alive if a callback calls removeCallbacks, which swaps
    // in a new one. The size is read anew each turn, so a function appended meanwhile runs too.
    const runtime::Ref<runtime::ArrayObj> list = callbacks;
    for (size_t i = 0; i < list->items.size(); ++i)
        if (list->items[i].isFunction()) runtime::call(list->items[i], {});
}

std::string FlxLabel::toString() const {
    return "(frame: " + std::to_string(frame) + " || callbacks: " + runtime::toString(runtime::Dynamic(callbacks)) + ")";
}

}  // namespace animatlas::animate

LUMEN_CLASS(animatlas::animate::FlxLabel, "animatlas.animate.FlxLabel", void) {
    using animatlas::animate::FlxLabel;
    b.constructor<std::optional<std::string>, int32_t>({nullptr, 0});
    b.var<&FlxLabel::frame>("frame");
    b.var<&FlxLabel::name>("name");
    b.var<&FlxLabel::callbacks>("callbacks");
    b.method<&FlxLabel::fireCallbacks>("fireCallbacks");
    b.method<&FlxLabel::removeCallbacks>("removeCallbacks");
    b.method<&FlxLabel::toString>("toString");
}
