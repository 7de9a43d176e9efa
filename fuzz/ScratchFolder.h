#pragma once
// The game reads its files relative to the working folder, while libFuzzer reads and writes
// corpus folders and artifacts relative to the folder it was started in. A harness that
// needs a game folder works in a private one only while it runs an input, so paths given
// on the command line keep their meaning.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class ScratchFolder {
public:
    // A new folder under /tmp named after the harness; the set-up runs inside it once.
    template <class F>
    ScratchFolder(const char* name, F&& setUp) {
        std::string pattern = std::string("/tmp/lumen-fuzz-") + name + "-XXXXXX";
        const char* dir = mkdtemp(pattern.data());
        if (!dir) std::abort();
        path_ = dir;
        Inside inside(*this);
        setUp();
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
