#pragma once
// A figure against its goal, printed the same way by every benchmark.
//
// A figure is called "met" or "missed" only when every side of it was measured (finite and
// above zero; a count may be zero once its counter is known live) and, where two sides
// compute the same thing, both gave the same result.
// Otherwise the line says "no figure" and why, and `exitStatus()` turns 1, so a reference
// that did not run can never read as a goal met.
#include <cmath>
#include <cstdio>
#include <string>

namespace bench {

class Verdict {
public:
    // A value against a fixed ceiling (`atMost`) or floor: a frame budget, a size, a time.
    void figure(const std::string& what, double value, const char* unit, double goal, bool atMost = true) {
        if (!measured(value)) return noFigure(what, "it was not measured");
        print(what, value, unit, goal, atMost);
    }

    // A count that is rightly 0 at best (allocations in a frame) against its ceiling; `counted`
    // says the counter was live, as an idle one reads 0 too.
    void count(const std::string& what, double value, const char* unit, double goal, bool counted) {
        if (!counted || !std::isfinite(value) || value < 0) return noFigure(what, "it was not counted");
        print(what, value, unit, goal, true);
    }

    // `numerator / denominator` (two measured costs) against its goal.
    void ratio(const std::string& what, double numerator, double denominator, double goal, bool atMost = true) {
        if (!measured(numerator) || !measured(denominator))
            return noFigure(what, measured(numerator) ? "its reference was not measured" : "it was not measured");
        print(what, numerator / denominator, "x", goal, atMost);
    }

    // Both sides' results of one piece of work; when they differ the figure is refused.
    bool agree(const std::string& what, const std::string& ours, const std::string& theirs) {
        if (ours == theirs) return true;
        noFigure(what, "the two sides' results differ (" + ours + " / " + theirs + ")");
        return false;
    }

    void noFigure(const std::string& what, const std::string& why) {
        std::printf("goal: %s: no figure, %s\n", what.c_str(), why.c_str());
        missing_ = true;
    }

    // 0 when every goal had its figure, 1 when one had none.
    int exitStatus() const { return missing_ ? 1 : 0; }

private:
    static bool measured(double v) { return std::isfinite(v) && v > 0; }

    static void print(const std::string& what, double value, const char* unit, double goal, bool atMost) {
        const bool met = atMost ? value <= goal : value >= goal;
        std::printf("goal: %s %s %g%s; measured %.3f%s: %s\n", what.c_str(), atMost ? "<=" : ">=", goal, unit, value, unit,
                    met ? "met" : "missed");
    }

    bool missing_ = false;
};

// The program's one verdict, for benchmarks that report from inside their bodies.
inline Verdict& verdict() {
    static Verdict v;
    return v;
}

}  // namespace bench
