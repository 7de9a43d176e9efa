#pragma once
// The one OpenAL device and context of the process.
//
// init() opens the default device as configured by the ini file that ALSOFT_CONF names (set
// from the executable's folder when the environment does not name one). With no sound
// device the game still runs: it opens OpenAL Soft's loopback device instead, renders the
// mix once per update and discards it, so every sound plays and ends on the game's own
// clock. What it fell back to is said once on standard output.
//
// shutdown() closes the device (the wave writer finishes its file then); a later init()
// opens a new one, and buffers and sources made for the old context are made again
// (generation() tells them apart).
#include <cstdint>
#include <string>

#include "runtime/ClassBuilder.h"

namespace lime::media {

class AudioFeed;

class AudioManager : public runtime::Object {
    LUMEN_OBJECT(AudioManager)

    // Opens the device once; later calls return whether audio is available. Safe to call
    // from anywhere that needs OpenAL.
    static bool init();
    static void shutdown();
    // Feeds the streams, and advances a silent output by the frame time.
    static void update(double elapsed);
    // A feed is called from update() from now until it is removed.
    static void addFeed(AudioFeed* feed);
    static void removeFeed(AudioFeed* feed);
    // Makes the silent output also write what it renders to a 16-bit stereo WAV file, from
    // the next frame until shutdown() (tests listen to a game stepped faster than real time).
    // An empty path stops recording.
    static void recordSilentOutput(const std::string& path);
    // True while the output is the silent fallback.
    static bool get_silent();
    static std::string get_deviceName();
    // Changes whenever a new context is opened; 0 while none is open.
    static uint32_t generation();
    // "<executable's folder>/plugins/alsoft.ini": the value ALSOFT_CONF takes at start.
    static std::string defaultConfigPath();
};

}  // namespace lime::media
