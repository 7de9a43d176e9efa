/*
 * Formats a count of seconds as clock text and registers the formatter with the runtime.
 */
#include "flixel/util/FlxStringUtil.h"

#include <cmath>

namespace flixel::util {

namespace {
std::string twoDigits(int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }
}  // namespace

std::string FlxStringUtil::formatTime(double seconds, bool showMS) {
    if (!std::isfinite(seconds)) seconds = 0;
    // Truncated, not rounded: 75.5 gives 75, then "1:15", or "1:15.50" with showMS. Minutes never
    // roll into hours, so 3600 gives "60:00".
    const auto whole = static_cast<int64_t>(seconds);
    std::string out = std::to_string(whole / 60) + ":" + twoDigits(whole % 60);
    if (showMS) out += "." + twoDigits(static_cast<int64_t>((seconds - static_cast<double>(whole)) * 100));
    return out;
}

}  // namespace flixel::util

LUMEN_CLASS(flixel::util::FlxStringUtil, "flixel.util.FlxStringUtil", void) {
    b.staticMethod<&flixel::util::FlxStringUtil::formatTime>("formatTime", {false});
}
