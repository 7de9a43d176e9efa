#pragma once
// Whether a reader's cost grows in proportion to its input: the same run times the reading of
// n, 10n and 100n items and compares each step with the one before, so the machine's speed
// cancels out. A linear reader takes about 10 times longer a step; the bound allows 30, which
// a busy machine's noise does not reach (each size is timed three times and the best counts)
// while a reader that is quadratic in its input takes about 100.
//
//   EXPECT_TRUE(support::growsLinearly([](size_t n) { readList(std::string(n, ',')); }, 1000));
//
// `read` builds its input of n items and reads it; building should cost little beside the
// reading. Choose `base` so that reading it takes a millisecond or so.
#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <functional>

namespace support {

// Seconds of processor time this thread has used.
inline double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

inline ::testing::AssertionResult growsLinearly(const std::function<void(size_t n)>& read, size_t base) {
    constexpr double kBound = 30;
    auto best = [&](size_t n) {
        double shortest = 1e300;
        for (int run = 0; run < 3; ++run) {
            const double start = threadSeconds();
            read(n);
            shortest = std::min(shortest, threadSeconds() - start);
        }
        // Below a tenth of a millisecond the clock's grain decides, not the reader.
        return std::max(shortest, 1e-4);
    };
    double previous = best(base);
    for (size_t n = base * 10; n <= base * 100; n *= 10) {
        const double took = best(n);
        if (took > kBound * previous)
            return ::testing::AssertionFailure() << n << " items took " << took / previous << " times as long as " << n / 10
                                                 << " (" << took << " s)";
        previous = took;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace support
