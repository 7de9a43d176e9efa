#include "flixel/addons/ui/DesktopFileDialog.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "UIFixture.h"
#include "support/WaitUntil.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using lime::ui::FileDialogResult;

bool installed(const char* program) {
    const std::string cmd = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

// `keep` is a descriptor of ours the child gets as its descriptor 3.
pid_t spawn(std::vector<std::string> args, int keep = -1) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (keep >= 0) posix_spawn_file_actions_adddup2(&actions, keep, 3);
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// A virtual X display for the desktop's dialog, on a free display number that the server
// picks and reports once it is ready; gone with the fixture.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        if (::pipe(ends) != 0) return;
        pid_ = spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, ends[1]);
        ::close(ends[1]);
        char buffer[16] = {};
        const ssize_t n = pid_ > 0 ? ::read(ends[0], buffer, sizeof buffer - 1) : 0;
        ::close(ends[0]);
        std::string number(buffer, n > 0 ? static_cast<size_t>(n) : 0);
        number.erase(number.find_last_not_of('\n') + 1);
        if (!number.empty()) name_ = ":" + number;
    }
    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    // Empty when the server did not start.
    const std::string& name() const { return name_; }

private:
    std::string name_;
    pid_t pid_ = -1;
};

class DesktopDialogTest : public uitest::UITest {
protected:
    void SetUp() override {
        if (!installed("zenity") || !installed("Xvfb") || !installed("xdotool") || !installed("timeout")) GTEST_SKIP() << "zenity, Xvfb or xdotool is not installed";
        UITest::SetUp();
        display = std::make_unique<VirtualDisplay>();
        ASSERT_FALSE(display->name().empty()) << "Xvfb did not start";
        setenv("DISPLAY", display->name().c_str(), 1);
    }
    void TearDown() override {
        UITest::TearDown();
        display = nullptr;
        unsetenv("DISPLAY");
    }
    // Presses a key in the dialog's window once it is there, again every few seconds while
    // the dialog has not answered (a window still being built may miss the first), and
    // steps the game meanwhile, until the answer reaches the game.
    std::optional<FileDialogResult> answer(const char* title, const char* key) {
        const auto pressed = support::waitUntil(
            [&] {
                const pid_t pid = spawn({"timeout", "10", "xdotool", "search", "--sync", "--name", title, "windowfocus", "--sync", "key", key});
                if (pid > 0) ::waitpid(pid, nullptr, 0);
                // Five seconds without an answer: the key is pressed again.
                return bool(support::waitUntil(
                    [&] {
                        driver->step();
                        return result.has_value();
                    },
                    "an answer to the key", std::chrono::seconds(5)));
            },
            std::string("the answer of the dialog \"") + title + "\"", std::chrono::seconds(90), std::chrono::milliseconds(0));
        EXPECT_TRUE(pressed);
        return result;
    }
    void show(const lime::ui::FileDialogRequest& request) {
        flixel::addons::ui::DesktopFileDialog::show(request, [this](const FileDialogResult& r) { result = r; });
    }

    std::unique_ptr<VirtualDisplay> display;
    std::optional<FileDialogResult> result;
};

TEST_F(DesktopDialogTest, TheSaveDialogReportsTheChosenPathOnTheGameLoop) {
    const fs::path target = driver->folder() / "week 1 \"copy\".json";
    show({true, target.string(), {}});
    driver->step();
    EXPECT_FALSE(result.has_value());  // the loop runs on while the dialog is open
    auto got = answer("Save file", "Return");
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->kind, FileDialogResult::Kind::Selected);
    EXPECT_EQ(got->path, target.string());
}

TEST_F(DesktopDialogTest, ClosingTheOpenDialogIsACancel) {
    show({false, "", {{"JSON", {"json"}}}});
    auto got = answer("Open file", "Escape");
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->kind, FileDialogResult::Kind::Cancelled);
}

}  // namespace
