#include "backend/LoadFaults.h"

#include <utility>

#include "flixel/util/FlxSave.h"
#include "runtime/Values.h"

namespace backend {

std::vector<std::string> LoadFaults::pending_;
std::unordered_set<std::string> LoadFaults::seen_;

void LoadFaults::report(const std::string& message) {
    if (seen_.insert(message).second) pending_.push_back(message);
}

void LoadFaults::refuse(const std::string& file, const std::string& why) { report("ERROR ON LOADING " + file + ": " + why); }

void LoadFaults::refuseNumber(const std::string& file, const std::string& key, double value, const std::string& used) {
    refuse(file, "its \"" + key + "\" " + runtime::toString(runtime::Dynamic(value)) + " cannot be shown, " + used + " is used");
}

void LoadFaults::refuseShader(const std::string& name, const std::string& log) {
    refuse("shaders/" + name + ".frag/.vert", "it does not compile: " + log.substr(0, log.find('\n')));
}

std::vector<std::string> LoadFaults::take() {
    for (const std::string& notice : flixel::util::FlxSave::takeNotices()) report(notice);
    return std::exchange(pending_, {});
}

void LoadFaults::reset() {
    pending_.clear();
    seen_.clear();
}

}  // namespace backend
