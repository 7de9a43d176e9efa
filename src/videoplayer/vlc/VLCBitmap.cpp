#include "videoplayer/vlc/VLCBitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "backend/Conductor.h"
#include "flixel/FlxG.h"
#include "lime/media/AudioManager.h"
#include "openfl/Lib.h"
#include "openfl/display/Stage.h"
#include "openfl/events/Event.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "runtime/RegularFile.h"

namespace videoplayer::vlc {

using openfl::display::BitmapData;
using openfl::events::Event;

namespace {

// The order in which the player's events are subscribed.
constexpr std::array<int, 8> kAttachOrder = {258, 260, 262, 261, 265, 266, 263, 264};
constexpr size_t kErrorFlag = 5;

// Backslashes become slashes, "." and ".." segments and doubled slashes fold away, and the
// result uses the platform's own separator.
std::string localPath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return std::filesystem::path(path).lexically_normal().make_preferred().string();
}

// Whether the file opens with an ISO media box (MP4, MOV), the kind of file LibVLC's MP4
// reader takes: judged by its content, not its name.
bool isIsoMedia(const std::string& path) {
    char head[8] = {};
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(runtime::RegularFile::openStream(path), std::fclose);
    if (!file || std::fread(head, 1, sizeof head, file.get()) != sizeof head) return false;
    for (const char* box : {"ftyp", "moov", "moof", "mdat", "free", "skip", "wide"})
        if (std::memcmp(head + 4, box, 4) == 0) return true;
    return false;
}

// The first video track's size and frame rate as the media knows them (zeros when unknown).
struct VideoTrack {
    uint32_t width = 0, height = 0;
    double fps = 0;
};

VideoTrack videoTrack(libvlc_media_t* media) {
    VideoTrack found;
    libvlc_media_track_t** tracks = nullptr;
    const unsigned count = libvlc_media_tracks_get(media, &tracks);
    for (unsigned i = 0; i < count; ++i) {
        const libvlc_media_track_t* t = tracks[i];
        if (t->i_type != libvlc_track_video || !t->video) continue;
        found.width = t->video->i_width;
        found.height = t->video->i_height;
        if (t->video->i_frame_rate_den) found.fps = static_cast<double>(t->video->i_frame_rate_num) / t->video->i_frame_rate_den;
        break;
    }
    if (tracks) libvlc_media_tracks_release(tracks, count);
    return found;
}

int32_t saturate(double ms) {
    if (std::isnan(ms)) return 0;
    return static_cast<int32_t>(std::clamp(std::trunc(ms), -2147483648.0, 2147483647.0));
}

}  // namespace

VLCBitmap::VLCBitmap() : Bitmap(nullptr, "auto", true) {
    // Without a sound device (the game then mixes into the silent output) LibVLC gets the
    // silent output as well, instead of failing on every device it knows.
    // LibVLC's own log stays off: it reports its internal fallbacks as errors, and the
    // failures that matter reach the game as player events. Its Lua scripts stay off too:
    // they would bind to the game's own Lua library, which is a different Lua, and crash.
    const bool silent = !lime::media::AudioManager::init() || lime::media::AudioManager::get_silent();
    // Its decoder threads stay two: frame threading keeps a decoder and its pictures per
    // thread, one per core by default, and the game's videos decode at ease on two.
    const char* const args[] = {"--quiet", "--no-lua", "--avcodec-threads=2", "--aout=adummy"};
    instance_ = libvlc_new(silent ? 4 : 3, args);
    if (instance_) audioOutput_ = libvlc_audio_output_list_get(instance_);
    // Held by this bitmap's own listener list only, so it must not hold the bitmap.
    addedListener_ = runtime::makeFunction(
        [this](runtime::Args args) {
            onAddedToStage(args.empty() ? runtime::Dynamic() : args[0]);
            return runtime::Dynamic();
        },
        1);
    if (stage_) onAddedToStage(runtime::Dynamic());
    else addEventListener(Event::ADDED_TO_STAGE, runtime::Dynamic(addedListener_));
}

VLCBitmap::~VLCBitmap() {
    releasePlayer();
    if (audioOutput_) libvlc_audio_output_list_release(audioOutput_);
    if (instance_) libvlc_release(instance_);
}

void VLCBitmap::onAddedToStage(const runtime::Dynamic&) {
    if (hasEventListener(Event::ADDED_TO_STAGE)) removeEventListener(Event::ADDED_TO_STAGE, runtime::Dynamic(addedListener_));
    if (stage_) stage_->addEventListener(Event::ENTER_FRAME, runtime::getField(runtime::Dynamic(this), "onEnterFrame"));
}

