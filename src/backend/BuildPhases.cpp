/*
 * Keeps one start stamp and a list of finished parts: each mark measures from the stamp, then
 * moves it on, so consecutive parts leave no gap. The CPU clock belongs to the calling thread, so
 * begin, mark and end must run on the same one.
 */
#include "backend/BuildPhases.h"

#include <time.h>

namespace backend {

namespace {

struct Clocks {
    double wallMs = 0;
    double cpuMs = 0;
};

double msOf(clockid_t clock) {
    timespec t;
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}

Clocks now() { return {msOf(CLOCK_MONOTONIC), msOf(CLOCK_THREAD_CPUTIME_ID)}; }

Clocks& partStart() {
    static Clocks start;
    return start;
}

bool& building() {
    static bool on = false;
    return on;
}

std::vector<BuildPhases::Phase>& phases() {
    static std::vector<BuildPhases::Phase> list;
    return list;
}

}  // namespace

void BuildPhases::begin() {
    phases().clear();
    building() = true;
    partStart() = now();
}

void BuildPhases::mark(const char* name) {
    if (!building()) return;
    // One reading closes this part and opens the next.
    const Clocks end = now();
    phases().push_back({name, end.wallMs - partStart().wallMs, end.cpuMs - partStart().cpuMs});
    partStart() = end;
}

void BuildPhases::end(const char* name) {
    mark(name);
    building() = false;
}

const std::vector<BuildPhases::Phase>& BuildPhases::last() { return phases(); }

}  // namespace backend
