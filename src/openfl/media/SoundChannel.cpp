/*
 * Plays one Sound through one OpenAL source. A short clip attaches the sound's shared buffer and
 * leaves looping and position to OpenAL. A streamed clip is decoded into a queue of small buffers:
 * pieces_ lists what is queued, spare_ holds buffers to refill, and decodeAt_ is the next frame to
 * decode. playFrom rebuilds the queue and fills its start; after that feed, registered with
 * AudioManager, has to run regularly to recycle played pieces and add new ones. Frames that cannot
 * be decoded become silence, so the clip keeps its length.
 */
#include "openfl/media/SoundChannel.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "lime/media/AudioManager.h"
#include "openfl/media/StreamDecoder.h"
#include "openfl/media/VorbisFile.h"
#include "runtime/Log.h"

namespace openfl::media {

using lime::media::AudioManager;

namespace {

constexpr double kStartSeconds = 0.25;  // decoded at once when play starts or moves
constexpr double kAheadSeconds = 1;     // what the queue holds ahead of the play position
// Per feed at most twice what the silent output renders between two feeds (4096 frames).
constexpr int64_t kFeedFrames = 8192;
// Bounds of one piece in frames; the end of the clip can still cut a piece shorter than the
// minimum.
constexpr int64_t kMinPiece = 1024;
constexpr int64_t kMaxPiece = 16384;
constexpr size_t kMaxBuffers = 96;

}  // namespace

std::unique_ptr<SoundChannel> SoundChannel::open(runtime::Ref<Sound> sound) {
    if (!sound || sound->frames() == 0 || !AudioManager::init()) return nullptr;
    const uint32_t buffer = sound->streamed() ? 0 : sound->alBuffer();
    if (!sound->streamed() && !buffer) return nullptr;
    ALuint s = 0;
    alGetError();
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);  // no 3-D placement: plain stereo playback
    if (buffer) alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
    std::unique_ptr<SoundChannel> channel(new SoundChannel(std::move(sound), s));
    return channel;
}

SoundChannel::SoundChannel(runtime::Ref<Sound> sound, uint32_t source)
    : sound_(std::move(sound)), source_(source), generation_(AudioManager::generation()) {
    if (!sound_->streamed()) return;
    std::string error;
    auto file = VorbisFile::open(sound_->sourceFile(), error);
    // Frame arithmetic and buffer format both use the values recorded at load, so a file that now
    // differs is refused and the channel plays silence.
    if (file && (file->channels() != sound_->channels() || file->sampleRate() != sound_->sampleRate())) {
        file = nullptr;
        error = "changed since it was loaded";
    }
    if (file) decoder_ = std::make_unique<StreamDecoder>(std::move(file));
    else giveUp(error, 0);
    // Registered even without a decoder, because the queue must still be fed with silence up to
    // the clip's end.
    AudioManager::addFeed(this);
}

SoundChannel::~SoundChannel() {
    // Comes before the generation check, because the manager must drop its pointer to this channel
    // even after the device was reopened.
    if (sound_->streamed()) AudioManager::removeFeed(this);
    if (!current()) return;
    ALuint s = source_;
    alSourceStop(s);
    // OpenAL refuses to delete a buffer that is still attached to a source, so the source lets go
    // first.
    alSourcei(s, AL_BUFFER, 0);
    alDeleteSources(1, &s);
    for (const Piece& p : pieces_) spare_.push_back(p.buffer);
    if (!spare_.empty()) alDeleteBuffers(static_cast<ALsizei>(spare_.size()), spare_.data());
}

bool SoundChannel::current() const { return generation_ == AudioManager::generation(); }

int SoundChannel::sourceState() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state;
}

double SoundChannel::framesToMs(double frames) const { return frames * 1000.0 / sound_->sampleRate(); }

// Multiplied first, so whole milliseconds land on the frames they name (1005 ms: 44320.5).
double SoundChannel::msToFrames(double ms) const { return ms * sound_->sampleRate() / 1000.0; }

bool SoundChannel::moreToCome() const { return looping_ || decodeAt_ < sound_->frames(); }

void SoundChannel::giveUp(const std::string& why, int64_t frame) {
    silent_ = true;
    // Only the first failure is logged, while silent_ is set each time and lasts until the decoder
    // restarts successfully.
    if (reported_) return;
    reported_ = true;
    LUMEN_LOG("Sound " + sound_->sourceFile() + " " + why + ": silence from " + std::to_string(static_cast<int64_t>(framesToMs(frame))) +
              " ms to its end");
}

