#include "backend/PlayStateStatics.h"

#include "runtime/Access.h"
#include "runtime/Registry.h"
#include "runtime/Values.h"

namespace backend::playstate {

namespace {

runtime::Dynamic staticOf(const char* name) {
    const runtime::ClassInfo* play = runtime::Registry::findClass("states.PlayState");
    runtime::Dynamic out;
    if (play) runtime::tryGetField(runtime::Dynamic(play), name, out);
    return out;
}

}  // namespace

bool isStoryMode() {
    runtime::Dynamic v = staticOf("isStoryMode");
    return v.isBool() && v.boolValue();
}
int32_t storyWeek() { return runtime::toInt(staticOf("storyWeek")); }
int32_t storyDifficulty() { return runtime::toInt(staticOf("storyDifficulty")); }

}  // namespace backend::playstate
