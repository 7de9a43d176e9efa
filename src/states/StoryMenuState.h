#pragma once
// The story menu's record of completed weeks, on which every week lock rests.
#include "backend/MusicBeatState.h"
#include "runtime/MapObj.h"

namespace states {

class StoryMenuState : public backend::MusicBeatState {
    LUMEN_OBJECT(StoryMenuState)
    StoryMenuState() = default;

    // Week file name -> completed.
    static runtime::Ref<runtime::MapObj> weekCompleted;
};

}  // namespace states
