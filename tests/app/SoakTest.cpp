// Ten songs in one process, as a player who keeps playing: main menu, "play", the bot plays
// the song to its end and the game returns to the main menu. Each visit starts the song
// half a minute before its end, so the ten fit in a test's time while every one still loads
// and unloads the whole play screen. The menu after the first song holds within 20 MB of what
// it held before it, and what it holds after the tenth song stays within 5 % of the most it
// held after the first five; in the sanitizer build the leak check at the child's exit,
// through the game's own shutdown, is the verdict.
//
// "Holds" is the heap's live bytes (the GL driver's textures are among them): the game's own
// figure, which the machine's load cannot move. The resident size, what the player's own
// read-out shows, is only a loose outer bound: the heap's free pieces lie where the threads of a
// busy machine happened to free them (seen as 21 MB more of [heap] after song 8 beside one busy
// loop per core, with the live bytes flat), so after the first five songs the menu after each
// song has at most a quarter more resident than the most it had after any of them, every one
// read the same way as the menu runs past the moments at which the game hands freed memory back
// (the test trims nothing of its own). A failure names the mappings that grew.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include <malloc.h>

#include "backend/ClientPrefs.h"
#include "lime/system/System.h"
#include "runtime/MapObj.h"
#include "states/PlayState.h"
#include "support/PlayerSession.h"
#include "support/ResidentMappings.h"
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
// land on one of the first visits, later on a busy machine: seen twice as 27 MB more held
// after the third song (once gone again after the fourth). The songs after these must add nothing.
constexpr int kWarmUpSongs = 5;
constexpr double kMenuSlack = 20e6;  // bytes the menu may hold after a song more than before it
// How much more a later song may leave resident than the most after a warm-up song: a leak of a
// play screen a song (its pictures alone are tens of MB) passes it within the five songs.
constexpr double kResidentGrowth = 1.25;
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

// The menu's resident size, the lowest of the readings as it runs two seconds on: past the
// game's first two hand-backs after the switch, and what the song's threads still held a
// moment ago does not count.
double settledResident(PlayerSession& game) {
    double lowest = residentMemory();
    for (int i = 0; i < 4; ++i) {
        game.wait(0.5);
        lowest = std::min(lowest, residentMemory());
    }
    return lowest;
}

// What the menu holds after half a second more of it: what the song's sounds and threads
// still held a moment ago is let go of as the menu runs.
double heldMenuMemory(PlayerSession& game) {
    game.wait(0.5);
    return heldMemory();
}

void printMemory(const std::string& when, double held, double resident) {
    std::printf("memory in the menu %s: %.1f MB held, %.1f MB resident\n", when.c_str(), held / 1e6, resident / 1e6);
}

std::string playSongs(PlayerSession& game) {
    if (std::string failure = game.toMainMenu(); !failure.empty()) return failure;
    backend::ClientPrefs::data->gameplaySettings->set(runtime::Dynamic("botplay"), true);
    game.wait(0.7);  // the menu's fade-in
    const double beforeSongs = settledMemory();
    printMemory("before the first song", beforeSongs, settledResident(game));
    double warmedUp = 0, warmedUpResident = 0;
    std::unique_ptr<support::ResidentMappings> warmedUpMappings;
    for (int song = 1; song <= kSongs; ++song) {
        if (song > 1) game.wait(0.7);
        states::PlayState::startOnTime = kSongEndMs - kPlayedMs;
        game.tap(KeyCode::RETURN);  // "play" stays selected
        if (!game.waitFor("states.PlayState", 3)) return "\"play\" did not start song " + std::to_string(song);
        if (!game.runUntil("states.MainMenuState", 60, 50)) return "song " + std::to_string(song) + " did not end in the main menu";
        game.wait(0.7);
        double held = settledMemory();
        // The play screen's pictures go with it: the menu holds what it held before the song.
        if (kCompareMemory && song == 1 &&
            !support::waitUntil([&] { return (held = std::min(held, heldMenuMemory(game))) <= beforeSongs + kMenuSlack; },
                                "the menu's memory after the song within 20 MB of before it", support::kWaitDeadline,
                                std::chrono::milliseconds(250)))
            return "the menu holds " + std::to_string(static_cast<int>(held / 1e6)) + " MB after the first song against " +
                   std::to_string(static_cast<int>(beforeSongs / 1e6)) + " MB before it";
        const double resident = settledResident(game);
        printMemory("after song " + std::to_string(song), held, resident);
        if (song <= kWarmUpSongs) {
            warmedUp = std::max(warmedUp, held);
            if (resident > warmedUpResident) {
                warmedUpResident = resident;
                warmedUpMappings = std::make_unique<support::ResidentMappings>();
            }
        } else if (kCompareMemory && resident > warmedUpResident * kResidentGrowth) {
            return "the menu has " + std::to_string(static_cast<int>(resident / 1e6)) + " MB resident after song " + std::to_string(song) +
                   " against " + std::to_string(static_cast<int>(warmedUpResident / 1e6)) + " MB at most after the first " +
                   std::to_string(kWarmUpSongs) + " (grown: " + support::ResidentMappings().grownSince(*warmedUpMappings, 1e6) + ")";
        }
        // On a busy machine those threads may let go later still: the bound is waited for.
        if (kCompareMemory && song == kSongs &&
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
