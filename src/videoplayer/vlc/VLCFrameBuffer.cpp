/*
 * Connects a LibVLC player to a pair of picture buffers through static callbacks that get the
 * store back from the opaque pointer. The format callback fixes the size and allocates both
 * buffers, the lock callback lends out the back one, and the display callback copies it to the
 * front for the reader. One mutex guards the buffers, sizes and marks.
 */
#include "videoplayer/vlc/VLCFrameBuffer.h"

#include <vlc/vlc.h>

#include <cstring>

namespace videoplayer::vlc {

void VLCFrameBuffer::attach(libvlc_media_player_t* player) {
    libvlc_video_set_format_callbacks(player, &VLCFrameBuffer::onFormat, &VLCFrameBuffer::onCleanup);
    libvlc_video_set_callbacks(player, &VLCFrameBuffer::onLock, &VLCFrameBuffer::onUnlock, &VLCFrameBuffer::onDisplay, this);
}

void VLCFrameBuffer::reset(uint32_t trackWidth, uint32_t trackHeight) {
    std::lock_guard<std::mutex> guard(mutex_);
    back_ = {};
    front_ = {};
    frontReady_ = false;
    width_ = height_ = 0;
    trackWidth_ = trackWidth;
    trackHeight_ = trackHeight;
    displayed_ = false;
    // The count keeps rising across videos instead of restarting, so a reader holding an older
    // number sees that its frame size is stale.
    ++generation_;
}

VLCFrameBuffer::State VLCFrameBuffer::state() {
    std::lock_guard<std::mutex> guard(mutex_);
    return {width_, height_, generation_, displayed_};
}

void VLCFrameBuffer::chooseSize(uint32_t trackWidth, uint32_t trackHeight, uint32_t& width, uint32_t& height) {
    // LibVLC 3 may propose the decoder's padded height (rounded up to 32 rows, plus 2) and
    // then stretch the picture into it; asking for the track's own height keeps it 1:1.
    constexpr uint32_t kPadding = 33;
    // A 1920x1080 track proposed as 1920x1090 differs by 10 rows and becomes 1080. Testing height
    // > trackHeight first keeps the unsigned subtraction from wrapping.
    if (trackWidth == width && trackHeight > 0 && height > trackHeight && height - trackHeight <= kPadding) height = trackHeight;
}

unsigned VLCFrameBuffer::onFormat(void** opaque, char* chroma, unsigned* width, unsigned* height, unsigned* pitches, unsigned* lines) {
    auto* self = static_cast<VLCFrameBuffer*>(*opaque);
    std::lock_guard<std::mutex> guard(self->mutex_);
    uint32_t w = *width, h = *height;
    chooseSize(self->trackWidth_, self->trackHeight_, w, h);
    // Cleared before the size is judged, so withFrame gives nothing until onDisplay has copied a
    // picture in the new format.
    self->frontReady_ = false;
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) {
        self->back_ = {};
        self->front_ = {};
        self->width_ = self->height_ = 0;
        ++self->generation_;
        return 0;  // refused: LibVLC reports an error for the video
    }
    std::memcpy(chroma, "RV32", 4);  // B, G, R, padding in memory: the BGRA texture's layout
    *width = w;
    *height = h;
    pitches[0] = w * 4;
    lines[0] = h;
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    self->back_.assign(bytes, 0);
    self->front_.assign(bytes, 0);
    self->width_ = w;
    self->height_ = h;
    ++self->generation_;
    return 1;
}

void VLCFrameBuffer::onCleanup(void*) {}

void* VLCFrameBuffer::onLock(void* opaque, void** planes) {
    auto* self = static_cast<VLCFrameBuffer*>(opaque);
    std::lock_guard<std::mutex> guard(self->mutex_);
    // The mutex covers only fetching the pointer. LibVLC fills the buffer after this returns, so
    // finished pictures are copied out in onDisplay.
    planes[0] = self->back_.data();
    return nullptr;
}

void VLCFrameBuffer::onUnlock(void*, void*, void* const*) {}

void VLCFrameBuffer::onDisplay(void* opaque, void*) {
    auto* self = static_cast<VLCFrameBuffer*>(opaque);
    std::lock_guard<std::mutex> guard(self->mutex_);
    // After a reset or a refused format both buffers are empty; returning here keeps both marks
    // false.
    if (self->back_.empty() || self->back_.size() != self->front_.size()) return;
    std::memcpy(self->front_.data(), self->back_.data(), self->back_.size());
    self->frontReady_ = true;
    self->displayed_ = true;
}

}  // namespace videoplayer::vlc
