#pragma once
// Decoded audio: the whole clip as 16-bit PCM, kept in memory after loading (the chart
// editor draws its waveform from it) and uploaded to one OpenAL buffer the first time a
// sound plays it. Sounds are shared: the asset cache and every FlxSound that plays one hold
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
    int64_t frames() const { return channels_ ? static_cast<int64_t>(pcm_.size()) / channels_ : 0; }
    // Interleaved samples, channels_ per frame.
    const std::vector<int16_t>& pcm() const { return pcm_; }
    // The OpenAL buffer, made in the current context when needed; 0 without audio.
    uint32_t alBuffer();
    void close();

private:
    std::vector<int16_t> pcm_;
    int32_t channels_ = 0;
    int32_t sampleRate_ = 44100;
    uint32_t buffer_ = 0;
    uint32_t bufferGeneration_ = 0;
};

}  // namespace openfl::media
