#pragma once
// A scripted cutscene on the play screen, run by its own clock: callbacks registered at
// times in seconds fire in time order, an optional music track starts with it, and at its
// end time it calls its finish callbacks, destroys the sprites it was given and removes
// itself. Scripts create it by class name and fill in the fields right after creating it:
// time counts only from its second update.
#include <optional>
#include <string>

#include "flixel/FlxBasic.h"
#include "flixel/FlxSprite.h"
#include "runtime/ArrayObj.h"

namespace cutscenes {

class CutsceneHandler : public flixel::FlxBasic {
    LUMEN_OBJECT(CutsceneHandler)
    CutsceneHandler();

    // Pending events [time in seconds, callback], earliest first (equal times keep push order).
    runtime::Ref<runtime::ArrayObj> timedEvents;
    double endTime = 0;
    double cutsceneTime = 0;
    runtime::Dynamic finishCallback;
    runtime::Dynamic finishCallback2;
    runtime::Dynamic onStart;
    std::optional<std::string> music;
    // Sprites owned by the cutscene, destroyed at its end.
    runtime::Ref<runtime::ArrayObj> objects;
    bool firstFrame = false;

    void push(const runtime::Ref<flixel::FlxSprite>& spr);
    void timer(double time, const runtime::Dynamic& func);
    int32_t sortByTime(const runtime::Dynamic& a, const runtime::Dynamic& b) const;
    void update(double elapsed) override;

private:
    void finish();
};

}  // namespace cutscenes