void VLCBitmap::fail(const std::string& reason) {
    {
        std::lock_guard<std::mutex> lock(failureLock_);
        if (failureReason_.empty()) failureReason_ = reason;
    }
    flags_[kErrorFlag].store(true);
}

std::string VLCBitmap::failure() const {
    const std::string reason = failureReason();
    return reason.empty() ? reason : path_ + ": " + reason;
}

std::string VLCBitmap::failureReason() const {
    std::lock_guard<std::mutex> lock(failureLock_);
    return failureReason_;
}

void VLCBitmap::releasePlayer() {
    if (mediaPlayer_) {
        // Detached first, so the old player's stop reports nothing to a new video.
        if (eventManager_)
            for (int type : kAttachOrder) libvlc_event_detach(eventManager_, type, &VLCBitmap::onEvent, this);
        // Stopping joins LibVLC's threads: no callback reaches this bitmap afterwards.
        libvlc_media_player_stop(mediaPlayer_);
        libvlc_media_player_release(mediaPlayer_);
    }
    if (mediaItem_) libvlc_media_release(mediaItem_);
    mediaPlayer_ = nullptr;
    mediaItem_ = nullptr;
    eventManager_ = nullptr;
    frames_->reset(0, 0);
}

void VLCBitmap::freeFrameResources() {
    if (texture_) texture_->dispose();
    texture_ = nullptr;
    if (bitmapData) bitmapData->dispose();
    bitmapData = nullptr;
}

void VLCBitmap::play(const std::string& path, bool loop, bool prepareOnly) {
    releasePlayer();
    for (auto& f : flags_) f.store(false);
    freeFrameResources();
    isDisplaying = false;
    videoWidth = videoHeight = 0;
    path_ = path;
    {
        std::lock_guard<std::mutex> lock(failureLock_);
        failureReason_.clear();
    }
    // The decoder opens the path itself and waits on a pipe for a writer: what is there must
    // be a regular file (a missing one is the decoder's own error).
    if (std::error_code ec; std::filesystem::exists(localPath(path), ec) && !runtime::RegularFile::is(localPath(path))) {
        fail("not a regular file");
        return;
    }
    if (!instance_ || !(mediaItem_ = libvlc_media_new_path(instance_, localPath(path).c_str())) ||
        !(mediaPlayer_ = libvlc_media_player_new_from_media(mediaItem_))) {
        releasePlayer();
        fail(instance_ ? "the decoder could not open it" : "the decoder did not start");
        return;
    }
    // An ISO media file goes straight to its reader. Otherwise LibVLC tries every reader it
    // has in turn whenever a stop interrupts the opening (a video prepared at a screen's
    // start), and loads each with its libraries: some 20 MB that the video never needs.
    if (isIsoMedia(localPath(path))) libvlc_media_add_option(mediaItem_, ":demux=mp4");
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    libvlc_media_parse(mediaItem_);  // synchronous: the duration and the track's size are known after it
#pragma GCC diagnostic pop
    // LibVLC 3 repeats only for a positive count (-1 plays once); 65535 is its largest.
    libvlc_media_add_option(mediaItem_, loop ? "input-repeat=65535" : "input-repeat=0");

    const VideoTrack track = videoTrack(mediaItem_);
    frames_->reset(track.width, track.height);
    frames_->attach(mediaPlayer_);

    eventManager_ = libvlc_media_player_event_manager(mediaPlayer_);
    bool attached = eventManager_ != nullptr;
    for (int type : kAttachOrder)
        if (attached && libvlc_event_attach(eventManager_, type, &VLCBitmap::onEvent, this) != 0) attached = false;
    if (!attached) {
        releasePlayer();
        fail("the decoder's events could not be followed");
        return;
    }
    if (!prepareOnly) playCached();
}

void VLCBitmap::playCached() {
    if (!mediaPlayer_) return;
    paused = false;
    if (libvlc_media_player_play(mediaPlayer_) != 0) {
        releasePlayer();
        fail("the decoder would not play it");
    }
}

void VLCBitmap::pause() {
    if (!mediaPlayer_) return;
    paused = true;
    libvlc_media_player_set_pause(mediaPlayer_, 1);
}

void VLCBitmap::resume() {
    if (!mediaPlayer_) return;
    paused = false;
    set_time(saturate(backend::Conductor::songPosition - startPos));
    libvlc_media_player_set_pause(mediaPlayer_, 0);
}

void VLCBitmap::stop() {
    if (!mediaPlayer_) return;
    paused = true;
    libvlc_media_player_stop(mediaPlayer_);
}

