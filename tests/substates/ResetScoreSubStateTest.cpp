#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "backend/ClientPrefs.h"
#include "backend/Controls.h"
#include "backend/Difficulty.h"
#include "backend/Highscore.h"
#include "backend/WeekData.h"
#include "flixel/FlxG.h"
#include "substates/ResetScoreSubState.h"
#include "support/GameDriver.h"

namespace {

using substates::ResetScoreSubState;

class ResetScoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = std::filesystem::current_path();
        char pattern[] = "/tmp/lumen-reset-XXXXXX";
        root = mkdtemp(pattern);
        std::filesystem::create_directory_symlink(std::filesystem::path(LUMEN_SOURCE_DIR) / "assets", root / "assets");
        std::filesystem::current_path(root);
        backend::ClientPrefs::loadDefaultKeys();
        backend::Difficulty::list = runtime::makeArray({"Easy", "Normal", "Hard"});
        auto week = runtime::make<backend::WeekData>();
        week->weekName = "Pay The Toll";
        backend::WeekData::weeksList = runtime::makeArray({"tollgate"});
        backend::WeekData::weeksLoaded = runtime::makeMap(runtime::MapObj::Flavor::String);
        backend::WeekData::weeksLoaded->set("tollgate", runtime::Dynamic(week));
        screen = runtime::make<flixel::FlxState>();
        driver = std::make_unique<support::GameDriver>([this] { return screen; }, 1280, 720, support::GameDriver::Audio::NoDevice);
        backend::Controls::instance = runtime::make<backend::Controls>();
        backend::Highscore::setScore(backend::Highscore::formatSong("Tollgate", 2), 4200);
        backend::Highscore::setWeekScore(backend::Highscore::formatSong("tollgate", 2), 9000);
    }
    void TearDown() override {
        driver.reset();
        backend::Controls::instance = nullptr;
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(root);
    }
    runtime::Ref<ResetScoreSubState> open(runtime::Ref<ResetScoreSubState> prompt) {
        screen->openSubState(prompt);
        driver->step();
        return prompt;
    }
    void tap(SDL_Keycode key) {
        driver->key(key, true);
        driver->step();
        driver->key(key, false);
        driver->step();
    }
    int32_t songScore() { return backend::Highscore::getScore("Tollgate", 2); }

    std::filesystem::path previous, root;
    runtime::Ref<flixel::FlxState> screen;
    std::unique_ptr<support::GameDriver> driver;
};

TEST_F(ResetScoreTest, NoIsSelectedAndLeavesTheScore) {
    auto prompt = open(runtime::make<ResetScoreSubState>("Tollgate", 2, "bf"));
    EXPECT_FALSE(prompt->onYes);
    EXPECT_EQ(prompt->noText->get_alpha(), 1);
    EXPECT_DOUBLE_EQ(prompt->yesText->get_alpha(), 0.6);
    EXPECT_DOUBLE_EQ(prompt->yesText->scale().x, 0.75);
    tap(SDLK_RETURN);
    EXPECT_FALSE(screen->subState);
    EXPECT_EQ(songScore(), 4200);
}

TEST_F(ResetScoreTest, LeftAndRightToggleAndYesErasesTheSong) {
    auto prompt = open(runtime::make<ResetScoreSubState>("Tollgate", 2, "bf"));
    ASSERT_TRUE(prompt->icon);
    tap(SDLK_LEFT);
    EXPECT_TRUE(prompt->onYes);
    EXPECT_EQ(prompt->icon->animation().get_frameIndex(), 1);  // the losing face
    tap(SDLK_RIGHT);
    EXPECT_FALSE(prompt->onYes);
    EXPECT_EQ(prompt->icon->animation().get_frameIndex(), 0);
    tap(SDLK_RIGHT);
    tap(SDLK_RETURN);
    EXPECT_FALSE(screen->subState);
    EXPECT_EQ(songScore(), 0);
    EXPECT_EQ(backend::Highscore::getWeekScore("tollgate", 2), 9000);
}

TEST_F(ResetScoreTest, BackInTheSameFrameAsAcceptErasesNothing) {
    auto prompt = open(runtime::make<ResetScoreSubState>("Tollgate", 2, "bf"));
    tap(SDLK_LEFT);
    driver->key(SDLK_ESCAPE, true);
    driver->key(SDLK_SPACE, true);
    driver->step(2);
    EXPECT_FALSE(screen->subState);
    EXPECT_EQ(songScore(), 4200);
}

TEST_F(ResetScoreTest, AWeekResetShowsTheWeekNameWithoutAnIcon) {
    auto prompt = open(runtime::make<ResetScoreSubState>("", 2, "", 0));
    EXPECT_FALSE(prompt->icon);
    const objects::Alphabet& name = *prompt->alphabetArray[1];
    EXPECT_EQ(name.get_text(), "Pay The Toll (Hard)?");
    EXPECT_DOUBLE_EQ(name.get_scaleX(), 0.8);  // 20 characters
    EXPECT_NEAR(name.x, (1280 - name.get_width()) / 2, 1e-6);
    tap(SDLK_LEFT);
    tap(SDLK_RETURN);
    EXPECT_EQ(backend::Highscore::getWeekScore("tollgate", 2), 0);
}

TEST_F(ResetScoreTest, NamesUpToEighteenCharactersKeepFullScale) {
    auto prompt = open(runtime::make<ResetScoreSubState>("Tollgate-1", 0, "bf"));  // "Tollgate-1 (Easy)?" is 18
    EXPECT_DOUBLE_EQ(prompt->alphabetArray[1]->get_scaleX(), 1);
    driver->step(30);  // half a second: the title has faded in, the backdrop stops at 0.6
    EXPECT_DOUBLE_EQ(prompt->alphabetArray[0]->get_alpha(), 1);
    EXPECT_DOUBLE_EQ(prompt->bg->get_alpha(), 0.6);
}

}  // namespace
