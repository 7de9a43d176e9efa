// Ten songs in one process, as a player who keeps playing: main menu, "play", the bot plays
// the song to its end and the game returns to the main menu. Each visit starts the song
// half a minute before its end, so the ten fit in a test's time while every one still loads
// and unloads the whole play screen. The menu after the first song holds within 20 MB of what
// it held before it, and the resident memory in the menu after the tenth song stays within
// 5 % of the most it was after the first five; in the sanitizer build the leak
// check at the child's exit, through the game's own shutdown, is the verdict.
#include <gtest/gtest.h>

#include <algorithm>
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
constexpr double kSongEndMs = 286000;  // the build's song is 4:46 long
constexpr double kPlayedMs = 30000;

// What the game holds in the menu, once the heap has handed back the pages it keeps for reuse
// (up to a bound per arena, by design).
double residentMemory() {
    runtime::HeapPolicy::giveBackFree();
    return lime::system::System::get_processMemory();
}

// As residentMemory, the lowest of a few readings over two seconds, so what the song's
// decoder threads and the GL driver's workers still held a moment ago does not count.
double settledMemory() {
    double lowest = 0;
    for (int i = 0; i < 8; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const double now = residentMemory();
        if (i == 0 || now < lowest) lowest = now;
    }
    return lowest;
}

std::string playSongs(PlayerSession& game) {
    if (std::string failure = game.toMainMenu(); !failure.empty()) return failure;
    backend::ClientPrefs::data->gameplaySettings->set(runtime::Dynamic("botplay"), true);
    game.wait(0.7);  // the menu's fade-in
    const double beforeSongs = settledMemory();
    std::printf("resident memory in the menu before the first song: %.1f MB\n", beforeSongs / 1e6);
    double warmedUp = 0;
    for (int song = 1; song <= kSongs; ++song) {
        if (song > 1) game.wait(0.7);
        states::PlayState::startOnTime = kSongEndMs - kPlayedMs;
        game.tap(KeyCode::RETURN);  // "play" stays selected
        if (!game.waitFor("states.PlayState", 3)) return "\"play\" did not start song " + std::to_string(song);
        if (!game.runUntil("states.MainMenuState", 60, 50)) return "song " + std::to_string(song) + " did not end in the main menu";
        game.wait(0.7);
        double resident = settledMemory();
        std::printf("resident memory in the menu after song %d: %.1f MB\n", song, resident / 1e6);
        // The play screen's pictures go with it: the menu holds what it held before the song.
        if (kCompareMemory && song == 1 &&
            !support::waitUntil([&] { return (resident = std::min(resident, residentMemory())) <= beforeSongs + kMenuSlack; },
                                "the menu's memory after the song within 20 MB of before it", support::kWaitDeadline,
                                std::chrono::milliseconds(250)))
            return "the menu holds " + std::to_string(static_cast<int>(resident / 1e6)) + " MB after the first song against " +
                   std::to_string(static_cast<int>(beforeSongs / 1e6)) + " MB before it";
        if (song <= kWarmUpSongs) warmedUp = std::max(warmedUp, resident);
        // On a busy machine those threads may let go later still: the bound is waited for.
        else if (kCompareMemory && song == kSongs &&
                 !support::waitUntil([&] { return (resident = std::min(resident, residentMemory())) <= warmedUp * 1.05; },
                                     "the menu's memory within 5 % of the first songs'", support::kWaitDeadline,
                                     std::chrono::milliseconds(250)))
            return "the menu holds " + std::to_string(static_cast<int>(resident / 1e6)) + " MB after the last song against " +
                   std::to_string(static_cast<int>(warmedUp / 1e6)) + " MB after the first ones";
    }
    game.closeWindowAndExit();
}

}  // namespace

class SoakTest : public PlayerSession {};

TEST_F(SoakTest, TenSongsInOneProcessHoldTheMemoryOfOne) { EXPECT_EQ(inChild(playSongs), ""); }
