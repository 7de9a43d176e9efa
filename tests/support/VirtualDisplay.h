#pragma once
// An X server of the test's own (Xvfb) on a display number it picks itself, so the game can
// run on a real X display and lose it. The server is ended with the object, if it is still up.
//
//   support::VirtualDisplay x;
//   ASSERT_TRUE(x.started()) << x.failure();
//   setenv("DISPLAY", x.name().c_str(), 1);
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

extern char** environ;

namespace support {

class VirtualDisplay {
public:
    VirtualDisplay() {
        int channel[2];
        if (pipe(channel) != 0) {
            failure_ = "no pipe";
            return;
        }
        // Xvfb writes the number of the display it took to the descriptor it is given.
        const std::string fd = std::to_string(channel[1]);
        const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, channel[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) != 0) {
            failure_ = "Xvfb did not start (is it installed?)";
            pid_ = 0;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(channel[1]);
        std::string number;
        pollfd wait{channel[0], POLLIN, 0};
        // Until the number's line is complete, with a generous deadline for a slow machine.
        while (pid_ && number.find('\n') == std::string::npos && poll(&wait, 1, 30000) > 0) {
            char chunk[16];
            const ssize_t n = read(channel[0], chunk, sizeof chunk);
            if (n <= 0) break;
            number.append(chunk, static_cast<size_t>(n));
        }
        close(channel[0]);
        if (pid_ && number.find('\n') == std::string::npos) failure_ = "Xvfb did not say which display it took within 30 s";
        else if (pid_) name_ = ":" + number.substr(0, number.find('\n'));
    }
    ~VirtualDisplay() {
        if (!pid_) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool started() const { return !name_.empty(); }
    const std::string& failure() const { return failure_; }
    // The DISPLAY value, ":n".
    const std::string& name() const { return name_; }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = 0;
    std::string name_, failure_;
};

}  // namespace support
