#pragma once
// A figure against its goal, printed the same way by every benchmark, saying met or missed.
#include <cstdio>

namespace bench {

// `atMost`: the goal is a ceiling (a time, a size, a ratio of costs); otherwise a floor.
inline bool reportGoal(const char* what, double value, const char* unit, double goal, bool atMost = true) {
    const bool met = atMost ? value <= goal : value >= goal;
    std::printf("goal: %s %s %g%s; measured %.3f%s: %s\n", what, atMost ? "<=" : ">=", goal, unit, value, unit, met ? "met" : "missed");
    return met;
}

}  // namespace bench
