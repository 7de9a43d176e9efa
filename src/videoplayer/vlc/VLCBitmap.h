#pragma once
// VLCBitmap: a display bitmap that plays one video file through LibVLC.
//
// LibVLC decodes on its own threads into the frame store (VLCFrameBuffer) and raises one
// flag per player event; nothing else happens there. Once per game frame the stage's
// "enterFrame" event reaches `onEnterFrame` on the main thread, which turns the raised flags
// into the `on...` callbacks (in flag order, one call per flag however often the event came)
// and uploads the newest frame into a rectangle texture that backs `bitmapData`. The texture
// is made at the first upload and made again when the video's size changes.
//
// Ownership: the bitmap owns its LibVLC instance, player and media. A second `play`, and
// `dispose`, stop and release the current player and media first (also while paused); the
// instance lives as long as the bitmap. While it listens to the stage, the stage holds it.
// The instance, and the media and player of the file it plays, may come opened ahead from
// VideoPreload; the bitmap then owns its share of them as of its own.
#include <vlc/vlc.h>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "openfl/display/Bitmap.h"
#include "openfl/display3D/textures/RectangleTexture.h"
#include "videoplayer/vlc/VLCFrameBuffer.h"

namespace videoplayer::vlc {

class VLCBitmap : public openfl::display::Bitmap {
    LUMEN_OBJECT(VLCBitmap)
    VLCBitmap();
    ~VLCBitmap() override;

    // Whether videos play into the silent output (there is no sound device).
    static bool silentOutput();
    // A LibVLC instance as every bitmap starts one; null when LibVLC does not start.
    static libvlc_instance_t* newInstance(bool silent);
    // `file`'s media, parsed, as a bitmap plays it; null when LibVLC does not take the path.
    static libvlc_media_t* openMedia(libvlc_instance_t* instance, const std::string& file);

    // LibVLC's media-player event numbers in flag order: Opening, Playing, Paused, Stopped,
    // EndReached, EncounteredError, Forward, Backward.
    static constexpr std::array<int, 8> kEventTypes = {258, 260, 261, 262, 265, 266, 263, 264};

    double skipStepLimit = 0;  // ms between two uploads at least
    int32_t videoWidth = 0;
    int32_t videoHeight = 0;
    bool isDisplaying = false;  // a decoded frame has been shown since `play`
    bool paused = false;        // no uploads while set
    runtime::Dynamic onOpening, onPlaying, onPaused, onStopped, onEndReached, onEncounteredError, onForward, onBackward;
    int32_t startPos = 0;     // song position (ms) the video was started at
    double currentTime = 0;   // timer value (ms) of the last upload

    // Opens the file and sets up the player; starts it unless prepareOnly. A failure of
    // LibVLC raises the EncounteredError event, as a file LibVLC cannot read does.
    void play(const std::string& path, bool loop, bool prepareOnly);
    void playCached();
    void pause();
    // Seeks to the song (Conductor.songPosition - startPos) and un-pauses.
    void resume();
    void stop();
    virtual void dispose();

    void checkFlags();
    void render(double deltaTime, int32_t pixelsLength);
    void onAddedToStage(const runtime::Dynamic& event);
    void onEnterFrame(const runtime::Dynamic& event);

    double set_width(double value) override;
    double set_height(double value) override;

    int32_t get_time() const;
    int32_t set_time(int32_t value);
    double get_position() const;
    double set_position(double value);
    int32_t get_length() const;
    int32_t get_duration() const;
    std::string get_mrl() const;
    // Why the last video failed, with its file: "" while nothing failed since `play`.
    std::string failure() const;
    // The same without the file.
    std::string failureReason() const;
    int32_t get_volume() const;
    int32_t set_volume(int32_t value);
    int32_t get_delay() const;
    int32_t set_delay(int32_t value);
    double get_rate() const;
    double set_rate(double value);
    double get_fps() const;
    bool get_isPlaying() const;
    bool get_isSeekable() const;
    bool get_canPause() const;

    const runtime::Ref<openfl::display3D::textures::RectangleTexture>& texture() const { return texture_; }
    libvlc_media_player_t* mediaPlayer() const { return mediaPlayer_; }

    // The pending event flags, in the order of the callbacks.
    std::vector<bool> pendingFlags() const;
    // The newest decoded picture, videoWidth x videoHeight x 4 bytes (B, G, R, padding), ""
    // while there is none. A copy: the decoder replaces its buffers while the video plays.
    std::string frameBytes() const;
    // The LibVLC handles the bitmap may hold. Scripts learn whether one is held, never the
    // handle itself: a native pointer in a script value could outlive what it points to.
    enum class Handle { Instance, AudioOutput, MediaPlayer, MediaItem, EventManager };
    bool holds(Handle handle) const;

private:
    static void onEvent(const libvlc_event_t* event, void* context);
    // Fails like LibVLC's own errors: the EncounteredError flag, handled on the next frame.
    // Called from LibVLC's threads too, hence the lock around the reason.
    void fail(const std::string& reason);
    void releasePlayer();
    void freeFrameResources();
    // Takes the size and the display mark from the frame store.
    void pollFrame();
    runtime::Dynamic* callbackAt(size_t index);

    std::array<std::atomic<bool>, 8> flags_{};
    std::string path_;  // the file given to `play`
    mutable std::mutex failureLock_;
    std::string failureReason_;
    std::unique_ptr<VLCFrameBuffer> frames_ = std::make_unique<VLCFrameBuffer>();
    uint64_t frameGeneration_ = 0;
    runtime::Ref<openfl::display3D::textures::RectangleTexture> texture_;
    runtime::Ref<runtime::FunctionObj> addedListener_;
    libvlc_instance_t* instance_ = nullptr;
    libvlc_audio_output_t* audioOutput_ = nullptr;
    libvlc_media_player_t* mediaPlayer_ = nullptr;
    libvlc_media_t* mediaItem_ = nullptr;
    libvlc_event_manager_t* eventManager_ = nullptr;
};

}  // namespace videoplayer::vlc
