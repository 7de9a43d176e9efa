#pragma once
// A display node with children, drawn in order after itself. It holds its children; a child
// added to a container on the stage gets the stage (and its "addedToStage") at once.
#include <vector>

#include "openfl/display/DisplayObject.h"

namespace openfl::display {

class DisplayObjectContainer : public DisplayObject {
    LUMEN_OBJECT(DisplayObjectContainer)
    ~DisplayObjectContainer() override;

    // Moves the child here from its old parent; the index is clamped to 0..numChildren.
    runtime::Ref<DisplayObject> addChild(const runtime::Ref<DisplayObject>& child);
    runtime::Ref<DisplayObject> addChildAt(const runtime::Ref<DisplayObject>& child, int32_t index);
    // Null when the child is not one of ours.
    runtime::Ref<DisplayObject> removeChild(const runtime::Ref<DisplayObject>& child);
    void removeChildren();
    // The node itself or any node below it.
    bool contains(const runtime::Ref<DisplayObject>& child) const;
    int32_t getChildIndex(const runtime::Ref<DisplayObject>& child) const;
    runtime::Ref<DisplayObject> getChildAt(int32_t index) const;
    int32_t get_numChildren() const { return static_cast<int32_t>(children_.size()); }

    void render(DrawList& list, const geom::Matrix& toTarget) override;

protected:
    void setStage(Stage* stage) override;

private:
    std::vector<runtime::Ref<DisplayObject>> children_;
};

}  // namespace openfl::display
