/*
 * Checks the services that reach outside the program: opening links and folders, alerts, the
 * clipboard, the memory figure and call stacks. The opener tests share a fixture whose recorder
 * works in a temporary directory; each calls System first and then compares the recorder's lines
 * with what should have been passed on. The other tests stand alone and check a returned value or
 * captured standard error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "lime/system/CallStack.h"
#include "lime/system/Clipboard.h"
#include "lime/system/System.h"
#include "openfl/system/System.h"
#include "support/LinkRecorder.h"

using lime::system::CallStack;
using lime::system::Clipboard;
using lime::system::System;
namespace fs = std::filesystem;

namespace {

// The system's opener replaced by one that records what it was given.
class OpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("lumen-open-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        links = std::make_unique<support::LinkRecorder>(dir);
    }
    void TearDown() override {
        // The recorder was made with this directory, so it goes before the directory is removed.
        links.reset();
        fs::remove_all(dir);
    }
    fs::path dir;
    std::unique_ptr<support::LinkRecorder> links;
};

// Not inlined, so that it has a stack frame of its own for the call stack test to find by name.
__attribute__((noinline)) std::vector<CallStack::Frame> captureHere() {
    auto frames = CallStack::capture(0);
    asm volatile("");  // keeps the call from becoming a tail call
    return frames;
}

}  // namespace

TEST_F(OpenerTest, OnlyWebAddressesOpenAndTheyPassUnchanged) {
    // If a shell read this, the semicolon would end the command and id> would create the pwned
    // file, whose absence is checked at the end.
    const std::string tricky = "https://example.com/?a=1;id>" + (dir / "pwned").string() + "&b=$(id)`id`";
    EXPECT_TRUE(System::openURL("http://example.com", "_blank"));
    EXPECT_TRUE(System::openURL("HTTPS://Example.com/page", "_blank"));
    EXPECT_TRUE(System::openURL(tricky, "_blank"));
    const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "https://", "example.com",
                             "http://a b", "https://x\n--help", "", "-https://x"};
    ::testing::internal::CaptureStdout();
    for (const char* url : refused) EXPECT_FALSE(System::openURL(url, "_blank")) << url;
    ::testing::internal::GetCapturedStdout();
    auto lines = links->opened(3);
    // The openers run side by side, so their lines may come in any order.
    std::sort(lines.begin(), lines.end());
    std::vector<std::string> expected = {"http://example.com", "HTTPS://Example.com/page", tricky};  // no shell read them
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(lines, expected);
    EXPECT_FALSE(fs::exists(dir / "pwned"));
}

TEST_F(OpenerTest, FoldersOpenByAbsolutePath) {
    fs::create_directories(dir / "-mods");
    std::ofstream(dir / "-mods" / "pack.json") << "{}";
    fs::path here = fs::current_path();
    fs::current_path(dir);
    EXPECT_TRUE(System::openFile("-mods"));  // would read as an option if passed as given
    EXPECT_TRUE(System::openFile("-mods/pack.json"));  // a file opens its folder
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(System::openFile("missing"));
    ::testing::internal::GetCapturedStdout();
    // Restored before the ASSERT below, since an early return there would leave the whole process
    // in a directory that TearDown removes.
    fs::current_path(here);
    auto lines = links->opened(2);
    ASSERT_EQ(lines.size(), 2u);
    // Both lines are the same folder, so the order in which they arrive does not matter here.
    EXPECT_EQ(lines[0], (dir / "-mods").string());
    EXPECT_EQ(lines[1], (dir / "-mods").string());
}

TEST(SystemServices, AlertWithoutDisplayGoesToStandardError) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::testing::internal::CaptureStderr();
    System::alert("Something broke", "Error!");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error!: Something broke\n");
}

TEST(SystemServices, ClipboardRoundTrips) {
    Clipboard::set_text("copied chart ñ");
    EXPECT_EQ(Clipboard::get_text(), "copied chart ñ");
    // Setting an empty text must replace the earlier one, not leave it in place.
    Clipboard::set_text("");
    EXPECT_EQ(Clipboard::get_text(), "");
}

TEST(SystemServices, MemoryFigureFollowsAllocations) {
    double before = openfl::system::System::get_totalMemory();
    EXPECT_GT(before, 1 << 20);
    std::vector<char> block(64 << 20);
    std::memset(block.data(), 1, block.size());  // touched, so resident
    double after = System::get_processMemory();
    // 64 MiB were touched and 60 must show, which leaves 4 MiB for other changes; the two figures
    // come from different classes, so they must share one unit.
    EXPECT_GT(after - before, 60.0 * (1 << 20));
    EXPECT_EQ(block[12345], 1);
}

TEST(SystemServices, CallStackNamesFilesAndLines) {
    // __LINE__ + 1 is the line of the capture call, so the two must stay adjacent.
    int expectedLine = __LINE__ + 1;
    auto frames = captureHere();
    ASSERT_FALSE(frames.empty());
    bool sawHelper = false, sawCaller = false;
    for (const auto& f : frames) {
        if (f.file.find("SystemServicesTest.cpp") == std::string::npos) continue;
        if (f.function.find("captureHere") != std::string::npos) sawHelper = true;
        if (f.function.find("CallStackNamesFilesAndLines") != std::string::npos) {
            sawCaller = true;
            EXPECT_NEAR(f.line, expectedLine, 1);
        }
    }
    EXPECT_TRUE(sawHelper);
    EXPECT_TRUE(sawCaller);
    auto script = CallStack::callStack();
    ASSERT_TRUE(script.isArray());
    EXPECT_GT(script.arrayPtr()->items.size(), 2u);
}
