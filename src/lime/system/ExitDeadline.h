#pragma once
// The promise that a game told to end does end. A termination signal or a lost display asks
// the main loop to end and shut down in order; but the loop may be stuck where it cannot see
// the request, waiting on a display that will never answer (the GL driver's own thread waits
// on the dead connection, and the swap or the context's teardown waits on that thread).
// Armed by such a request, this ends the process with its code if the shutdown has not
// finished within the deadline: no teardown at all (what the game logged about why it ends
// is already written), which is still one of the two ways out the game allows (the whole
// shutdown, or none of it).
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
};

}  // namespace lime::system
