#include "runtime/SmallBlockPool.h"

#include <atomic>

namespace runtime {

// One thread's pages with room, by size in granules. Never destroyed: a block freed on
// another thread after this one has ended still has somewhere to go.
struct SmallBlockPool::Owner {
    Page* available[kClasses + 1] = {};
    // Blocks of these pages that other threads freed; taken back when a page runs dry.
    std::atomic<FreeBlock*> remote{nullptr};

    void giveOwn(Page* p, FreeBlock* b) noexcept {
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

    void giveRemote(FreeBlock* b) noexcept {
        FreeBlock* head = remote.load(std::memory_order_relaxed);
        do b->next = head;
        while (!remote.compare_exchange_weak(head, b, std::memory_order_release, std::memory_order_relaxed));
    }

    static constexpr std::size_t kHeaderBytes = (sizeof(Page) + kGranule - 1) / kGranule * kGranule;
};

void* SmallBlockPool::takeFromAnotherPage(std::size_t cls) {
    if (!tOwner) [[unlikely]]
        tOwner = new Owner;
    Owner& owner = *tOwner;
    for (FreeBlock* b = owner.remote.exchange(nullptr, std::memory_order_acquire); b;) {
        FreeBlock* next = b->next;
        owner.giveOwn(pageOf(b), b);
        b = next;
    }
    // Blocks given back may have emptied the current page, which then has room again.
    Page* current = tCurrent[cls];
    const std::size_t bytes = cls * kGranule;
    if (!current || (!current->free && static_cast<std::size_t>(current->end - current->bump) < bytes)) {
        if (current) current->listed = false;
        current = owner.available[cls];
        if (current) {
            owner.available[cls] = current->nextAvailable;
        } else {
            char* raw = static_cast<char*>(::operator new(kPageBytes, std::align_val_t{kPageBytes}));
            current = new (raw) Page{nullptr, raw + Owner::kHeaderBytes, raw + kPageBytes, &owner, nullptr, static_cast<std::uint32_t>(cls)};
        }
        tCurrent[cls] = current;
    }
    return allocate(bytes);
}

void SmallBlockPool::giveBack(Page* p, void* block) noexcept {
    auto* b = static_cast<FreeBlock*>(block);
    if (p->owner != tOwner)
        p->owner->giveRemote(b);
    else
        p->owner->giveOwn(p, b);
}

}  // namespace runtime
