#pragma once
// A fresh working directory for tests of the asset and mod lookups, which name their files
// relative to it; also resets the lookup statics to their start values.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameStatics.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "backend/StageData.h"
#include "support/TextFiles.h"

class TempTree : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = std::filesystem::current_path();
        char pattern[] = "/tmp/lumen-data-XXXXXX";
        root_ = mkdtemp(pattern);
        std::filesystem::current_path(root_);
        GameStatics::reset();
    }
    void TearDown() override {
        GameStatics::reset();
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(root_);
    }
    static void write(const std::string& path, const std::string& text) { support::writeText(path, text); }
    static std::string read(const std::string& path) { return support::readText(path); }
    static void mkdir(const std::string& path) { std::filesystem::create_directories(path); }
    static void setGlobalMods(std::initializer_list<const char*> names) {
        backend::Mods::globalMods = runtime::makeArray();
        for (const char* n : names) backend::Mods::globalMods->items.emplace_back(n);
    }

    std::filesystem::path old_;
    std::filesystem::path root_;
};
