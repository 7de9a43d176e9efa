#pragma once
// The "Gameplay" list: scrolling direction, input forgiveness, hit windows, the hit sound
// and the reset key. The auto-pause row applies itself at once; the hit sound plays at its
// new volume on every change of that row.
#include "options/BaseOptionsMenu.h"

namespace options {

class GameplaySettingsSubState : public BaseOptionsMenu {
    LUMEN_OBJECT(GameplaySettingsSubState)
    GameplaySettingsSubState();

    void onChangeAutoPause();
    void onChangeHitsoundVolume();
};

}  // namespace options
