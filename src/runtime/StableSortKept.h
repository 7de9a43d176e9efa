#pragma once
// A stable sort in storage the caller keeps: std::stable_sort takes a buffer of its own at
// every call, which a sort run every beat (the notes in play) would take from the heap each
// time. Runs of a few items are sorted by insertion, then merged pairwise through `scratch`;
// equal items keep their order throughout, so the result is std::stable_sort's. `scratch` is
// left holding moved-from items: clear it when they must not outlive the sort.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace runtime {

template <class T, class Less>
void stableSortKept(std::vector<T>& items, std::vector<T>& scratch, Less less) {
    constexpr size_t kRun = 16;
    const size_t n = items.size();
    for (size_t lo = 0; lo < n; lo += kRun) {
        const size_t hi = std::min(n, lo + kRun);
        for (size_t i = lo + 1; i < hi; ++i)
            for (size_t j = i; j > lo && less(items[j], items[j - 1]); --j) std::swap(items[j], items[j - 1]);
    }
    if (n <= kRun) return;
    scratch.resize(n);
    const auto at = [n](std::vector<T>& v, size_t k) { return v.begin() + static_cast<std::ptrdiff_t>(std::min(n, k)); };
    for (size_t width = kRun; width < n; width *= 2) {
        for (size_t lo = 0; lo < n; lo += 2 * width)
            std::merge(std::make_move_iterator(at(items, lo)), std::make_move_iterator(at(items, lo + width)),
                       std::make_move_iterator(at(items, lo + width)), std::make_move_iterator(at(items, lo + 2 * width)), at(scratch, lo),
                       less);
        items.swap(scratch);
    }
}

}  // namespace runtime
