#pragma once
// The promise that a game told to end does end. A termination signal or a lost display asks
// the main loop to end and shut down in order; but the loop may be stuck where it cannot see
// the request, waiting on a display that will never answer (the GL driver's own thread waits
// on the dead connection, and the swap or the context's teardown waits on that thread).
// Armed by such a request, this ends the process if the shutdown has not finished within the
// deadline: no teardown at all (what the game logged about why it ends is already written),
// which is still one of the two ways out the game allows (the whole shutdown, or none of it).
// A process ended so reports failure: the request's code when it is one, else kCutOffCode.
//
// A save being written gets time to finish: while a Hold is held the deadline waits, and the
// process ends as the last Hold is let go, or kSaveWaitMs after the deadline when the save is
// still not written (a disk that hardly answers). A save is written to a temporary that is
// renamed over the old one, so a process ended mid-save still leaves the old save whole.
#include <cstdint>

namespace lime::system {

class ExitDeadline {
public:
    // Sets up the deadline's timer; once, before the main loop.
    static void start();
    // The request to end with `code` was made: the clock runs from now. Safe inside signal
    // handlers and the display's error callbacks; the first request's code stands.
    static void arm(int32_t code);
    // The shutdown is over: the clock stops for good.
    static void stop();

    // How long the shutdown gets from the request. The sanitizers' shutdown and leak scan take
    // seconds of their own.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr long kDeadlineMs = 5000;
#else
    static constexpr long kDeadlineMs = 1000;
#endif
    // How much longer than the deadline the saves being written get, however many follow.
    static constexpr long kSaveWaitMs = 4000;
    // What a process ended by the deadline reports when the request asked for 0.
    static constexpr int32_t kCutOffCode = 124;

    // Held for as long as a write that must finish whole (a save) runs; holds nest.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };
};

}  // namespace lime::system
