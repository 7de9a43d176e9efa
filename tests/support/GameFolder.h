#pragma once
// A working folder of its own for a test that runs the game: it sees the game's assets
// through a link, and what the game writes (saves, the mod list, mods a test adds) lands in
// it instead of the source tree. The folder goes when the object does, and the game's
// working folder and save folder are back as they were.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "flixel/util/FlxSave.h"
#include "support/TextFiles.h"

namespace support {

class GameFolder {
public:
    GameFolder() : previous_(std::filesystem::current_path()), previousSaveRoot_(flixel::util::FlxSave::root) {
        char pattern[] = "/tmp/lumen-game-XXXXXX";
        root_ = mkdtemp(pattern);
        std::filesystem::create_directory_symlink(std::filesystem::path(LUMEN_SOURCE_DIR) / "assets", root_ / "assets");
        std::filesystem::current_path(root_);
        flixel::util::FlxSave::root = (root_ / "saves").string();
    }
    ~GameFolder() {
        flixel::util::FlxSave::root = previousSaveRoot_;
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
        std::filesystem::remove_all(root_, ec);
    }
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // The working folder the test was in before this one.
    const std::filesystem::path& previousFolder() const { return previous_; }
    // Writes a file under the folder (its parents made as needed).
    void write(const std::string& path, const std::string& text) const {
        writeText(root_ / path, text);
    }

private:
    std::filesystem::path previous_, root_;
    std::string previousSaveRoot_;
};

}  // namespace support
