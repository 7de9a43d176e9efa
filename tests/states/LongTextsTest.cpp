// A text of a file of 20 MB where the game takes a name (a stage's UI set, a chart's
// character): named in a line of bounded length, printed nowhere whole, and held once, not
// copied into every picture or message that uses it.
#include <gtest/gtest.h>

#include <algorithm>

#include "SmallSong.h"
#include "backend/Conductor.h"
#include "backend/LoadFaults.h"
#include "support/PeakMemory.h"

using states::PlayState;

namespace {

using LongTexts = SmallSong;

const std::string kLong(20u << 20, 'a');

}  // namespace

TEST_F(LongTexts, AreNamedInALineAndHeldOnce) {
    // What a start of the song costs at its peak beyond the memory before it, the game warm.
    const auto startsAt = [this](const std::string& stageUI, const std::string& picture) {
        resetGame();
        write("mods/stages/stage.json", R"({"stageUI": ")" + stageUI + R"("})");
        write("mods/characters/dad.json", R"({"image": "characters/)" + picture + R"("})");
        support::resetPeak();
        const long before = support::peakMB();
        startWith("[]");
        step(240);
        return support::peakMB() - before;
    };
    startsAt("normal", "NOBODY");
    const long ordinary = startsAt("normal", "NOBODY");
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const long grown = startsAt(kLong, kLong);
    const std::string printed = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
    PlayState& p = play();
    EXPECT_LT(printed.size(), 1u << 20) << "printed whole";
    // Each file is read (20 MB) and parsed once, its text then held by the file's record; a
    // copy for each picture or line asked for would be 20 MB each.
    EXPECT_LT(grown - ordinary, 200) << "MB more than an ordinary start";
    EXPECT_EQ(p.stageUI, "normal");
    const std::vector<std::string> lines = debugLines();
    for (const std::string& line : lines) EXPECT_LE(line.size(), backend::LoadFaults::kMaxLineBytes);
    const std::string stageLine = "ERROR ON LOADING stages/stage.json: its \"stageUI\" \"" + kLong.substr(0, 59) + "... (20971522 characters) names no folder, \"normal\" is used";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), stageLine), 1) << ::testing::PrintToString(lines);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("ERROR ON LOADING characters/dad.json: its picture"); }))
        << ::testing::PrintToString(lines);
    EXPECT_FALSE(p.startingSong);
    EXPECT_GT(backend::Conductor::songPosition, 0) << "the song plays";
}
