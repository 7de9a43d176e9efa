#pragma once
// How long each part of building the last play screen took, so a slow build can be attributed
// without a profiler (bench/song_start prints it). A build calls `begin` once, then `mark`
// at the end of each part and `end` after the last: two clock reads a mark, a handful per
// build, none a frame. A mark outside a build (a script running a part again while the song
// plays) records nothing, so the list stays as long as the build's parts. The
// times are wall time and the main thread's own CPU time; the difference is waiting (the
// disk, the driver, a worker another thread is finishing, a loaded machine).
#include <vector>

namespace backend {

class BuildPhases {
public:
    struct Phase {
        const char* name;  // a literal: the build names its parts, data never does
        double wallMs;
        double cpuMs;
    };

    // Forgets the last build and starts the clock of the first part.
    static void begin();
    // Ends the current part under `name` and starts the next one.
    static void mark(const char* name);
    // Ends the last part under `name` and the build.
    static void end(const char* name);
    // The parts of the last build, in order.
    static const std::vector<Phase>& last();
};

}  // namespace backend
