#pragma once
// Stands in for the system's link opener while it lives: every address the game asks to
// open is appended to a file, which opened() reads back.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "lime/system/System.h"

class LinkRecorder {
public:
    explicit LinkRecorder(const std::filesystem::path& folder) : log_(folder / "opened.txt"), old_(lime::system::System::opener) {
        const std::filesystem::path script = folder / "opener.sh";
        std::ofstream(script) << "#!/bin/sh\necho \"$1\" >> \"" << log_.string() << "\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        lime::system::System::opener = script.string();
    }
    ~LinkRecorder() { lime::system::System::opener = old_; }
    LinkRecorder(const LinkRecorder&) = delete;
    LinkRecorder& operator=(const LinkRecorder&) = delete;

    // What was opened so far, one address a line; the opener runs in its own process, so
    // this waits a little for it.
    std::string opened() const {
        for (int i = 0; i < 50 && !std::filesystem::exists(log_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(log_);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path log_;
    std::string old_;
};
