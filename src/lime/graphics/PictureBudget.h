#pragma once
// Decoded picture memory the game holds at once. Each picture decoded from a file or from
// bytes, and each picture an atlas filter renders from a mod's data and keeps, claims its size
// here until its bitmap is freed or disposed, wherever it then lives (CPU pixels, texture, or
// both: a texture costs the same memory under a software driver). A picture that would take
// the total past the limit is refused before its pixels are allocated (a file's from its
// header), so a mod that loads many large pictures, each within the limit for one picture,
// cannot take the game's memory. The game's own content holds a small part of the default.
// Pictures are decoded ahead on worker threads too, so the count is atomic and a decode claims
// its bytes in one step (tryClaim) from its header: two at once never pass the limit together.
#include <atomic>
#include <cstdint>

namespace lime::graphics {

class PictureBudget {
public:
    // The limit in bytes (4 a pixel): 1 GiB unless changed.
    static int64_t limitBytes;
    static int64_t heldBytes() { return held_; }
    // The pixels a picture decoded now may have.
    static int64_t pixelsLeft() {
        const int64_t held = held_;
        return held < limitBytes ? (limitBytes - held) / 4 : 0;
    }
    static void claim(int64_t bytes) { held_ += bytes; }
    // Claims `bytes` when they fit under the limit; false (nothing claimed) when not.
    static bool tryClaim(int64_t bytes);
    static void release(int64_t bytes) { held_ -= bytes; }

private:
    static std::atomic<int64_t> held_;
};

}  // namespace lime::graphics
