/*
 * Keeps one non-blocking socket to the chat client and moves JSON frames over it. updateConnection
 * drives it: it connects and sends the handshake, reads frames, and sends the waiting presence
 * once a READY frame has set ready_. What happens on the wire is queued as events, which
 * runCallbacks later hands to the handlers. Methods ending in Locked expect the caller to hold
 * mutex_, which is not recursive, so they must not call the public ones.
 */
#include "backend/PresenceConnection.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/JsonPrinter.h"
#include "runtime/JsonReader.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace backend {
namespace {

constexpr int64_t kRetryMs = 5000;

int64_t nowMs() {
    using namespace std::chrono;
    // The steady clock does not jump when the system time is changed, so the retry delay holds.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string socketFolder() {
    // The first variable that is set and not empty wins, in this order.
    for (const char* var : {"XDG_RUNTIME_DIR", "TMPDIR", "TMP", "TEMP"})
        if (const char* v = std::getenv(var); v && *v) return v;
    return "/tmp";
}

// A message that is not an object, a missing field and a null all read as an empty string, so
// callers can compare without checking first.
std::string text(const runtime::Dynamic& record, const char* name) {
    runtime::Dynamic out;
    if (!record.isAnon() || !runtime::tryGetField(record, name, out) || out.isNull()) return {};
    return runtime::toString(out);
}

// Lowest byte first whatever the machine's own order: 258 is written as 02 01 00 00.
void putLe32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

uint32_t le32(const char* p) {
    uint32_t v = 0;
    // The unsigned char step matters: a byte such as 0x80 in a signed char would be extended with
    // ones and spoil the higher bytes.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return v;
}

}  // namespace

PresenceConnection::~PresenceConnection() { shutdown(); }

void PresenceConnection::initialize(const std::string& applicationId, Handlers handlers) {
    std::lock_guard lock(mutex_);
    applicationId_ = applicationId;
    handlers_ = std::move(handlers);
    // Zero lets the next updateConnection try at once instead of waiting out an earlier delay.
    nextAttemptMs_ = 0;
}

bool PresenceConnection::connected() const {
    std::lock_guard lock(mutex_);
    return fd_ >= 0 && ready_;
}

// Tries the socket names numbered 0 to 9 and keeps the first that accepts. True means that the
// handshake was sent, not that it was answered: ready_ stays false until READY arrives.
bool PresenceConnection::connectLocked() {
    std::string folder = socketFolder();
    for (int i = 0; i < 10; ++i) {
        std::string path = folder + "/discord-ipc-" + std::to_string(i);
        sockaddr_un addr{};
        // A path as long as the field is refused too, since the copy below includes the
        // terminating zero.
        if (path.size() >= sizeof addr.sun_path) return false;
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
        int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
            // Set after connecting, so that readLocked stops when no data is left instead of
            // blocking the caller.
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
            fd_ = fd;
            ready_ = false;
            inbox_.clear();
            auto hello = runtime::makeAnon();
            hello->set("v", 1);
            hello->set("client_id", applicationId_);
            // When this send fails, sendLocked has already closed the socket and set the next
            // retry time.
            if (sendLocked(Handshake, runtime::printJson(runtime::Dynamic(hello)))) return true;
            return false;
        }
        ::close(fd);
    }
    return false;
}

void PresenceConnection::closeLocked(int code, const std::string& message) {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    bool wasReady = ready_;
    ready_ = false;
    inbox_.clear();
    // Every drop restarts the delay, so a peer that accepts and then hangs up is not retried on
    // each update.
    nextAttemptMs_ = nowMs() + kRetryMs;
    // The handler is not called here because the lock is held. A close with code 0 before READY is
    // not reported.
    if (wasReady || code != 0) events_.push_back({Event::Disconnected, code, message, {}});
}

// Sends a whole frame or closes the connection, since a half-sent frame would leave the peer out
// of step. A 2-byte payload makes a 10-byte frame: 4 of opcode, 4 of length, 2 of payload.
bool PresenceConnection::sendLocked(uint32_t op, const std::string& payload) {
    if (fd_ < 0) return false;
    std::string frame;
    putLe32(frame, op);
    putLe32(frame, static_cast<uint32_t>(payload.size()));
    frame += payload;
    size_t sent = 0;
    while (sent < frame.size()) {
        ssize_t n = ::send(fd_, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd_, POLLOUT, 0};
            // A full send buffer is given up to 200 ms to drain, with the lock held; after that
            // the connection counts as lost.
            if (poll(&p, 1, 200) > 0) continue;
        }
        closeLocked(-1, "Pipe closed");
        return false;
    }
    return true;
}

void PresenceConnection::readLocked() {
    char buf[4096];
    while (fd_ >= 0) {
        ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
        if (n > 0) {
            inbox_.append(buf, static_cast<size_t>(n));
        } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
            closeLocked(-1, "Pipe closed");
            return;
        } else {
            break;
        }
        // One read may bring several frames or part of one. The descriptor is tested each time
        // because handling a frame can close the connection, which also empties inbox_.
        while (fd_ >= 0 && inbox_.size() >= 8) {
            uint32_t op = le32(inbox_.data()), length = le32(inbox_.data() + 4);
            // Checked from the header alone, before the body is collected, so a huge length cannot
            // make inbox_ grow to match.
            if (length > kMaxFrame) {
                closeLocked(-1, "Frame too large");
                return;
            }
            // With a length of 100, nothing is handled until 108 bytes are there; the part stays
            // in inbox_ for the next read.
            if (inbox_.size() < 8 + static_cast<size_t>(length)) break;
            std::string payload = inbox_.substr(8, length);
            inbox_.erase(0, 8 + static_cast<size_t>(length));
            handleFrameLocked(op, payload);
        }
    }
}

