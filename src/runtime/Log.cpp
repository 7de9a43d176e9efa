#include "runtime/Log.h"

#include <cstdio>
#include <cstring>

namespace runtime {

void logLine(const char* file, int line, std::string_view message) {
    const char* base = std::strrchr(file, '/');
    base = base ? base + 1 : file;
    std::printf("%s:%d: %.*s\n", base, line, static_cast<int>(message.size()), message.data());
    std::fflush(stdout);
}

}  // namespace runtime
