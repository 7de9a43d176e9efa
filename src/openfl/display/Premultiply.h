#pragma once
// Straight-alpha ARGB to the premultiplied colour every draw blends with: one rule for the
// texture upload and for pictures decoded ahead on worker threads.
#include <cstdint>

namespace openfl::display {

inline uint32_t premultiply(uint32_t c) {
    const uint32_t a = c >> 24;
    if (a == 255) return c;
    auto m = [a](uint32_t v) { return (v * a + 127) / 255; };
    return (a << 24) | (m((c >> 16) & 0xFF) << 16) | (m((c >> 8) & 0xFF) << 8) | m(c & 0xFF);
}

}  // namespace openfl::display
