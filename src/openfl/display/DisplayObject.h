#pragma once
// A node of the display list above the game's cameras: placed by `x`, `y` and its scales in
// window pixels, drawn after the cameras in child order. `stage` is set while the node hangs
// from the game (which sits on the stage); gaining it sends the node "addedToStage".
//
// A node's parent holds it; the node points back without owning.
#include "openfl/display/OpenGLRenderer.h"
#include "openfl/events/EventDispatcher.h"
#include "openfl/geom/Matrix.h"

namespace openfl::display {

class Stage;
class DisplayObjectContainer;

class DisplayObject : public events::EventDispatcher {
    LUMEN_OBJECT(DisplayObject)

    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
    bool visible = true;

    // The drawn size: the content's size times the scale. Setting it changes the scale.
    virtual double get_width() const { return contentWidth() * scaleX; }
    virtual double set_width(double value);
    virtual double get_height() const { return contentHeight() * scaleY; }
    virtual double set_height(double value);
    Stage* get_stage() const { return stage_; }
    DisplayObjectContainer* get_parent() const { return parent_; }

    // Adds this node's quads, placed by `toTarget` (the parents' transform), to the list.
    virtual void render(DrawList& list, const geom::Matrix& toTarget) {}

protected:
    friend class DisplayObjectContainer;
    // The unscaled size of what the node shows.
    virtual double contentWidth() const { return 0; }
    virtual double contentHeight() const { return 0; }
    virtual void setStage(Stage* stage);
    geom::Matrix localTransform() const { return geom::Matrix(scaleX, 0, 0, scaleY, x, y); }
    Stage* stage_ = nullptr;
    DisplayObjectContainer* parent_ = nullptr;
};

}  // namespace openfl::display
