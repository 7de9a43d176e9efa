/*
 * Runs the presence client against a local Unix socket that plays the desktop client, and checks
 * the stored presence directly where no connection is needed. A frame is an eight-byte header,
 * opcode then payload length, followed by JSON text. The client's state is static and so shared
 * between tests, which is why they shut it down or reset its id around their checks. The
 * connection test works in lockstep: listen, initialize, accept, read the handshake, then one read
 * for each frame expected.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "backend/DiscordClient.h"
#include "runtime/Access.h"
#include "runtime/JsonPrinter.h"
#include "runtime/JsonReader.h"

using backend::DiscordClient;

namespace {

// A stand-in for the desktop client: one listening socket that speaks the frame protocol.
class FakePresenceServer {
public:
    // The socket is already listening when the constructor returns, so a client may connect before
    // accept() is called and wait in the backlog. The environment variable has to be set before
    // the client starts, since that is how it is led to this folder. The process id keeps test
    // processes running side by side apart.
    FakePresenceServer() {
        folder_ = std::filesystem::temp_directory_path() / ("presence-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
        std::string path = (folder_ / "discord-ipc-0").string();
        listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // Copies at most one byte less than the array holds; the zero-initialised last byte ends
        // the path.
        std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        EXPECT_EQ(listen(listener_, 1), 0);
    }
    ~FakePresenceServer() {
        if (peer_ >= 0) close(peer_);
        close(listener_);
        std::filesystem::remove_all(folder_);
    }

    void accept() {
        // Five seconds is the longest wait for a connection, and below for data, so a silent
        // client fails the test and does not hang it.
        timeval tv{5, 0};
        setsockopt(listener_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        peer_ = ::accept(listener_, nullptr, nullptr);
        ASSERT_GE(peer_, 0);
        setsockopt(peer_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    }
    // Reads one frame; returns its opcode and payload.
    std::pair<uint32_t, runtime::Dynamic> read() {
        uint32_t header[2] = {0, 0};
        // MSG_WAITALL matters because a stream may deliver a frame in pieces. Opcode 99 marks a
        // failed or timed-out read and matches none of the opcodes the tests expect.
        if (recv(peer_, header, 8, MSG_WAITALL) != 8) return {99, {}};
        std::string payload(header[1], '\0');
        if (recv(peer_, payload.data(), payload.size(), MSG_WAITALL) != static_cast<ssize_t>(payload.size())) return {99, {}};
        return {header[0], runtime::parseJson(payload)};
    }
    // Two sends make one frame: the stream has no message borders, and the length in the header
    // tells the reader where the payload ends.
    void write(uint32_t op, const std::string& payload) {
        uint32_t header[2] = {op, static_cast<uint32_t>(payload.size())};
        ASSERT_EQ(send(peer_, header, 8, 0), 8);
        ASSERT_EQ(send(peer_, payload.data(), payload.size(), 0), static_cast<ssize_t>(payload.size()));
    }

private:
    std::filesystem::path folder_;
    int listener_ = -1;
    int peer_ = -1;
};

// Walks inwards one field at a time: {"args", "activity", "details"} reads details of activity of
// args.
runtime::Dynamic path(runtime::Dynamic v, std::initializer_list<const char*> names) {
    for (const char* n : names) v = runtime::getField(v, n);
    return v;
}

}  // namespace

TEST(DiscordClient, PresenceTimestamps) {
    DiscordClient::changePresence();
    auto p = DiscordClient::presence();
    EXPECT_EQ(p.details, "In the Menus");
    EXPECT_EQ(p.state, "");
    EXPECT_EQ(p.largeImageKey, "icon");
    EXPECT_EQ(p.startTimestamp, 0);
    EXPECT_EQ(p.endTimestamp, 0);

    DiscordClient::changePresence("Playing", "Hard", std::nullopt, true, 90000.0);
    p = DiscordClient::presence();
    EXPECT_GT(p.startTimestamp, 1700000000);
    // 90000 ms become 90 s, counted from the start time.
    EXPECT_EQ(p.endTimestamp - p.startTimestamp, 90);

    DiscordClient::changePresence("Playing", std::nullopt, std::nullopt, false, 90000.0);
    // Without a start time the end is not moved to the present and stays the bare 90.
    EXPECT_EQ(DiscordClient::presence().endTimestamp, 90);
    DiscordClient::changePresence("Playing", std::nullopt, std::nullopt, true, -5000.0);
    // A negative end stays -5 even with a start time requested; it is not added to the clock.
    EXPECT_EQ(DiscordClient::presence().endTimestamp, -5);
}

// The end time a script passes, in milliseconds, however far out of range: whole seconds
// within what the presence can hold, and NaN no time at all.
TEST(DiscordClient, PresenceEndTimesOutOfRangeStayWithinTheirBounds) {
    // The bounds lie just inside the 64-bit range of about 9.22e18. Converting a larger double
    // straight to an integer would be undefined behaviour in C++.
    const struct {
        double endMs;
        int64_t endSeconds;
    } cases[] = {
        {std::nan(""), 0},
        {1e300, 9'000'000'000'000'000'000},
        {-1e300, -9'000'000'000'000'000'000},
        {-HUGE_VAL, -9'000'000'000'000'000'000},
    };
    for (const auto& c : cases) {
        DiscordClient::changePresence("Playing", std::nullopt, std::nullopt, false, c.endMs);
        EXPECT_EQ(DiscordClient::presence().endTimestamp, c.endSeconds) << c.endMs;
    }
}

TEST(DiscordClient, ConnectsHandshakesAndSendsPresence) {
    FakePresenceServer server;
    DiscordClient::shutdown();  // drop what earlier tests left pending
    DiscordClient::resetClientID();
    // Has to return before the handshake is answered, because the server's side is played
    // afterwards on this same thread.
    DiscordClient::initialize();
    server.accept();
    auto [op, hello] = server.read();
    EXPECT_EQ(op, 0u);
    EXPECT_EQ(runtime::toString(runtime::getField(hello, "client_id")), DiscordClient::_defaultID);

    // the ready event makes the client send the default presence
    server.write(1, R"({"cmd":"DISPATCH","evt":"READY","data":{"user":{"id":"1","username":"player","discriminator":"0"}}})");
    auto [op2, activity] = server.read();
    EXPECT_EQ(op2, 1u);
    EXPECT_EQ(runtime::toString(runtime::getField(activity, "cmd")), "SET_ACTIVITY");
    EXPECT_EQ(runtime::toString(path(activity, {"args", "activity", "details"})), "In the Menus");
    EXPECT_EQ(runtime::toString(path(activity, {"args", "activity", "assets", "large_image"})), "icon");

    // a ping is answered with the same payload
    server.write(3, R"({"n":7})");
    auto [op3, pong] = server.read();
    // Opcode 3 is the ping and 4 its reply; 0 carried the handshake and 1 carries ordinary
    // messages.
    EXPECT_EQ(op3, 4u);
    EXPECT_EQ(runtime::getField(pong, "n").intValue(), 7);

    DiscordClient::changePresence("Tollgate", "Hard");
    auto [op4, update] = server.read();
    EXPECT_EQ(op4, 1u);
    EXPECT_EQ(runtime::toString(path(update, {"args", "activity", "state"})), "Hard");

    DiscordClient::shutdown();
    EXPECT_FALSE(DiscordClient::isInitialized);
}

TEST(DiscordClient, ClientIdChangesOnlyRestartWhenDifferent) {
    DiscordClient::resetClientID();
    // Resetting the id must not start the client. This also relies on earlier tests having shut it
    // down.
    EXPECT_FALSE(DiscordClient::isInitialized);
    DiscordClient::set_clientID("123456789012345678");  // while off: only stored
    EXPECT_EQ(DiscordClient::get_clientID(), "123456789012345678");
    EXPECT_FALSE(DiscordClient::isInitialized);
    DiscordClient::resetClientID();
    EXPECT_EQ(DiscordClient::get_clientID(), DiscordClient::_defaultID);
}

TEST(DiscordClient, StaysQuietWithoutADesktopClient) {
    setenv("XDG_RUNTIME_DIR", "/nonexistent-folder", 1);
    DiscordClient::initialize();
    // Initialized means started, not connected: there is no socket to reach here, yet the flag is
    // set and shutdown must still clear it.
    EXPECT_TRUE(DiscordClient::isInitialized);
    DiscordClient::changePresence("Menus");
    DiscordClient::shutdown();
    EXPECT_FALSE(DiscordClient::isInitialized);
}
