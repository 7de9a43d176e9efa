#pragma once
// FlxState: one screen of the game, a group of everything on it.
//
// The game calls `create` once when the state becomes current, then `tryUpdate` and `draw`
// each frame. A substate opened on it is started at the end of the state's next update
// (never in the middle of one); while a substate is open the state itself updates only with
// `persistentUpdate` and draws only with `persistentDraw`.
#include "flixel/group/FlxTypedGroup.h"

namespace flixel {

class FlxSubState;

class FlxState : public group::FlxTypedGroup {
    LUMEN_OBJECT(FlxState)
    explicit FlxState(int32_t maxSize = 0);

    bool persistentUpdate = false;
    bool persistentDraw = true;
    bool destroySubStates = true;
    // The open substate (a FlxSubState; held by its base so this header stands alone).
    runtime::Ref<FlxState> subState;
    FlxSubState* openSub() const;

    virtual void create();
    virtual void openSubState(runtime::Ref<FlxSubState> subState);
    virtual void closeSubState();
    virtual void resetSubState();
    virtual void onFocus();
    virtual void onFocusLost();
    virtual void onResize(int32_t width, int32_t height);
    // Whether the state lets the game switch to `next` (true here).
    virtual bool switchTo(const runtime::Ref<FlxState>& next);
    // Runs the leaving animation, then calls onOutroComplete (at once here).
    virtual void startOutro(const runtime::Dynamic& onOutroComplete);
    void tryUpdate(double elapsed);
    void draw() override;
    void destroy() override;

    int32_t get_bgColor() const;
    int32_t set_bgColor(int32_t color);

    runtime::Ref<FlxState> _requestedSubState;
    bool _requestSubStateReset = false;
    bool created = false;

    // Unique to this screen for the program's life, as an address used again is not: what
    // is kept for one screen names it by this.
    uint64_t serial() const { return serial_; }

private:
    const uint64_t serial_;
};

}  // namespace flixel
