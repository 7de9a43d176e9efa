#pragma once
// One clip of 16-bit audio, mono or stereo, shared: the asset cache and every FlxSound that
// plays it hold a reference.
//
// A short clip is decoded whole and uploaded to one OpenAL buffer the first time a sound
// plays it; read from a file, it lets its PCM go once the buffer holds it. A long clip read
// from a file (a song track, music) is never held decoded: every SoundChannel playing it
// reads the file a piece at a time. Either kind decodes its file again when the samples are
// asked for (the chart editor's waveform) or the audio device is opened anew.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/ClassBuilder.h"

namespace openfl::media {

class Sound : public runtime::Object {
    LUMEN_OBJECT(Sound)
    Sound() = default;
    Sound(std::vector<int16_t> pcm, int32_t channels, int32_t sampleRate);
    ~Sound() override;

    // Clips longer than this play from their file instead of from memory.
    static constexpr double kStreamSeconds = 10;

    // Reads an Ogg Vorbis file; null (with a log line) when it is missing or not Ogg Vorbis.
    static runtime::Ref<Sound> fromFile(const std::string& path);
    // Decodes Ogg Vorbis bytes held in memory.
    static runtime::Ref<Sound> fromBytes(const std::string& bytes, const std::string& name);

    double get_length() const;  // ms
    int32_t channels() const { return channels_; }
    int32_t sampleRate() const { return sampleRate_; }
    int64_t frames() const { return frames_; }
    // True when channels read the file instead of a shared buffer.
    bool streamed() const { return streamed_; }
    const std::string& sourceFile() const { return sourceFile_; }
    // Interleaved samples, channels_ per frame.
    const std::vector<int16_t>& pcm() const;
    // The OpenAL buffer of a clip that is not streamed, made in the current context when
    // needed; 0 without audio.
    uint32_t alBuffer();
    void close();

private:
    mutable std::vector<int16_t> pcm_;
    std::string sourceFile_;         // the file these samples were decoded from
    mutable bool released_ = false;  // the samples are only in the buffer and the file
    bool streamed_ = false;
    int64_t frames_ = 0;
    int32_t channels_ = 0;
    int32_t sampleRate_ = 44100;
    uint32_t buffer_ = 0;
    uint32_t bufferGeneration_ = 0;
};

}  // namespace openfl::media
