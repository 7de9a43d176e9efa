#pragma once
// Services of the desktop: alerts, opening web pages and folders, the process's memory.
// Programs are launched with posix_spawn and an argument list, never through a shell, so
// nothing in a URL or path can change what runs.
#include <cstdint>
#include <string>

#include "runtime/ClassBuilder.h"

namespace lime::system {

class System : public runtime::Object {
    LUMEN_OBJECT(System)

    // Whether there is a desktop to show windows and dialogs on: not offscreen or dummy video,
    // and a display to reach.
    static bool hasDisplay();
    // A message box over the game (SDL), or the text on standard error when there is no
    // display (offscreen or dummy video, or the box could not be shown).
    static void alert(const std::string& message, const std::string& title);
    // Opens an http or https address in the user's browser; anything else is refused
    // (false, with a log line).
    static bool openURL(const std::string& url, const std::string& target);
    // Opens a folder (or a file's folder) in the file manager; false when it does not exist.
    static bool openFile(const std::string& path);
    // Asks the main loop to end as a close request does, with this exit code: the way out for
    // a script's exit and a lost display, so the game still shuts down in order. The first
    // request's code stands. Safe from any thread and from inside the platform's callbacks.
    static void exit(int32_t code);
    // What the main loop returns: the requested code, 0 when none was asked for.
    static int32_t exitCode();
    // From now on a termination signal (SIGTERM, SIGINT) asks for exit(0) whatever
    // the loop is doing: the loop takes the request at its next poll, and the exit deadline
    // ends the process if that poll never comes. Before SDL starts, which keeps its own
    // handlers off then.
    static void catchTerminationSignals();
    // Turns a termination signal that came into the exit request; the window's poll calls it.
    static void takeTerminationRequest();
    // Ends the platform once the game is down: the audio device, the window with its GL
    // context, and SDL, joining the threads they started (the mixer's, the GL driver's);
    // then the exit deadline is over.
    static void shutdown();
    // Resident memory of the process, in bytes (0 when unknown).
    static double get_processMemory();
    // Milliseconds since the platform layer started.
    static double getTimer();
    // Gives the processor away for about this many milliseconds.
    static void sleep(uint32_t milliseconds);

    // The program that opens URLs and folders (the desktop's opener).
    static std::string opener;
};

}  // namespace lime::system
