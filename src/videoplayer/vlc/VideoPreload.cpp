/*
 * Keeps one LibVLC instance, media and player opened ahead on a worker thread behind a single
 * process-wide object. A start launches the worker, which publishes its results under the mutex;
 * instance, take and drop first join it and then lock, so they see a finished opening. The static
 * functions at the end forward to that object.
 */
#include "videoplayer/vlc/VideoPreload.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "runtime/FileStamp.h"
#include "runtime/RegularFile.h"
#include "videoplayer/vlc/VLCBitmap.h"

namespace videoplayer::vlc {

namespace {

// One spelling for a file however it was given (relative, with "." or doubled slashes).
std::string sameFile(const std::string& file) {
    // With /game as the working directory, "./a//b.mp4" becomes "/game/a/b.mp4". The clean-up
    // works on the text alone, so symbolic links are not resolved.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    return error ? file : absolute.lexically_normal().string();
}

class Preload {
public:
    ~Preload() { drop(); }

    void start(const std::string& file, uint64_t screen) {
        // Must come before the lock, because drop takes the same non-recursive mutex. It also
        // joins the old worker: assigning to a thread that is still joinable would end the
        // program.
        drop();
        std::lock_guard lock(mutex_);
        file_ = sameFile(file);
        screen_ = screen;
        const bool silent = VLCBitmap::silentOutput();  // read here: the sound device is the main thread's
        worker_ = std::thread([this, silent] { open(silent); });
    }

    void opens(uint64_t screen) {
        bool other;
        {
            std::lock_guard lock(mutex_);
            // A screen_ of 0 means no preload is tied to a screen. The drop happens after this
            // block, once the mutex is free again.
            other = screen_ && screen != screen_;
        }
        if (other) drop();
    }

    libvlc_instance_t* instance() {
        finish();
        std::lock_guard lock(mutex_);
        // The extra reference belongs to the caller; the preload's own is given up in drop.
        if (instance_) libvlc_retain(instance_);
        return instance_;
    }

    VideoPreload::Opened take(const std::string& file, libvlc_instance_t* instance) {
        finish();
        std::lock_guard lock(mutex_);
        if (!opened_.player || instance != instance_ || sameFile(file) != file_) return {};
        // Emptying the member hands over ownership, so a later drop does not release the same
        // media and player again.
        VideoPreload::Opened opened = std::exchange(opened_, {});
        // A changed file empties the pair, so the caller gets two nulls.
        if (runtime::FileStamp::of(file_) != stamp_) release(opened);
        return opened;
    }

    void drop() {
        finish();
        std::lock_guard lock(mutex_);
        release(opened_);
        if (instance_) libvlc_release(instance_);
        instance_ = nullptr;
        file_.clear();
        stamp_.reset();
        screen_ = 0;
    }

private:
    // On the worker: what a bitmap's play would do with the file, kept only when the file
    // is the same before and after.
    void open(bool silent) {
        std::string file;
        {
            std::lock_guard lock(mutex_);
            file = file_;
        }
        const std::optional<runtime::FileStamp> before = runtime::FileStamp::of(file);
        if (!before || !runtime::RegularFile::is(file)) return;
        libvlc_instance_t* instance = VLCBitmap::newInstance(silent);
        VideoPreload::Opened opened;
        opened.media = instance ? VLCBitmap::openMedia(instance, file) : nullptr;
        opened.player = opened.media ? libvlc_media_player_new_from_media(opened.media) : nullptr;
        // This clears only the media and player; the instance is still stored below for a bitmap
        // to start with.
        if (runtime::FileStamp::of(file) != before) release(opened);
        std::lock_guard lock(mutex_);
        instance_ = instance;
        opened_ = opened.player ? opened : VideoPreload::Opened{};
        if (!opened.player && opened.media) libvlc_media_release(opened.media);
        stamp_ = before;
    }

    void finish() {
        // Call this without holding the mutex: the worker locks it to finish, so joining under it
        // would deadlock.
        if (worker_.joinable()) worker_.join();
    }

    static void release(VideoPreload::Opened& opened) {
        if (opened.player) libvlc_media_player_release(opened.player);
        if (opened.media) libvlc_media_release(opened.media);
        opened = {};
    }

    std::mutex mutex_;
    std::thread worker_;
    std::string file_;
    std::optional<runtime::FileStamp> stamp_;
    uint64_t screen_ = 0;
    libvlc_instance_t* instance_ = nullptr;
    VideoPreload::Opened opened_;
};

Preload& preload() {
    static Preload p;
    return p;
}

}  // namespace

void VideoPreload::start(const std::string& file, uint64_t screen) { preload().start(file, screen); }
void VideoPreload::opens(uint64_t screen) { preload().opens(screen); }
libvlc_instance_t* VideoPreload::instance() { return preload().instance(); }
VideoPreload::Opened VideoPreload::take(const std::string& file, libvlc_instance_t* instance) { return preload().take(file, instance); }
void VideoPreload::drop() { preload().drop(); }

}  // namespace videoplayer::vlc
