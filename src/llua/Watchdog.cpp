#include "llua/Watchdog.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "llua/LuaState.h"
#include "runtime/ClassBuilder.h"

namespace llua {

double Watchdog::timeLimit = 5;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLookEvery = std::chrono::milliseconds(20);

struct Watch {
    std::mutex lock;
    std::condition_variable wake;
    std::vector<lua_State*> running;  // innermost last
    Clock::time_point deadline;
    int openStates = 0;
    bool stopping = false;
    std::thread* thread = nullptr;  // never left to a static destructor: joined when the last state closes
};

Watch& watch() {
    static Watch* w = new Watch;
    return *w;
}

bool timeIsUp(const Watch& w) { return !w.running.empty() && Clock::now() >= w.deadline; }

bool isRunning(const Watch& w, lua_State* main) { return std::find(w.running.begin(), w.running.end(), main) != w.running.end(); }

void stopHook(lua_State* L, lua_Debug*) {
    Watch& w = watch();
    bool stop;
    {
        std::lock_guard<std::mutex> held(w.lock);
        stop = timeIsUp(w) && isRunning(w, LuaState::mainThread(L));
        if (!stop) lua_sethook(L, nullptr, 0, 0);  // left from a call that has ended
    }
    if (stop) luaL_error(L, "script ran longer than %f seconds", Watchdog::timeLimit);
}

void run(Watch& w) {
    std::unique_lock<std::mutex> held(w.lock);
    while (!w.stopping) {
        // Every state of the call, so each stops as soon as control is back in its Lua code.
        if (timeIsUp(w))
            for (lua_State* L : w.running)
                if (lua_gethook(L) != &stopHook) lua_sethook(L, &stopHook, LUA_MASKCOUNT, 1);
        w.wake.wait_for(held, kLookEvery);
    }
}

}  // namespace

Watchdog::Scope::Scope(LuaState& state) : state_(state) {
    lua_State* L = state.L_;
    ++state.running_;
    Watch& w = watch();
    std::lock_guard<std::mutex> held(w.lock);
    if (w.running.empty())
        w.deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeLimit));
    expired_ = timeIsUp(w);
    if (!isRunning(w, L) && lua_gethook(L) == &stopHook) lua_sethook(L, nullptr, 0, 0);
    w.running.push_back(L);
}

Watchdog::Scope::~Scope() {
    {
        Watch& w = watch();
        std::lock_guard<std::mutex> held(w.lock);
        w.running.pop_back();
    }
    if (--state_.running_ == 0 && state_.closing_) {
        state_.closing_ = false;
        state_.close();
    }
}

size_t Watchdog::depth() {
    Watch& w = watch();
    std::lock_guard<std::mutex> held(w.lock);
    return w.running.size();
}

void Watchdog::stateOpened() {
    Watch& w = watch();
    std::lock_guard<std::mutex> held(w.lock);
    if (w.openStates++ == 0) {
        w.stopping = false;
        w.thread = new std::thread(run, std::ref(w));
    }
}

void Watchdog::stateClosed() {
    Watch& w = watch();
    std::thread* ending = nullptr;
    {
        std::lock_guard<std::mutex> held(w.lock);
        if (--w.openStates > 0) return;
        w.stopping = true;
        ending = w.thread;
        w.thread = nullptr;
    }
    w.wake.notify_all();
    ending->join();
    delete ending;
}

}  // namespace llua

LUMEN_CLASS(llua::Watchdog, "llua.Watchdog", void) {
    b.staticVar<&llua::Watchdog::timeLimit>("timeLimit");
}
