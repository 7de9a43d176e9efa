/*
 * Keeps one presence connection for the whole process and a worker thread that services it.
 * Starting ends any earlier worker, opens the connection for the current identifier and launches a
 * new thread, which updates the connection and runs its callbacks until it is told to stop or the
 * identifier changes. Presence changes fill a stored record and send it, so the same record can be
 * sent again after a restart. Shutting down goes through a function value that scripts may
 * replace.
 */
#include "backend/DiscordClient.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <thread>

#include "backend/Mods.h"
#include "backend/SettingField.h"
#include "lime/system/SignalStack.h"
#include "llua/LuaState.h"
#include "llua/Lua_helper.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "runtime/Log.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace backend {
namespace {

// Whole seconds from the milliseconds a script passed, clamped while still a double: NaN or
// 1e300 has no int64 form. NaN is no time (0).
int64_t secondsOf(double ms) { return std::isnan(ms) ? 0 : static_cast<int64_t>(std::clamp(ms / 1000, -9e18, 9e18)); }

// An unset or empty environment variable both give the built-in identifier.
std::string defaultIdentifier() {
    const char* id = std::getenv("LUMEN_PRESENCE_ID");
    return id && *id ? id : "145822653112043522";
}

// One worker at a time drives the connection. `turnMutex` keeps turns apart from start and
// shut-down; `presenceMutex` keeps one presence update whole before the next begins.
struct Client {
    PresenceConnection connection;
    std::mutex turnMutex;
    std::mutex presenceMutex;
    std::mutex wakeMutex;
    std::condition_variable wake;
    std::thread worker;
    std::atomic<bool> running{false};
    PresenceRecord presence;
    std::string clientID = defaultIdentifier();

    // Destroying a std::thread that is still joinable terminates the program, so the worker is
    // stopped and joined before the members go.
    ~Client() {
        running = false;
        wake.notify_all();
        if (worker.joinable()) worker.join();
    }
};

Client& client() {
    static Client c;
    return c;
}

// A missing field counts as off, just like settings that cannot be read yet.
bool settingOn() {
    try {
        std::optional<runtime::Dynamic> v = settingField("discordRPC");
        return v && runtime::isTrue(*v);
    } catch (const runtime::ScriptException&) {
        return false;  // no settings yet: stay off
    }
}

// Must be called without turnMutex held: the worker takes that mutex every turn, and a join under
// it could wait forever.
void stopWorker() {
    Client& c = client();
    c.running = false;
    c.wake.notify_all();
    if (c.worker.joinable()) {
        if (c.worker.get_id() == std::this_thread::get_id())
            c.worker.detach();  // a handler shut us down; the turn loop ends by itself
        else
            c.worker.join();
    }
}

// Works on its own copy of the identifier it was started for, so it can tell when the client has
// moved on to another one.
void workerLoop(std::string startedFor) {
    lime::system::SignalStack::forThisThread();
    Client& c = client();
    while (c.running) {
        {
            std::lock_guard turn(c.turnMutex);
            // Compared under the same mutex set_clientID writes under, so a worker for the old
            // identifier never starts another turn after the change.
            if (c.clientID != startedFor) return;
            c.connection.updateConnection();
            c.connection.runCallbacks();
        }
        std::unique_lock lock(c.wakeMutex);
        // Sleeps up to half a second between turns. The predicate ignores spurious wake-ups and
        // lets a stop request cut the wait short.
        c.wake.wait_for(lock, std::chrono::milliseconds(500), [&] { return !c.running.load(); });
    }
}

void defaultShutdown() {
    Client& c = client();
    // The worker is ended before the lock is taken, so the connection is not closed in the middle
    // of a turn.
    stopWorker();
    std::lock_guard turn(c.turnMutex);
    c.connection.shutdown();
    DiscordClient::isInitialized = false;
}

}  // namespace

bool DiscordClient::isInitialized = false;
std::string DiscordClient::_defaultID = defaultIdentifier();
std::string DiscordClient::engineVersion;
// Held as a value rather than called directly so that a script can put its own function in its
// place.
runtime::Dynamic DiscordClient::shutdownFunction = runtime::Dynamic(runtime::makeFunction([](runtime::Args) {
    defaultShutdown();
    return runtime::Dynamic();
}, 0));

void DiscordClient::prepare() {
    if (!isInitialized && settingOn()) initialize();
    // The window's close event calls shutdown() through the application's quit path.
}

