/*
 * Holds the storage and starting values of the shared song state, with small readers that turn it
 * into answers such as the pixel style, the receptor offset and the playback rate.
 */
#include "backend/PlaySession.h"

#include "backend/MusicBeatState.h"
#include "runtime/Access.h"

namespace backend {

runtime::Dynamic PlaySession::chart;
bool PlaySession::isStoryMode = false;
int32_t PlaySession::storyWeek = 0;
int32_t PlaySession::storyDifficulty = 1;
bool PlaySession::seenCutscene = false;
std::optional<std::string> PlaySession::stageUI = "normal";
double PlaySession::daPixelZoom = 6;
int32_t PlaySession::STRUM_X = 42;
int32_t PlaySession::STRUM_X_MIDDLESCROLL = -278;
runtime::Ref<MusicBeatState> PlaySession::host;
double PlaySession::playbackRate = 1;

bool PlaySession::isPixelStage() { return isPixelSet(stageUI); }

bool PlaySession::isPixelSet(const std::optional<std::string>& set) {
    if (!set) return false;
    const std::string& ui = *set;
    static const std::string suffix = "-pixel";
    // "retro-pixel" matches and "pixelated" does not. The size test comes first because the
    // subtraction would wrap around for a name shorter than the suffix.
    return ui == "pixel" || (ui.size() >= suffix.size() && ui.compare(ui.size() - suffix.size(), suffix.size(), suffix) == 0);
}

int32_t PlaySession::strumX(bool middleScroll) { return middleScroll ? STRUM_X_MIDDLESCROLL : STRUM_X; }

double PlaySession::hostPlaybackRate() { return host ? playbackRate : 1; }

runtime::Dynamic PlaySession::chartField(const char* name) {
    runtime::Dynamic out;
    // The lookup's result can be ignored: without the key, out is still null.
    if (!chart.isNull()) runtime::tryGetField(chart, name, out);
    return out;
}

}  // namespace backend
