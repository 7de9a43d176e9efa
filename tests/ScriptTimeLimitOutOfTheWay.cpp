// Every test starts with the script time limit out of the way, and so does every game a test
// starts: a test about something else (depth, text, freeing) then fails on what it tests and
// not on a busy machine's speed. A test of the limit sets it itself, after starting its game.
#include <gtest/gtest.h>

#include "runtime/ScriptWatch.h"

namespace {

class ScriptTimeLimitOutOfTheWay : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        using runtime::ScriptWatch;
        ScriptWatch::TimeLimit::startingSeconds = ScriptWatch::TimeLimit::kLongest;
        ScriptWatch::timeLimit = ScriptWatch::TimeLimit::kLongest;
    }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ScriptTimeLimitOutOfTheWay);
    return true;
}();

}  // namespace