void PresenceConnection::handleFrameLocked(uint32_t op, const std::string& payload) {
    runtime::Dynamic message;
    try {
        // The payload is parsed whatever the opcode, so bad JSON drops the connection even in a
        // ping.
        message = runtime::parseJson(payload);
    } catch (const runtime::ScriptException&) {
        closeLocked(-1, "Bad frame");
        return;
    }
    switch (op) {
        case Frame: {
            if (text(message, "evt") == "READY" && text(message, "cmd") == "DISPATCH") {
                ready_ = true;
                runtime::Dynamic data, user;
                if (message.isAnon()) data = message.anonPtr()->get("data");
                if (data.isAnon()) user = data.anonPtr()->get("user");
                events_.push_back({Event::Ready, 0, {}, {text(user, "id"), text(user, "username"), text(user, "discriminator"), text(user, "avatar")}});
            } else if (text(message, "evt") == "ERROR") {
                runtime::Dynamic data = message.isAnon() ? message.anonPtr()->get("data") : runtime::Dynamic();
                events_.push_back({Event::Errored, runtime::toInt(data.isAnon() ? data.anonPtr()->get("code") : runtime::Dynamic()), text(data, "message"), {}});
            }
            return;
        }
        // The ping's payload goes back unchanged.
        case Ping: sendLocked(Pong, payload); return;
        case Close: closeLocked(runtime::toInt(message.isAnon() ? message.anonPtr()->get("code") : runtime::Dynamic()), text(message, "message")); return;
        default: return;
    }
}

std::string PresenceConnection::activityPayload(const PresenceRecord& p) {
    auto assets = runtime::makeAnon();
    if (!p.largeImageKey.empty()) assets->set("large_image", p.largeImageKey);
    if (!p.largeImageText.empty()) assets->set("large_text", p.largeImageText);
    if (!p.smallImageKey.empty()) assets->set("small_image", p.smallImageKey);
    auto activity = runtime::makeAnon();
    // Empty texts and zero timestamps mean "not set" and are left out of the message.
    if (!p.state.empty()) activity->set("state", p.state);
    if (!p.details.empty()) activity->set("details", p.details);
    if (p.startTimestamp || p.endTimestamp) {
        auto times = runtime::makeAnon();
        if (p.startTimestamp) times->set("start", static_cast<double>(p.startTimestamp));
        if (p.endTimestamp) times->set("end", static_cast<double>(p.endTimestamp));
        activity->set("timestamps", times);
    }
    activity->set("assets", assets);
    auto args = runtime::makeAnon();
    args->set("pid", static_cast<int32_t>(getpid()));
    args->set("activity", activity);
    auto command = runtime::makeAnon();
    command->set("cmd", "SET_ACTIVITY");
    command->set("args", args);
    command->set("nonce", std::to_string(++nonce_));
    return runtime::printJson(runtime::Dynamic(command));
}

void PresenceConnection::updateConnection() {
    std::lock_guard lock(mutex_);
    if (applicationId_.empty()) return;
    if (fd_ < 0) {
        if (nowMs() < nextAttemptMs_) return;
        // Set before the attempt, so a failed connect also waits the full interval.
        nextAttemptMs_ = nowMs() + kRetryMs;
        if (!connectLocked()) return;
    }
    readLocked();
    // The flag is cleared only after a full send, so a presence set before READY, or whose send
    // failed, is tried again later.
    if (ready_ && presencePending_ && sendLocked(Frame, activityPayload(presence_))) presencePending_ = false;
}

void PresenceConnection::runCallbacks() {
    std::deque<Event> events;
    Handlers handlers;
    {
        std::lock_guard lock(mutex_);
        // Events and handlers are taken under the lock and used outside it, so a handler may call
        // back into this object without deadlock. Events it causes wait for the next run.
        events.swap(events_);
        handlers = handlers_;
    }
    for (const Event& e : events) {
        if (e.kind == Event::Ready && handlers.ready) handlers.ready(e.user);
        if (e.kind == Event::Disconnected && handlers.disconnected) handlers.disconnected(e.code, e.message);
        if (e.kind == Event::Errored && handlers.errored) handlers.errored(e.code, e.message);
    }
}

void PresenceConnection::updatePresence(const PresenceRecord& presence) {
    std::lock_guard lock(mutex_);
    // Only the latest presence is kept; one not sent yet is replaced.
    presence_ = presence;
    presencePending_ = true;
    if (ready_ && sendLocked(Frame, activityPayload(presence_))) presencePending_ = false;
}

void PresenceConnection::shutdown() {
    std::lock_guard lock(mutex_);
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    ready_ = false;
    // Without an id updateConnection does nothing, so the connection stays down until initialize
    // is called again. Events still queued are dropped unreported.
    applicationId_.clear();
    events_.clear();
    inbox_.clear();
    presencePending_ = false;
}

}  // namespace backend
