#include "runtime/ScriptWatch.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <thread>

namespace runtime {

double ScriptWatch::timeLimit = 5;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLookEvery = std::chrono::milliseconds(20);

// The main thread's side costs a few plain atomic stores a call: it never locks nor fences.
// The lock is taken only by the thread while it hands hosts to the handler and by a host
// being closed, so the handler never sees a closed host.
struct Watch {
    std::mutex lock;
    std::condition_variable wake;
    std::array<std::atomic<void*>, ScriptWatch::kMaxNestedCalls + 8> running{};  // innermost last
    uint64_t seenCall = 0;  // the thread's own
    Clock::time_point seenSince;
    void (*timeUp)(void*) = nullptr;
    int openHosts = 0;
    bool stopping = false;
    std::thread* thread = nullptr;  // never left to a static destructor: joined when the last host closes
};

Watch& watch() {
    static Watch* w = new Watch;
    return *w;
}

// The slots in use: calls nested past the array (only kept functions can go that deep) are
// counted but not handed to the handler.
size_t watched(const Watch& w, size_t depth) { return std::min(depth, w.running.size()); }

Clock::duration limit() {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(ScriptWatch::timeLimit));
}

}  // namespace

// Reads the counters the calls write; a friend, so it lives in the class's scope.
struct WatchThread {
    static void run(Watch& w) {
        std::unique_lock<std::mutex> held(w.lock);
        while (!w.stopping) {
            const size_t depth = ScriptWatch::depth_.load();
            if (depth > 0) {
                const uint64_t call = ScriptWatch::outermost_.load();
                const uint64_t counted = call & ~ScriptWatch::kTimeUp;
                const Clock::time_point now = Clock::now();
                if (w.seenCall != counted) {
                    w.seenCall = counted;
                    w.seenSince = now;
                } else if (now - w.seenSince >= limit() && !(call & ScriptWatch::kTimeUp)) {
                    uint64_t expected = call;  // a call that started meanwhile keeps its flag down
                    ScriptWatch::outermost_.compare_exchange_strong(expected, call | ScriptWatch::kTimeUp);
                }
            }
            if (w.timeUp && depth > 0 && ScriptWatch::timeIsUp())
                for (size_t i = 0, n = watched(w, depth); i < n; ++i)
                    if (void* host = w.running[i].load()) w.timeUp(host);
            w.wake.wait_for(held, kLookEvery);
        }
    }
};

ScriptWatch::Call::Call(void* host) {
    Watch& w = watch();
    const size_t depth = depth_.load(std::memory_order_relaxed);
    if (depth == 0) {
        // Only this thread counts calls; the next count clears the flag too.
        outermost_.store((outermost_.load(std::memory_order_relaxed) | kTimeUp) + 1, std::memory_order_release);
    } else {
        expired_ = timeIsUp();
    }
    if (depth < w.running.size()) w.running[depth].store(host, std::memory_order_relaxed);
    depth_.store(depth + 1, std::memory_order_release);
    level_ = depth + 1;
}

const char* ScriptWatch::Call::refusal() const {
    if (expired_) return "script ran longer than the time limit";
    if (level_ > kMaxNestedCalls) return "stack overflow (scripts calling each other too deep)";
    return nullptr;
}

ScriptWatch::Call::~Call() { depth_.store(level_ - 1, std::memory_order_release); }

bool ScriptWatch::isRunning(const void* host) {
    const Watch& w = watch();
    for (size_t i = 0, n = watched(w, depth_.load()); i < n; ++i)
        if (w.running[i].load(std::memory_order_relaxed) == host) return true;
    return false;
}

std::string ScriptWatch::timeUpMessage() {
    std::ostringstream text;
    text << "script ran longer than " << timeLimit << " seconds";
    return text.str();
}

void ScriptWatch::setTimeUpHandler(void (*handler)(void*)) {
    Watch& w = watch();
    std::lock_guard<std::mutex> held(w.lock);
    w.timeUp = handler;
}

void ScriptWatch::hostOpened() {
    Watch& w = watch();
    std::lock_guard<std::mutex> held(w.lock);
    if (w.openHosts++ == 0) {
        w.stopping = false;
        w.thread = new std::thread(WatchThread::run, std::ref(w));
    }
}

void ScriptWatch::closeHost(void (*close)(void*), void* host) {
    Watch& w = watch();
    std::thread* ending = nullptr;
    {
        std::lock_guard<std::mutex> held(w.lock);
        if (close) close(host);
        if (--w.openHosts > 0) return;
        w.stopping = true;
        ending = w.thread;
        w.thread = nullptr;
    }
    w.wake.notify_all();
    ending->join();
    delete ending;
}

}  // namespace runtime
