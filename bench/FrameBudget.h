#pragma once
// What one benchmark's body costs against a 60 Hz frame (16.67 ms), on the main thread's CPU
// clock: a reporter that keeps that time while printing as usual, and the line that prints
// the share.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class FrameBudget : public benchmark::ConsoleReporter {
public:
    explicit FrameBudget(std::string function) : function_(std::move(function)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_name.function_name == function_) seconds_ = r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
    }
    // "<what>: <ms> ms against a 16.67 ms frame budget, ratio <share>"; 0 when it did not run.
    void print(const char* what) const {
        std::printf("%s: %.3f ms against a 16.67 ms frame budget, ratio %.4f\n", what, seconds_ * 1e3, seconds_ / (1.0 / 60));
    }

private:
    std::string function_;
    double seconds_ = 0;  // CPU time of one iteration
};

}  // namespace bench
