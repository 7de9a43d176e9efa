#include "runtime/SmallBlockPool.h"

#include <atomic>
#include <cstdint>
#include <new>

namespace runtime {
namespace {

constexpr std::size_t kClasses = SmallBlockPool::kMaxBytes / SmallBlockPool::kGranule;
constexpr std::size_t kPageBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct FreeLists;

// A page holds blocks of one size and keeps its own free list, so a run of allocations
// stays within one page whatever order its blocks were freed in. The header sits at the
// start of the page, found from a block by masking its address.
struct Page {
    FreeBlock* free = nullptr;
    char* bump;
    char* end;
    FreeLists* owner;
    Page* nextAvailable = nullptr;
    std::uint32_t cls;
    std::uint32_t used = 0;
    // Current, or waiting in the owner's list of pages with room.
    bool listed = true;
};
constexpr std::size_t kHeaderBytes = (sizeof(Page) + SmallBlockPool::kGranule - 1) / SmallBlockPool::kGranule * SmallBlockPool::kGranule;

Page* pageOf(void* block) { return reinterpret_cast<Page*>(reinterpret_cast<std::uintptr_t>(block) & ~(kPageBytes - 1)); }

// One thread's pages, by size in granules. Never destroyed: a block freed on another
// thread after this one has ended still has somewhere to go.
struct FreeLists {
    Page* current[kClasses + 1] = {};
    Page* available[kClasses + 1] = {};
    // Blocks of these pages that other threads freed; taken back when a page runs dry.
    std::atomic<FreeBlock*> remote{nullptr};

    void* take(std::size_t cls) {
        Page* p = current[cls];
        if (p) {
            if (FreeBlock* b = p->free) {
                // Freed blocks lie wherever their values were; fetching the next one now hides
                // the miss its own allocation would take.
                p->free = b->next;
                __builtin_prefetch(b->next, 1);
                ++p->used;
                return b;
            }
        }
        return takeSlow(cls);
    }

    void give(void* block) {
        Page* p = pageOf(block);
        if (p->owner != this) {
            p->owner->giveRemote(static_cast<FreeBlock*>(block));
            return;
        }
        giveOwn(p, static_cast<FreeBlock*>(block));
    }

private:
    void giveOwn(Page* p, FreeBlock* b) {
        if (--p->used == 0) {
            // An empty page starts over in address order: the next tree is laid out as
            // densely as on a fresh page, not in the order the last one was freed.
            p->free = nullptr;
            p->bump = reinterpret_cast<char*>(p) + kHeaderBytes;
        } else {
            b->next = p->free;
            p->free = b;
        }
        if (!p->listed) {
            p->listed = true;
            p->nextAvailable = available[p->cls];
            available[p->cls] = p;
        }
    }

    void giveRemote(FreeBlock* b) {
        FreeBlock* head = remote.load(std::memory_order_relaxed);
        do b->next = head;
        while (!remote.compare_exchange_weak(head, b, std::memory_order_release, std::memory_order_relaxed));
    }

    void* takeSlow(std::size_t cls) {
        const std::size_t bytes = cls * SmallBlockPool::kGranule;
        if (Page* p = current[cls]; p && static_cast<std::size_t>(p->end - p->bump) >= bytes) {
            void* b = p->bump;
            p->bump += bytes;
            ++p->used;
            return b;
        }
        for (FreeBlock* b = remote.exchange(nullptr, std::memory_order_acquire); b;) {
            FreeBlock* next = b->next;
            giveOwn(pageOf(b), b);
            b = next;
        }
        // Blocks given back may have emptied the current page, which then has room again.
        if (Page* p = current[cls]; p && (p->free || static_cast<std::size_t>(p->end - p->bump) >= bytes)) return take(cls);
        if (Page* p = current[cls]) p->listed = false;
        Page* next = available[cls];
        if (next) {
            available[cls] = next->nextAvailable;
        } else {
            char* raw = static_cast<char*>(::operator new(kPageBytes, std::align_val_t{kPageBytes}));
            next = new (raw) Page{nullptr, raw + kHeaderBytes, raw + kPageBytes, this, nullptr, static_cast<std::uint32_t>(cls)};
        }
        current[cls] = next;
        return take(cls);
    }
};

thread_local FreeLists* tLists = nullptr;

FreeLists& lists() {
    if (!tLists) [[unlikely]]
        tLists = new FreeLists;
    return *tLists;
}

std::size_t sizeClass(std::size_t bytes) { return (bytes + SmallBlockPool::kGranule - 1) / SmallBlockPool::kGranule; }

}  // namespace

void* SmallBlockPool::allocate(std::size_t bytes) {
    if (!pooled(bytes)) return ::operator new(bytes);
    return lists().take(sizeClass(bytes == 0 ? 1 : bytes));
}

void SmallBlockPool::deallocate(void* block, std::size_t bytes) noexcept {
    if (!pooled(bytes)) return ::operator delete(block);
    lists().give(block);
}

}  // namespace runtime
