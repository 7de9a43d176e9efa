#pragma once
// The game's own menu content (run from the source tree) and a small offscreen game to draw into.
#include <filesystem>

#include "../flixel/GameFixture.h"
#include "backend/ClientPrefs.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "runtime/ArrayObj.h"

class MenuTest : public GameTest {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(LUMEN_SOURCE_DIR);
        backend::Mods::currentModDirectory.clear();
        backend::Mods::globalMods = runtime::makeArray();
        backend::Paths::currentLevel.reset();
        backend::ClientPrefs::data = runtime::make<backend::SaveVariables>();
        GameTest::SetUp();
    }
    void TearDown() override {
        GameTest::TearDown();
        std::filesystem::current_path(previous_);
    }

private:
    std::filesystem::path previous_;
};
