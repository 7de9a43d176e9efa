#pragma once
// A reporter that prints as usual and keeps each benchmark's fastest time per iteration, in
// seconds, on the clock it is made for; a benchmark that did not run (or failed) has none.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace bench {

class FastestTimes : public benchmark::ConsoleReporter {
public:
    enum class Clock { Real, Cpu };
    explicit FastestTimes(Clock clock = Clock::Real) : clock_(clock) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            const double t = (clock_ == Clock::Cpu ? r.GetAdjustedCPUTime() : r.GetAdjustedRealTime()) /
                             benchmark::GetTimeUnitMultiplier(r.time_unit);
            const auto [it, fresh] = seconds_.try_emplace(r.run_name.function_name, t);
            if (!fresh) it->second = std::min(it->second, t);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The fastest time of `name`, or 0 when it has none (which a Verdict reads as unmeasured).
    double operator[](const std::string& name) const {
        const auto it = seconds_.find(name);
        return it == seconds_.end() ? 0 : it->second;
    }

private:
    Clock clock_;
    std::map<std::string, double> seconds_;
};

}  // namespace bench
