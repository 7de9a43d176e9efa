#include "runtime/ScriptWatch.h"

#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <sstream>
#include <thread>

#include "runtime/ScriptException.h"

namespace runtime {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLookEvery = std::chrono::milliseconds(20);

// The main thread's side costs a few plain atomic stores a call: it never locks nor fences.
// The lock is taken only by the thread while it hands hosts to the handler and by a host
// being closed, so the handler never sees a closed host.
struct Watch {
    std::mutex lock;
    std::condition_variable wake;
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

// In range whatever was written: the limit is never more than TimeLimit::kLongest.
Clock::duration limit() {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(static_cast<double>(ScriptWatch::timeLimit)));
}

double secondsOf(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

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
                for (size_t i = 0, n = ScriptWatch::slotsInUse(depth); i < n; ++i)
                    if (void* host = ScriptWatch::running_[i].load()) w.timeUp(host);
            w.wake.wait_for(held, kLookEvery);
        }
    }
};

bool ScriptWatch::isRunning(const void* host) {
    for (size_t i = 0, n = slotsInUse(depth_.load()); i < n; ++i)
        if (running_[i].load(std::memory_order_relaxed) == host) return true;
    return false;
}

ScriptWatch::TimeLimit& ScriptWatch::TimeLimit::operator=(double seconds) {
    if (!(seconds > 0 && seconds <= kLongest)) {
        std::ostringstream text;
        text << "timeLimit must be more than 0 and at most " << kLongest << " seconds, not " << seconds;
        throwError(text.str());
    }
    seconds_.store(seconds, std::memory_order_relaxed);
    return *this;
}

std::string ScriptWatch::timeUpMessage() {
    std::ostringstream text;
    text << "script ran longer than " << static_cast<double>(timeLimit) << " seconds";
    return text.str();
}

void ScriptWatch::stopIfInCall() {
    if (!idle()) throwError(timeUpMessage());
}

double ScriptWatch::secondsLeft() {
    if (idle()) return std::numeric_limits<double>::infinity();
    if (timeIsUp()) return 0;  // in a call, so the flag is this call's
    Watch& w = watch();
    std::lock_guard<std::mutex> held(w.lock);
    // A call the thread has not looked at yet started less than one look ago; its time is
    // counted from that look, as the thread counts it.
    if (w.seenCall != (outermost_.load() & ~kTimeUp)) return timeLimit;
    return std::max(0.0, timeLimit - secondsOf(Clock::now() - w.seenSince));
}

void ScriptWatch::requireTimeFor(double seconds) {
    checkTime();
    const double left = secondsLeft();
    if (seconds <= left) return;
    std::ostringstream text;
    text << "script would run longer than " << static_cast<double>(timeLimit) << " seconds (a wait of " << seconds << " seconds, "
         << left << " left)";
    throwError(text.str());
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
