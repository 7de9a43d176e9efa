// Ten songs in one process, as a player who keeps playing: main menu, "play", the bot plays
// the song to its end and the game returns to the main menu. Each visit starts the song
// half a minute before its end, so the ten fit in a test's time while every one still loads
// and unloads the whole play screen. The menu after the first song holds within 20 MB of what
// it held before it, and what it holds after the tenth song stays within 5 % of the most it
// held after the first five; in the sanitizer build the leak check at the child's exit,
// through the game's own shutdown, is the verdict.
//
// "Holds" is the heap's live bytes (the GL driver's textures are among them). The resident
// size, what the player's own read-out shows, is held too: the menu after each song within
// 30 MB of the menu before the first, with no trim of the test's own (the game hands freed
// memory back itself over the seconds after a screen switch).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include <malloc.h>

#include "backend/ClientPrefs.h"
#include "lime/system/System.h"
#include "runtime/MapObj.h"
#include "states/PlayState.h"
#include "support/PlayerSession.h"
#include "support/WaitUntil.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer holds freed memory back on purpose, so only its leak check speaks there.
constexpr bool kCompareMemory = false;
#else
constexpr bool kCompareMemory = true;
#endif
constexpr int kSongs = 10;
// What is made once for the whole process (the GL driver's caches and worker memory) can
// land on one of the first visits, later on a busy machine: seen once as a single step of
// 27 MB at the third song, flat after it. The songs after these must add nothing.
constexpr int kWarmUpSongs = 5;
constexpr double kMenuSlack = 20e6;  // bytes the menu may hold after a song more than before it
constexpr double kResidentSlack = 30e6;  // and bytes it may have resident more than before it
constexpr double kSongEndMs = 286000;  // the build's song is 4:46 long
constexpr double kPlayedMs = 30000;

// What the game holds: the bytes live on the heap, in every arena and in blocks of their own.
double heldMemory() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// As heldMemory, the lowest of a few readings over two seconds, so what the song's decoder
// threads and the GL driver's workers still held a moment ago does not count.
double settledMemory() {
    double lowest = 0;
    for (int i = 0; i < 8; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const double now = heldMemory();
        if (i == 0 || now < lowest) lowest = now;
    }
    return lowest;
}

double residentMemory() { return static_cast<double>(lime::system::System::get_processMemory()); }

// What the menu holds after half a second more of it: what the song's sounds and threads
// still held a moment ago is let go of as the menu runs.
double heldMenuMemory(PlayerSession& game) {
    game.wait(0.5);
    return heldMemory();
}

void printMemory(const std::string& when, double held) {
    std::printf("memory in the menu %s: %.1f MB held, %.1f MB resident\n", when.c_str(), held / 1e6, residentMemory() / 1e6);
}

std::string playSongs(PlayerSession& game) {
    if (std::string failure = game.toMainMenu(); !failure.empty()) return failure;
    backend::ClientPrefs::data->gameplaySettings->set(runtime::Dynamic("botplay"), true);
    game.wait(0.7);  // the menu's fade-in
    const double beforeSongs = settledMemory();
    const double residentBefore = residentMemory();
    printMemory("before the first song", beforeSongs);
    double warmedUp = 0;
    for (int song = 1; song <= kSongs; ++song) {
        if (song > 1) game.wait(0.7);
        states::PlayState::startOnTime = kSongEndMs - kPlayedMs;
        game.tap(KeyCode::RETURN);  // "play" stays selected
        if (!game.waitFor("states.PlayState", 3)) return "\"play\" did not start song " + std::to_string(song);
        if (!game.runUntil("states.MainMenuState", 60, 50)) return "song " + std::to_string(song) + " did not end in the main menu";
        game.wait(0.7);
        double held = settledMemory();
        printMemory("after song " + std::to_string(song), held);
        // The play screen's pictures go with it: the menu holds what it held before the song.
        if (kCompareMemory && song == 1 &&
            !support::waitUntil([&] { return (held = std::min(held, heldMenuMemory(game))) <= beforeSongs + kMenuSlack; },
                                "the menu's memory after the song within 20 MB of before it", support::kWaitDeadline,
                                std::chrono::milliseconds(250)))
            return "the menu holds " + std::to_string(static_cast<int>(held / 1e6)) + " MB after the first song against " +
                   std::to_string(static_cast<int>(beforeSongs / 1e6)) + " MB before it";
        double resident = residentMemory();
        if (kCompareMemory &&
            !support::waitUntil([&] {
                                    game.wait(0.5);  // the game hands back freed memory as it runs
                                    return (resident = std::min(resident, residentMemory())) <= residentBefore + kResidentSlack;
                                },
                                "the menu's resident size after the song within 30 MB of before it", support::kWaitDeadline,
                                std::chrono::milliseconds(250)))
            return "the menu has " + std::to_string(static_cast<int>(resident / 1e6)) + " MB resident after song " + std::to_string(song) +
                   " against " + std::to_string(static_cast<int>(residentBefore / 1e6)) + " MB before the first";
        if (song <= kWarmUpSongs) warmedUp = std::max(warmedUp, held);
        // On a busy machine those threads may let go later still: the bound is waited for.
        else if (kCompareMemory && song == kSongs &&
                 !support::waitUntil([&] { return (held = std::min(held, heldMenuMemory(game))) <= warmedUp * 1.05; },
                                     "the menu's memory within 5 % of the first songs'", support::kWaitDeadline,
                                     std::chrono::milliseconds(250)))
            return "the menu holds " + std::to_string(static_cast<int>(held / 1e6)) + " MB after the last song against " +
                   std::to_string(static_cast<int>(warmedUp / 1e6)) + " MB after the first ones";
    }
    game.closeWindowAndExit();
}

}  // namespace

class SoakTest : public PlayerSession {};

TEST_F(SoakTest, TenSongsInOneProcessHoldTheMemoryOfOne) { EXPECT_EQ(inChild(playSongs), ""); }