// Brings the client in line with the setting after it may have changed; when both already agree
// nothing happens.
void DiscordClient::check() {
    bool on = settingOn();
    if (on && !isInitialized)
        initialize();
    else if (!on && isInitialized)
        shutdown();
}

void DiscordClient::initialize() {
    Client& c = client();
    // The thread assignment below also depends on this, since assigning over a joinable
    // std::thread terminates the program.
    stopWorker();  // a worker left from an earlier client must be gone first
    {
        std::lock_guard turn(c.turnMutex);
        c.connection.initialize(c.clientID, {onReady, onDisconnected, onError});
    }
    // Tested before the flag is set, so initializing again while already on logs nothing.
    if (!isInitialized) LUMEN_LOG("Discord Client initialized");
    // Must be set before the thread starts, or the loop could find it false and end at once.
    c.running = true;
    c.worker = std::thread(workerLoop, c.clientID);
    isInitialized = true;
}

// Because the call goes through the replaceable value, isInitialized turns false here only if the
// function in place clears it, as the default does.
void DiscordClient::shutdown() { runtime::call(shutdownFunction, {}); }

void DiscordClient::changePresence(std::optional<std::string> details, std::optional<std::string> state,
                                   std::optional<std::string> smallImageKey, std::optional<bool> hasStartTimestamp,
                                   std::optional<double> endTimestamp) {
    Client& c = client();
    // Held until the record has been sent, so two callers cannot mix their fields in one update.
    std::lock_guard lock(c.presenceMutex);
    using namespace std::chrono;
    double start = hasStartTimestamp.value_or(false)
                       ? static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count())
                       : 0;
    // A positive end is a length in milliseconds counted from the start. With a start of 5,000,000
    // ms and an end of 90,000 the sum is 5,090,000, stored as 5090 seconds. Without a start
    // timestamp the base is 0 and the value stands alone.
    double end = endTimestamp && *endTimestamp > 0 ? start + *endTimestamp : endTimestamp.value_or(0);
    // Every field is written again, so an omitted argument goes back to its default instead of
    // keeping the earlier text.
    c.presence.details = details.value_or("In the Menus");
    c.presence.state = state.value_or("");
    c.presence.largeImageKey = "icon";
    c.presence.largeImageText = "Engine Version: " + engineVersion;
    c.presence.smallImageKey = smallImageKey.value_or("");
    c.presence.startTimestamp = secondsOf(start);
    c.presence.endTimestamp = secondsOf(end);
    c.connection.updatePresence(c.presence);
}

// Sends the stored record unchanged; set_clientID uses it to restore the status on the new
// connection.
void DiscordClient::updatePresence() {
    Client& c = client();
    std::lock_guard lock(c.presenceMutex);
    c.connection.updatePresence(c.presence);
}

// Returns a copy taken under the lock, so the caller never sees a half-filled record.
PresenceRecord DiscordClient::presence() {
    Client& c = client();
    std::lock_guard lock(c.presenceMutex);
    return c.presence;
}

// Takes the identifier from the current pack's discordRPC field. A pack that throws is logged, and
// a missing pack or field leaves the identifier as it is.
void DiscordClient::loadModRPC() {
    runtime::Dynamic pack;
    try {
        pack = Mods::getPack();
    } catch (const runtime::ScriptException& e) {
        LUMEN_LOG(std::string("[ERROR] ") + e.what());
        return;
    }
    runtime::Dynamic id;
    if (pack.isNull() || !runtime::tryGetField(pack, "discordRPC", id) || id.isNull()) return;
    std::string text = runtime::toString(id);
    if (text != get_clientID()) set_clientID(text);
}

void DiscordClient::resetClientID() { set_clientID(_defaultID); }

void DiscordClient::addLuaCallbacks(lua_State* lua) {
    // Arguments come converted from Lua; a missing or nil one is null and keeps the default.
    const auto text = [](runtime::Args a, size_t i) -> std::optional<std::string> {
        if (i >= a.size() || a[i].isNull()) return std::nullopt;
        return runtime::toString(a[i]);
    };
    llua::Lua_helper::add_callback(lua, "changeDiscordPresence", runtime::Dynamic(runtime::makeFunction([text](runtime::Args a) {
        std::optional<bool> startNow;
        // Nil or a missing argument leaves this unset. Otherwise a boolean counts as itself, the
        // number 1 as true, 0 as false, and a value of any other kind as false.
        if (a.size() > 3 && !a[3].isNull()) startNow = a[3].isBool() ? a[3].boolValue() : a[3].isNumber() && runtime::toInt(a[3]) != 0;
        std::optional<double> end;
        if (a.size() > 4 && a[4].isNumber()) end = a[4].number();
        changePresence(text(a, 0), text(a, 1), text(a, 2), startNow, end);
        return runtime::Dynamic();
    })));
    llua::Lua_helper::add_callback(lua, "changeDiscordClientID", runtime::Dynamic(runtime::makeFunction([text](runtime::Args a) {
        // Called without an identifier, this returns to the default one.
        set_clientID(text(a, 0).value_or(_defaultID));
        return runtime::Dynamic();
    })));
}

