#pragma once
// The display root (FlxG.stage): its listeners get the game's events ("keyDown" and "keyUp"
// for every key event the window reports, "enterFrame" once per game frame before the
// update). Its size is the window's drawable size; `context3D` is the GPU context of the
// window, null while no window is open.
#include <functional>
#include <utility>

#include "openfl/display3D/Context3D.h"
#include "openfl/events/EventDispatcher.h"

namespace openfl::display {

class Stage : public events::EventDispatcher {
    LUMEN_OBJECT(Stage)

    int32_t get_stageWidth() const;
    int32_t get_stageHeight() const;
    runtime::Ref<display3D::Context3D> get_context3D();

    // The size without a window. The game's size lives in the layer above, which sets this
    // when it makes the stage; 1280 by 720 until then.
    std::function<std::pair<int32_t, int32_t>()> sizeWithoutWindow;

private:
    std::pair<int32_t, int32_t> size() const;

    runtime::Ref<display3D::Context3D> context3D_;
};

}  // namespace openfl::display
