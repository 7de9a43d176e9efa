// Ten songs in one process, as a player who keeps playing: main menu, "play", the bot plays
// the song to its end and the game returns to the main menu. Each visit starts the song
// half a minute before its end, so the ten fit in a test's time while every one still loads
// and unloads the whole play screen. The resident memory in the menu after the tenth song
// stays within 5 % of after the first; in the sanitizer build the leak check at the child's
// exit, through the game's own shutdown, is the verdict.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "backend/ClientPrefs.h"
#include "lime/system/System.h"
#include "runtime/HeapPolicy.h"
#include "runtime/MapObj.h"
#include "states/PlayState.h"
#include "support/PlayerSession.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer holds freed memory back on purpose, so only its leak check speaks there.
constexpr bool kCompareMemory = false;
#else
constexpr bool kCompareMemory = true;
#endif
constexpr int kSongs = 10;
constexpr double kSongEndMs = 286000;  // the build's song is 4:46 long
constexpr double kPlayedMs = 30000;

std::string playSongs(PlayerSession& game) {
    if (std::string failure = game.toMainMenu(); !failure.empty()) return failure;
    backend::ClientPrefs::data->gameplaySettings->set(runtime::Dynamic("botplay"), true);
    double afterFirst = 0;
    for (int song = 1; song <= kSongs; ++song) {
        game.wait(0.7);  // the menu's fade-in
        states::PlayState::startOnTime = kSongEndMs - kPlayedMs;
        game.press(KeyCode::RETURN);  // "play" stays selected
        if (!game.waitFor("states.PlayState", 3)) return "\"play\" did not start song " + std::to_string(song);
        if (!game.runUntil("states.MainMenuState", 60, 50)) return "song " + std::to_string(song) + " did not end in the main menu";
        game.wait(0.7);
        // The video's and the song's decoder threads end on their own time.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        // The heap keeps freed pages for reuse by design (up to a bound per arena); what
        // counts is what the game still holds.
        runtime::HeapPolicy::giveBackFree();
        const double resident = lime::system::System::get_processMemory();
        std::printf("resident memory in the menu after song %d: %.1f MB\n", song, resident / 1e6);
        if (song == 1) afterFirst = resident;
        else if (kCompareMemory && song == kSongs && resident > afterFirst * 1.05)
            return "the menu holds " + std::to_string(static_cast<int>(resident / 1e6)) + " MB after the last song against " +
                   std::to_string(static_cast<int>(afterFirst / 1e6)) + " MB after the first";
    }
    game.closeWindowAndExit();
}

}  // namespace

TEST(SoakTest, TenSongsInOneProcessHoldTheMemoryOfOne) {
    std::filesystem::path folder = PlayerSession::makeFolder("soak");
    EXPECT_EQ(PlayerSession::inChild(folder, playSongs), "");
    std::filesystem::remove_all(folder);
}
