#include "states/StoryMenuState.h"

namespace states {

runtime::Ref<runtime::MapObj> StoryMenuState::weekCompleted = runtime::makeMap(runtime::MapObj::Flavor::String);

}  // namespace states

LUMEN_CLASS(states::StoryMenuState, "states.StoryMenuState", backend::MusicBeatState) {
    using states::StoryMenuState;
    b.constructor();
    b.staticVar<&StoryMenuState::weekCompleted>("weekCompleted");
}
