/*
 * Collects messages for the player and holds back a text that was reported before. The refuse and
 * clamp functions build their text and end in report, which fills two stores: pending_ holds what
 * waits for take, seen_ what reset has yet to forget. Taking the messages empties only pending_,
 * so one already shown does not come back before a reset.
 */
#include "backend/LoadFaults.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "flixel/util/FlxSave.h"
#include "runtime/Values.h"

namespace backend {

std::vector<std::string> LoadFaults::pending_;
std::unordered_set<std::string> LoadFaults::seen_;

void LoadFaults::report(const std::string& message) {
    // Cut before the lookup, so two long messages that differ only past the cut count as one.
    std::string line = runtime::excerpt(message, kMaxLineBytes);
    if (seen_.insert(line).second) pending_.push_back(std::move(line));
}

void LoadFaults::refuse(const std::string& file, const std::string& why) { report("ERROR ON LOADING " + file + ": " + why); }

void LoadFaults::refuseNumber(const std::string& file, const std::string& key, double value, const std::string& used) {
    refuse(file, "its \"" + key + "\" " + runtime::toString(runtime::Dynamic(value)) + " cannot be shown, " + used + " is used");
}

double LoadFaults::clampNumber(const std::string& file, const std::string& key, double value, double lo, double hi) {
    if (std::isnan(value) || (value >= lo && value <= hi)) return value;
    const double used = std::clamp(value, lo, hi);
    refuseNumber(file, key, value, runtime::toString(runtime::Dynamic(used)));
    return used;
}

double LoadFaults::clampSize(const std::string& file, const std::string& key, double value, double lo, double hi) {
    if (std::isnan(value) || (std::fabs(value) >= lo && std::fabs(value) <= hi)) return value;
    // With lo 0.1 and hi 10, -25 has the size 25, is held to 10 and comes back as -10.
    const double used = std::copysign(std::clamp(std::fabs(value), lo, hi), value);
    refuseNumber(file, key, value, runtime::toString(runtime::Dynamic(used)));
    return used;
}

namespace {
std::string firstLine(const std::string& log) { return log.substr(0, log.find('\n')); }
}  // namespace

void LoadFaults::refuseShader(const std::string& name, const std::string& log) {
    refuse("shaders/" + name + ".frag/.vert", "it does not compile: " + firstLine(log));
}

void LoadFaults::refuseScriptShader(const std::string& log) { report("ERROR: a shader a script made does not compile: " + firstLine(log)); }

std::vector<std::string> LoadFaults::take() {
    // Notices go through report too, so they are cut and kept once like the rest, and follow the
    // messages already waiting.
    for (const std::string& notice : flixel::util::FlxSave::takeNotices()) report(notice);
    return std::exchange(pending_, {});
}

void LoadFaults::reset() {
    pending_.clear();
    seen_.clear();
}

}  // namespace backend
