#pragma once
// Decoded audio: the whole clip as 16-bit PCM, uploaded to one OpenAL buffer the first time
// a sound plays it. A clip read from a file lets its PCM go once the buffer holds it and
// decodes the file again when the samples are asked for (the chart editor's waveform) or
// the audio device is opened anew. Sounds are shared: the asset cache and every FlxSound that plays one hold
// a reference, and the PCM and buffer go when the last one lets go.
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

    // Decodes an Ogg Vorbis file; null (with a log line) when it is missing or not Ogg Vorbis.
    static runtime::Ref<Sound> fromFile(const std::string& path);
    // Decodes Ogg Vorbis bytes held in memory.
    static runtime::Ref<Sound> fromBytes(const std::string& bytes, const std::string& name);

    double get_length() const;  // ms
    int32_t channels() const { return channels_; }
    int32_t sampleRate() const { return sampleRate_; }
    int64_t frames() const { return frames_; }
    // Interleaved samples, channels_ per frame.
    const std::vector<int16_t>& pcm() const;
    // The OpenAL buffer, made in the current context when needed; 0 without audio.
    uint32_t alBuffer();
    void close();

private:
    mutable std::vector<int16_t> pcm_;
    std::string sourceFile_;         // the file these samples were decoded from
    mutable bool released_ = false;  // the samples are only in the buffer and the file
    int64_t frames_ = 0;
    int32_t channels_ = 0;
    int32_t sampleRate_ = 44100;
    uint32_t buffer_ = 0;
    uint32_t bufferGeneration_ = 0;
};

}  // namespace openfl::media
