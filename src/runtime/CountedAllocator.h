#pragma once
// A standard allocator for the storage of script values (array items, object fields, map
// entries): blocks come from SmallBlockPool, and each is counted in the account of the
// script running when it is allocated (ScriptMemory), so growth past a script's limit is
// refused before it allocates, and the bytes go back to that account when the block is
// freed, whoever frees it. The account sits in a 16-byte head before the storage, so the
// allocator itself is stateless: any two compare equal and storage moves freely between
// containers.
#include <cstddef>

#include "runtime/ScriptMemory.h"
#include "runtime/SmallBlockPool.h"

namespace runtime {

template <class T>
class CountedAllocator {
public:
    using value_type = T;
    static constexpr std::size_t kHead = 16;
    static_assert(alignof(T) <= kHead, "the head keeps the storage 16-aligned");

    CountedAllocator() noexcept = default;
    template <class U>
    CountedAllocator(const CountedAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        const std::size_t bytes = n * sizeof(T) + kHead;
        const ScriptMemory::Account account = ScriptMemory::current();
        if (!ScriptMemory::take(account, bytes)) [[unlikely]]
            ScriptMemory::refuse();
        void* block;
        try {
            block = SmallBlockPool::allocate(bytes);
        } catch (...) {
            ScriptMemory::giveBack(account, bytes);
            throw;
        }
        *static_cast<ScriptMemory::Account*>(block) = account;
        return reinterpret_cast<T*>(static_cast<char*>(block) + kHead);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        void* block = reinterpret_cast<char*>(p) - kHead;
        const std::size_t bytes = n * sizeof(T) + kHead;
        ScriptMemory::giveBack(*static_cast<ScriptMemory::Account*>(block), bytes);
        SmallBlockPool::deallocate(block, bytes);
    }

    template <class U>
    bool operator==(const CountedAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace runtime
