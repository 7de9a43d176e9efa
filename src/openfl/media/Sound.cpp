#include "openfl/media/Sound.h"

#include <AL/al.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstring>

#include "lime/media/AudioManager.h"
#include "runtime/Log.h"

namespace openfl::media {
namespace {

struct MemoryFile {
    const std::string* bytes;
    size_t pos = 0;
};

size_t memRead(void* dst, size_t size, size_t count, void* src) {
    auto* f = static_cast<MemoryFile*>(src);
    size_t want = size * count;
    size_t left = f->bytes->size() - f->pos;
    size_t n = want < left ? want : left;
    std::memcpy(dst, f->bytes->data() + f->pos, n);
    f->pos += n;
    return size ? n / size : 0;
}

int memSeek(void* src, ogg_int64_t offset, int whence) {
    auto* f = static_cast<MemoryFile*>(src);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(f->pos) : static_cast<ogg_int64_t>(f->bytes->size());
    ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(f->bytes->size())) return -1;
    f->pos = static_cast<size_t>(to);
    return 0;
}

long memTell(void* src) { return static_cast<long>(static_cast<MemoryFile*>(src)->pos); }

// Reads every frame of an opened mono or stereo stream.
runtime::Ref<Sound> decode(OggVorbis_File& vf, const std::string& name) {
    vorbis_info* info = ov_info(&vf, -1);
    if (!info || info->channels < 1 || info->channels > 2) {
        LUMEN_LOG("Sound " + name + ": only mono and stereo Ogg Vorbis is supported");
        ov_clear(&vf);
        return nullptr;
    }
    std::vector<int16_t> pcm;
    ogg_int64_t total = ov_pcm_total(&vf, -1);
    if (total > 0) pcm.reserve(static_cast<size_t>(total) * info->channels);
    char buf[16384];
    int section = 0;
    for (;;) {
        long n = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section);
        if (n == OV_HOLE) continue;  // a gap in the stream; decoding goes on after it
        if (n < 0) {
            LUMEN_LOG("Sound " + name + ": damaged Ogg data, kept what decoded");
            break;
        }
        if (n == 0) break;
        size_t at = pcm.size();
        pcm.resize(at + static_cast<size_t>(n) / 2);
        std::memcpy(pcm.data() + at, buf, static_cast<size_t>(n / 2) * 2);
    }
    int channels = info->channels;
    int rate = static_cast<int>(info->rate);
    ov_clear(&vf);
    pcm.resize(pcm.size() / channels * channels);
    return runtime::make<Sound>(std::move(pcm), channels, rate);
}

}  // namespace

Sound::Sound(std::vector<int16_t> pcm, int32_t channels, int32_t sampleRate)
    : pcm_(std::move(pcm)), channels_(channels), sampleRate_(sampleRate > 0 ? sampleRate : 44100) {
    frames_ = channels_ > 0 ? static_cast<int64_t>(pcm_.size()) / channels_ : 0;
}

Sound::~Sound() { close(); }

runtime::Ref<Sound> Sound::fromFile(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        LUMEN_LOG("Sound " + path + " not found");
        return nullptr;
    }
    OggVorbis_File vf;
    if (ov_open_callbacks(f, &vf, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
        std::fclose(f);
        LUMEN_LOG("Sound " + path + " is not Ogg Vorbis");
        return nullptr;
    }
    auto sound = decode(vf, path);  // ov_clear closes the file
    if (sound) sound->sourceFile_ = path;
    return sound;
}

const std::vector<int16_t>& Sound::pcm() const {
    if (!released_) return pcm_;
    released_ = false;
    auto again = fromFile(sourceFile_);
    if (again && again->channels_ == channels_ && again->frames_ == frames_)
        pcm_ = std::move(again->pcm_);
    else
        pcm_.assign(static_cast<size_t>(frames_ * channels_), 0);  // the file changed or went away since: silence
    return pcm_;
}

runtime::Ref<Sound> Sound::fromBytes(const std::string& bytes, const std::string& name) {
    MemoryFile mem{&bytes};
    ov_callbacks cb{memRead, memSeek, nullptr, memTell};
    OggVorbis_File vf;
    if (ov_open_callbacks(&mem, &vf, nullptr, 0, cb) != 0) {
        LUMEN_LOG("Sound " + name + " is not Ogg Vorbis");
        return nullptr;
    }
    return decode(vf, name);
}

double Sound::get_length() const { return sampleRate_ ? static_cast<double>(frames()) * 1000.0 / sampleRate_ : 0; }

uint32_t Sound::alBuffer() {
    if (frames_ == 0 || !lime::media::AudioManager::init()) return 0;
    uint32_t gen = lime::media::AudioManager::generation();
    if (buffer_ && bufferGeneration_ == gen) return buffer_;
    const std::vector<int16_t>& samples = pcm();
    ALuint b = 0;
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
    if (!sourceFile_.empty()) {
        pcm_.clear();
        pcm_.shrink_to_fit();
        released_ = true;
    }
    return buffer_;
}

void Sound::close() {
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