void VLCBitmap::dispose() {
    if (mediaPlayer_) paused = true;
    releasePlayer();
    // Always from the game's stage: a bitmap taken off the display list may still listen.
    flixel::FlxG::stage()->removeEventListener(Event::ENTER_FRAME, runtime::getField(runtime::Dynamic(this), "onEnterFrame"));
    freeFrameResources();
    isDisplaying = false;
    for (auto& f : flags_) f.store(false);
    for (size_t i = 0; i < flags_.size(); ++i) *callbackAt(i) = nullptr;
}

void VLCBitmap::onEvent(const libvlc_event_t* event, void* context) {
    auto* self = static_cast<VLCBitmap*>(context);
    // A file without a readable picture (a cut-off MP4 loses its index) "ends" at once
    // without a frame: that is an error, not a finished video.
    if (event->type == libvlc_MediaPlayerEndReached && !self->frames_->state().displayed) {
        self->fail("the file ended before its first picture (not a video, or cut off)");
        return;
    }
    if (event->type == libvlc_MediaPlayerEncounteredError) {
        self->fail(runtime::RegularFile::is(localPath(self->path_)) ? "the decoder could not read it" : "no such file");
        return;
    }
    for (size_t i = 0; i < kEventTypes.size(); ++i)
        if (kEventTypes[i] == event->type) self->flags_[i].store(true);
}

runtime::Dynamic* VLCBitmap::callbackAt(size_t index) {
    runtime::Dynamic* callbacks[] = {&onOpening, &onPlaying, &onPaused, &onStopped, &onEndReached, &onEncounteredError, &onForward, &onBackward};
    return callbacks[index];
}

void VLCBitmap::checkFlags() {
    runtime::Ref<VLCBitmap> keep(this);  // a handler may drop the last other reference
    for (size_t i = 0; i < flags_.size(); ++i) {
        if (!flags_[i].exchange(false)) continue;
        runtime::Dynamic callback = *callbackAt(i);
        if (!callback.isNull()) runtime::call(callback, {});
    }
}

void VLCBitmap::pollFrame() {
    const VLCFrameBuffer::State s = frames_->state();
    if (s.generation != frameGeneration_) {
        frameGeneration_ = s.generation;
        videoWidth = static_cast<int32_t>(s.width);
        videoHeight = static_cast<int32_t>(s.height);
        if (texture_ && (texture_->get_width() != videoWidth || texture_->get_height() != videoHeight)) freeFrameResources();
    }
    if (s.displayed) isDisplaying = true;
}

void VLCBitmap::onEnterFrame(const runtime::Dynamic&) {
    runtime::Ref<VLCBitmap> keep(this);
    checkFlags();
    pollFrame();
    if (get_isPlaying() && isDisplaying && videoWidth > 0 && videoHeight > 0 && !paused)
        render(openfl::Lib::getTimer() - currentTime, videoWidth * videoHeight * 4);
}

void VLCBitmap::render(double deltaTime, int32_t pixelsLength) {
    if (!texture_ && videoWidth > 0 && videoHeight > 0)
        if (auto context = flixel::FlxG::stage()->get_context3D())
            texture_ = context->createRectangleTexture(videoWidth, videoHeight, "bgra", true);
    if (!bitmapData && texture_) bitmapData = BitmapData::fromTexture(texture_);
    if (!smoothing) smoothing = true;
    // An infinite step limit follows the video's own frame rate.
    const double limit = 1000.0 / skipStepLimit == 0 ? get_fps() * get_rate() : skipStepLimit;
    if (!(deltaTime > limit)) return;
    currentTime += deltaTime;
    if (!texture_ || pixelsLength <= 0) return;
    const size_t needed = static_cast<size_t>(pixelsLength);
    frames_->withFrame(static_cast<uint32_t>(videoWidth), static_cast<uint32_t>(videoHeight), [&](const uint8_t* bytes, size_t length) {
        if (length >= needed) texture_->uploadFromByteArray(bytes, length, 0);
    });
}

double VLCBitmap::set_width(double value) {
    if (bitmapData && bitmapData->width > 0) scaleX = value / bitmapData->width;
    else scaleX = videoWidth != 0 ? value / videoWidth : 1;
    return value;
}

double VLCBitmap::set_height(double value) {
    if (bitmapData && bitmapData->height > 0) scaleY = value / bitmapData->height;
    else scaleY = videoHeight != 0 ? value / videoHeight : 1;
    return value;
}

