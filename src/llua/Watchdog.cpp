#include "llua/Watchdog.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "llua/LuaState.h"

namespace llua {

double Watchdog::timeLimit = 5;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLookEvery = std::chrono::milliseconds(20);

// The main thread's side costs a few plain atomic stores a call: it never reads the clock and
// never locks. The watchdog notes when it first saw the outermost call in progress and marks
// that call's time up once it has lasted the limit. The lock is taken only by the watchdog
// while it sets hooks and by a state being closed, so a hook is never set on a closed state.
struct Watch {
    std::mutex lock;
    std::condition_variable wake;
    std::array<std::atomic<lua_State*>, Watchdog::kMaxNestedCalls + 8> running{};  // innermost last
    std::atomic<size_t> depth{0};
    std::atomic<uint64_t> outermostCall{0};  // counts outermost calls
    std::atomic<uint64_t> expiredCall{0};    // the outermost call whose time is up
    uint64_t seenCall = 0;                   // the watchdog's own
    Clock::time_point seenSince;
    int openStates = 0;
    bool stopping = false;
    std::thread* thread = nullptr;  // never left to a static destructor: joined when the last state closes
};

Watch& watch() {
    static Watch* w = new Watch;
    return *w;
}

// The slots in use: calls nested past the array (only kept Lua functions can go that deep)
// are counted but not watched.
size_t watched(const Watch& w, size_t depth) { return std::min(depth, w.running.size()); }

bool timeIsUp(const Watch& w) { return w.depth.load() > 0 && w.expiredCall.load() == w.outermostCall.load(); }

bool isRunning(const Watch& w, lua_State* main) {
    for (size_t i = 0, n = watched(w, w.depth.load()); i < n; ++i)
        if (w.running[i].load(std::memory_order_relaxed) == main) return true;
    return false;
}

Clock::duration limit() { return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Watchdog::timeLimit)); }

void stopHook(lua_State* L, lua_Debug*) {
    const Watch& w = watch();
    if (!timeIsUp(w) || !isRunning(w, LuaState::mainThread(L))) {
        lua_sethook(L, nullptr, 0, 0);  // left from a call that has ended
        return;
    }
    luaL_error(L, "script ran longer than %f seconds", Watchdog::timeLimit);
}

void run(Watch& w) {
    std::unique_lock<std::mutex> held(w.lock);
    while (!w.stopping) {
        const size_t depth = w.depth.load();
        if (depth > 0) {
            const uint64_t call = w.outermostCall.load();
            const Clock::time_point now = Clock::now();
            if (w.seenCall != call) {
                w.seenCall = call;
                w.seenSince = now;
            } else if (now - w.seenSince >= limit()) {
                w.expiredCall.store(call);
            }
        }
        // Every state of the call, so each stops as soon as control is back in its Lua code.
        if (timeIsUp(w))
            for (size_t i = 0, n = watched(w, depth); i < n; ++i)
                if (lua_State* L = w.running[i].load(); L && lua_gethook(L) != &stopHook) lua_sethook(L, &stopHook, LUA_MASKCOUNT, 1);
        w.wake.wait_for(held, kLookEvery);
    }
}

}  // namespace

Watchdog::Scope::Scope(LuaState& state) : state_(state) {
    lua_State* L = state.L_;
    ++state.running_;
    Watch& w = watch();
    const size_t depth = w.depth.load(std::memory_order_relaxed);
    if (depth == 0)
        w.outermostCall.store(w.outermostCall.load(std::memory_order_relaxed) + 1);
    else
        expired_ = timeIsUp(w);
    if (lua_gethook(L) == &stopHook && !isRunning(w, L)) lua_sethook(L, nullptr, 0, 0);
    if (depth < w.running.size()) w.running[depth].store(L, std::memory_order_relaxed);
    w.depth.store(depth + 1, std::memory_order_release);
    depth_ = depth + 1;
}

Watchdog::Scope::~Scope() {
    Watch& w = watch();
    w.depth.store(depth_ - 1, std::memory_order_release);
    if (--state_.running_ == 0 && state_.closing_) {
        state_.closing_ = false;
        state_.close();
    }
}

void Watchdog::closeState(lua_State* L) {
    Watch& w = watch();
    std::thread* ending = nullptr;
    {
        std::lock_guard<std::mutex> held(w.lock);
        lua_close(L);
        if (--w.openStates > 0) return;
        w.stopping = true;
        ending = w.thread;
        w.thread = nullptr;
    }
    w.wake.notify_all();
    ending->join();
    delete ending;
}

void Watchdog::stateOpened() {
    Watch& w = watch();
    std::lock_guard<std::mutex> held(w.lock);
    if (w.openStates++ == 0) {
        w.stopping = false;
        w.thread = new std::thread(run, std::ref(w));
    }
}

}  // namespace llua

LUMEN_CLASS(llua::Watchdog, "llua.Watchdog", void) {
    b.staticVar<&llua::Watchdog::timeLimit>("timeLimit");
}
