#pragma once
// A streamed clip's decoder, decoding ahead on a thread of its own so that the main thread
// only copies samples out (the frame's update then never waits on Vorbis).
//
// The thread reads the file on from the last restart, in order, into a buffer of a fixed
// size, and stops at the first short read (the end, a gap or damage), remembering why: the
// samples and stops that read() hands out are the ones reading the file directly from the
// same restart would give, whatever the pieces asked for. The file is touched by one thread
// at a time: a restart waits for the read in progress, then seeks on the caller's thread.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "openfl/media/VorbisFile.h"

namespace openfl::media {

class StreamDecoder {
public:
    explicit StreamDecoder(std::unique_ptr<VorbisFile> file);
    ~StreamDecoder();
    StreamDecoder(const StreamDecoder&) = delete;
    StreamDecoder& operator=(const StreamDecoder&) = delete;

    // Drops what was decoded ahead and moves the file to `frame` (false when it cannot get
    // there: decoding goes on from wherever the file stands, as a direct read would); at
    // most `frames` more are decoded until the next restart.
    bool restart(int64_t frame, int64_t frames);
    // As VorbisFile::read, from the samples decoded ahead; waits for those not decoded yet.
    int64_t read(int16_t* out, int64_t count, VorbisFile::Stop& stop);

private:
    void run();
    // Frames the worker may still add now.
    int64_t room() const;

    std::unique_ptr<VorbisFile> file_;
    const int32_t channels_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<int16_t> ring_;  // decoded frames, a ring of `capacity_` frames
    int64_t capacity_;
    int64_t first_ = 0;          // ring frame of the oldest decoded frame
    int64_t buffered_ = 0;       // frames decoded and not read yet
    int64_t left_ = 0;           // frames still to decode before the next restart
    bool stopped_ = false;       // a short read: nothing more until a restart
    VorbisFile::Stop stop_ = VorbisFile::Stop::None;
    bool reading_ = false;       // the worker is in the file
    bool restarting_ = false;    // a restart waits for it
    bool quit_ = false;
    std::vector<int16_t> piece_;  // the worker's read, before it enters the ring
    std::thread worker_;
};

}  // namespace openfl::media
