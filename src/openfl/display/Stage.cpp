/*
 * Looks up the stage's size and GPU context afresh on each read, so both follow the window as it
 * opens, resizes or closes.
 */
#include "openfl/display/Stage.h"

#include "lime/ui/Window.h"

namespace openfl::display {

std::pair<int32_t, int32_t> Stage::size() const {
    auto [w, h] = sizeWithoutWindow ? sizeWithoutWindow() : std::pair<int32_t, int32_t>{1280, 720};
    if (auto* window = lime::ui::Window::current()) window->drawableSize(w, h);
    return {w, h};
}

int32_t Stage::get_stageWidth() const { return size().first; }
int32_t Stage::get_stageHeight() const { return size().second; }

runtime::Ref<display3D::Context3D> Stage::get_context3D() {
    const uint64_t id = lime::ui::Window::contextId();
    if (!id) return nullptr;
    // The cached wrapper is handed out again while the context id stays the same, so callers share
    // one object. A new id means the window has a new context, and the old wrapper would refuse to
    // make textures there.
    if (!context3D_ || context3D_->contextId() != id) context3D_ = runtime::make<display3D::Context3D>(id);
    return context3D_;
}

}  // namespace openfl::display

LUMEN_CLASS(openfl::display::Stage, "openfl.display.Stage", openfl::events::EventDispatcher) {
    using openfl::display::Stage;
    b.property<&Stage::get_stageWidth>("stageWidth");
    b.property<&Stage::get_stageHeight>("stageHeight");
    b.property<&Stage::get_context3D>("context3D");
}
