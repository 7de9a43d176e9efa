#pragma once
// Reading back what OpenAL Soft's wave writer recorded (a config with drivers=wave).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace support {

struct Wav {
    int rate = 0;
    int channels = 0;
    std::vector<float> left;  // the first channel, -1..1
};

inline Wav readWav(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(in)), {});
    Wav w;
    auto u16 = [&](size_t at) { return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8); };
    auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at) | static_cast<uint32_t>(u16(at + 2)) << 16); };
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0) return w;
    int bits = 0, format = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id = b.substr(at, 4);
        uint32_t size = u32(at + 4);
        size_t body = at + 8;
        if (id == "fmt ") {
            format = u16(body);
            w.channels = u16(body + 2);
            w.rate = static_cast<int>(u32(body + 4));
            bits = u16(body + 14);
            if (format == 0xFFFE) format = u16(body + 24);  // extensible: the sub-format's tag
        } else if (id == "data") {
            size_t frameBytes = static_cast<size_t>(w.channels) * bits / 8;
            size_t end = std::min(b.size(), body + size);
            for (size_t f = body; frameBytes && f + frameBytes <= end; f += frameBytes) {
                if (format == 3 && bits == 32) {
                    float v;
                    std::memcpy(&v, b.data() + f, 4);
                    w.left.push_back(v);
                } else if (bits == 16) {
                    w.left.push_back(static_cast<int16_t>(u16(f)) / 32768.0f);
                } else if (bits == 8) {
                    w.left.push_back((static_cast<uint8_t>(b[f]) - 128) / 128.0f);
                }
            }
        }
        at = body + size + (size & 1);
    }
    return w;
}

// The first sample above the noise floor, or the end.
inline size_t onset(const Wav& w) {
    for (size_t i = 0; i < w.left.size(); ++i)
        if (std::fabs(w.left[i]) > 0.02f) return i;
    return w.left.size();
}

inline double rms(const Wav& w, size_t from, size_t count) {
    double sum = 0;
    size_t n = 0;
    for (size_t i = from; i < from + count && i < w.left.size(); ++i, ++n) sum += double(w.left[i]) * w.left[i];
    return n ? std::sqrt(sum / n) : 0;
}

// Rising zero crossings per second over a window.
inline double frequency(const Wav& w, size_t from, size_t count) {
    int crossings = 0;
    size_t end = std::min(w.left.size(), from + count);
    if (end <= from + 1) return 0;
    for (size_t i = from + 1; i < end; ++i)
        if (w.left[i - 1] < 0 && w.left[i] >= 0) ++crossings;
    return crossings * double(w.rate) / double(end - from);
}

// OpenAL reads its configuration once per process: a test that starts it without drivers
// (the silent fallback) sets this, and later wave-writer tests in the same process skip.
inline bool& openalConfiguredSilent() {
    static bool silent = false;
    return silent;
}

}  // namespace support
