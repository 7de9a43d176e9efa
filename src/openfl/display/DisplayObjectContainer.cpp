/*
 * Keeps the ordered child list and the links that go with it. Adding and removing update the list,
 * the child's parent pointer and its stage together, and stage changes and drawing then pass down
 * the tree through the children.
 */
#include "openfl/display/DisplayObjectContainer.h"

#include <algorithm>

namespace openfl::display {

// Children may outlive the container through other references, so their back pointers must be
// cleared.
DisplayObjectContainer::~DisplayObjectContainer() { removeChildren(); }

runtime::Ref<DisplayObject> DisplayObjectContainer::addChild(const runtime::Ref<DisplayObject>& child) {
    return addChildAt(child, get_numChildren());
}

runtime::Ref<DisplayObject> DisplayObjectContainer::addChildAt(const runtime::Ref<DisplayObject>& child, int32_t index) {
    if (!child || child.get() == this) return child;
    // Detaching first lets a child move within the same container. With three children, addChild
    // on the first asks for index 3; after the removal two remain, and the clamp below gives 2,
    // the end.
    if (child->parent_) child->parent_->removeChild(child);
    index = std::clamp(index, 0, get_numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    if (stage_) child->setStage(stage_);
    return child;
}

runtime::Ref<DisplayObject> DisplayObjectContainer::removeChild(const runtime::Ref<DisplayObject>& child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return nullptr;
    // Holds the child across the erase, which may drop the last other reference; removeChildren
    // even passes a reference to the list's own element.
    runtime::Ref<DisplayObject> kept = *it;
    children_.erase(it);
    kept->parent_ = nullptr;
    kept->setStage(nullptr);
    return kept;
}

void DisplayObjectContainer::removeChildren() {
    while (!children_.empty()) removeChild(children_.back());
}

bool DisplayObjectContainer::contains(const runtime::Ref<DisplayObject>& child) const {
    for (const DisplayObject* node = child.get(); node; node = node->parent_)
        if (node == this) return true;
    return false;
}

int32_t DisplayObjectContainer::getChildIndex(const runtime::Ref<DisplayObject>& child) const {
    auto it = std::find(children_.begin(), children_.end(), child);
    return it == children_.end() ? -1 : static_cast<int32_t>(it - children_.begin());
}

runtime::Ref<DisplayObject> DisplayObjectContainer::getChildAt(int32_t index) const {
    return index >= 0 && index < get_numChildren() ? children_[static_cast<size_t>(index)] : nullptr;
}

void DisplayObjectContainer::render(DrawList& list, const geom::Matrix& toTarget) {
    if (!visible) return;
    // Own placement first, then the parents': children receive the combined transform.
    geom::Matrix m = localTransform();
    m.concat(toTarget);
    auto children = children_;  // a child may leave the list while it draws
    for (auto& child : children)
        if (child->visible) child->render(list, m);
}

void DisplayObjectContainer::setStage(Stage* stage) {
    DisplayObject::setStage(stage);
    // Iterates a copy, because an "addedToStage" listener may add or remove children meanwhile.
    auto children = children_;
    for (auto& child : children) child->setStage(stage);
}

}  // namespace openfl::display

LUMEN_CLASS(openfl::display::DisplayObjectContainer, "openfl.display.DisplayObjectContainer", openfl::display::DisplayObject) {
    using openfl::display::DisplayObjectContainer;
    b.method<&DisplayObjectContainer::addChild>("addChild");
    b.method<&DisplayObjectContainer::addChildAt>("addChildAt");
    b.method<&DisplayObjectContainer::removeChild>("removeChild");
    b.method<&DisplayObjectContainer::removeChildren>("removeChildren");
    b.method<&DisplayObjectContainer::contains>("contains");
    b.method<&DisplayObjectContainer::getChildIndex>("getChildIndex");
    b.method<&DisplayObjectContainer::getChildAt>("getChildAt");
    b.property<&DisplayObjectContainer::get_numChildren>("numChildren");
}
