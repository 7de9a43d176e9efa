#pragma once
// The tweens that one owner updates together. Each frame it updates every active tween,
// then finishes those that reached their end, so completion callbacks see every tween of
// the frame already moved.
#include <vector>

#include "flixel/tweens/FlxTween.h"

namespace flixel::tweens {

class FlxTweenManager : public FlxBasic {
    LUMEN_OBJECT(FlxTweenManager)
    FlxTweenManager() = default;
    ~FlxTweenManager() override;

    runtime::Ref<FlxTween> add(const runtime::Ref<FlxTween>& tween, bool start);
    runtime::Ref<FlxTween> remove(const runtime::Ref<FlxTween>& tween, bool destroy);
    void update(double elapsed) override;
    void clear();
    // Calls the function with every tween on the manager.
    void forEach(const runtime::Dynamic& function);
    const std::vector<runtime::Ref<FlxTween>>& tweens() const { return tweens_; }

private:
    std::vector<runtime::Ref<FlxTween>> tweens_;
    std::vector<runtime::Ref<FlxTween>> spareDone_;  // update's list of finished tweens, kept empty
};

}  // namespace flixel::tweens
