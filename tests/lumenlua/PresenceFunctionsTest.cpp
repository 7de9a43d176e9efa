// The presence's two script functions: what a script passes reaches the presence client,
// and a missing value keeps the client's default.
#include "ScriptFixture.h"
#include "backend/DiscordClient.h"

using backend::DiscordClient;

// Runs the two presence functions from Lua and reads back what the client holds. The client's
// state is static and outlives a test, so TearDown resets the ID; otherwise '4242' would carry
// over into later tests.
class PresenceFunctions : public ScriptFixture {
protected:
    void TearDown() override {
        DiscordClient::resetClientID();
        ScriptFixture::TearDown();
    }
};

TEST_F(PresenceFunctions, APresenceChangeAndAClientChangeReachTheClient) {
    auto s = script(R"(
        changeDiscordPresence('Charting', 'the second verse', 'pencil', true, 30000)
        changeDiscordClientID('4242')
    )");
    const backend::PresenceRecord sent = DiscordClient::presence();
    EXPECT_EQ(sent.details, "Charting");
    EXPECT_EQ(sent.state, "the second verse");
    EXPECT_EQ(sent.smallImageKey, "pencil");
    EXPECT_GT(sent.startTimestamp, 0);
    // The script gives the duration in milliseconds and the record counts in seconds, so 30000
    // becomes 30.
    EXPECT_EQ(sent.endTimestamp - sent.startTimestamp, 30);
    EXPECT_EQ(DiscordClient::get_clientID(), "4242");

    script("changeDiscordPresence() changeDiscordClientID()");
    EXPECT_EQ(DiscordClient::presence().details, "In the Menus");
    // A call without arguments also clears the start time set by the call before.
    EXPECT_EQ(DiscordClient::presence().startTimestamp, 0);
    EXPECT_EQ(DiscordClient::get_clientID(), DiscordClient::_defaultID);
}
