#include "runtime/HeapPolicy.h"

#ifdef __GLIBC__
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#endif

namespace runtime {

void HeapPolicy::apply() {
#ifdef __GLIBC__
    // Fixing one threshold turns off the allocator's own adjustment of both: set both.
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeptFree));
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kDirectBlock));
    mallopt(M_ARENA_MAX, kArenas);
#endif
}

void HeapPolicy::restartOnHugePages() {
#ifdef __GLIBC__
    constexpr const char* kTunable = "glibc.malloc.hugetlb=1";
    const char* set = std::getenv("GLIBC_TUNABLES");
    const std::string tunables = set ? set : "";
    if (tunables.find("glibc.malloc.hugetlb=") != std::string::npos) return;  // set already, by us or the user
    std::string mode;
    std::getline(std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"), mode);
    if (mode.find("[madvise]") == std::string::npos) return;  // always (the heap has them) or never
    std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
    const std::string packed((std::istreambuf_iterator<char>(cmdline)), {});
    std::vector<char*> argv;
    for (size_t at = 0; at < packed.size();) {
        argv.push_back(const_cast<char*>(packed.c_str() + at));
        const size_t end = packed.find('\0', at);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    // By its own path, not /proc/self/exe: the process keeps its name.
    std::error_code error;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (argv.empty() || error) return;
    argv.push_back(nullptr);
    setenv("GLIBC_TUNABLES", (tunables.empty() ? std::string(kTunable) : tunables + ":" + kTunable).c_str(), 1);
    execv(program.c_str(), argv.data());
    // Still here: go on as started, and leave the environment as it was.
    if (set) setenv("GLIBC_TUNABLES", tunables.c_str(), 1);
    else unsetenv("GLIBC_TUNABLES");
#endif
}

void HeapPolicy::giveBackFree() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace runtime
