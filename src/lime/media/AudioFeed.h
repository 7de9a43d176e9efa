#pragma once
// Something that hands the output more samples while it plays (a streamed sound). The
// AudioManager feeds every registered one on each update, and the silent output also before
// every piece it renders, so a stream never runs dry on the game's clock.
namespace lime::media {

class AudioFeed {
public:
    virtual void feed() = 0;

protected:
    ~AudioFeed() = default;
};

}  // namespace lime::media
