// The shutdown's deadline, in child processes: it ends a process told to end that does not,
// reporting failure, and never while a save is being written.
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

struct Case {
    const char* name;
    int32_t asked;  // the request's code
    bool holding;   // a save is being written as the deadline passes
    int exitCode;
};

}  // namespace

TEST(ExitDeadline, EndsAStuckShutdownAsAFailureAndWaitsForASave) {
    const Case cases[] = {
        {"AskedForSuccess", 0, false, ExitDeadline::kCutOffCode},
        {"AskedForAFailure", 3, false, 3},
        {"WhileASaveIsWritten", 0, true, ExitDeadline::kCutOffCode},
    };
    const fs::path marker = fs::temp_directory_path() / ("lumen-deadline-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        fs::remove(marker);
        EXPECT_EQ(support::inChildProcess(
                      [&] {
                          ExitDeadline::start();
                          ExitDeadline::arm(c.asked);
                          if (c.holding) {
                              const ExitDeadline::Hold save;
                              std::this_thread::sleep_for(kPastTheDeadline);
                              std::ofstream(marker) << "written";
                          } else {
                              std::this_thread::sleep_for(kPastTheDeadline * 4);
                          }
                          return std::string("the process outlived the deadline");
                      },
                      c.exitCode),
                  "")
            << c.name;
        EXPECT_EQ(fs::exists(marker), c.holding) << c.name << ": the save held finishes, and nothing after it runs";
    }
    fs::remove(marker);
}
