#pragma once
// An open Ogg Vorbis stream (a file, or bytes that the caller keeps alive) read as 16-bit
// interleaved frames. Sounds decode whole short clips with it; a streamed sound's channel
// keeps one open per playback and reads it a piece at a time.
#include <cstdint>
#include <memory>
#include <string>

struct OggVorbis_File;

namespace openfl::media {

struct MemoryReader;

class VorbisFile {
public:
    // Null (with the reason in `error`) when the file is missing or not mono or stereo Ogg Vorbis.
    static std::unique_ptr<VorbisFile> open(const std::string& path, std::string& error);
    static std::unique_ptr<VorbisFile> openBytes(const std::string& bytes, std::string& error);
    ~VorbisFile();
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    int32_t channels() const { return channels_; }
    int32_t sampleRate() const { return sampleRate_; }
    // The frame count the stream declares (its last page); 0 when it cannot say.
    int64_t frames() const { return frames_; }
    enum class Stop { None, End, Hole, Damage };
    // Decodes up to `count` frames into `out` (channels() samples a frame). Fewer come back
    // only at the end of the stream, at a gap in it (decoding goes on after it, samples
    // missing) or at damage; `stop` says which.
    int64_t read(int16_t* out, int64_t count, Stop& stop);
    // Moves to an exact frame; false when the stream cannot get there.
    bool seek(int64_t frame);

private:
    VorbisFile();
    bool start(std::string& error);
    std::unique_ptr<OggVorbis_File> file_;
    std::unique_ptr<MemoryReader> memory_;
    int32_t channels_ = 0;
    int32_t sampleRate_ = 0;
    int64_t frames_ = 0;
};

}  // namespace openfl::media
