#pragma once
// The "Graphics" list: quality, smoothing, shaders, GPU caching and frame rate, with the
// player character dancing beside the rows while the anti-aliasing row is selected.
// Smoothing, shaders and frame rate apply to the running game as soon as they change.
#include "objects/Character.h"
#include "options/BaseOptionsMenu.h"

namespace options {

class GraphicsSettingsSubState : public BaseOptionsMenu {
    LUMEN_OBJECT(GraphicsSettingsSubState)
    GraphicsSettingsSubState();

    int32_t antialiasingOption = 1;
    runtime::Ref<objects::Character> boyfriend;

    void changeSelection(int32_t change = 0) override;
    void onChangeAntiAliasing();
    void onChangeFramerate();
};

}  // namespace options
