#pragma once
// The error line of a hook that ran out of time: both script hosts stop calling it for the
// rest of the song (it would cost the limit at every call), and say so once, whatever the
// debug setting, so a mod that stops working shows why.
#include <string>

#include "runtime/ScriptMemory.h"
#include "runtime/ScriptWatch.h"

namespace runtime {

inline std::string switchedOffHookMessage(const std::string& script, const std::string& hook) {
    return script + ": " + hook + " is switched off for the rest of the song: " + ScriptWatch::timeUpMessage();
}

// The same for a hook refused for memory. What holds the memory is the script's values, kept
// by all its hooks, so the host also stops the script, which lets go of them.
inline std::string switchedOffForMemoryMessage(const std::string& script, const std::string& hook) {
    return script + ": " + hook + " is switched off for the rest of the song, and the script is stopped: " +
           ScriptMemory::overLimitMessage();
}

}  // namespace runtime
