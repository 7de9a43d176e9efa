/*
 * Decodes a list of image files on worker threads ahead of their use and hands each picture over
 * once. A start queues the files, workers turn them into premultiplied pixels, and an optional
 * step on the thread with the GL context moves finished pixels into textures before `take` removes
 * the entry. One mutex guards the queue and the entries, and workers give it up while they read a
 * file. Dropping ends a round: it joins the workers, gives back what nobody took and returns the
 * names asked for meanwhile, in order of first request.
 */
#include "openfl/display/PicturePreload.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "lime/graphics/GL.h"
#include "lime/graphics/ImageCodec.h"
#include "lime/graphics/PictureBudget.h"
#include "lime/ui/Window.h"
#include "openfl/display/Premultiply.h"

namespace openfl::display {

namespace {

namespace fs = std::filesystem;

// What tells a file's bytes from other bytes at the same path, cheaply.
struct FileStamp {
    uintmax_t size = 0;
    fs::file_time_type written;
    // Both fields count: a rewrite that keeps the size is still seen by its write time.
    bool operator==(const FileStamp&) const = default;
};

// Empty when either query fails, as for a missing file; the error_code overloads report that
// without throwing.
std::optional<FileStamp> stampOf(const std::string& file) {
    std::error_code error;
    const uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;
    const fs::file_time_type written = fs::last_write_time(file, error);
    if (error) return std::nullopt;
    return FileStamp{size, written};
}

// A few workers at most, one fewer than the cores this process may run on, so the screen
// that still shows keeps a core.
size_t workerCount(size_t files) {
    // With many files, 8 usable cores give min(4, 7) = 4 workers and 2 give one; a single core
    // still gets one. No files means no workers. If the affinity query fails, 2 cores are assumed.
    cpu_set_t cpus;
    const int usable = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 2;
    return std::min<size_t>({files, 4, static_cast<size_t>(std::max(1, usable - 1))});
}

// Moves from Waiting to Decoding to Ready or Failed. Each name in `waiting_` has an entry here in
// Waiting, so whoever takes such an entry away must also remove the name. The stamp is set only
// for Ready.
struct Entry {
    enum class State { Waiting, Decoding, Ready, Failed } state = State::Waiting;
    PicturePreload::Picture picture;
    FileStamp stamp;
};

class Preload {
public:
    // Joins the workers, since destroying a joinable std::thread ends the process.
    ~Preload() { drop(); }

    void start(const std::vector<std::string>& files, uint64_t screen) {
        // Must come before the lock: `drop` takes the same non-recursive mutex.
        drop();
        std::lock_guard lock(mutex_);
        noting_ = true;
        screen_ = screen;
        for (const std::string& file : files)
            if (!entries_.count(file) && stampOf(file)) {
                entries_.emplace(file, Entry());
                waiting_.push_back(file);
            }
        // The new workers block on the mutex until this function returns.
        for (size_t i = workerCount(waiting_.size()); i > 0; --i) workers_.emplace_back([this] { work(); });
    }

    std::optional<PicturePreload::Picture> take(const std::string& file) {
        std::unique_lock lock(mutex_);
        // Noted before the lookup, so files that were not preloaded are listed too, each once.
        if (noting_ && askedOnce_.insert(file).second) asked_.push_back(file);
        auto it = entries_.find(file);
        if (it == entries_.end()) return std::nullopt;
        // Waits only for a decode already under way; a file still queued is left to the caller
        // rather than waited for.
        changed_.wait(lock, [&] { return it->second.state != Entry::State::Decoding; });
        Entry entry = std::move(it->second);
        entries_.erase(it);
        // Otherwise a worker would later pop the name and make a fresh entry for it.
        if (entry.state == Entry::State::Waiting) waiting_.erase(std::find(waiting_.begin(), waiting_.end(), file));
        if (entry.state != Entry::State::Ready) return std::nullopt;
        // A texture of a context that has gone holds nothing: the load decodes the file.
        const bool lost = entry.picture.texture && entry.picture.context != lime::ui::Window::contextId();
        // A file that has since vanished has an empty stamp, which also compares unequal.
        if (lost || stampOf(file) != entry.stamp) {
            forget(entry.picture);
            return std::nullopt;
        }
        // The budget claim is not released here: it goes to the caller with the picture.
        return std::move(entry.picture);
    }

    std::vector<std::string> drop() {
        {
            std::lock_guard lock(mutex_);
            waiting_.clear();
        }
        // Joined without the lock, because a worker needs it to store its last result. With the
        // queue empty, each stops after the picture in hand.
        for (std::thread& worker : workers_) worker.join();
        workers_.clear();
        for (auto& [file, entry] : entries_)
            if (entry.state == Entry::State::Ready) forget(entry.picture);
        entries_.clear();
        noting_ = false;
        lettingGo_ = false;
        screen_ = 0;
        askedOnce_.clear();
        return std::exchange(asked_, {});
    }

    void opens(uint64_t screen) {
        bool other;
        {
            std::lock_guard lock(mutex_);
            // A `screen_` of 0 matches no particular screen, so such a preload stays until it is
            // dropped otherwise.
            other = noting_ && screen_ && screen != screen_;
        }
        if (other) drop();
    }

