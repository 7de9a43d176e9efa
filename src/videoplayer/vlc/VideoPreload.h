#pragma once
// A video the next screen will open, opened ahead on a worker thread while the current one
// still shows (the menu's fade-out before a song): LibVLC started, the file parsed, so its
// tracks are known, and its player made, so the frame that builds the screen does none of it.
//
// Like the pictures decoded ahead it is only a cache: a bitmap made while a preload holds an
// instance starts with that instance instead of its own, and a bitmap that plays the very
// file with that instance takes the file's media and player, when the file's size and time
// are still those read before it was opened. Otherwise (another file, the file changed or went
// away, the opening failed, no preload) the bitmap opens its file as it always does and reports
// what it finds. What nobody took is released by `drop`: when the screen is built, when a
// screen other than its own is built instead (`opens`), before the next preload, at shutdown;
// the worker is joined first, so no thread outlives a preload.
#include <vlc/vlc.h>

#include <cstdint>
#include <string>

namespace videoplayer::vlc {

class VideoPreload {
public:
    struct Opened {
        libvlc_media_t* media = nullptr;
        libvlc_media_player_t* player = nullptr;
    };

    // Drops an earlier preload, then opens `file` (a path as the bitmap will be given it) for
    // the screen whose serial is `screen` (FlxState::serial).
    static void start(const std::string& file, uint64_t screen);
    // A screen is being built: a preload for another one is dropped, as nothing will take it.
    static void opens(uint64_t screen);
    // A started instance for a new bitmap, the caller's to release; null when no preload holds one.
    static libvlc_instance_t* instance();
    // The media and player opened ahead for `file` with `instance`, the caller's to release;
    // both null when none are there or the file is no longer the one that was opened.
    static Opened take(const std::string& file, libvlc_instance_t* instance);
    static void drop();
};

}  // namespace videoplayer::vlc
