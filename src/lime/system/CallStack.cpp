/*
 * Turns return addresses into source positions in two passes. capture first makes a frame per
 * address from what dladdr knows and groups the addresses by module; then symbolize runs addr2line
 * once per module and its answers are written back into the frames by index. A failure in the
 * second pass leaves the frames with what the first one found. callStack repacks the result for
 * scripts, while writeRaw bypasses all of this and prints straight from backtrace.
 */
#include "lime/system/CallStack.h"

#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>

#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"

extern char** environ;

namespace lime::system {
namespace {

// Position-independent code is looked up by offset from its load address; a fixed-address
// executable by the address itself.
bool isPositionIndependent(const std::string& module) {
    std::ifstream f(module, std::ios::binary);
    Elf64_Ehdr h{};
    // A file that cannot be read is treated as position-independent, the kind that shared
    // libraries are.
    if (!f.read(reinterpret_cast<char*>(&h), sizeof h)) return true;
    return h.e_type == ET_DYN;
}

// Runs addr2line over the addresses of one module: function and "file:line" per address.
std::vector<std::pair<std::string, std::string>> symbolize(const std::string& module, const std::vector<uintptr_t>& addrs) {
    std::vector<std::string> args = {"addr2line", "-f", "-C", "-e", module};
    char buf[32];
    for (uintptr_t a : addrs) {
        std::snprintf(buf, sizeof buf, "0x%lx", static_cast<unsigned long>(a));
        args.emplace_back(buf);
    }
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must not change or go away until the
    // process has been spawned.
    for (std::string& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "addr2line", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    // The parent's write end is closed by now, so read reports the end once the child has
    // finished. Reading comes before waitpid because a child blocked on a full pipe would never
    // exit.
    if (rc == 0) {
        char chunk[4096];
        ssize_t n;
        while ((n = ::read(out[0], chunk, sizeof chunk)) > 0) text.append(chunk, static_cast<size_t>(n));
        ::waitpid(pid, nullptr, 0);
    }
    ::close(out[0]);
    std::vector<std::pair<std::string, std::string>> result;
    size_t at = 0;
    // Each address yields two lines. For "main\na.cpp:7\n" e1 is 4 and e2 is 12, giving the pair
    // "main" and "a.cpp:7", and at moves to 13. Output that stops early gives fewer pairs than
    // addresses.
    while (at < text.size() && result.size() < addrs.size()) {
        size_t e1 = text.find('\n', at);
        if (e1 == std::string::npos) break;
        size_t e2 = text.find('\n', e1 + 1);
        if (e2 == std::string::npos) e2 = text.size();
        result.emplace_back(text.substr(at, e1 - at), text.substr(e1 + 1, e2 - e1 - 1));
        at = e2 + 1;
    }
    return result;
}

// The running executable's real path (addr2line runs in a process of its own, so it
// cannot be handed /proc/self/exe).
std::string executablePath() {
    char buf[4096];
    // readlink adds no terminator, so the string is built from the returned length.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string("/proc/self/exe");
}

}  // namespace

std::vector<CallStack::Frame> CallStack::capture(int32_t skip) {
    void* raw[128];
    int n = ::backtrace(raw, 128);
    std::vector<Frame> frames;
    // For each module, the index of the frame and the address to look up, so that answers grouped
    // by module find their way back to the stack's order.
    std::map<std::string, std::vector<std::pair<size_t, uintptr_t>>> byModule;
    // Entry 0 is capture itself. With skip at 1, as callStack passes it, the walk starts at 2 and
    // leaves out callStack too; a negative skip counts as 0.
    for (int i = 1 + (skip > 0 ? skip : 0); i < n; ++i) {
        Dl_info info{};
        Frame f;
        // A return address points after its call; one byte back is inside the call's line.
        auto addr = reinterpret_cast<uintptr_t>(raw[i]) - 1;
        if (::dladdr(raw[i], &info) && info.dli_fname) {
            f.module = info.dli_fname;
            // A relative name is the executable as started, which may no longer resolve
            // from the current folder.
            if (f.module.empty() || f.module[0] != '/' || info.dli_fbase == nullptr) f.module = executablePath();
            // With a return address of 0x7f0000001235 and a load address of 0x7f0000000000, addr
            // ends in 1234 and the lookup is 0x1234.
            uintptr_t lookup = isPositionIndependent(f.module) ? addr - reinterpret_cast<uintptr_t>(info.dli_fbase) : addr;
            byModule[f.module].emplace_back(frames.size(), lookup);
            // Kept as the function's name unless addr2line finds a better one below.
            if (info.dli_sname) f.function = info.dli_sname;
        }
        frames.push_back(std::move(f));
    }
    for (auto& [module, entries] : byModule) {
        std::vector<uintptr_t> addrs;
        for (auto& e : entries) addrs.push_back(e.second);
        auto names = symbolize(module, addrs);
        // Both bounds matter: names is empty when addr2line could not be started, and may be short
        // when it stopped early.
        for (size_t k = 0; k < names.size() && k < entries.size(); ++k) {
            Frame& f = frames[entries[k].first];
            if (names[k].first != "??") f.function = names[k].first;
            const std::string& pos = names[k].second;
            // The last colon is the one before the line number, as the path may contain colons
            // itself. atoi stops at the first non-digit, so text after the number is ignored, and
            // an unknown line, "?" or 0, leaves both file and line unset.
            size_t colon = pos.rfind(':');
            if (colon == std::string::npos || pos.compare(0, 2, "??") == 0) continue;
            int line = std::atoi(pos.c_str() + colon + 1);
            if (line <= 0) continue;
            f.file = pos.substr(0, colon);
            f.line = line;
        }
    }
    return frames;
}

void CallStack::writeRaw(int fd) {
    void* raw[64];
    const int n = ::backtrace(raw, 64);
    // Frame 0 is this function.
    if (n > 1) ::backtrace_symbols_fd(raw + 1, n - 1, fd);
}

void CallStack::prepare() {
    void* raw[2];
    ::backtrace(raw, 2);
}

runtime::Dynamic CallStack::callStack() {
    auto out = runtime::makeArray();
    for (const Frame& f : capture(1)) {
        auto rec = runtime::makeAnon();
        // Scripts get a null for an unknown file, not an empty string; an unknown line stays 0.
        rec->set("file", f.file.empty() ? runtime::Dynamic() : runtime::Dynamic(f.file));
        rec->set("line", f.line);
        rec->set("function", f.function);
        out->items.emplace_back(rec);
    }
    return runtime::Dynamic(out);
}

}  // namespace lime::system

LUMEN_CLASS(lime::system::CallStack, "lime.system.CallStack", void) {
    b.staticMethod<&lime::system::CallStack::callStack>("callStack");
}
