/*
 * Loads Ogg Vorbis clips and hands out their samples or an OpenAL buffer. fromFile decodes a clip
 * whole or, past kStreamSeconds, records only its format and length; fromBytes decodes in full
 * whatever the length. Once alBuffer has uploaded a file's samples they are released, and pcm
 * decodes them again on demand. A buffer counts only for the audio generation it was made in, so
 * alBuffer and close compare generations before they use it.
 */
#include "openfl/media/Sound.h"

#include <AL/al.h>

#include "lime/media/AudioManager.h"
#include "openfl/media/VorbisFile.h"
#include "runtime/Log.h"

namespace openfl::media {
namespace {

// Every frame of an opened stream; what decoded before damage, with a log line.
std::vector<int16_t> decodeAll(VorbisFile& file, const std::string& name) {
    std::vector<int16_t> pcm;
    std::vector<int16_t> piece(16384 * static_cast<size_t>(file.channels()));
    if (file.frames() > 0) pcm.reserve(static_cast<size_t>(file.frames()) * file.channels());
    for (VorbisFile::Stop stop = VorbisFile::Stop::None; stop != VorbisFile::Stop::End;) {
        const int64_t n = file.read(piece.data(), 16384, stop);
        // Only the n frames really read are kept, so a short read adds no stale samples from the
        // previous piece.
        pcm.insert(pcm.end(), piece.begin(), piece.begin() + n * file.channels());
        if (stop == VorbisFile::Stop::Damage) {
            LUMEN_LOG("Sound " + name + ": damaged Ogg data, kept what decoded");
            break;
        }
    }
    return pcm;
}

}  // namespace

Sound::Sound(std::vector<int16_t> pcm, int32_t channels, int32_t sampleRate)
    : pcm_(std::move(pcm)), channels_(channels), sampleRate_(sampleRate > 0 ? sampleRate : 44100) {
    // A frame is one sample per channel: 88200 stereo samples are 44100 frames. A channel count of
    // 0 gives 0 frames instead of a division by zero.
    frames_ = channels_ > 0 ? static_cast<int64_t>(pcm_.size()) / channels_ : 0;
}

Sound::~Sound() { close(); }

runtime::Ref<Sound> Sound::fromFile(const std::string& path) {
    std::string error;
    auto file = VorbisFile::open(path, error);
    if (!file) {
        LUMEN_LOG("Sound " + path + " " + error);
        return nullptr;
    }
    runtime::Ref<Sound> sound;
    // At 44100 Hz the limit is 441000 frames; a clip of exactly that length is still decoded
    // whole.
    if (file->frames() > kStreamSeconds * file->sampleRate()) {
        sound = runtime::make<Sound>();
        sound->channels_ = file->channels();
        sound->sampleRate_ = file->sampleRate();
        sound->frames_ = file->frames();
        sound->streamed_ = true;
        // Nothing was decoded, so the clip starts out as released and pcm() reads the file when
        // first asked.
        sound->released_ = true;
    } else {
        sound = runtime::make<Sound>(decodeAll(*file, path), file->channels(), file->sampleRate());
    }
    sound->sourceFile_ = path;
    return sound;
}

runtime::Ref<Sound> Sound::fromBytes(const std::string& bytes, const std::string& name) {
    std::string error;
    auto file = VorbisFile::openBytes(bytes, error);
    if (!file) {
        LUMEN_LOG("Sound " + name + " " + error);
        return nullptr;
    }
    return runtime::make<Sound>(decodeAll(*file, name), file->channels(), file->sampleRate());
}

const std::vector<int16_t>& Sound::pcm() const {
    if (!released_) return pcm_;
    // Cleared before the file is opened, so a failed attempt is not repeated on each call.
    released_ = false;
    std::string error;
    auto file = VorbisFile::open(sourceFile_, error);
    if (file && file->channels() == channels_) pcm_ = decodeAll(*file, sourceFile_);
    if (pcm_.size() != static_cast<size_t>(frames_ * channels_))
        pcm_.assign(static_cast<size_t>(frames_ * channels_), 0);  // the file changed or went away since: silence
    return pcm_;
}

double Sound::get_length() const { return sampleRate_ ? static_cast<double>(frames()) * 1000.0 / sampleRate_ : 0; }

uint32_t Sound::alBuffer() {
    if (streamed_ || frames_ == 0 || !lime::media::AudioManager::init()) return 0;
    uint32_t gen = lime::media::AudioManager::generation();
    // A buffer from an earlier generation is not reused; a new one is made in the current context.
    if (buffer_ && bufferGeneration_ == gen) return buffer_;
    const std::vector<int16_t>& samples = pcm();
    ALuint b = 0;
    // Drops any older error, so the check below answers for these calls alone.
    alGetError();
    alGenBuffers(1, &b);
    alBufferData(b, channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), sampleRate_);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &b);
        LUMEN_LOG("Sound: the audio device refused a buffer");
        return 0;
    }
    buffer_ = b;
    bufferGeneration_ = gen;
    // Only a clip with a source file can be decoded again; one made from bytes keeps its samples.
    if (!sourceFile_.empty()) {
        pcm_.clear();
        pcm_.shrink_to_fit();
        released_ = true;
    }
    return buffer_;
}

void Sound::close() {
    // A buffer of an earlier generation is merely forgotten, since its number may name another
    // buffer in the current context.
    if (buffer_ && bufferGeneration_ == lime::media::AudioManager::generation()) {
        ALuint b = buffer_;
        alDeleteBuffers(1, &b);
    }
    buffer_ = 0;
}

}  // namespace openfl::media

LUMEN_CLASS(openfl::media::Sound, "openfl.media.Sound", void) {
    using openfl::media::Sound;
    b.property<&Sound::get_length>("length");
    b.method<&Sound::close>("close");
    b.staticMethod<&Sound::fromFile>("fromFile");
}
