#pragma once
// Small blocks for the runtime's values: objects (strings, arrays, anonymous objects) and the
// element storage of arrays. A chart is a hundred thousand of each, so making and freeing a
// tree of values is a pop and a push per block instead of a trip through the general heap.
//
// Blocks come in sizes of whole 16-byte granules, up to kMaxBytes, from 64 KiB pages of one
// size each, owned by the thread that made them; every page keeps its own free list, so a
// tree's blocks stay on few pages. Sprites fit too (a note is under 1 KB): a chart's notes,
// made one after another, then lie side by side, and walking them takes fewer cache misses.
// A block freed on another thread goes back to its page's owner. Pages are kept for reuse.
// The sanitizer build hands every block to the heap, where use after free is caught.
//
// Taking a block from the current page of its size and giving one back to a page of this
// thread that stays in use are inline: they are most of the calls, and a call costs as much
// as the work. Everything else is in the .cpp.
#include <cstddef>
#include <cstdint>
#include <new>

#include "runtime/Prefetch.h"

namespace runtime {

class SmallBlockPool {
public:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kMaxBytes = 1024;

    // Whether blocks of this many bytes come from the pool (else from the heap).
    static bool pooled(std::size_t bytes) noexcept { return kEnabled && bytes <= kMaxBytes; }

    // A block of at least `bytes`, 16-aligned; free it with the same size.
    static void* allocate(std::size_t bytes) {
        if (!pooled(bytes)) return ::operator new(bytes);
        const std::size_t cls = granules(bytes);
        if (Page* p = tCurrent[cls]) {
            if (FreeBlock* b = p->free) {
                // Freed blocks lie wherever their values were; fetching the next one now hides
                // the miss its own allocation would take.
                p->free = b->next;
                fetchForWrite(b->next);
                ++p->used;
                return b;
            }
            if (static_cast<std::size_t>(p->end - p->bump) >= cls * kGranule) {
                void* b = p->bump;
                p->bump += cls * kGranule;
                ++p->used;
                return b;
            }
        }
        return takeFromAnotherPage(cls);
    }

    static void deallocate(void* block, std::size_t bytes) noexcept {
        if (!pooled(bytes)) return ::operator delete(block);
        Page* p = pageOf(block);
        if (p->owner == tOwner && p->used > 1 && p->listed) {
            auto* b = static_cast<FreeBlock*>(block);
            b->next = p->free;
            p->free = b;
            --p->used;
            return;
        }
        giveBack(p, block);
    }

private:
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kEnabled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    static constexpr bool kEnabled = false;
#else
    static constexpr bool kEnabled = true;
#endif
#else
    static constexpr bool kEnabled = true;
#endif
    static constexpr std::size_t kClasses = kMaxBytes / kGranule;
    static constexpr std::size_t kPageBytes = 64 * 1024;

    struct FreeBlock {
        FreeBlock* next;
    };
    // One thread's pages (defined in the .cpp).
    struct Owner;

    // A page holds blocks of one size and keeps its own free list, so a run of allocations
    // stays within one page whatever order its blocks were freed in. The header sits at the
    // start of the page, found from a block by masking its address.
    struct Page {
        FreeBlock* free = nullptr;
        char* bump;
        char* end;
        Owner* owner;
        Page* nextAvailable = nullptr;
        std::uint32_t cls;
        std::uint32_t used = 0;
        // Current, or waiting in the owner's list of pages with room.
        bool listed = true;
    };

    static std::size_t granules(std::size_t bytes) noexcept { return bytes == 0 ? 1 : (bytes + kGranule - 1) / kGranule; }
    static Page* pageOf(void* block) noexcept {
        return reinterpret_cast<Page*>(reinterpret_cast<std::uintptr_t>(block) & ~(kPageBytes - 1));
    }
    static void* takeFromAnotherPage(std::size_t cls);
    static void giveBack(Page* p, void* block) noexcept;

    // This thread's current page of each size, and the record of its pages (null until the
    // thread has one). Constant-initialised, so reaching them is one thread-local load.
    static inline thread_local constinit Page* tCurrent[kClasses + 1] = {};
    static inline thread_local constinit Owner* tOwner = nullptr;
};

}  // namespace runtime