    // Gives back what was decoded and not taken, and decodes nothing more: the loads that
    // follow decode their files as without a preload. Files asked for are still noted.
    bool letGo() {
        std::unique_lock lock(mutex_);
        bool freed = false;
        // Stays set until `drop`, so a worker finishing during the wait below discards its
        // picture.
        lettingGo_ = true;
        waiting_.clear();
        // A picture being decoded holds its claim until its worker is done, and then gives it back.
        const auto decoding = [&] {
            return std::any_of(entries_.begin(), entries_.end(), [](const auto& e) { return e.second.state == Entry::State::Decoding; });
        };
        if (decoding()) {
            freed = true;
            changed_.wait(lock, [&] { return !decoding(); });
        }
        for (auto& [file, entry] : entries_) {
            if (entry.state == Entry::State::Ready) {
                freed = freed || entry.picture.claimedBytes > 0;
                forget(entry.picture);
                entry.picture = PicturePreload::Picture();
            }
            // Entries stay but count as failed, so a later `take` returns empty at once.
            entry.state = Entry::State::Failed;
        }
        return freed;
    }

    void uploadReady(double budgetMs) {
        const uint64_t context = lime::ui::Window::contextId();
        if (!context) return;
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(budgetMs);
        std::lock_guard lock(mutex_);
        for (auto& [file, entry] : entries_) {
            PicturePreload::Picture& p = entry.picture;
            if (entry.state != Entry::State::Ready || p.texture) continue;
            p.texture = lime::graphics::newPixelTexture();
            p.context = context;
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, p.width, p.height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, p.premultiplied.data());
            p.premultiplied.clear();
            p.premultiplied.shrink_to_fit();
            // Checked after an upload, so even a budget of 0 moves one picture per call.
            if (std::chrono::steady_clock::now() >= until) return;
        }
    }

    size_t ready() {
        std::lock_guard lock(mutex_);
        return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e.second.state == Entry::State::Ready; }));
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        while (!waiting_.empty()) {
            // A copy, since the pop destroys the queued string and the name is used after
            // unlocking.
            const std::string file = waiting_.front();
            waiting_.pop_front();
            entries_[file].state = Entry::State::Decoding;
            lock.unlock();
            Entry done = decode(file);
            lock.lock();
            if (lettingGo_ && done.state == Entry::State::Ready) {
                forget(done.picture);
                done = Entry();
                done.state = Entry::State::Failed;
            }
            entries_[file] = std::move(done);
            // Wakes all, as `take` and `letGo` wait on the same condition for different things.
            changed_.notify_all();
        }
    }

    // A picture nobody takes: its claim goes back, and its texture while its context lasts.
    static void forget(PicturePreload::Picture& p) {
        lime::graphics::PictureBudget::release(p.claimedBytes);
        // In a newer context the same id may name another texture, so it is left alone. Workers
        // pass only pictures without a texture, which keeps GL calls off their threads.
        if (p.texture && p.context == lime::ui::Window::contextId()) glDeleteTextures(1, &p.texture);
        p.texture = 0;
    }

    // Read outside the lock; a file that changed while it was read counts as failed.
    static Entry decode(const std::string& file) {
        Entry entry;
        entry.state = Entry::State::Failed;
        const std::optional<FileStamp> before = stampOf(file);
        PicturePreload::Picture& p = entry.picture;
        if (!before || lime::graphics::decodeClaimedImageFile(file, p.premultiplied, p.width, p.height) != lime::graphics::ImageFault::None)
            return entry;
        // Widened before multiplying: 32768 x 32768 x 4 is 2^32, too much for 32 bits.
        p.claimedBytes = int64_t{p.width} * p.height * 4;
        if (stampOf(file) != before) {
            lime::graphics::PictureBudget::release(p.claimedBytes);
            p = PicturePreload::Picture();
            return entry;
        }
        std::transform(p.premultiplied.begin(), p.premultiplied.end(), p.premultiplied.begin(), premultiply);
        entry.stamp = *before;
        entry.state = Entry::State::Ready;
        return entry;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::unordered_map<std::string, Entry> entries_;
    std::deque<std::string> waiting_;
    std::vector<std::thread> workers_;
    bool noting_ = false;  // from a start to its drop
    bool lettingGo_ = false;  // a load needed the budget: nothing decoded from now on is kept
    uint64_t screen_ = 0;     // the screen the pictures are for
    std::vector<std::string> asked_;
    std::unordered_set<std::string> askedOnce_;
};

// Made on first use and destroyed at exit, which drops whatever is left.
Preload& preload() {
    static Preload p;
    return p;
}

}  // namespace

void PicturePreload::start(const std::vector<std::string>& files, uint64_t screen) { preload().start(files, screen); }
void PicturePreload::opens(uint64_t screen) { preload().opens(screen); }
bool PicturePreload::letGo() { return preload().letGo(); }
std::optional<PicturePreload::Picture> PicturePreload::take(const std::string& file) { return preload().take(file); }
std::vector<std::string> PicturePreload::drop() { return preload().drop(); }
void PicturePreload::uploadReady(double budgetMs) { preload().uploadReady(budgetMs); }
size_t PicturePreload::ready() { return preload().ready(); }

}  // namespace openfl::display
