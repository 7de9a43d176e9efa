#pragma once
// The game reads its files relative to the working folder, while libFuzzer reads and writes
// corpus folders and artifacts relative to the folder it was started in. A harness that
// needs a game folder works in a private one only while it runs an input, so paths given
// on the command line keep their meaning.
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class ScratchFolder {
public:
    // A new folder in the temporary folder (TMPDIR when set) named after the harness and the
    // process, so harnesses run side by side never share one; the set-up runs inside it once.
    template <class F>
    ScratchFolder(const char* name, F&& setUp) {
        const std::string pattern = "lumen-fuzz-" + std::string(name) + "-" + std::to_string(getpid()) + "-XXXXXX";
        std::string path = (std::filesystem::temp_directory_path() / pattern).string();
        const char* dir = mkdtemp(path.data());
        if (!dir) std::abort();
        path_ = dir;
        Inside inside(*this);
        setUp();
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Lets the game's own assets be read from inside the folder (never written: inputs go
    // under mods/).
    static void linkAssets() {
        std::filesystem::create_directory_symlink(std::filesystem::path(LUMEN_SOURCE_DIR) / "assets", "assets");
    }

    // Inside the folder for as long as it lives.
    class Inside {
    public:
        explicit Inside(const ScratchFolder& folder) : back_(std::filesystem::current_path()) {
            std::filesystem::current_path(folder.path_);
        }
        ~Inside() { std::filesystem::current_path(back_); }
        Inside(const Inside&) = delete;
        Inside& operator=(const Inside&) = delete;

    private:
        std::filesystem::path back_;
    };

private:
    std::filesystem::path path_;
};