int32_t VLCBitmap::get_time() const { return mediaPlayer_ ? static_cast<int32_t>(libvlc_media_player_get_time(mediaPlayer_)) : 0; }

int32_t VLCBitmap::set_time(int32_t value) {
    if (mediaPlayer_) libvlc_media_player_set_time(mediaPlayer_, value);
    return value;
}

double VLCBitmap::get_position() const { return mediaPlayer_ ? libvlc_media_player_get_position(mediaPlayer_) : 0; }

double VLCBitmap::set_position(double value) {
    if (mediaPlayer_) libvlc_media_player_set_position(mediaPlayer_, static_cast<float>(value));
    return value;
}

int32_t VLCBitmap::get_length() const { return mediaPlayer_ ? static_cast<int32_t>(libvlc_media_player_get_length(mediaPlayer_)) : 0; }

int32_t VLCBitmap::get_duration() const { return mediaItem_ ? static_cast<int32_t>(libvlc_media_get_duration(mediaItem_)) : 0; }

std::string VLCBitmap::get_mrl() const {
    if (!mediaItem_) return "";
    char* mrl = libvlc_media_get_mrl(mediaItem_);
    if (!mrl) return "";
    std::string text(mrl);
    libvlc_free(mrl);
    return text;
}

int32_t VLCBitmap::get_volume() const { return mediaPlayer_ ? libvlc_audio_get_volume(mediaPlayer_) : 0; }

int32_t VLCBitmap::set_volume(int32_t value) {
    if (mediaPlayer_) libvlc_audio_set_volume(mediaPlayer_, value);
    return value;
}

int32_t VLCBitmap::get_delay() const { return mediaPlayer_ ? static_cast<int32_t>(libvlc_audio_get_delay(mediaPlayer_)) : 0; }

int32_t VLCBitmap::set_delay(int32_t value) {
    if (mediaPlayer_) libvlc_audio_set_delay(mediaPlayer_, static_cast<int64_t>(value));
    return value;
}

double VLCBitmap::get_rate() const { return mediaPlayer_ ? libvlc_media_player_get_rate(mediaPlayer_) : 0; }

double VLCBitmap::set_rate(double value) {
    if (mediaPlayer_) libvlc_media_player_set_rate(mediaPlayer_, static_cast<float>(value));
    return value;
}

// The media's video frame rate (LibVLC's own player query is deprecated and reads the same).
double VLCBitmap::get_fps() const { return mediaPlayer_ && mediaItem_ ? videoTrack(mediaItem_).fps : 0; }
bool VLCBitmap::get_isPlaying() const { return mediaPlayer_ && libvlc_media_player_is_playing(mediaPlayer_); }
bool VLCBitmap::get_isSeekable() const { return mediaPlayer_ && libvlc_media_player_is_seekable(mediaPlayer_); }
bool VLCBitmap::get_canPause() const { return mediaPlayer_ && libvlc_media_player_can_pause(mediaPlayer_); }

std::vector<bool> VLCBitmap::pendingFlags() const {
    std::vector<bool> out;
    for (const std::atomic<bool>& flag : flags_) out.push_back(flag.load());
    return out;
}

std::string VLCBitmap::frameBytes() const {
    std::string bytes;
    const VLCFrameBuffer::State shown = frames_->state();
    frames_->withFrame(shown.width, shown.height,
                       [&bytes](const uint8_t* data, size_t length) { bytes.assign(reinterpret_cast<const char*>(data), length); });
    return bytes;
}

bool VLCBitmap::holds(Handle handle) const {
    switch (handle) {
        case Handle::Instance: return instance_ != nullptr;
        case Handle::AudioOutput: return audioOutput_ != nullptr;
        case Handle::MediaPlayer: return mediaPlayer_ != nullptr;
        case Handle::MediaItem: return mediaItem_ != nullptr;
        case Handle::EventManager: return eventManager_ != nullptr;
    }
    return false;
}

}  // namespace videoplayer::vlc

namespace {
// A handle reads true while the bitmap holds it, null otherwise.
template <videoplayer::vlc::VLCBitmap::Handle H>
void describeHandle(runtime::ClassBuilder<videoplayer::vlc::VLCBitmap>& b, const char* name) {
    b.property(name, +[](runtime::Object* o) {
        return static_cast<videoplayer::vlc::VLCBitmap*>(o)->holds(H) ? runtime::Dynamic(true) : runtime::Dynamic();
    }, nullptr);
}
}  // namespace

