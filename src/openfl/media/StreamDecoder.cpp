/*
 * Moves Vorbis decoding off the caller's thread: a worker fills a ring of frames and read() copies
 * them out. The mutex guards the ring and the flags, and one condition variable wakes the worker,
 * a waiting reader and a waiting restart alike. Nothing is decoded until the first restart() sets
 * a frame limit, so that call has to come before any read().
 */
#include "openfl/media/StreamDecoder.h"

#include <algorithm>

#include "lime/system/SignalStack.h"

namespace openfl::media {

namespace {

// Decoded ahead: twice the largest piece a channel queues at once (about 0.75 s at 44.1 kHz).
constexpr int64_t kCapacityFrames = 32768;
// One read of the worker: short enough that a restart waits little for it.
constexpr int64_t kPieceFrames = 4096;

}  // namespace

// The thread starts last, because worker_ is declared last: the file, the ring and the flags that
// run() uses exist by then.
StreamDecoder::StreamDecoder(std::unique_ptr<VorbisFile> file)
    : file_(std::move(file)), channels_(file_->channels()), ring_(static_cast<size_t>(kCapacityFrames * channels_)),
      capacity_(kCapacityFrames), piece_(static_cast<size_t>(kPieceFrames * channels_)), worker_([this] { run(); }) {}

StreamDecoder::~StreamDecoder() {
    {
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

int64_t StreamDecoder::room() const {
    if (stopped_ || restarting_) return 0;
    return std::min(left_, capacity_ - buffered_);
}

bool StreamDecoder::restart(int64_t frame, int64_t frames) {
    std::unique_lock lock(mutex_);
    // Makes room() zero, so the worker cannot begin another read while this waits. Frames from the
    // read in progress enter the ring before the lock is free again, and are dropped just below.
    restarting_ = true;
    changed_.wait(lock, [this] { return !reading_; });
    restarting_ = false;
    first_ = buffered_ = 0;
    stopped_ = false;
    stop_ = VorbisFile::Stop::None;
    left_ = std::max<int64_t>(0, frames);
    const bool moved = file_->seek(frame);
    lock.unlock();
    changed_.notify_all();
    return moved;
}

int64_t StreamDecoder::read(int16_t* out, int64_t count, VorbisFile::Stop& stop) {
    stop = VorbisFile::Stop::None;
    int64_t got = 0;
    std::unique_lock lock(mutex_);
    while (got < count) {
        // Nothing more comes once the worker stopped or reached the restart's limit.
        changed_.wait(lock, [this] { return buffered_ > 0 || stopped_ || left_ == 0; });
        // Tested before the stop is reported, so frames decoded ahead of an end or a gap are
        // handed out first.
        if (buffered_ == 0) {
            stop = stopped_ ? stop_ : VorbisFile::Stop::End;
            break;
        }
        // One copy ends at the ring's edge. With first_ 30000, 5000 buffered and 4096 asked for,
        // this takes 2768 frames, then 1328 from the ring's start.
        const int64_t n = std::min({count - got, buffered_, capacity_ - first_});
        std::copy_n(ring_.begin() + first_ * channels_, n * channels_, out + got * channels_);
        first_ = (first_ + n) % capacity_;
        buffered_ -= n;
        got += n;
        changed_.notify_all();
    }
    return got;
}

void StreamDecoder::run() {
    lime::system::SignalStack::forThisThread();
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return quit_ || room() > 0; });
        if (quit_) return;
        const int64_t want = std::min(room(), kPieceFrames);
        reading_ = true;
        // The file is read without the lock, so read() can go on emptying the ring. That only adds
        // space, so `want` frames still fit afterwards.
        lock.unlock();
        VorbisFile::Stop stop = VorbisFile::Stop::None;
        const int64_t got = file_->read(piece_.data(), want, stop);
        lock.lock();
        reading_ = false;
        // Into the ring after the frames it holds, wrapping at its end.
        for (int64_t done = 0; done < got;) {
            const int64_t at = (first_ + buffered_) % capacity_;
            const int64_t n = std::min(got - done, capacity_ - at);
            std::copy_n(piece_.begin() + done * channels_, n * channels_, ring_.begin() + at * channels_);
            buffered_ += n;
            done += n;
        }
        left_ -= got;
        if (got < want) {
            stopped_ = true;
            stop_ = stop;
        }
        changed_.notify_all();
    }
}

}  // namespace openfl::media