void SoundChannel::playFrom(double ms) {
    const double len = sound_->get_length();
    const double frame = msToFrames(std::clamp(ms, 0.0, len));
    // Stopped first, because OpenAL does not let a playing source change its buffer.
    alSourceStop(source_);
    if (!sound_->streamed()) {
        alSourceRewind(source_);
        alSourcef(source_, AL_SAMPLE_OFFSET, static_cast<float>(frame));
        alSourcePlay(source_);
        return;
    }
    restartAt(frame);
    // Faster playback uses up frames sooner, so the first fill grows with pitch: at 44100 Hz and
    // pitch 2 it is 0.25 × 2 × 44100 = 22050 frames. A pitch below 1 counts as 1.
    const double speed = std::max(pitch_, 1.0);
    topUp(static_cast<int64_t>(kStartSeconds * speed * sound_->sampleRate()), kMaxPiece * static_cast<int64_t>(std::ceil(speed)));
    alSourcePlay(source_);
    wantPlaying_ = true;
}

void SoundChannel::pause() {
    alSourcePause(source_);
    wantPlaying_ = false;
}

void SoundChannel::stop() {
    alSourceStop(source_);
    wantPlaying_ = false;
}

void SoundChannel::seek(double ms) {
    if (!sound_->streamed()) {
        alSourcef(source_, AL_SAMPLE_OFFSET, static_cast<float>(msToFrames(ms)));
        return;
    }
    // Moving a stream rebuilds its queue and starts the source, so it is done only while the
    // channel is meant to be playing.
    if (wantPlaying_ && !ended()) playFrom(ms);
}

double SoundChannel::position() const {
    ALfloat offset = 0;
    alGetSourcef(source_, AL_SAMPLE_OFFSET, &offset);
    const int state = sourceState();  // after the offset: a source that stopped since reads as ended
    if (!sound_->streamed()) return state == AL_STOPPED ? sound_->get_length() : framesToMs(offset);
    if (state == AL_STOPPED) return ended() ? sound_->get_length() : framesToMs(decodeAt_ + fraction_);  // between pieces
    // The offset counts from the head of the queue, so whole pieces are taken off until it falls
    // inside one: offset 5000 with two pieces of 4096 is 904 frames into the second. Each piece
    // carries its own start, which keeps this right across a loop.
    double left = offset;
    for (const Piece& p : pieces_) {
        if (left < static_cast<double>(p.frames)) return framesToMs(p.start + left);
        left -= static_cast<double>(p.frames);
    }
    return framesToMs(decodeAt_ + fraction_);
}

bool SoundChannel::playing() const {
    const int state = sourceState();
    // A stream whose queue ran dry still counts as playing while more can be queued, since feed
    // starts it again.
    return state == AL_PLAYING || (state == AL_STOPPED && sound_->streamed() && wantPlaying_ && moreToCome());
}

bool SoundChannel::ended() const {
    // A paused source is neither ended nor playing.
    if (sourceState() != AL_STOPPED) return false;
    return !sound_->streamed() || !wantPlaying_ || !moreToCome();
}

void SoundChannel::setGain(double gain) { alSourcef(source_, AL_GAIN, static_cast<float>(gain)); }

void SoundChannel::setPitch(double pitch) {
    pitch_ = pitch;
    alSourcef(source_, AL_PITCH, static_cast<float>(pitch));
}

