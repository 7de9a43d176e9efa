#pragma once
// Whether a reader's cost grows in proportion to its input: the same run times the reading of
// n and 100n items, so the machine's speed cancels out. A linear reader takes about 100 times
// longer, a quadratic one about 10,000 times; the bound is the middle of the two, 1,000, which
// a busy machine does not reach (each size is timed three times and the best counts; other
// work crowding the memory caches slows the large input more than the small one, by a few
// times at most), while a reader that searches its input for each item does.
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
    constexpr size_t kGrowth = 100;
    constexpr double kBound = 1000;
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
    const double small = best(base);
    const double large = best(base * kGrowth);
    if (large > kBound * small)
        return ::testing::AssertionFailure() << base * kGrowth << " items took " << large / small << " times as long as " << base << " ("
                                             << large << " s)";
    return ::testing::AssertionSuccess();
}

}  // namespace support
