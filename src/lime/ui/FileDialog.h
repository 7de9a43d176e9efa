#pragma once
// The desktop's own file dialog, run as a zenity child process so the game's loop never
// waits on it: start() returns at once and poll(), called once a frame, reports the outcome
// when the user has closed the dialog. The arguments go to the child as an argument list,
// never through a shell, so a file name with quotes or spaces is only a name.
//
// FileDialogRequest and FileDialogResult also describe the game's own dialog, which stands
// in where there is no desktop (see available()).
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace lime::ui {

struct FileDialogFilter {
    std::string description;
    std::vector<std::string> extensions;  // without "*." ("json")
};

struct FileDialogRequest {
    bool save = false;
    std::string defaultName;  // proposed file name of a save
    std::vector<FileDialogFilter> filters;
};

struct FileDialogResult {
    enum class Kind { Selected, Cancelled, Failed };
    Kind kind = Kind::Cancelled;
    std::string path;     // the chosen file, when Selected
    std::string message;  // what went wrong, when Failed
};

class FileDialog {
public:
    FileDialog() = default;
    FileDialog(const FileDialog&) = delete;
    FileDialog& operator=(const FileDialog&) = delete;
    // A dialog still open when its owner goes is closed.
    ~FileDialog();

    // Whether there is a desktop to show a dialog on: zenity on PATH, a display, and a game
    // window that is not offscreen.
    static bool available();
    // The child's arguments for a request (program name first).
    static std::vector<std::string> arguments(const FileDialogRequest& request);

    // Starts the dialog; a failure to start comes back from the first poll().
    void start(const FileDialogRequest& request);
    // The outcome once the dialog has closed; nothing while it is open.
    std::optional<FileDialogResult> poll();

private:
    pid_t child_ = -1;
    int output_ = -1;
    std::string read_;
    std::optional<FileDialogResult> failed_;
};

}  // namespace lime::ui
