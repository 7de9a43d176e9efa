/*
 * Packs a three-part version into one integer and compares it with the number published online.
 * Text and parts both end in make, so the script's version and the fetched one are built by the
 * same rule and can be compared directly. The fetch is bounded by the time the calling script has
 * left.
 */
#include "tea/backend/ScriptHostVer.h"

#include <algorithm>
#include <cmath>

#include "runtime/ScriptWatch.h"
#include "runtime/Std.h"
#include "runtime/StringTools.h"
#include "runtime/Values.h"

namespace tea::backend {

using runtime::Dynamic;

std::string ScriptHostVer::versionAddress = "https://lumen-engine.dev/tea/gitVer.txt";
lime::net::HttpsGet::Options ScriptHostVer::fetchOptions;

int32_t ScriptHostVer::make(int32_t major, int32_t minor, int32_t patch) {
    return runtime::Std::parseInt(std::to_string(major) + std::to_string(minor) + std::to_string(patch)).value_or(0);
}

// Missing or unreadable parts count as 0 and anything after the third part is ignored: " 7.7 " is
// trimmed, split into 7, 7 and 0, and becomes 770.
int32_t ScriptHostVer::fromString(const std::string& text) {
    const std::string trimmed = runtime::StringTools::trim(text);
    int32_t parts[3] = {0, 0, 0};
    size_t from = 0;
    for (int i = 0; i < 3 && from <= trimmed.size(); ++i) {
        const size_t dot = trimmed.find('.', from);
        parts[i] = runtime::Std::parseInt(trimmed.substr(from, dot == std::string::npos ? std::string::npos : dot - from)).value_or(0);
        if (dot == std::string::npos) break;
        from = dot + 1;
    }
    return make(parts[0], parts[1], parts[2]);
}

// Puts a dot between all characters, so 770 gives "7.7.0" and null gives "n.u.l.l".
std::string ScriptHostVer::toString(const Dynamic& value) {
    const std::string digits = value.isNull() ? "null" : runtime::toString(value);
    std::string out;
    for (char c : digits) {
        if (!out.empty()) out += '.';
        out += c;
    }
    return out;
}

int32_t ScriptHostVer::toInt(const Dynamic& value) { return value.isNull() ? 0 : runtime::Std::toInt(value); }

std::optional<bool> ScriptHostVer::checkVer(const Dynamic& value) {
    std::optional<bool> latest;
    // A script's call waits no longer than it has left: the request gives up then, and the
    // script is stopped at its next step.
    runtime::ScriptWatch::checkTime();
    // Works on a copy, so one call's shortened timeout does not stay in the shared options.
    lime::net::HttpsGet::Options options = fetchOptions;
    // With 0.25 seconds left the timeout drops to 250 ms. Rounding up and the floor of 1 keep it
    // from reaching zero or below, and the comparison keeps a huge remainder away from the int
    // cast.
    const double msLeft = std::ceil(runtime::ScriptWatch::secondsLeft() * 1000);
    if (msLeft < options.timeoutMs) options.timeoutMs = std::max(1, static_cast<int>(msLeft));
    // The result is written through a reference to a local, so this relies on the callback running
    // before request returns. A failure leaves it empty, which is the null answer.
    lime::net::HttpsGet::request(
        versionAddress, options, [&](const std::string& body) { latest = toInt(value) >= fromString(body); },
        [](const std::string&) {});
    return latest;
}

}  // namespace tea::backend

LUMEN_CLASS(tea::backend::ScriptHostVer, "tea.backend._ScriptHostVer.ScriptHostVer_Impl_", void) {
    using runtime::Dynamic;
    using tea::backend::ScriptHostVer;
    b.staticMethod<&ScriptHostVer::make>("_new");
    // The value is a number, so the script's own copy is never the one replaced.
    b.staticMethod("setVer", +[](runtime::Object*, runtime::Args) { return Dynamic(); }, 4, 4);
    b.staticMethod<&ScriptHostVer::checkVer>("checkVer");
    b.staticMethod<&ScriptHostVer::fromString>("fromString");
    b.staticMethod<&ScriptHostVer::toString>("toString");
    b.staticMethod<&ScriptHostVer::toInt>("toInt");
}
