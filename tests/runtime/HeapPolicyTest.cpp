#include "runtime/HeapPolicy.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/TextFiles.h"

namespace {

namespace fs = std::filesystem;

std::string commandLine() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The restarted test program: before any test runs, it notes what it was started with, asks
// for the restart again (which must not happen twice) and ends.
const bool kProbe = [] {
    const char* report = std::getenv("LUMEN_HEAP_PROBE");
    if (!report) return false;
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    std::ofstream(report, std::ios::app) << (tunables ? tunables : "") << '\n' << commandLine() << '\n';
    runtime::HeapPolicy::restartOnHugePages();
    std::_Exit(0);
}();

bool hugePagesOnRequest() {
    std::string mode;
    std::getline(std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"), mode);
    return mode.find("[madvise]") != std::string::npos;
}

// Runs the restart in a child with the user's tunables; the lines its restarted self noted
// ("not restarted" when it went on as started).
std::string restartedWith(const char* userTunables, const fs::path& report) {
    fs::remove(report);
    const pid_t child = fork();
    if (child == 0) {
        setenv("LUMEN_HEAP_PROBE", report.c_str(), 1);
        if (userTunables) setenv("GLIBC_TUNABLES", userTunables, 1);
        else unsetenv("GLIBC_TUNABLES");
        runtime::HeapPolicy::restartOnHugePages();
        std::ofstream(report, std::ios::app) << "not restarted\n";
        std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return support::readText(report);
}

}  // namespace

TEST(HeapPolicyTest, RestartsOnceWithItsArgumentsAndTheUsersTunablesKept) {
    if (!hugePagesOnRequest()) GTEST_SKIP() << "this system does not give huge pages on request";
    const fs::path report = fs::temp_directory_path() / ("lumen-heap-" + std::to_string(getpid()));
    const std::string args = commandLine();
    struct Case {
        const char* user;
        std::string expected;
    };
    const Case cases[] = {
        {nullptr, "glibc.malloc.hugetlb=1\n" + args + "\n"},
        {"glibc.malloc.tcache_count=0", "glibc.malloc.tcache_count=0:glibc.malloc.hugetlb=1\n" + args + "\n"},
        {"glibc.malloc.hugetlb=0", "not restarted\n"},  // the user's own choice stands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user ? c.user : "no tunables");
        EXPECT_EQ(restartedWith(c.user, report), c.expected);
    }
    fs::remove(report);
}
