#pragma once
// One OpenAL source playing one Sound, for one FlxSound.
//
// A decoded clip plays from its shared buffer. A streamed clip plays from this channel's own
// decoder on the file, which decodes ahead on its own thread: a quarter of a second is queued
// when play starts or moves, and the AudioManager's update tops the queue up to about a second
// ahead (scaled by the pitch) in pieces of roughly a frame's worth. Each queued
// piece remembers where in the clip it starts, so the position, loops (the decoder wraps
// at the end) and the end read as they would from one buffer. A file that is damaged, cut
// short or gone plays silence from there to the clip's length, said once in the log, so the
// clock and the end stay where the clip said they would be.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lime/media/AudioFeed.h"
#include "openfl/media/Sound.h"

namespace openfl::media {

class StreamDecoder;

class SoundChannel final : public lime::media::AudioFeed {
public:
    // A channel in the current audio context; null without audio, with nothing to play, or
    // when the device has no source left.
    static std::unique_ptr<SoundChannel> open(runtime::Ref<Sound> sound);
    ~SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    // Whether the channel belongs to the audio context that is open now.
    bool current() const;
    // (Re)starts at a position, in ms (clamped to the clip).
    void playFrom(double ms);
    void pause();
    // Ends play: ended() from now on.
    void stop();
    // Moves a playing channel.
    void seek(double ms);
    // The play position in ms; the clip's length once ended.
    double position() const;
    bool playing() const;
    // Stopped, by the end of the clip or by stop().
    bool ended() const;
    void setGain(double gain);
    void setPitch(double pitch);
    void setLooping(bool looping);

    void feed() override;

private:
    struct Piece {
        double start;  // the clip frame it begins at
        int64_t frames;
        uint32_t buffer;
    };
    SoundChannel(runtime::Ref<Sound> sound, uint32_t source);
    int sourceState() const;
    double framesToMs(double frames) const;
    double msToFrames(double ms) const;
    bool moreToCome() const;
    // Empties the queue and points the decoder at a clip position, in frames.
    void restartAt(double at);
    // Unqueues what the source has played.
    void recycle();
    // Queues pieces until `ahead` frames wait to be played or `budget` frames were added.
    void topUp(int64_t ahead, int64_t budget);
    bool queuePiece(int64_t frames);
    // Plays silence from here on, said once.
    void giveUp(const std::string& why, int64_t frame);

    runtime::Ref<Sound> sound_;
    uint32_t source_ = 0;
    uint32_t generation_ = 0;
    double pitch_ = 1;
    bool looping_ = false;
    // Streamed clips only.
    std::unique_ptr<StreamDecoder> decoder_;
    // Queued on the source, oldest first: a few dozen at most, in storage that stays (a deque
    // takes a block from the heap every few pieces as the queue moves along).
    std::vector<Piece> pieces_;
    std::vector<uint32_t> spare_;    // buffers made and not queued
    std::vector<int16_t> samples_;   // a piece being decoded
    int64_t queued_ = 0;             // frames in pieces_
    int64_t decodeAt_ = 0;           // the clip frame the next piece starts at
    // What a seek asked for past that whole frame: the position reads as asked, as a
    // buffer source's does, though the decoder starts on the frame.
    double fraction_ = 0;
    bool wantPlaying_ = false;
    bool silent_ = false;            // the decoder gave up; silence until a seek succeeds
    bool reported_ = false;
};

}  // namespace openfl::media
