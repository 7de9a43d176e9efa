#pragma once
// VideoSprite: a sprite that shows a video, so it can be placed, scaled, layered, faded and
// drawn by cameras like any other sprite. A hidden VideoHandler plays it; once the handler
// has a frame, the sprite takes the handler's texture-backed bitmap as its graphic, and every
// later upload shows without further work.
//
// The sprite owns its handler's callbacks: they refer to the sprite without holding it, so
// the sprite unhooks them, and ends the video, when it is destroyed or freed.
#include <optional>

#include "flixel/FlxSprite.h"
#include "videoplayer/VideoHandler.h"

namespace videoplayer {

class VideoSprite : public flixel::FlxSprite {
    LUMEN_OBJECT(VideoSprite)
    explicit VideoSprite(double x = 0, double y = 0);
    ~VideoSprite() override;

    runtime::Ref<VideoHandler> bitmap;
    std::optional<int32_t> canvasWidth;
    std::optional<int32_t> canvasHeight;
    bool oneTime = false;
    runtime::Dynamic openingCallback;
    runtime::Dynamic graphicLoadedCallback;
    runtime::Dynamic finishCallback;

    void playVideo(const std::string& path, bool loop, bool pauseMusic, bool prepareOnly);
    void update(double elapsed) override;
    void destroy() override;

private:
    void endVideo();
    runtime::Ref<openfl::display::BitmapData> shown_;  // the handler's bitmap the graphic was made from
};

}  // namespace videoplayer
