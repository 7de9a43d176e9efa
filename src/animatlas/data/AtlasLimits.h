#pragma once
// How much an animation file may ask of the game. The file is a mod's data: a keyframe that
// lasts two billion frames overflows the frame arithmetic, a frame rate of a billion makes the
// player step frames without end, many keyframes in one layer make placing each one a long
// search, and a few symbols that each hold many instances of the next multiply into more
// pieces a frame than a draw can walk. An animation past one of these is refused whole,
// before anything is built from it; the loaders say why and name the file.
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/Dynamic.h"

namespace animatlas::data {

class AtlasLimits {
public:
    // Keyframe places and lengths and an instance's first frame: eleven hours at 24 frames a second.
    static constexpr int32_t kMaxFrames = 1000000;
    static constexpr double kMaxFrameRate = 1000;
    // Symbols, layers, keyframes and elements together, so the built tree stays near 200 MB.
    static constexpr int64_t kMaxRecords = 200000;
    static constexpr int64_t kMaxKeyframesPerLayer = 5000;
    // Elements one frame of any symbol walks, those of nested instances counted each time.
    static constexpr int64_t kMaxElementsPerFrame = 10000;
    // How deep symbols may nest when drawn: a symbol that contains itself stops here.
    static constexpr int32_t kMaxDepth = 64;

    // Why the parsed animation file is refused ("the animation's ..."), or nothing.
    static std::optional<std::string> animationFault(const runtime::Dynamic& animation);
};

}  // namespace animatlas::data
