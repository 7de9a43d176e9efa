#pragma once
// The time and depth limits that both script languages share, so a loop or a recursion
// without end costs the song seconds and an error line, never the game.
//
// A call from the game into script code (a hook, a script's top level, a function the game
// keeps) opens a Call; a call made while one is open is nested in it and shares its time, in
// whatever language each runs. A thread of its own, running while any script host is open,
// looks at the outermost call a few times a second and marks its time up once it has lasted
// `timeLimit`. The running code never reads the clock: HScript tests `timeIsUp()` (one
// relaxed load) at every loop step and function call; for Lua, whose interpreter is not ours,
// the thread sets a count hook on its states (the time-up handler).
#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

namespace runtime {

class ScriptWatch {
public:
    // Seconds the outermost call may run: 5 by default; scripts read it as
    // llua.Watchdog.timeLimit and cannot write it: the limit is the player's. The watch thread
    // reads it while the main thread may set it, so it is atomic; a value that is not a number
    // of seconds in (0, kLongest] is refused when set (the error names the range) and the
    // limit stays as it was.
    class TimeLimit {
    public:
        // An hour: longer waits mean the game is frozen, not a script being slow.
        static constexpr double kLongest = 3600;
        // What every game starts with (GameStatics::reset puts it back). The test programs
        // start theirs with the limit out of the way, so only the tests of the limit meet it,
        // however busy the machine.
        static inline double startingSeconds = 5;
        constexpr TimeLimit() noexcept : seconds_(5) {}
        TimeLimit& operator=(double seconds);
        operator double() const noexcept { return seconds_.load(std::memory_order_relaxed); }

    private:
        std::atomic<double> seconds_;
    };
    static inline TimeLimit timeLimit;

    // Calls from the game into scripts nested deeper than this (script to game to script ...)
    // are refused, so scripts calling each other without end run out of this count, not of
    // the C stack.
    static constexpr size_t kMaxNestedCalls = 200;

    // Marks script code running for the time of a call from the game. Inline: every hook
    // call of both languages opens one, and it costs a few plain loads and stores.
    class Call {
    public:
        // host: what the time-up handler is given for this call (a Lua state), or null.
        explicit Call(void* host = nullptr) noexcept {
            const size_t depth = depth_.load(std::memory_order_relaxed);
            if (depth == 0)  // only this thread counts calls; the next count clears the flag too
                outermost_.store((outermost_.load(std::memory_order_relaxed) | kTimeUp) + 1, std::memory_order_release);
            else
                expired_ = timeIsUp();
            if (depth < running_.size()) running_[depth].store(host, std::memory_order_relaxed);
            level_ = depth + 1;
            depth_.store(level_, std::memory_order_release);
        }
        ~Call() { depth_.store(level_ - 1, std::memory_order_release); }
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;
        // Why this call must run no script code (the call it is nested in has run out of
        // time, or it is nested too deep), or null.
        const char* refusal() const noexcept {
            if (expired_) return "script ran longer than the time limit";
            if (level_ > kMaxNestedCalls) return "stack overflow (scripts calling each other too deep)";
            return nullptr;
        }
        // This is the outermost call and its time ran out: the function it ran has no end.
        bool ranOutOfTime() const { return level_ == 1 && timeIsUp(); }

    private:
        bool expired_ = false;
        size_t level_ = 0;
    };

    // True while the outermost call in progress has run past the limit (script code runs only
    // inside a call, so the flag left from a call that has ended is never read).
    static bool timeIsUp() { return (outermost_.load(std::memory_order_relaxed) & kTimeUp) != 0; }
    // No call in progress: script code that starts now opens the outermost call.
    static bool idle() { return depth_.load(std::memory_order_relaxed) == 0; }
    // Whether a call in progress was opened for `host`.
    static bool isRunning(const void* host);
    // The error text of a call stopped for its time.
    static std::string timeUpMessage();
    // Native work that runs long (matching, building text, reading) calls this as it goes:
    // it throws the time-up error once the call in progress has run out of time. Only a call
    // in progress: game code outside any call does the same work, and the flag of a call
    // that ran out stays up until the next call starts.
    static void checkTime() {
        if (timeIsUp()) [[unlikely]]
            stopIfInCall();
    }
    // Native work about to wait `seconds` (a sleep, a time-out) calls this first: a wait
    // longer than the call in progress has left is refused at once with the time-up error,
    // instead of freezing the game until it ends.
    static void requireTimeFor(double seconds);
    // Seconds the call in progress has left (infinity when no call is in progress).
    static double secondsLeft();

    // The thread runs while at least one host is open.
    static void hostOpened();
    // Runs `close(host)` where the thread cannot be handing that host to the time-up handler.
    static void closeHost(void (*close)(void*), void* host);
    // Given, on the watch thread, the host of every call in progress while time is up, at
    // every look.
    static void setTimeUpHandler(void (*handler)(void* host));

private:
    friend struct WatchThread;
    static void stopIfInCall();
    static inline std::atomic<size_t> depth_{0};
    // The outermost calls counted in steps of 2, and kTimeUp set once the one in progress ran
    // out of time. One word, so the main thread starts a call with one plain store, and the
    // thread's compare-exchange that sets the flag fails once a newer call has started.
    static inline std::atomic<uint64_t> outermost_{0};
    static constexpr uint64_t kTimeUp = 1;
    // The host of each call in progress, innermost last; calls nested past the array (only
    // kept functions can go that deep) are counted but not handed to the handler.
    static inline std::array<std::atomic<void*>, kMaxNestedCalls + 8> running_{};
    static size_t slotsInUse(size_t depth) { return std::min(depth, running_.size()); }
};

}  // namespace runtime
