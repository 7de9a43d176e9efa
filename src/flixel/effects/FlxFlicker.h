#pragma once
// Makes an object blink: its visibility toggles every `interval` seconds for `duration`
// seconds, then it is left visible or not as asked. One flicker per object at a time.
#include "flixel/FlxObject.h"
#include "flixel/util/FlxTimer.h"

namespace flixel::effects {

class FlxFlicker : public runtime::Object {
    LUMEN_OBJECT(FlxFlicker)
    static runtime::Ref<FlxFlicker> flicker(const runtime::Ref<FlxObject>& object, double duration, double interval, bool endVisibility,
                                            bool forceRestart, const runtime::Dynamic& completionCallback,
                                            const runtime::Dynamic& progressCallback);
    static bool isFlickering(const runtime::Ref<FlxObject>& object);
    // Ends an object's flicker at once, leaving it visible.
    static void stopFlickering(const runtime::Ref<FlxObject>& object);

    runtime::Ref<FlxObject> object;
    bool endVisibility = true;
    runtime::Ref<util::FlxTimer> timer;
    runtime::Dynamic completionCallback;
    runtime::Dynamic progressCallback;
    double duration = 0;
    double interval = 0;

    void stop();

private:
    void tick(util::FlxTimer& t);
    void detach();
};

}  // namespace flixel::effects
