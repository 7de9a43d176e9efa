#include "openfl/Lib.h"

#include <chrono>

namespace openfl {

int32_t Lib::getTimer() {
    // Counted from the first call (made early in start-up), safe from any static initialiser.
    static const auto start = std::chrono::steady_clock::now();
    return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

}  // namespace openfl

LUMEN_CLASS(openfl::Lib, "openfl.Lib", void) { b.staticMethod<&openfl::Lib::getTimer>("getTimer"); }
