#pragma once
// VideoHandler: a video bitmap that puts itself into the game's display list (below the
// mouse cursor), plays with the game's volume, may pause the music meanwhile, can be skipped
// by keys, fits itself to the window and cleans itself up at the end or on an error, then
// calls `finishCallback`. A handler plays one video and is not reused.
//
// While it plays, the stage's frame listener holds it; the game's display list holds it
// until the end. Its own callbacks refer back to it without holding it.
#include "runtime/ArrayObj.h"
#include "videoplayer/vlc/VLCBitmap.h"

namespace videoplayer {

class VideoHandler : public vlc::VLCBitmap {
    LUMEN_OBJECT(VideoHandler)
    explicit VideoHandler(int32_t index = 0);

    bool canSkip = false;
    runtime::Ref<runtime::ArrayObj> skipKeys = runtime::make<runtime::ArrayObj>(std::initializer_list<runtime::Dynamic>{32});
    bool canUseSound = true;
    bool canUseAutoResize = true;
    runtime::Dynamic openingCallback;
    runtime::Dynamic finishCallback;
    bool pauseMusic = false;

    void playVideo(const std::string& path, bool loop, bool pauseMusic, bool prepareOnly);
    void update(const runtime::Dynamic& event);
    // The game's aspect fitted to the window: the width for 0, the height for 1, else 0.
    int32_t calcSize(int32_t ind) const;
    void onVLCOpening();
    void onVLCEndReached();
    void onVLCEncounteredError();

private:
    // The game's volume as LibVLC's percent, silent when muted or sound is off.
    int32_t gameVolume() const;
    // The video's path as the caller named it (under the game's folder), for the error box.
    std::string givenPath_;
};

}  // namespace videoplayer
