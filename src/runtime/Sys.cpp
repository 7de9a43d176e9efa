#include "runtime/Sys.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "lime/system/System.h"
#include "runtime/ScriptWatch.h"
#include "runtime/Values.h"

namespace runtime {

double Sys::time() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count()) / 1e6;
}

double Sys::cpuTime() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

std::optional<std::string> Sys::getEnv(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    if (!v) return std::nullopt;
    return std::string(v);
}

Ref<ArrayObj> Sys::args() {
    Ref<ArrayObj> out = makeArray();
    // The arguments as the kernel holds them: NUL-separated, the program name first.
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t at = all.find('\0');
    while (at != std::string::npos && at + 1 < all.size()) {
        size_t end = all.find('\0', at + 1);
        out->items.emplace_back(all.substr(at + 1, (end == std::string::npos ? all.size() : end) - at - 1));
        at = end;
    }
    return out;
}

std::string Sys::systemName() {
#if defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__)
    return "Mac";
#else
    return "Linux";
#endif
}

void Sys::print(const Dynamic& v) {
    std::string s = toString(v);
    std::fwrite(s.data(), 1, s.size(), stdout);
    std::fflush(stdout);
}

void Sys::println(const Dynamic& v) {
    std::string s = toString(v) + "\n";
    std::fwrite(s.data(), 1, s.size(), stdout);
    std::fflush(stdout);
}

void Sys::sleep(double seconds) {
    if (!(seconds > 0)) return;
    // Refused at once when it would outlast the script's call; so it is never longer than the
    // longest time limit either.
    ScriptWatch::requireTimeFor(seconds);
    std::this_thread::sleep_for(std::chrono::duration<double>(std::min(seconds, ScriptWatch::TimeLimit::kLongest)));
}

std::string Sys::getCwd() {
    std::error_code ec;
    std::string cwd = std::filesystem::current_path(ec).string();
    if (cwd.empty() || cwd.back() != '/') cwd += '/';
    return cwd;
}

void Sys::exit(int32_t code) { lime::system::System::exit(code); }

}  // namespace runtime

LUMEN_CLASS(runtime::Sys, "Sys", void) {
    using runtime::Sys;
    b.staticMethod<&Sys::time>("time");
    b.staticMethod<&Sys::cpuTime>("cpuTime");
    b.staticMethod<&Sys::getEnv>("getEnv");
    b.staticMethod<&Sys::args>("args");
    b.staticMethod<&Sys::systemName>("systemName");
    b.staticMethod<&Sys::print>("print");
    b.staticMethod<&Sys::println>("println");
    b.staticMethod<&Sys::sleep>("sleep");
    b.staticMethod<&Sys::getCwd>("getCwd");
    b.staticMethod<&Sys::exit>("exit");
}
