/*
 * Works out the settings path from the running program's own location and puts it in the
 * environment during static initialisation.
 */
#include "backend/ALSoftConfig.h"

#include <unistd.h>

#include <cstdlib>

namespace backend {
namespace {

std::string executablePath() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

// Runs with the static initialisers, so the variable is set before any audio starts.
[[maybe_unused]] const bool configured = [] {
    // The final 1 replaces a value already in the environment.
    setenv("ALSOFT_CONF", ALSoftConfig::configPathFor(executablePath()).c_str(), 1);
    return true;
}();

}  // namespace

// "/opt/game/run.bin" loses ".bin", then "/run", and gives "/opt/game/plugins/alsoft.ini". A path
// with no separator, or an empty one, gives "/plugins/alsoft.ini".
std::string ALSoftConfig::configPathFor(const std::string& executablePath) {
    std::string path = executablePath;
    size_t slash = path.find_last_of("/\\");
    size_t dot = path.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
    slash = path.find_last_of("/\\");
    path = slash == std::string::npos ? std::string() : path.substr(0, slash);
    return path + "/plugins/alsoft.ini";
}

}  // namespace backend

LUMEN_CLASS(backend::ALSoftConfig, "backend.ALSoftConfig", void) {
    b.staticMethod<&backend::ALSoftConfig::configPathFor>("configPathFor");
}
