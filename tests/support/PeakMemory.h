#pragma once
// The process's peak resident memory, for tests that bound what reading a file may cost: reset
// the peak, read, and compare it with the figure before.
#include <fstream>
#include <string>

namespace support {

// The peak resident memory since the last reset, in MB.
inline long peakMB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) / 1024;
    return 0;
}

// Starts the peak again from the memory resident now.
inline void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace support
