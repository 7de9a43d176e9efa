// The small-block pool: blocks keep their contents while others of every size come and go,
// and blocks freed on a thread other than the one that made them are reused, not lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "runtime/SmallBlockPool.h"

namespace {

using runtime::SmallBlockPool;

struct Block {
    void* at;
    std::size_t bytes;
    unsigned char mark;
};

Block make(std::size_t bytes, unsigned char mark) {
    void* at = SmallBlockPool::allocate(bytes);
    std::memset(at, mark, bytes);
    return {at, bytes, mark};
}

bool intact(const Block& b) {
    const auto* p = static_cast<const unsigned char*>(b.at);
    return std::all_of(p, p + b.bytes, [&](unsigned char c) { return c == b.mark; });
}

TEST(SmallBlockPool, BlocksKeepTheirContentsThroughShuffledFreesAndReuse) {
    std::mt19937 rng(3);
    std::vector<Block> live;
    // Enough of each size to fill several pages, freed in an order unrelated to allocation.
    for (int round = 0; round < 3; ++round) {
        for (std::size_t bytes = 0; bytes <= SmallBlockPool::kMaxBytes + 16; bytes += 8)
            for (int i = 0; i < 600; ++i) live.push_back(make(bytes, static_cast<unsigned char>(rng())));
        std::shuffle(live.begin(), live.end(), rng);
        for (std::size_t i = live.size() / 2; i < live.size(); ++i) SmallBlockPool::deallocate(live[i].at, live[i].bytes);
        live.resize(live.size() / 2);
    }
    std::set<std::uintptr_t> starts;
    for (const Block& b : live) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b.at) % SmallBlockPool::kGranule, 0u);
        EXPECT_TRUE(intact(b)) << b.bytes << " bytes";
        starts.insert(reinterpret_cast<std::uintptr_t>(b.at));
    }
    EXPECT_EQ(starts.size(), live.size());
    for (const Block& b : live) SmallBlockPool::deallocate(b.at, b.bytes);
}

TEST(SmallBlockPool, BlocksFreedOnAnotherThreadAreReused) {
    if (!SmallBlockPool::pooled(32)) GTEST_SKIP() << "the sanitizer build uses the heap";
    std::vector<Block> made;
    for (int i = 0; i < 5000; ++i) made.push_back(make(32, 0x5a));
    std::set<void*> given;
    std::thread([&] {
        for (const Block& b : made) {
            given.insert(b.at);
            SmallBlockPool::deallocate(b.at, b.bytes);
        }
    }).join();
    std::vector<Block> again;
    for (int i = 0; i < 10000; ++i) again.push_back(make(32, 0x33));
    const auto reused = std::count_if(again.begin(), again.end(), [&](const Block& b) { return given.count(b.at) != 0; });
    EXPECT_GT(reused, 0);
    for (const Block& b : again) {
        EXPECT_TRUE(intact(b));
        SmallBlockPool::deallocate(b.at, b.bytes);
    }
}

TEST(SmallBlockPool, APageEmptiedByAnotherThreadIsUsedAgain) {
    if (!SmallBlockPool::pooled(SmallBlockPool::kMaxBytes)) GTEST_SKIP() << "the sanitizer build uses the heap";
    // Each block is freed on another thread as soon as it is made, so when the page runs
    // out every block of it is waiting to come back: the page then starts over, and a few
    // pages' worth of blocks stay on one page.
    std::set<std::uintptr_t> pages;
    std::thread([&] {
        const std::size_t bytes = SmallBlockPool::kMaxBytes;
        for (std::size_t i = 0; i < 3 * 64 * 1024 / bytes; ++i) {
            void* at = SmallBlockPool::allocate(bytes);
            pages.insert(reinterpret_cast<std::uintptr_t>(at) / (64 * 1024));
            std::thread([&] { SmallBlockPool::deallocate(at, bytes); }).join();
        }
    }).join();
    EXPECT_EQ(pages.size(), 1u);
}

TEST(SmallBlockPool, BlocksOutliveTheThreadThatMadeThem) {
    std::vector<Block> made;
    std::thread([&] {
        for (std::size_t bytes = 16; bytes <= SmallBlockPool::kMaxBytes; bytes += 16) made.push_back(make(bytes, 0x77));
    }).join();
    for (const Block& b : made) {
        EXPECT_TRUE(intact(b));
        SmallBlockPool::deallocate(b.at, b.bytes);
    }
    // The freeing thread's own blocks still come and go.
    Block b = make(48, 0x11);
    EXPECT_TRUE(intact(b));
    SmallBlockPool::deallocate(b.at, b.bytes);
}

}  // namespace
