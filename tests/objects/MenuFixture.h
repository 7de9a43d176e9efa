#pragma once
// The game's own menu content (run from the source tree) and a small offscreen game to draw into.
#include <filesystem>

#include "../flixel/GameFixture.h"
#include "GameStatics.h"

class MenuTest : public GameTest {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(LUMEN_SOURCE_DIR);
        GameStatics::reset();
        GameTest::SetUp();
    }
    void TearDown() override {
        GameTest::TearDown();
        GameStatics::reset();
        std::filesystem::current_path(previous_);
    }

private:
    std::filesystem::path previous_;
};
