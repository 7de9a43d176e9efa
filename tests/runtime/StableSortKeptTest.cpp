// The kept-storage stable sort against the standard library's, over lists with many ties.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "runtime/StableSortKept.h"

namespace {

using Item = std::pair<int, int>;  // (key, position before the sort)

TEST(StableSortKept, SortsAsStableSortDoesAndReusesItsStorage) {
    const auto byKey = [](const Item& a, const Item& b) { return a.first < b.first; };
    std::mt19937 random(7);
    std::vector<Item> items, scratch;
    struct Case {
        size_t size;
        int keys;  // few keys: many ties
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{15, 3}, Case{16, 3}, Case{17, 3}, Case{33, 2}, Case{100, 10}, Case{2182, 40},
                         Case{2182, 2182}, Case{5000, 1}}) {
        items.clear();
        for (size_t i = 0; i < c.size; ++i) items.emplace_back(static_cast<int>(random() % static_cast<unsigned>(c.keys)), static_cast<int>(i));
        std::vector<Item> expected = items;
        std::stable_sort(expected.begin(), expected.end(), byKey);
        runtime::stableSortKept(items, scratch, byKey);
        EXPECT_EQ(items, expected) << c.size << " items, " << c.keys << " keys";
        // Already in order, and in reverse.
        runtime::stableSortKept(items, scratch, byKey);
        EXPECT_EQ(items, expected) << c.size << " items, sorted again";
        std::reverse(items.begin(), items.end());
        std::vector<Item> reversed = items;
        std::stable_sort(reversed.begin(), reversed.end(), byKey);
        runtime::stableSortKept(items, scratch, byKey);
        EXPECT_EQ(items, reversed) << c.size << " items, reversed";
    }
    // A second sort of the same size takes no new storage.
    const Item* storage[2] = {items.data(), scratch.data()};
    runtime::stableSortKept(items, scratch, byKey);
    EXPECT_TRUE((items.data() == storage[0] || items.data() == storage[1]) && (scratch.data() == storage[0] || scratch.data() == storage[1]));
}

}  // namespace
