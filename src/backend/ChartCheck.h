#pragma once
// The values a chart must hold before a song is built from it. A chart is a file a mod
// brings; the play screen sizes and loops by its tempo, its note times and its holds, so a
// tempo of 1e9 or a hold of a year would otherwise become billions of notes or a clock that
// never reaches the song. One rule per value, here; the play screen and the music clock
// read their fallbacks from here too.
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/Dynamic.h"

namespace backend {

class ChartCheck {
public:
    // Tempo in beats per minute: above 0, at most this (a step is then 1.5 ms).
    static constexpr double kMaxBpm = 10000;
    // Note times and hold lengths, in ms: a day is already far past any song.
    static constexpr double kMaxTimeMs = 24.0 * 60 * 60 * 1000;
    // Notes and hold pieces a chart may make together: several times the densest charts
    // played, and still far within memory.
    static constexpr int64_t kMaxNotes = 300000;
    // A chart's scroll speed: past kMaxScrollSpeed notes flash by, below kMinScrollSpeed they
    // stay on the receptors all song; out of range it plays at 1. A song's scripts and events
    // may go further while it plays (below).
    static constexpr double kMaxScrollSpeed = 20;
    static constexpr double kMinScrollSpeed = 0.1;
    static bool usableScrollSpeed(double speed) { return speed >= kMinScrollSpeed && speed <= kMaxScrollSpeed; }
    // The chart's "speed" value as played: 1 where it is absent or out of range.
    static double scrollSpeed(const runtime::Dynamic& speed) {
        return speed.isNumber() && usableScrollSpeed(speed.number()) ? speed.number() : 1;
    }
    // A scroll speed set while the song plays (an event, a script, a tween) is kept wherever
    // notes can still be drawn: above kMaxPlayingScrollSpeed a note crosses the 720-pixel
    // screen (0.45 pixels a millisecond at speed 1) within one frame at 60 fps; at
    // kMinPlayingScrollSpeed it moves half a pixel a second, as still as 0 shows it, while 0
    // and less would scale hold pieces to nothing and spawn no note in time.
    static constexpr double kMaxPlayingScrollSpeed = 720 / (0.45 * 1000 / 60);
    static constexpr double kMinPlayingScrollSpeed = 0.001;
    // Beats in one section; the music clock counts round(beats x 4) steps for it.
    static constexpr double kMaxSectionBeats = 1000;

    // Why the chart cannot be played ("The tempo ..."), or nothing when it can.
    static std::optional<std::string> problem(const runtime::Dynamic& chart);
    // The same for a list of event entries alone (an events file).
    static std::optional<std::string> eventsProblem(const runtime::Dynamic& events);
    // A section's "sectionBeats", or 4 where it is absent, negative or too long. A section of
    // 0 beats is kept: it takes no steps, and the section after it starts where it does.
    static double sectionBeats(const runtime::Dynamic& section);
    // A tempo the clock can run at, or nothing.
    static bool usableBpm(const runtime::Dynamic& value);
    // The hold pieces of a note: floor(sustain / step), 0 where that is no count.
    static int64_t holdPieces(double sustainMs, double stepCrochet);
};

}  // namespace backend
