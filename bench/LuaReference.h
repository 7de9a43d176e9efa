#pragma once
// The system's lua5.4, the reference of the script benchmarks: a Lua text is run in a child
// process (no shell) with the game's heap policy passed as glibc tunables, and what it prints
// is handed back. Another Lua interpreter (`luajit -joff`, a faster one still interpreting)
// can be asked the same way. The text times itself with os.clock, the process's CPU time, so its start-up
// is never counted and a loaded machine skews neither side.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/HeapPolicy.h"

extern char** environ;

namespace bench {

// This process's environment, with the heap policy's thresholds added as glibc tunables.
inline std::vector<std::string> luaEnvironment() {
    std::string tunables = "glibc.malloc.trim_threshold=" + std::to_string(runtime::HeapPolicy::kKeptFree) +
                           ":glibc.malloc.mmap_threshold=" + std::to_string(runtime::HeapPolicy::kDirectBlock);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string_view entry(*e);
        if (entry.starts_with("GLIBC_TUNABLES="))
            tunables = std::string(entry.substr(15)) + ":" + tunables;
        else
            env.emplace_back(entry);
    }
    env.push_back("GLIBC_TUNABLES=" + tunables);
    return env;
}

// What `lua5.4` (or `command`, its arguments before the program's path) printed running
// `program`, or nothing when it could not run or failed.
inline std::optional<std::string> runLua(const std::string& program, std::vector<std::string> command = {"lua5.4"}) {
    char dir[] = "/tmp/lumen-bench-XXXXXX";
    if (!mkdtemp(dir)) return std::nullopt;
    std::string path = std::string(dir) + "/program.lua";
    std::ofstream(path, std::ios::binary) << program;
    int pipefd[2];
    if (pipe(pipefd) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipefd[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipefd[0]);
    command.push_back(path);
    std::vector<char*> argv;
    for (std::string& a : command) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = luaEnvironment();
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipefd[1]);
    std::string output;
    char buf[256];
    for (ssize_t n; rc == 0 && (n = read(pipefd[0], buf, sizeof buf)) > 0;) output.append(buf, static_cast<size_t>(n));
    close(pipefd[0]);
    int status = 0;
    if (rc == 0) waitpid(pid, &status, 0);
    std::remove(path.c_str());
    rmdir(dir);
    if (rc != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return output;
}

}  // namespace bench
