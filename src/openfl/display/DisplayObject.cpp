/*
 * Sizes a display node through its scale and tells it when it reaches a stage. Width and height
 * are not stored: the setters derive a scale from the unscaled content size.
 */
#include "openfl/display/DisplayObject.h"

#include "openfl/display/DisplayObjectContainer.h"
#include "openfl/display/Stage.h"
#include "openfl/events/Event.h"

namespace openfl::display {

double DisplayObject::set_width(double value) {
    // Content 50 wide set to 100 gives scaleX 2. Empty content leaves the scale alone, avoiding a
    // division by zero.
    if (const double w = contentWidth(); w != 0) scaleX = value / w;
    return value;
}

double DisplayObject::set_height(double value) {
    if (const double h = contentHeight(); h != 0) scaleY = value / h;
    return value;
}

void DisplayObject::setStage(Stage* stage) {
    // Judged before stage_ is overwritten; a node already on a stage gets no second event.
    const bool added = stage && !stage_;
    stage_ = stage;
    if (added) dispatchEvent(runtime::Dynamic(runtime::make<events::Event>(events::Event::ADDED_TO_STAGE)));
}

}  // namespace openfl::display

LUMEN_CLASS(openfl::display::DisplayObject, "openfl.display.DisplayObject", openfl::events::EventDispatcher) {
    using openfl::display::DisplayObject;
    b.var<&DisplayObject::x>("x");
    b.var<&DisplayObject::y>("y");
    b.var<&DisplayObject::scaleX>("scaleX");
    b.var<&DisplayObject::scaleY>("scaleY");
    b.var<&DisplayObject::alpha>("alpha");
    b.var<&DisplayObject::visible>("visible");
    b.property<&DisplayObject::get_width, &DisplayObject::set_width>("width");
    b.property<&DisplayObject::get_height, &DisplayObject::set_height>("height");
    b.property<&DisplayObject::get_stage>("stage");
    b.property<&DisplayObject::get_parent>("parent");
}
