#pragma once
// The calling thread's own CPU time, so other work on the machine does not count, and the best
// of a few rounds of a body, the run least disturbed by the rest of the system.
#include <time.h>

#include <algorithm>

namespace bench {

inline double cpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

template <class Body>
double best(Body body, int rounds = 5) {
    double fastest = 1e30;
    for (int round = 0; round < rounds; ++round) {
        const double start = cpuSeconds();
        body();
        fastest = std::min(fastest, cpuSeconds() - start);
    }
    return fastest;
}

}  // namespace bench
