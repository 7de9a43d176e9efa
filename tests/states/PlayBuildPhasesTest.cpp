// The play screen times the parts of its build for bench/song_start: each part once, in the
// order the build runs them, and nothing added later when a script runs a part again while
// the song plays (the list would grow with every call).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "backend/BuildPhases.h"
#include "runtime/Dynamic.h"
#include "support/PlayHarness.h"

namespace {

class PlayBuildPhases : public support::PlayHarness {
protected:
    static std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& phase : backend::BuildPhases::last()) out.push_back(phase.name);
        return out;
    }
};

TEST_F(PlayBuildPhases, EachPartOnceInOrderAndNoneAddedWhileTheSongPlays) {
    useSong("tollgate-hard", "tollgate");
    start();
    const std::vector<std::string> built = names();
    ASSERT_GE(built.size(), 3u);
    EXPECT_EQ(built.front(), "set-up (cameras, chart, clock)");
    EXPECT_EQ(built.back(), "preload handed over, unused memory freed");
    EXPECT_EQ(std::set<std::string>(built.begin(), built.end()).size(), built.size());
    // The song's sounds load before its notes are made, inside the same part of the build.
    const auto at = [&](const std::string& name) { return std::find(built.begin(), built.end(), name) - built.begin(); };
    EXPECT_LT(at("song's sounds (instrumental, voices)"), at("notes and events"));
    EXPECT_LT(at("notes and events"), static_cast<long>(built.size()));
    for (const auto& phase : backend::BuildPhases::last()) {
        EXPECT_GE(phase.wallMs, 0) << phase.name;
        EXPECT_GE(phase.cpuMs, 0) << phase.name;
    }

    // What a script's generateSong call does, twice, while the song plays.
    play().generateSong(runtime::Dynamic());
    play().generateSong(runtime::Dynamic());
    for (int i = 0; i < 10; ++i) step();
    EXPECT_EQ(names(), built);
}

}  // namespace