const std::string& DiscordClient::get_clientID() { return client().clientID; }

std::string DiscordClient::set_clientID(std::string newID) {
    Client& c = client();
    // Worked out before the assignment, after which the two would always be equal.
    bool changed = newID != c.clientID;
    {
        std::lock_guard turn(c.turnMutex);
        c.clientID = newID;
    }
    // A running client is restarted, since the connection receives its identifier only in
    // initialize(). While off, the new identifier is just stored for the next start.
    if (changed && isInitialized) {
        shutdown();
        initialize();
        updatePresence();
    }
    return newID;
}

void DiscordClient::onReady(const PresenceUser& user) {
    char* end = nullptr;
    long number = std::strtol(user.discriminator.c_str(), &end, 10);
    // The whole text must parse as zero: "0" and "0000" log the bare name, while "1234" logs
    // name#1234.
    bool isZero = !user.discriminator.empty() && end && *end == '\0' && number == 0;
    if (isZero)
        LUMEN_LOG("(Discord) Connected to User (" + user.username + ")");
    else
        LUMEN_LOG("(Discord) Connected to User (" + user.username + "#" + user.discriminator + ")");
    // Called with no arguments, so the stored record becomes the default menu status on each
    // connect.
    changePresence();
}

void DiscordClient::onDisconnected(int errorCode, const std::string& message) {
    LUMEN_LOG("Discord: Disconnected (" + std::to_string(errorCode) + ": " + message + ")");
}

void DiscordClient::onError(int errorCode, const std::string& message) {
    LUMEN_LOG("Discord: Error (" + std::to_string(errorCode) + ": " + message + ")");
}

}  // namespace backend

LUMEN_CLASS(backend::DiscordClient, "backend.DiscordClient", void) {
    using backend::DiscordClient;
    b.staticVar<&DiscordClient::isInitialized>("isInitialized");
    b.staticVar<&DiscordClient::_defaultID>("_defaultID");
    b.staticProperty<&DiscordClient::get_clientID, &DiscordClient::set_clientID>("clientID");
    // Scripts see the replaceable value under the name shutdown, so assigning to it changes what
    // the C++ shutdown() runs.
    b.staticVar<&DiscordClient::shutdownFunction>("shutdown");
    b.staticMethod<&DiscordClient::prepare>("prepare");
    b.staticMethod<&DiscordClient::check>("check");
    b.staticMethod<&DiscordClient::initialize>("initialize");
    b.staticMethod<&DiscordClient::changePresence>("changePresence", {nullptr, nullptr, nullptr, nullptr, nullptr});
    b.staticMethod<&DiscordClient::updatePresence>("updatePresence");
    b.staticMethod<&DiscordClient::loadModRPC>("loadModRPC");
    b.staticMethod<&DiscordClient::resetClientID>("resetClientID");
    b.staticMethod<&DiscordClient::set_clientID>("set_clientID");
    // The connected user as a record with the library's four texts.
    b.staticMethod("onReady", +[](runtime::Object*, runtime::Args a) {
        // A null record or an absent field reads as empty text, so onReady still gets all four
        // strings.
        const auto text = [&](const char* field) {
            runtime::Dynamic v;
            if (!a[0].isNull()) runtime::tryGetField(a[0], field, v);
            return v.isNull() ? std::string() : runtime::toString(v);
        };
        DiscordClient::onReady({text("userId"), text("username"), text("discriminator"), text("avatar")});
        return runtime::Dynamic();
    }, 1, 1);
    b.staticMethod("addLuaCallbacks", +[](runtime::Object*, runtime::Args a) {
        DiscordClient::addLuaCallbacks(llua::LuaState::ofHandle(a[0]));
        return runtime::Dynamic();
    }, 1, 1);
    b.staticMethod<&DiscordClient::onDisconnected>("onDisconnected");
    b.staticMethod<&DiscordClient::onError>("onError");
}
