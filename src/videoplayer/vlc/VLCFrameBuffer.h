#pragma once
// The frame store shared between LibVLC's video output thread and the main thread.
//
// LibVLC decodes into `back_` (handed out by the lock callback); the display callback copies
// the finished picture into `front_` and marks it ready; the main thread uploads `front_`
// under the same mutex. LibVLC may redisplay or re-lock a picture at any time, so the main
// thread never reads the buffer being decoded into, and a size change (the format callback)
// replaces both buffers under the lock and bumps `generation` so the main thread can tell.
//
// The callbacks only store; they never call into the game.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

struct libvlc_media_player_t;

namespace videoplayer::vlc {

class VLCFrameBuffer {
public:
    // Neither side may exceed this, which also keeps width x height x 4 inside 32 bits.
    static constexpr uint32_t kMaxSide = 8192;

    struct State {
        uint32_t width = 0;
        uint32_t height = 0;
        uint64_t generation = 0;  // changes with every accepted format
        bool displayed = false;   // a picture has been shown since the last reset
    };

    // Installs the format and picture callbacks on the player, with this store as context.
    void attach(libvlc_media_player_t* player);
    // Forgets the frames and marks of a previous video. The size of the media's video track,
    // when known, corrects LibVLC's padded height proposal (0 when unknown).
    void reset(uint32_t trackWidth, uint32_t trackHeight);
    State state();
    // Calls `upload(bytes, length)` under the lock with the newest complete picture; false
    // when there is none of the given size.
    template <class F>
    bool withFrame(uint32_t width, uint32_t height, F&& upload) {
        std::lock_guard<std::mutex> guard(mutex_);
        if (!frontReady_ || width != width_ || height != height_) return false;
        upload(front_.data(), front_.size());
        return true;
    }
private:
    // The frame size LibVLC should decode at, given its proposal.
    static void chooseSize(uint32_t trackWidth, uint32_t trackHeight, uint32_t& width, uint32_t& height);
    static unsigned onFormat(void** opaque, char* chroma, unsigned* width, unsigned* height, unsigned* pitches, unsigned* lines);
    static void onCleanup(void* opaque);
    static void* onLock(void* opaque, void** planes);
    static void onUnlock(void* opaque, void* picture, void* const* planes);
    static void onDisplay(void* opaque, void* picture);

    std::mutex mutex_;
    std::vector<uint8_t> back_, front_;
    bool frontReady_ = false;
    uint32_t width_ = 0, height_ = 0;
    uint32_t trackWidth_ = 0, trackHeight_ = 0;
    uint64_t generation_ = 0;
    bool displayed_ = false;
};

}  // namespace videoplayer::vlc