LUMEN_CLASS(videoplayer::vlc::VLCBitmap, "videoplayer.vlc.VLCBitmap", openfl::display::Bitmap) {
    using videoplayer::vlc::VLCBitmap;
    b.constructor<>();
    b.var<&VLCBitmap::skipStepLimit>("skipStepLimit");
    b.var<&VLCBitmap::videoWidth>("videoWidth");
    b.var<&VLCBitmap::videoHeight>("videoHeight");
    b.var<&VLCBitmap::isDisplaying>("isDisplaying");
    b.var<&VLCBitmap::paused>("paused");
    b.var<&VLCBitmap::onOpening>("onOpening");
    b.var<&VLCBitmap::onPlaying>("onPlaying");
    b.var<&VLCBitmap::onPaused>("onPaused");
    b.var<&VLCBitmap::onStopped>("onStopped");
    b.var<&VLCBitmap::onEndReached>("onEndReached");
    b.var<&VLCBitmap::onEncounteredError>("onEncounteredError");
    b.var<&VLCBitmap::onForward>("onForward");
    b.var<&VLCBitmap::onBackward>("onBackward");
    b.property<&VLCBitmap::texture>("texture");
    b.var<&VLCBitmap::startPos>("startPos");
    b.var<&VLCBitmap::currentTime>("currentTime");
    b.property<&VLCBitmap::get_time, &VLCBitmap::set_time>("time");
    b.property<&VLCBitmap::get_position, &VLCBitmap::set_position>("position");
    b.property<&VLCBitmap::get_length>("length");
    b.property<&VLCBitmap::get_duration>("duration");
    b.property<&VLCBitmap::get_mrl>("mrl");
    b.property<&VLCBitmap::get_volume, &VLCBitmap::set_volume>("volume");
    b.property<&VLCBitmap::get_delay, &VLCBitmap::set_delay>("delay");
    b.property<&VLCBitmap::get_rate, &VLCBitmap::set_rate>("rate");
    b.property<&VLCBitmap::get_fps>("fps");
    b.property<&VLCBitmap::get_isPlaying>("isPlaying");
    b.property<&VLCBitmap::get_isSeekable>("isSeekable");
    b.property<&VLCBitmap::get_canPause>("canPause");
    b.method<&VLCBitmap::play>("play", {false, false});
    b.method<&VLCBitmap::playCached>("playCached");
    b.method<&VLCBitmap::pause>("pause");
    b.method<&VLCBitmap::resume>("resume");
    b.method<&VLCBitmap::stop>("stop");
    b.method<&VLCBitmap::dispose>("dispose");
    b.method<&VLCBitmap::checkFlags>("checkFlags");
    b.method<&VLCBitmap::render>("render");
    b.method<&VLCBitmap::onAddedToStage>("onAddedToStage");
    b.method<&VLCBitmap::onEnterFrame>("onEnterFrame");
    b.property<&VLCBitmap::pendingFlags>("flags");
    // The frame buffer and its view are one picture to scripts, as bytes in a string.
    b.property<&VLCBitmap::frameBytes>("pixels");
    b.property<&VLCBitmap::frameBytes>("buffer");
    describeHandle<VLCBitmap::Handle::Instance>(b, "instance");
    describeHandle<VLCBitmap::Handle::AudioOutput>(b, "audioOutput");
    describeHandle<VLCBitmap::Handle::MediaPlayer>(b, "mediaPlayer");
    describeHandle<VLCBitmap::Handle::MediaItem>(b, "mediaItem");
    describeHandle<VLCBitmap::Handle::EventManager>(b, "eventManager");
    b.method<&VLCBitmap::get_time>("get_time");
    b.method<&VLCBitmap::set_time>("set_time");
    b.method<&VLCBitmap::get_position>("get_position");
    b.method<&VLCBitmap::set_position>("set_position");
    b.method<&VLCBitmap::get_length>("get_length");
    b.method<&VLCBitmap::get_duration>("get_duration");
    b.method<&VLCBitmap::get_mrl>("get_mrl");
    b.method<&VLCBitmap::get_volume>("get_volume");
    b.method<&VLCBitmap::set_volume>("set_volume");
    b.method<&VLCBitmap::get_delay>("get_delay");
    b.method<&VLCBitmap::set_delay>("set_delay");
    b.method<&VLCBitmap::get_rate>("get_rate");
    b.method<&VLCBitmap::set_rate>("set_rate");
    b.method<&VLCBitmap::get_fps>("get_fps");
    b.method<&VLCBitmap::get_isPlaying>("get_isPlaying");
    b.method<&VLCBitmap::get_isSeekable>("get_isSeekable");
    b.method<&VLCBitmap::get_canPause>("get_canPause");
}
