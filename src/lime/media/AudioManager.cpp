/*
 * Holds the process's one OpenAL device and context and, when no real device opens, renders the
 * mix itself at the pace of the game clock. init tries the default device where one seems
 * reachable and otherwise the loopback one; both end in the same State, whose silent flag decides
 * what update does. update feeds the registered streams and, on the silent output, pulls samples
 * into scratch and, while a record path is set, on into the wave file. shutdown finishes that file
 * before it closes context and device, and leaves init free to run again.
 */
#include "lime/media/AudioManager.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "lime/media/AudioFeed.h"

namespace lime::media {
namespace {

namespace fs = std::filesystem;

constexpr int kSilentRate = 44100;
// The game uses no effect sends: without them each of the 256 voices a context sets up ahead
// is smaller.
constexpr ALCint kEffectSends = 0;

struct State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool tried = false;
    bool silent = false;
    bool toldFallback = false;
    uint32_t generation = 0;
    // Survives shutdown, so a context opened later does not repeat an earlier number.
    uint32_t nextGeneration = 1;
    // Fraction of a frame left over from the last silent update, below 1 between calls.
    double pendingFrames = 0;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    std::vector<float> scratch;
    std::vector<int16_t> recordScratch;
    std::string recordPath;
    std::ofstream record;
    uint32_t recordedFrames = 0;
    // Not owned: a feed must be removed before it is destroyed.
    std::vector<AudioFeed*> feeds;
};

State& state() {
    static State s;
    return s;
}

// Whether the configuration chooses its own output (a wave file, the null driver, ...).
bool configNamesDrivers() {
    if (std::getenv("ALSOFT_DRIVERS")) return true;
    const char* conf = std::getenv("ALSOFT_CONF");
    if (!conf) return false;
    std::ifstream in(conf);
    std::string line, section;
    while (std::getline(in, line)) {
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        if (line[start] == '[') {
            // For "[general]" the closing bracket is at 8, so 8 - 0 - 1 = 7 characters are taken:
            // "general".
            section = line.substr(start + 1, line.find(']') - start - 1);
            continue;
        }
        if ((section.empty() || section == "general") && line.compare(start, 7, "drivers") == 0) {
            size_t eq = line.find('=', start);
            if (eq != std::string::npos && line.find_first_not_of(" \t\r", eq + 1) != std::string::npos) return true;
        }
    }
    return false;
}

// A sound server or card that the default drivers could reach. Without one, trying them only
// fills standard error with driver complaints.
bool deviceLikely() {
    std::error_code ec;
    if (fs::exists("/dev/snd", ec)) return true;
    if (std::getenv("PULSE_SERVER")) return true;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"))
        if (fs::exists(fs::path(run) / "pulse" / "native", ec) || fs::exists(fs::path(run) / "pipewire-0", ec)) return true;
    return false;
}

bool openLoopback(State& s) {
    auto openLoop = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    s.render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!openLoop || !s.render) return false;
    s.device = openLoop(nullptr);
    if (!s.device) return false;
    // Nobody hears the silent output, so it mixes the cheapest way: in floats, without the
    // limiter and dither, which cost several times the mixing itself. A recording rounds and
    // clips to 16 bits on its own.
    const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSilentRate,
                            ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, kEffectSends, 0};
    s.context = alcCreateContext(s.device, attrs);
    s.silent = true;
    return s.context != nullptr;
}

// A canonical 44-byte header of a 16-bit stereo PCM file of `frames` frames.
void writeWavHeader(std::ofstream& out, uint32_t frames) {
    // RIFF numbers are little-endian, so the lowest byte goes out first on whatever host.
    const auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto u16 = [&](uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    // Two channels of two bytes make 4 bytes a frame: 44100 frames give 176400 data bytes and a
    // RIFF size of 176436.
    const uint32_t bytes = frames * 4;
    // Rewinding lets the same function write the placeholder at the start and the true sizes at
    // the end.
    out.seekp(0);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(2);
    u32(kSilentRate);
    u32(kSilentRate * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(bytes);
}

void writeRecorded(State& s, size_t frames) {
    s.recordScratch.resize(frames * 2);
    // Full scale 1.0 becomes 32768, one past the 16-bit range, and is clamped to 32767; -1.0 fits
    // exactly as -32768.
    for (size_t i = 0; i < frames * 2; ++i)
        s.recordScratch[i] = static_cast<int16_t>(std::lrint(std::clamp(s.scratch[i] * 32768.0f, -32768.0f, 32767.0f)));
    s.record.write(reinterpret_cast<const char*>(s.recordScratch.data()), static_cast<std::streamsize>(frames * 4));
}

// The length is known only now, so the header is written again over the placeholder; without this
// the file would claim to hold no samples.
void closeRecording(State& s) {
    if (!s.record.is_open()) return;
    writeWavHeader(s.record, s.recordedFrames);
    s.record.close();
    s.recordedFrames = 0;
}

}  // namespace

std::string AudioManager::defaultConfigPath() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    fs::path dir = ec ? fs::current_path() : exe.parent_path();
    return dir.string() + "/plugins/alsoft.ini";
}

