/*
 * Checks the zenity file dialog at three stages without showing one: the argument list built from
 * a request, whether a dialog can be offered, and the result when the program cannot start. The
 * last two depend on environment variables, which a scoped helper sets and puts back, so a test
 * can change PATH or DISPLAY without affecting the next.
 */
#include "lime/ui/FileDialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using lime::ui::FileDialog;
using lime::ui::FileDialogRequest;
using lime::ui::FileDialogResult;

// A filter for all files is expected only when the request has filters of its own.
TEST(FileDialogArguments, EachPartIsOneArgumentWhateverItHolds) {
    struct Case {
        FileDialogRequest request;
        std::vector<std::string> args;
    } cases[] = {
        {{true, "it's \"week\" $(1).json", {}},
         {"zenity", "--file-selection", "--save", "--confirm-overwrite", "--title=Save file", "--filename=it's \"week\" $(1).json"}},
        {{true, "", {}}, {"zenity", "--file-selection", "--save", "--confirm-overwrite", "--title=Save file"}},
        {{false, "", {{"JSON", {"json"}}, {"Images", {"png", "jpg"}}}},
         {"zenity", "--file-selection", "--title=Open file", "--file-filter=JSON | *.json", "--file-filter=Images | *.png *.jpg",
          "--file-filter=All files | *"}},
        {{false, "", {}}, {"zenity", "--file-selection", "--title=Open file"}},
    };
    for (const Case& c : cases) EXPECT_EQ(FileDialog::arguments(c.request), c.args);
}

// Restores an environment variable when it goes.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string, because the pointer from getenv may not survive the setenv below.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(FileDialogAvailability, NeedsADesktopAndZenity) {
    ScopedEnv display("DISPLAY", ":5");
    {
        ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
        EXPECT_FALSE(FileDialog::available());
    }
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    {
        ScopedEnv path("PATH", "/nowhere");
        EXPECT_FALSE(FileDialog::available());
    }
    // Unset on top of the outer DISPLAY; nested scopes undo in reverse order, so the original
    // value comes back last.
    ScopedEnv noDisplay("DISPLAY", nullptr);
    ScopedEnv noWayland("WAYLAND_DISPLAY", nullptr);
    EXPECT_FALSE(FileDialog::available());
}

TEST(FileDialogStart, AProgramThatCannotStartIsAFailureOnThePoll) {
    ScopedEnv path("PATH", "/nowhere");
    FileDialog dialog;
    dialog.start({});
    auto result = dialog.poll();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->kind, FileDialogResult::Kind::Failed);
    EXPECT_NE(result->message.find("zenity"), std::string::npos);
    // The failure is handed out once; the next poll is empty.
    EXPECT_FALSE(dialog.poll().has_value());
}

}  // namespace
