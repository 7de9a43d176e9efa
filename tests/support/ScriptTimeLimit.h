#pragma once
// The script time limit set for one test, and the one before put back after it. A test of
// another limit (text, depth) sets it out of its way, so a busy machine reaches the limit
// under test and not the time.
#include "runtime/ScriptWatch.h"

namespace support {

class ScriptTimeLimit {
public:
    explicit ScriptTimeLimit(double seconds) : saved_(runtime::ScriptWatch::timeLimit) { runtime::ScriptWatch::timeLimit = seconds; }
    ~ScriptTimeLimit() { runtime::ScriptWatch::timeLimit = saved_; }
    ScriptTimeLimit(const ScriptTimeLimit&) = delete;
    ScriptTimeLimit& operator=(const ScriptTimeLimit&) = delete;

    // Longer than any test runs.
    static constexpr double kOutOfTheWay = runtime::ScriptWatch::TimeLimit::kLongest;

private:
    double saved_;
};

}  // namespace support
