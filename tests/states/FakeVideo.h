#pragma once
// Stands in for the video sprite and its bitmap in builds where video playback is not
// registered: the sprite opens nothing and the bitmap keeps the flags the stage relies on
// (`paused`, `startPos`) and counts starts, so tests can tell a started video from a stopped one.
#include "flixel/FlxSprite.h"

class FakeVideoBitmap : public runtime::Object {
    LUMEN_OBJECT(FakeVideoBitmap)
    bool paused = false;
    int32_t startPos = 0;
    bool playing = false;
    std::string opened;
    double seekedTo = -1;  // ms, by the last resume

    void playCached();
    void pause();
    void resume();
    void stop();
};

class FakeVideoSprite : public flixel::FlxSprite {
    LUMEN_OBJECT(FakeVideoSprite)
    FakeVideoSprite(double x = 0, double y = 0);
    runtime::Ref<FakeVideoBitmap> bitmap = runtime::make<FakeVideoBitmap>();
    void playVideo(const std::string& path, bool loop, bool pauseMusic, bool holdStart);
};

// Registers the stand-in under the video sprite's class name unless the real one is there.
void installFakeVideo();
