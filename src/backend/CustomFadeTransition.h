#pragma once
#include "backend/MusicBeatSubstate.h"
#include "flixel/FlxSprite.h"

namespace backend {

// The black overlay that fades the picture out before a screen change and back in after.
class CustomFadeTransition : public MusicBeatSubstate {
    LUMEN_OBJECT(CustomFadeTransition)
    CustomFadeTransition(double duration, bool isTransIn);

    bool isTransIn = false;
    runtime::Ref<flixel::FlxSprite> transBlack;
    runtime::Ref<flixel::FlxSprite> transGradient;  // never made
    double duration = 0;

    // Called (once) by the first fade whose tween ends; the screen base sets it to the switch.
    static runtime::Dynamic finishCallback;

    void create() override;
};

}  // namespace backend
