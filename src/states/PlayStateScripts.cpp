// Script dispatch and script loading. Until the Lua and HScript hosts run scripts here, the
// script lists stay empty and every hook answers Function_Continue.
#include <cstdio>

#include "states/PlayState.h"

namespace states {

using runtime::Dynamic;

Dynamic PlayState::callOnScripts(const std::string& funcToCall, const Dynamic& args, bool ignoreStops, const Dynamic& exclusions,
                                 const Dynamic& excludeValues) {
    Dynamic answer = callOnLuas(funcToCall, args, ignoreStops, exclusions, excludeValues);
    if (answer.isNull() || (answer.isString() && runtime::toString(answer) == Function_Continue))
        answer = callOnHScript(funcToCall, args, ignoreStops, exclusions, excludeValues);
    return answer;
}

Dynamic PlayState::callOnLuas(const std::string&, const Dynamic&, bool, const Dynamic&, const Dynamic&) { return Dynamic(Function_Continue); }

Dynamic PlayState::callOnHScript(const std::string&, const Dynamic&, bool, const Dynamic&, const Dynamic&) { return Dynamic(Function_Continue); }

void PlayState::setOnScripts(const std::string& variable, const Dynamic& arg, const Dynamic& exclusions) {
    setOnLuas(variable, arg, exclusions);
    setOnHScript(variable, arg, exclusions);
}

void PlayState::setOnLuas(const std::string&, const Dynamic&, const Dynamic&) {}

void PlayState::setOnHScript(const std::string&, const Dynamic&, const Dynamic&) {}

void PlayState::initHScript(const std::string&) {}

bool PlayState::startLuasNamed(const std::string&) { return false; }

bool PlayState::startHScriptsNamed(const std::string&) { return false; }

void PlayState::startCharacterScripts(const std::string&) {}

void PlayState::addTextToDebug(const std::string& text, int32_t) { std::printf("%s\n", text.c_str()); }

}  // namespace states
