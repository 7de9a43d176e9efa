#include "runtime/Log.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "runtime/Values.h"

namespace runtime {

// A line may quote a name or a text of a file whole; past kMaxLogLine it is cut as
// excerpt() cuts, so a file's 20 MB text costs the log a line, not 20 MB each time.
constexpr size_t kMaxLogLine = size_t{16} << 10;

void logLine(const char* file, int line, std::string_view message) {
    const char* base = std::strrchr(file, '/');
    base = base ? base + 1 : file;
    const std::string cut = message.size() > kMaxLogLine ? excerpt(message, kMaxLogLine) : std::string();
    if (!cut.empty()) message = cut;
    std::printf("%s:%d: %.*s\n", base, line, static_cast<int>(message.size()), message.data());
    std::fflush(stdout);
}

}  // namespace runtime
