#pragma once
#include <cmath>
#include <vector>

#include "flixel/text/FlxText.h"

namespace debug {

// The two-line counter of frames per second and memory in the window's top-left corner,
// drawn above the game in window pixels.
class FPSCounter : public flixel::text::FlxText {
    LUMEN_OBJECT(FPSCounter)
    FPSCounter(double x = 10, double y = 10, int32_t color = 0x000000);

    int32_t currentFPS = 0;
    std::vector<double> times;  // ms stamps of the frames of the last second, oldest first
    double deltaTimeout = 0;
    // Replaceable by scripts; the default builds the text and its colour.
    runtime::Dynamic updateText;

    // The per-frame hook, given the frame's duration in whole ms.
    void __enterFrame(double deltaTime);
    // As an overlay of the game it is updated once per drawn frame.
    void update(double elapsed) override { __enterFrame(std::floor(elapsed * 1000)); }
    void defaultUpdateText();
    double get_memoryMegas() const;

    // Bytes with the largest unit that keeps the value at least 1 (1.5kB, 1MB, 1023Bytes).
    static std::string formatBytes(double bytes);
};

}  // namespace debug
