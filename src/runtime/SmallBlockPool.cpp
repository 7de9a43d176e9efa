#include "runtime/SmallBlockPool.h"

#include <new>

namespace runtime {
namespace {

constexpr std::size_t kClasses = SmallBlockPool::kMaxBytes / SmallBlockPool::kGranule;
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// One thread's free lists, by size in granules. Plain data, so reaching it costs no guarded access.
struct FreeLists {
    FreeBlock* free[kClasses + 1] = {};
    char* slab = nullptr;
    char* slabEnd = nullptr;

    void* take(std::size_t cls) {
        if (FreeBlock* b = free[cls]) {
            // Freed blocks lie wherever their values were; fetching the next one now hides
            // the miss its own allocation would take.
            free[cls] = b->next;
            __builtin_prefetch(b->next, 1);
            return b;
        }
        const std::size_t bytes = cls * SmallBlockPool::kGranule;
        if (static_cast<std::size_t>(slabEnd - slab) < bytes) {
            slab = static_cast<char*>(::operator new(kSlabBytes));
            slabEnd = slab + kSlabBytes;
        }
        void* b = slab;
        slab += bytes;
        return b;
    }
    void give(void* block, std::size_t cls) {
        auto* b = static_cast<FreeBlock*>(block);
        b->next = free[cls];
        free[cls] = b;
    }
};

thread_local FreeLists tLists;

std::size_t sizeClass(std::size_t bytes) { return (bytes + SmallBlockPool::kGranule - 1) / SmallBlockPool::kGranule; }

}  // namespace

void* SmallBlockPool::allocate(std::size_t bytes) {
    if (!pooled(bytes)) return ::operator new(bytes);
    return tLists.take(sizeClass(bytes == 0 ? 1 : bytes));
}

void SmallBlockPool::deallocate(void* block, std::size_t bytes) noexcept {
    if (!pooled(bytes)) return ::operator delete(block);
    tLists.give(block, sizeClass(bytes == 0 ? 1 : bytes));
}

}  // namespace runtime
