#pragma once
// The song being played, one layer below the screens. The play screen writes it and its
// script-visible statics are these same variables (PlayState.SONG is `chart`, and so on),
// so scripts see no difference; the data classes, stage objects and HUD objects read it here
// by typed calls instead of reaching the screen by name.
//
// Everything is static: a song outlives the screen that plays it (a restart, the next song
// of a story week, the editors' round trip), and the defaults are what the screen starts
// from before any song was chosen.
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/Dynamic.h"

namespace backend {

class MusicBeatState;

struct PlaySession {
    // The loaded chart (PlayState.SONG), or null.
    static runtime::Dynamic chart;
    static bool isStoryMode;
    static int32_t storyWeek;
    static int32_t storyDifficulty;  // index into Difficulty.list
    static bool seenCutscene;

    // Stage style: the stage's UI set ("normal", "pixel", "<name>-pixel", or none) and the
    // scale of pixel art.
    static std::optional<std::string> stageUI;
    static double daPixelZoom;
    static bool isPixelStage();
    // Whether a UI set draws the pixel style.
    static bool isPixelSet(const std::optional<std::string>& ui);

    // Receptor row offsets (PlayState.STRUM_X, STRUM_X_MIDDLESCROLL).
    static int32_t STRUM_X;
    static int32_t STRUM_X_MIDDLESCROLL;
    static int32_t strumX(bool middleScroll);

    // The running play screen, null before its set-up and after it is gone.
    static runtime::Ref<MusicBeatState> host;
    // The song's playback rate as the play screen set it (its `playbackRate`).
    static double playbackRate;
    // The rate that the running play screen plays at, 1 without one.
    static double hostPlaybackRate();

    // A field of the loaded chart, or null when no chart is loaded or it lacks the key.
    static runtime::Dynamic chartField(const char* name);
};

}  // namespace backend