void SoundChannel::setLooping(bool looping) {
    if (!sound_->streamed()) {
        alSourcei(source_, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
        return;
    }
    // A piece that starts earlier than the one before it marks the loop point inside the queue.
    const bool wrapped = std::adjacent_find(pieces_.begin(), pieces_.end(), [](const Piece& a, const Piece& b) {
                             return b.start < a.start;
                         }) != pieces_.end();
    looping_ = looping;
    // The start of the clip is already queued behind its end: play on without it.
    if (!looping && wrapped && wantPlaying_) playFrom(position());
}

void SoundChannel::restartAt(double at) {
    const auto frame = std::min(sound_->frames(), static_cast<int64_t>(at));
    // Decoding starts on a whole frame and the remainder is added back to reported positions:
    // 44320.5 decodes from 44320 and keeps 0.5. At the clip's end it is dropped.
    fraction_ = frame < sound_->frames() ? at - static_cast<double>(frame) : 0;
    alSourcei(source_, AL_BUFFER, 0);  // a stopped source lets go of its whole queue
    for (const Piece& p : pieces_) spare_.push_back(p.buffer);
    pieces_.clear();
    queued_ = 0;
    decodeAt_ = frame;
    if (!decoder_) return;
    if (decoder_->restart(frame, sound_->frames() - frame)) silent_ = false;
    else giveUp("cannot be read there", frame);
}

void SoundChannel::recycle() {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    // Played buffers leave from the head, in the order pieces_ was filled, so the list and the
    // source's queue stay in step.
    for (; processed > 0 && !pieces_.empty(); --processed) {
        ALuint b = 0;
        alSourceUnqueueBuffers(source_, 1, &b);
        queued_ -= pieces_.front().frames;
        pieces_.erase(pieces_.begin());
        spare_.push_back(b);
    }
}

void SoundChannel::topUp(int64_t ahead, int64_t budget) {
    ALint offset = 0;
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    // Frames still to be played: 30000 queued with the offset at 8000 leaves 22000.
    int64_t waiting = queued_ - offset;
    for (int64_t added = 0; waiting < ahead && added < budget && moreToCome();) {
        // A shortfall of 300 frames still asks for 1024, and one of 40000 for 16384 at a time. The
        // budget is checked between pieces, so the last one may go past it.
        const int64_t frames = std::clamp(ahead - waiting, kMinPiece, kMaxPiece);
        if (!queuePiece(frames)) break;
        waiting += pieces_.back().frames;
        added += pieces_.back().frames;
    }
}

bool SoundChannel::queuePiece(int64_t frames) {
    // Recycled buffers are used before new ones are made; at the limit, or when OpenAL refuses,
    // false ends the top-up with the queue unchanged.
    if (spare_.empty()) {
        if (pieces_.size() >= kMaxBuffers) return false;
        ALuint b = 0;
        alGetError();
        alGenBuffers(1, &b);
        if (alGetError() != AL_NO_ERROR) return false;
        spare_.push_back(b);
    }
    if (decodeAt_ >= sound_->frames()) {  // looping: on from the start
        decodeAt_ = 0;
        fraction_ = 0;
        // A successful restart also lifts an earlier silence, so damage late in the file does not
        // mute the next round.
        if (decoder_ && decoder_->restart(0, sound_->frames())) silent_ = false;
    }
    const int32_t channels = sound_->channels();
    // Cut at the clip's end, so no piece spans the loop point and position() can add an offset to
    // the piece's start.
    frames = std::min(frames, sound_->frames() - decodeAt_);
    samples_.resize(static_cast<size_t>(frames * channels));
    int64_t got = 0;
    if (!silent_ && decoder_) {
        VorbisFile::Stop stop = VorbisFile::Stop::None;
        got = decoder_->read(samples_.data(), frames, stop);
        // Samples after a gap would play early: silence keeps the clip on its clock.
        if (got < frames) giveUp(stop == VorbisFile::Stop::End ? "ends before its length" : "has damaged Ogg data", decodeAt_ + got);
    }
    // Covers what was not decoded: the whole piece when the channel is silent, the rest of it
    // after a failure.
    std::fill(samples_.begin() + got * channels, samples_.end(), 0);
    const ALuint b = spare_.back();
    spare_.pop_back();
    alBufferData(b, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples_.data(),
                 static_cast<ALsizei>(samples_.size() * sizeof(int16_t)), sound_->sampleRate());
    ALuint queued = b;
    alSourceQueueBuffers(source_, 1, &queued);
    pieces_.push_back({static_cast<double>(decodeAt_) + fraction_, frames, b});
    queued_ += frames;
    // Moves on by the full piece, silence included, to keep the decode position on the clip's
    // clock.
    decodeAt_ += frames;
    return true;
}

void SoundChannel::feed() {
    // After the device was reopened, these handles no longer belong to the current context.
    if (!current()) return;
    recycle();
    // Played pieces are recycled even while paused, but nothing new is queued.
    if (!wantPlaying_) return;
    const double speed = std::max(pitch_, 1.0);
    topUp(static_cast<int64_t>(kAheadSeconds * speed * sound_->sampleRate()), static_cast<int64_t>(kFeedFrames * speed));
    // Ran dry (a long stall on a real device): go on from where the data ran out.
    if (sourceState() == AL_STOPPED && !pieces_.empty()) alSourcePlay(source_);
}

}  // namespace openfl::media
