// Walking a copy of a list that the walk changes, in storage kept between walks.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "runtime/ListSnapshot.h"

namespace {

using Items = std::vector<std::shared_ptr<int>>;

std::vector<int> values(const runtime::ListSnapshot<std::shared_ptr<int>>& s) {
    std::vector<int> out;
    for (const auto& p : s) out.push_back(*p);
    return out;
}

TEST(ListSnapshot, AWalkSeesTheListAsItWasWhileNestedWalksSeeItsChanges) {
    Items list{std::make_shared<int>(1), std::make_shared<int>(2)};
    std::vector<std::vector<int>> seen;
    {
        const runtime::ListSnapshot<std::shared_ptr<int>> outer(list);
        for (const auto& p : outer) {
            list.push_back(std::make_shared<int>(*p * 10));  // a callback adds a member
            const runtime::ListSnapshot<std::shared_ptr<int>> inner(list);
            seen.push_back(values(inner));
        }
        seen.push_back(values(outer));
    }
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{1, 2, 10}, {1, 2, 10, 20}, {1, 2}}));
}

TEST(ListSnapshot, KeptStorageHoldsNoElementAndServesTheNextWalk) {
    auto member = std::make_shared<int>(7);
    Items list(64, member);
    const int* storage = nullptr;
    {
        const runtime::ListSnapshot<std::shared_ptr<int>> first(list);
        storage = reinterpret_cast<const int*>(first.items().data());
        EXPECT_EQ(member.use_count(), 129);
    }
    EXPECT_EQ(member.use_count(), 65);  // the snapshot's copies are gone with it
    const runtime::ListSnapshot<std::shared_ptr<int>> second(list);
    EXPECT_EQ(reinterpret_cast<const int*>(second.items().data()), storage);  // no new storage
    EXPECT_EQ(second.items().size(), 64u);
}

}  // namespace

// A list that grows by one member between walks gets new storage a few times, not at each walk.
TEST(ListSnapshot, AListGrowingBetweenWalksIsCopiedIntoStorageThatGrowsAhead) {
    // A thread of its own: its spare storage starts empty.
    size_t grown = 0;
    std::thread([&grown] {
        auto member = std::make_shared<int>(1);
        Items list(100, member);
        const void* last = nullptr;
        for (int walk = 0; walk < 1000; ++walk) {
            list.push_back(member);
            const runtime::ListSnapshot<std::shared_ptr<int>> copy(list);
            if (copy.items().data() != last) ++grown;
            last = copy.items().data();
        }
    }).join();
    EXPECT_LE(grown, 10u);  // 100 to 1,100 members by half again each time: 7 sizes
}
