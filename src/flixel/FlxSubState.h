#pragma once
#include "flixel/FlxState.h"

namespace flixel {

// A state opened on top of another (an overlay). It fills its cameras with `bgColor`
// before drawing its members and calls `closeCallback` when closed.
class FlxSubState : public FlxState {
    LUMEN_OBJECT(FlxSubState)
    explicit FlxSubState(int32_t bgColor = 0);

    int32_t bgColor = 0;
    runtime::Dynamic openCallback;
    runtime::Dynamic closeCallback;
    FlxState* _parentState = nullptr;  // the state it is open on (not owned)
    bool _created = false;

    virtual void close();
    void draw() override;
    void destroy() override;
    runtime::Ref<FlxState> get_parentState() const { return _parentState; }
};

}  // namespace flixel
