#pragma once
// The timers that one owner updates together. A timer is on it from its start until it
// finishes or is cancelled; callbacks may start, cancel or restart any timer.
#include <vector>

#include "flixel/FlxBasic.h"
#include "flixel/util/FlxTimer.h"

namespace flixel::util {

class FlxTimerManager : public FlxBasic {
    LUMEN_OBJECT(FlxTimerManager)
    FlxTimerManager() = default;
    ~FlxTimerManager() override;

    void add(const runtime::Ref<FlxTimer>& timer);
    void remove(const runtime::Ref<FlxTimer>& timer);
    void update(double elapsed) override;
    void clear();
    // Calls the function with every timer on the manager.
    void forEach(const runtime::Dynamic& function);
    const std::vector<runtime::Ref<FlxTimer>>& timers() const { return timers_; }

private:
    std::vector<runtime::Ref<FlxTimer>> timers_;
};

}  // namespace flixel::util
