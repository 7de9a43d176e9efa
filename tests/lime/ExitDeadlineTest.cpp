// The shutdown's deadline, in child processes: it ends a process told to end that does not,
// reporting failure, and lets a save being written finish, within a bound of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "lime/system/ExitDeadline.h"
#include "support/ChildProcess.h"

using lime::system::ExitDeadline;
namespace fs = std::filesystem;

namespace {

const std::chrono::milliseconds kPastTheDeadline{ExitDeadline::kDeadlineMs * 3 / 2};
// A disk that hardly answers: the save outlasts the time it gets after the deadline.
const std::chrono::milliseconds kPastTheSaveWait{(ExitDeadline::kDeadlineMs + ExitDeadline::kSaveWaitMs) * 3};

struct Case {
    const char* name;
    int32_t asked;                  // the request's code
    std::chrono::milliseconds held;  // how long a save is being written as the deadline passes
    bool finishes;                  // whether that save is let finish
    int exitCode;
};

}  // namespace

TEST(ExitDeadline, EndsAStuckShutdownAsAFailureAndWaitsForASave) {
    const Case cases[] = {
        {"AskedForSuccess", 0, {}, false, ExitDeadline::kCutOffCode},
        {"AskedForAFailure", 3, {}, false, 3},
        {"WhileASaveIsWritten", 0, kPastTheDeadline, true, ExitDeadline::kCutOffCode},
        {"WhileASaveIsStuck", 0, kPastTheSaveWait, false, ExitDeadline::kCutOffCode},
    };
    const fs::path marker = fs::temp_directory_path() / ("lumen-deadline-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        fs::remove(marker);
        EXPECT_EQ(support::inChildProcess(
                      [&] {
                          ExitDeadline::start();
                          ExitDeadline::arm(c.asked);
                          if (c.held.count() > 0) {
                              const ExitDeadline::Hold save;
                              std::this_thread::sleep_for(c.held);
                              std::ofstream(marker) << "written";
                          } else {
                              std::this_thread::sleep_for(kPastTheDeadline * 4);
                          }
                          return std::string("the process outlived the deadline");
                      },
                      c.exitCode),
                  "")
            << c.name;
        EXPECT_EQ(fs::exists(marker), c.finishes) << c.name << ": the save held finishes within its time, and nothing after it runs";
    }
    fs::remove(marker);
}