bool AudioManager::init() {
    State& s = state();
    if (s.context) return true;
    // A failed attempt is not repeated on every call; shutdown clears the mark.
    if (s.tried) return false;
    s.tried = true;
    // ALSOFT_CONF is read once, when OpenAL first starts.
    setenv("ALSOFT_CONF", defaultConfigPath().c_str(), 0);
    if (configNamesDrivers() || deviceLikely()) {
        s.device = alcOpenDevice(nullptr);
        if (s.device) {
            const ALCint attrs[] = {ALC_MAX_AUXILIARY_SENDS, kEffectSends, 0};
            s.context = alcCreateContext(s.device, attrs);
            s.silent = false;
        }
    }
    if (!s.context) {
        // A device that opened but gave no context is closed before openLoopback overwrites the
        // pointer.
        if (s.device) alcCloseDevice(s.device);
        s.device = nullptr;
        if (!openLoopback(s)) {
            if (s.device) alcCloseDevice(s.device);
            s.device = nullptr;
            s.context = nullptr;
            if (!s.toldFallback) std::printf("Audio: no sound device and no silent output; sounds are off\n");
            s.toldFallback = true;
            std::fflush(stdout);
            return false;
        }
        if (!s.toldFallback) std::printf("Audio: no sound device found, playing to a silent output\n");
        s.toldFallback = true;
        std::fflush(stdout);
    }
    alcMakeContextCurrent(s.context);
    s.generation = s.nextGeneration++;
    // The initializer runs once however often init succeeds, so shutdown is registered once. State
    // was built by the state() call above, before this registration, so at exit shutdown runs
    // while State is still alive.
    static bool closesAtExit = (std::atexit(shutdown), true);  // the wave writer finishes its file
    (void)closesAtExit;
    return true;
}

void AudioManager::recordSilentOutput(const std::string& path) {
    State& s = state();
    // A file in progress is completed first; the next rendered piece then opens the new path,
    // truncating what is there.
    closeRecording(s);
    s.recordPath = path;
}

void AudioManager::shutdown() {
    State& s = state();
    closeRecording(s);
    s.recordPath.clear();
    if (s.context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(s.context);
    }
    if (s.device) alcCloseDevice(s.device);
    s.context = nullptr;
    s.device = nullptr;
    s.generation = 0;
    s.silent = false;
    s.tried = false;
    s.pendingFrames = 0;
}

void AudioManager::addFeed(AudioFeed* feed) { state().feeds.push_back(feed); }

void AudioManager::removeFeed(AudioFeed* feed) { std::erase(state().feeds, feed); }

void AudioManager::update(double elapsed) {
    State& s = state();
    // Walks the live list, so feed() must not add or remove feeds.
    const auto feedAll = [&s] {
        for (AudioFeed* f : s.feeds) f->feed();
    };
    if (!s.context) return;
    // A real device pulls samples by itself, so feeding is all it needs.
    if (!s.silent || elapsed <= 0) {
        feedAll();
        return;
    }
    // At 44100 Hz, 0.016 s is 705.6 frames: 705 are rendered now and 0.6 is carried, so the next
    // such step renders 706 and the output keeps pace with the clock.
    s.pendingFrames += elapsed * kSilentRate;
    auto frames = static_cast<size_t>(s.pendingFrames);
    s.pendingFrames -= static_cast<double>(frames);
    constexpr size_t kChunk = 4096;
    s.scratch.resize(kChunk * 2);
    while (frames > 0) {
        // One second is ten pieces of 4096 frames and one of 3140, with the feeds called before
        // each, so a long step does not outrun them.
        size_t n = frames < kChunk ? frames : kChunk;
        feedAll();
        s.render(s.device, s.scratch.data(), static_cast<ALCsizei>(n));
        if (!s.recordPath.empty()) {
            if (!s.record.is_open()) {
                s.record.open(s.recordPath, std::ios::binary | std::ios::trunc);
                writeWavHeader(s.record, 0);
            }
            writeRecorded(s, n);
            s.recordedFrames += static_cast<uint32_t>(n);
        }
        frames -= n;
    }
}

bool AudioManager::get_silent() { return state().silent; }

std::string AudioManager::get_deviceName() {
    State& s = state();
    if (!s.device) return "";
    const ALCchar* name = alcGetString(s.device, ALC_DEVICE_SPECIFIER);
    return name ? name : "";
}

uint32_t AudioManager::generation() { return state().generation; }

}  // namespace lime::media

LUMEN_CLASS(lime::media::AudioManager, "lime.media.AudioManager", void) {
    using lime::media::AudioManager;
    b.staticMethod<&AudioManager::init>("init");
    b.staticMethod<&AudioManager::shutdown>("shutdown");
    b.staticMethod<&AudioManager::recordSilentOutput>("recordSilentOutput");
    b.staticProperty<&AudioManager::get_silent>("silent");
    b.staticProperty<&AudioManager::get_deviceName>("deviceName");
}
