#pragma once
// Our client for the desktop chat client's local presence socket: a Unix socket named
// "discord-ipc-N" in the runtime folder, carrying frames of a little-endian opcode and length
// followed by a JSON payload. It stands in for the presence library: initialise, update the
// connection, run callbacks, send presence, shut down.
//
// Thread safety: every operation takes the connection's own lock; handlers run from
// runCallbacks() on the caller's thread, outside that lock.
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

namespace backend {

struct PresenceUser {
    std::string userId, username, discriminator, avatar;
};

struct PresenceRecord {
    std::string state, details, largeImageKey, largeImageText, smallImageKey;
    int64_t startTimestamp = 0;
    int64_t endTimestamp = 0;
};

class PresenceConnection {
public:
    struct Handlers {
        std::function<void(const PresenceUser&)> ready;
        std::function<void(int, const std::string&)> disconnected;
        std::function<void(int, const std::string&)> errored;
    };

    ~PresenceConnection();

    void initialize(const std::string& applicationId, Handlers handlers);
    // Connects when not connected (at most once per retry interval), reads what arrived, sends what is queued.
    void updateConnection();
    void runCallbacks();
    void updatePresence(const PresenceRecord& presence);
    void shutdown();
    bool connected() const;

    // Frames larger than this are refused and the connection dropped.
    static constexpr uint32_t kMaxFrame = 64 * 1024;

private:
    enum Op : uint32_t { Handshake = 0, Frame = 1, Close = 2, Ping = 3, Pong = 4 };
    struct Event {
        enum Kind { Ready, Disconnected, Errored } kind;
        int code = 0;
        std::string message;
        PresenceUser user;
    };

    bool connectLocked();
    void closeLocked(int code, const std::string& message);
    bool sendLocked(uint32_t op, const std::string& payload);
    void readLocked();
    void handleFrameLocked(uint32_t op, const std::string& payload);
    std::string activityPayload(const PresenceRecord& presence);

    mutable std::mutex mutex_;
    std::string applicationId_;
    Handlers handlers_;
    int fd_ = -1;
    bool ready_ = false;
    int64_t nextAttemptMs_ = 0;
    std::string inbox_;
    std::deque<Event> events_;
    bool presencePending_ = false;
    PresenceRecord presence_;
    uint64_t nonce_ = 0;
};

}  // namespace backend
