#pragma once
// A standard allocator for the storage of script values (array items, object fields, map
// entries): blocks come from SmallBlockPool, and each one a script's code allocates is
// counted in that script's account (ScriptMemory), so growth past its limit is refused
// before it allocates, and the bytes go back to that account when the block is freed,
// whoever frees it.
//
// The account sits in an 8-byte head before the storage. Blocks are 16-aligned, so storage
// with a head starts 8 bytes past a multiple of 16 and storage without one (the game's own
// values, made in no account) on it: freeing tells them apart by the address, and the game's
// values pay nothing. The allocator itself is stateless: any two compare equal and storage
// moves freely between containers.
#include <cstddef>
#include <cstdint>

#include "runtime/ScriptMemory.h"
#include "runtime/SmallBlockPool.h"

namespace runtime {

template <class T>
class CountedAllocator {
public:
    using value_type = T;
    static constexpr std::size_t kHead = 8;
    static_assert(alignof(T) <= kHead, "the head keeps the storage aligned for its values");
    static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= 2 * kHead, "blocks too large for the pool are 16-aligned too");

    CountedAllocator() noexcept = default;
    template <class U>
    CountedAllocator(const CountedAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        const std::size_t bytes = n * sizeof(T);
        const ScriptMemory::Account account = ScriptMemory::current();
        if (account == ScriptMemory::kNone) [[likely]]
            return static_cast<T*>(SmallBlockPool::allocate(bytes));
        if (!ScriptMemory::take(account, bytes + kHead)) [[unlikely]]
            ScriptMemory::refuse();
        void* block;
        try {
            block = SmallBlockPool::allocate(bytes + kHead);
        } catch (...) {
            ScriptMemory::giveBack(account, bytes + kHead);
            throw;
        }
        *static_cast<ScriptMemory::Account*>(block) = account;
        return reinterpret_cast<T*>(static_cast<char*>(block) + kHead);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        const std::size_t bytes = n * sizeof(T);
        if ((reinterpret_cast<std::uintptr_t>(p) & kHead) == 0) {  // no head: made in no account
            SmallBlockPool::deallocate(p, bytes);
            return;
        }
        void* block = reinterpret_cast<char*>(p) - kHead;
        ScriptMemory::giveBack(*static_cast<ScriptMemory::Account*>(block), bytes + kHead);
        SmallBlockPool::deallocate(block, bytes + kHead);
    }

    template <class U>
    bool operator==(const CountedAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace runtime
