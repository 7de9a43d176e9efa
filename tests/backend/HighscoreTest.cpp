/*
 * Checks that scores and ratings, held in static maps under a song or week key with a difficulty
 * suffix, follow the keep-the-best rule and survive a reload. Tests write through the save
 * functions, then read either the maps in memory or, after restart(), what the stored slot gives
 * back. Only a check made after restart() proves that something was written out.
 */
#include "backend/Highscore.h"

#include "backend/Difficulty.h"
#include "backend/TempTree.h"
#include "flixel/FlxG.h"
#include "flixel/util/FlxSave.h"
#include "runtime/Access.h"
#include "runtime/Values.h"

using backend::Highscore;
using flixel::util::FlxSave;
using runtime::Dynamic;

namespace {

class HighscoreTest : public TempTree {
protected:
    void SetUp() override {
        TempTree::SetUp();
        // The save root lies inside the temporary tree, so the base SetUp has to run first.
        FlxSave::root = (root_ / "saves").string();
        flixel::FlxG::save()->bind("scores", std::string("test"));
        backend::Difficulty::resetList();  // Easy, Normal, Hard
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the slot is closed while its root is still set and before the
        // base class tears down.
        flixel::FlxG::save()->close();
        FlxSave::root.clear();
        TempTree::TearDown();
    }
    // What a fresh start reads back from the stored slot.
    static void restart() {
        flixel::FlxG::save()->close();
        flixel::FlxG::save()->bind("scores", std::string("test"));
        // load() leaves a map alone when the slot holds none, so without these empty maps old
        // values in memory could pass for stored ones.
        Highscore::songScores = runtime::makeMap(runtime::MapObj::Flavor::String);
        Highscore::songRating = runtime::makeMap(runtime::MapObj::Flavor::String);
        Highscore::weekScores = runtime::makeMap(runtime::MapObj::Flavor::String);
        Highscore::load();
    }
};

TEST_F(HighscoreTest, KeysCarryTheDifficultysChartSuffix) {
    EXPECT_EQ(Highscore::formatSong("Duel", 0), "duel-easy");
    EXPECT_EQ(Highscore::formatSong("Duel", 2), "duel-hard");
    EXPECT_EQ(Highscore::formatSong("City Lights", 1), "city-lights");
    EXPECT_EQ(Highscore::formatSong("Duel", 7), "duel");  // outside the list: as the default
}

TEST_F(HighscoreTest, EachDifficultyKeepsItsOwnScore) {
    Highscore::saveScore("Duel", 5000, 2, 0.9);
    Highscore::saveScore("Duel", 300, 0, 0.4);
    restart();
    EXPECT_EQ(Highscore::getScore("Duel", 2), 5000);
    EXPECT_EQ(Highscore::getScore("Duel", 0), 300);
    EXPECT_EQ(Highscore::getScore("Duel", 1), 0);
    EXPECT_EQ(Highscore::getRating("Duel", 0), 0.4);
}

TEST_F(HighscoreTest, OnlyABetterScoreIsKeptAndTheRatingGoesWithIt) {
    EXPECT_EQ(Highscore::getScore("Duel", 0), 0);
    restart();
    EXPECT_TRUE(Highscore::songScores->exists(Dynamic("duel-easy")));  // the first read made the entry

    Highscore::saveScore("Duel", 5000, 0, 0.9);
    // A tie is not an improvement: 5000 against 5000 changes nothing, so the rating stays 0.9 and
    // does not drop to 0.5.
    Highscore::saveScore("Duel", 5000, 0, 0.5);
    EXPECT_EQ(Highscore::getRating("Duel", 0), 0.9);
    Highscore::saveScore("Duel", 5001, 0);
    EXPECT_EQ(Highscore::getScore("Duel", 0), 5001);
    EXPECT_EQ(Highscore::getRating("Duel", 0), 0.9);  // no rating given: the old one stays
    Highscore::saveScore("Duel", 6000, 0, 0.95);
    restart();
    EXPECT_EQ(Highscore::getScore("Duel", 0), 6000);
    EXPECT_EQ(Highscore::getRating("Duel", 0), 0.95);
}

TEST_F(HighscoreTest, AFirstScoreWithRatingZeroStoresBoth) {
    Highscore::saveScore("Breeze", 10, 0, 0);
    restart();
    EXPECT_EQ(Highscore::getScore("Breeze", 0), 10);
    // Asks the map itself, because a 0 from a getter proves little: getScore also answers 0 for a
    // song never saved.
    EXPECT_TRUE(Highscore::songRating->exists(Dynamic("breeze-easy")));
}

TEST_F(HighscoreTest, ResetsLeaveZeroesThatAnyScoreBeats) {
    Highscore::saveScore("Duel", 300, 0, 0.5);
    Highscore::resetSong("Duel");
    EXPECT_EQ(Highscore::getScore("Duel", 0), 0);
    EXPECT_EQ(Highscore::getRating("Duel", 0), 0);
    Highscore::saveScore("Duel", 1, 0, 0.1);
    EXPECT_EQ(Highscore::getScore("Duel", 0), 1);

    // Without a difficulty argument the week functions use index 0, hence the key "week1-easy"
    // below.
    Highscore::saveWeekScore("week1", 900);
    Highscore::saveWeekScore("week1", 800);
    EXPECT_EQ(Highscore::getWeekScore("week1", 0), 900);
    Highscore::resetWeek("week1");
    restart();
    EXPECT_EQ(Highscore::getWeekScore("week1", 0), 0);
    EXPECT_TRUE(Highscore::weekScores->exists(Dynamic("week1-easy")));
}

TEST_F(HighscoreTest, LoadKeepsTheMapsWhenTheSaveHoldsNone) {
    auto before = Highscore::songScores;
    Highscore::load();
    // Compares addresses, not contents: load() must leave the very same map object in place, both
    // for a missing field and for one of the wrong type.
    EXPECT_EQ(Highscore::songScores.get(), before.get());
    runtime::setField(flixel::FlxG::save()->data, "songScores", Dynamic("not a map"));
    Highscore::load();
    EXPECT_EQ(Highscore::songScores.get(), before.get());
}

}  // namespace
