/*
 * Wraps libvorbisfile for two sources, a stdio stream and a string in memory, which differ only in
 * the callbacks given to ov_open_callbacks. Both ways of opening end in start(), which checks the
 * layout and fills in the figures that the accessors return. A nonzero channels_ marks a stream
 * that is open and has to be cleared, and read() also sizes its frames by it.
 */
#include "openfl/media/VorbisFile.h"

#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstring>

#include "runtime/RegularFile.h"

namespace openfl::media {

struct MemoryReader {
    // Borrowed: the string has to outlive the VorbisFile and stay unchanged, since decoding reads
    // from it throughout.
    const std::string* bytes;
    size_t pos = 0;
};

namespace {

size_t memRead(void* dst, size_t size, size_t count, void* src) {
    auto* f = static_cast<MemoryReader*>(src);
    size_t want = size * count;
    size_t left = f->bytes->size() - f->pos;
    size_t n = want < left ? want : left;
    std::memcpy(dst, f->bytes->data() + f->pos, n);
    f->pos += n;
    return size ? n / size : 0;
}

// Refuses a target outside the bytes and leaves the position alone; the very end is allowed. In
// 100 bytes, SEEK_END with -10 lands on 90, and with 1 fails. memRead relies on this, as its count
// of bytes left must not go below zero.
int memSeek(void* src, ogg_int64_t offset, int whence) {
    auto* f = static_cast<MemoryReader*>(src);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(f->pos) : static_cast<ogg_int64_t>(f->bytes->size());
    ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(f->bytes->size())) return -1;
    f->pos = static_cast<size_t>(to);
    return 0;
}

long memTell(void* src) { return static_cast<long>(static_cast<MemoryReader*>(src)->pos); }

}  // namespace

VorbisFile::VorbisFile() : file_(std::make_unique<OggVorbis_File>()) {}

VorbisFile::~VorbisFile() {
    // Zero after a failed open or a refusal in start(), where there is nothing left to clear.
    if (channels_) ov_clear(file_.get());  // closes the file too
}

std::unique_ptr<VorbisFile> VorbisFile::open(const std::string& path, std::string& error) {
    FILE* f = runtime::RegularFile::openStream(path);
    if (!f) {
        error = "not found";
        return nullptr;
    }
    std::unique_ptr<VorbisFile> v(new VorbisFile());
    if (ov_open_callbacks(f, v->file_.get(), nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
        // A failed open leaves the stream with the caller, so it is closed here. After success
        // ov_clear closes it, also when start() refuses the file.
        std::fclose(f);
        error = "is not Ogg Vorbis";
        return nullptr;
    }
    return v->start(error) ? std::move(v) : nullptr;
}

std::unique_ptr<VorbisFile> VorbisFile::openBytes(const std::string& bytes, std::string& error) {
    std::unique_ptr<VorbisFile> v(new VorbisFile());
    v->memory_ = std::make_unique<MemoryReader>(MemoryReader{&bytes});
    // No close callback, as the bytes belong to the caller.
    ov_callbacks cb{memRead, memSeek, nullptr, memTell};
    if (ov_open_callbacks(v->memory_.get(), v->file_.get(), nullptr, 0, cb) != 0) {
        error = "is not Ogg Vorbis";
        return nullptr;
    }
    return v->start(error) ? std::move(v) : nullptr;
}

bool VorbisFile::start(std::string& error) {
    vorbis_info* info = ov_info(file_.get(), -1);
    if (!info || info->channels < 1 || info->channels > 2) {
        ov_clear(file_.get());
        error = "is not mono or stereo Ogg Vorbis";
        return false;
    }
    channels_ = info->channels;
    sampleRate_ = static_cast<int32_t>(info->rate);
    const ogg_int64_t total = ov_pcm_total(file_.get(), -1);
    // ov_pcm_total gives a negative error code when the length is unknown, which becomes 0 here.
    frames_ = total > 0 ? total : 0;
    return true;
}

int64_t VorbisFile::read(int16_t* out, int64_t count, Stop& stop) {
    stop = Stop::None;
    int64_t got = 0;
    while (got < count) {
        const int64_t bytesWanted = (count - got) * channels_ * 2;
        // ov_read takes an int and may return less than asked, hence the limit and the loop. 65536
        // bytes are 16384 stereo frames.
        const int want = static_cast<int>(bytesWanted < 65536 ? bytesWanted : 65536);
        int section = 0;
        // The arguments 0, 2, 1 ask for little-endian, 16-bit, signed samples. The result is in
        // bytes: 4096 of them in stereo advance `got` by 1024 frames.
        const long n = ov_read(file_.get(), reinterpret_cast<char*>(out + got * channels_), want, 0, 2, 1, &section);
        if (n == OV_HOLE) {
            stop = Stop::Hole;
            break;
        }
        if (n < 0) {
            stop = Stop::Damage;
            break;
        }
        if (n == 0) {
            stop = Stop::End;
            break;
        }
        const vorbis_info* info = ov_info(file_.get(), section);
        // Checked before `got` moves, so the samples of the odd section are not counted.
        if (!info || info->channels != channels_) {  // a chained stream that changes layout
            stop = Stop::Damage;
            break;
        }
        got += n / (2 * channels_);
    }
    return got;
}

bool VorbisFile::seek(int64_t frame) { return ov_pcm_seek(file_.get(), frame) == 0; }

}  // namespace openfl::media
