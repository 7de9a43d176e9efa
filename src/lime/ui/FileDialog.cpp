/*
 * Runs zenity as a child process and turns its exit status and standard output into one result.
 * start() spawns the child with its output on a pipe and keeps the process id and the read end;
 * poll() drains the pipe without blocking until the child has exited, then reports. A failure to
 * start is parked in failed_ and leaves through poll() too.
 */
#include "lime/ui/FileDialog.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "lime/system/System.h"

extern char** environ;

namespace lime::ui {

namespace {

// Walks PATH one colon at a time, skipping empty entries. For "/a:/b" the passes start at 0 and 3;
// the next start, 6, is past the length of 5 and ends the loop.
bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string dirs = path;
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const std::string dir = dirs.substr(start, end - start);
        if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

FileDialog::~FileDialog() {
    // The wait after the signal reaps the child so that no zombie stays behind; it blocks until
    // zenity has ended.
    if (child_ > 0) {
        ::kill(child_, SIGTERM);
        ::waitpid(child_, nullptr, 0);
    }
    if (output_ >= 0) ::close(output_);
}

bool FileDialog::available() { return system::System::hasDisplay() && onPath("zenity"); }

std::vector<std::string> FileDialog::arguments(const FileDialogRequest& request) {
    std::vector<std::string> args = {"zenity", "--file-selection"};
    if (request.save) {
        args.insert(args.end(), {"--save", "--confirm-overwrite", "--title=Save file"});
        if (!request.defaultName.empty()) args.push_back("--filename=" + request.defaultName);
    } else {
        args.push_back("--title=Open file");
    }
    for (const FileDialogFilter& filter : request.filters) {
        std::string patterns;
        // Extensions json and txt under "Chart" give "Chart | *.json *.txt"; a filter without
        // extensions adds no argument.
        for (const std::string& ext : filter.extensions) patterns += (patterns.empty() ? "*." : " *.") + ext;
        if (!patterns.empty()) args.push_back("--file-filter=" + filter.description + " | " + patterns);
    }
    if (!request.filters.empty()) args.push_back("--file-filter=All files | *");
    return args;
}

void FileDialog::start(const FileDialogRequest& request) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        failed_ = FileDialogResult{FileDialogResult::Kind::Failed, "", std::string("pipe: ") + std::strerror(errno)};
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both pipe ends are close-on-exec, so the child keeps only this copy, as its standard output.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // GTK's warnings are noise in the game's log; the outcome comes from the exit status.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::vector<std::string> args = arguments(request);
    std::vector<char*> argv;
    // The pointers borrow from args, which must stay alive and unchanged until the spawn returns.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int error = ::posix_spawnp(&child_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    // posix_spawnp returns the error number itself, so errno is not consulted here.
    if (error != 0) {
        child_ = -1;
        ::close(pipeEnds[0]);
        failed_ = FileDialogResult{FileDialogResult::Kind::Failed, "", std::string("zenity: ") + std::strerror(error)};
        return;
    }
    output_ = pipeEnds[0];
    ::fcntl(output_, F_SETFL, ::fcntl(output_, F_GETFL) | O_NONBLOCK);
}

std::optional<FileDialogResult> FileDialog::poll() {
    if (failed_) {
        auto out = failed_;
        failed_.reset();
        return out;
    }
    if (child_ <= 0) return std::nullopt;
    char buffer[4096];
    // Reading while the child still runs keeps it from blocking on a full pipe. The loop stops on
    // 0 at the end of the output or on -1 when nothing is waiting.
    for (ssize_t n; output_ >= 0 && (n = ::read(output_, buffer, sizeof buffer)) > 0;) read_.append(buffer, static_cast<size_t>(n));
    int status = 0;
    if (::waitpid(child_, &status, WNOHANG) != child_) return std::nullopt;
    child_ = -1;
    // The child may have written between the read above and its exit, so the rest is taken before
    // the pipe closes.
    for (ssize_t n; (n = ::read(output_, buffer, sizeof buffer)) > 0;) read_.append(buffer, static_cast<size_t>(n));
    ::close(output_);
    output_ = -1;
    // zenity exits 0 with the path on its output, 1 when the user cancels, else on an error.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        while (!read_.empty() && (read_.back() == '\n' || read_.back() == '\r')) read_.pop_back();
        if (!read_.empty()) return FileDialogResult{FileDialogResult::Kind::Selected, read_, ""};
        return FileDialogResult{FileDialogResult::Kind::Failed, "", "zenity gave no file"};
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 1) return FileDialogResult{FileDialogResult::Kind::Cancelled, "", ""};
    // This is the raw wait status: on Linux an exit code of 5 shows as 1280, and an end by SIGTERM
    // as 15.
    return FileDialogResult{FileDialogResult::Kind::Failed, "", "zenity ended with status " + std::to_string(status)};
}

}  // namespace lime::ui
