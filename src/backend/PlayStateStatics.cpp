/*
 * Reads the play screen's statics by name through the class registry. Each reader goes through
 * staticOf, which yields null when the class or field is not found, and then converts that to its
 * own type and default. Nothing is kept between calls, so a value changed by the screen is seen at
 * the next read.
 */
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

// Guards the constant defaults: a null or other non-number gives the fallback instead of being
// converted.
double numberOr(const runtime::Dynamic& v, double fallback) { return v.isNumber() ? runtime::toFloat(v) : fallback; }

}  // namespace

bool isStoryMode() {
    runtime::Dynamic v = staticOf("isStoryMode");
    // Only a real boolean true counts here; other types read as false.
    return v.isBool() && v.boolValue();
}
bool seenCutscene() { return runtime::isTrue(staticOf("seenCutscene")); }
int32_t storyWeek() { return runtime::toInt(staticOf("storyWeek")); }
int32_t storyDifficulty() { return runtime::toInt(staticOf("storyDifficulty")); }

runtime::Dynamic song() { return staticOf("SONG"); }

runtime::Dynamic songField(const char* name) {
    const runtime::Dynamic chart = song();
    runtime::Dynamic out;
    if (!chart.isNull()) runtime::tryGetField(chart, name, out);
    return out;
}

runtime::Dynamic instance() { return staticOf("instance"); }

bool isPixelStage() { return runtime::isTrue(staticOf("isPixelStage")); }

double daPixelZoom() { return numberOr(staticOf("daPixelZoom"), 6.0); }

int32_t strumX(bool middleScroll) {
    // The cast drops any fraction: -278.5 would give -278.
    return middleScroll ? static_cast<int32_t>(numberOr(staticOf("STRUM_X_MIDDLESCROLL"), -278))
                        : static_cast<int32_t>(numberOr(staticOf("STRUM_X"), 42));
}

}  // namespace backend::playstate
