#pragma once
// Runs a test's scenario in a child process, so that it starts the game as cold as a real
// start does (fresh statics, files read back from disk).
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <functional>
#include <string>

namespace support {

// "" when `scenario` returned "" in the child, else its message or how the child ended.
// A scenario that ends the process through the game's own exit names the code it ends with.
inline std::string inChildProcess(const std::function<std::string()>& scenario, int exitCode = 0) {
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string message;
        try {
            message = scenario();
        } catch (const std::exception& e) {
            message = std::string("error: ") + e.what();
        }
        if (!message.empty() && write(channel[1], message.data(), message.size()) < 0) std::_Exit(3);
        close(channel[1]);
        std::_Exit(message.empty() ? 0 : 1);
    }
    close(channel[1]);
    std::string message;
    char buffer[512];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) message.append(buffer, static_cast<size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return "the game died with signal " + std::to_string(WTERMSIG(status)) + " " + message;
    if (!message.empty()) return message;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != exitCode)
        return "the game ended with code " + std::to_string(WEXITSTATUS(status)) + ", not " + std::to_string(exitCode);
    return "";
}

}  // namespace support
