#pragma once
// The error line of a hook that ran out of time: both script hosts stop calling it for the
// rest of the song (it would cost the limit at every call), and say so once, whatever the
// debug setting, so a mod that stops working shows why.
#include <string>

#include "runtime/ScriptWatch.h"

namespace runtime {

inline std::string switchedOffHookMessage(const std::string& script, const std::string& hook) {
    return script + ": " + hook + " is switched off for the rest of the song: " + ScriptWatch::timeUpMessage();
}

}  // namespace runtime
