#pragma once
// Stands in for the system's link opener while it lives: every address the game asks to
// open is appended as a line to <folder>/opened.txt, which opened() reads back.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lime/system/System.h"
#include "support/WaitUntil.h"

namespace support {

class LinkRecorder {
public:
    explicit LinkRecorder(const std::filesystem::path& folder) : log_(folder / "opened.txt"), old_(lime::system::System::opener) {
        const std::filesystem::path script = folder / "opener.sh";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" << log_.string() << "\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        lime::system::System::opener = script.string();
    }
    ~LinkRecorder() { lime::system::System::opener = old_; }
    LinkRecorder(const LinkRecorder&) = delete;
    LinkRecorder& operator=(const LinkRecorder&) = delete;

    // The addresses opened, oldest first, once `count` of them have been: each opener runs
    // in a process of its own.
    std::vector<std::string> opened(size_t count = 1) const {
        std::vector<std::string> lines;
        const ::testing::AssertionResult arrived = waitUntil(
            [&] {
                lines.clear();
                std::ifstream in(log_);
                for (std::string line; std::getline(in, line);) lines.push_back(line);
                return lines.size() >= count;
            },
            std::to_string(count) + " address(es) opened");
        if (!arrived) ADD_FAILURE() << arrived.message();
        return lines;
    }

private:
    std::filesystem::path log_;
    std::string old_;
};

}  // namespace support
