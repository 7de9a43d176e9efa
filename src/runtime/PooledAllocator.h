#pragma once
// A standard allocator over SmallBlockPool: containers of values that are small and many
// (the elements of script arrays) take their storage from the pool instead of the heap.
// Stateless, so any two compare equal and storage moves freely between containers.
#include <cstddef>

#include "runtime/SmallBlockPool.h"

namespace runtime {

template <class T>
class PooledAllocator {
public:
    using value_type = T;

    PooledAllocator() noexcept = default;
    template <class U>
    PooledAllocator(const PooledAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(SmallBlockPool::allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { SmallBlockPool::deallocate(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const PooledAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace runtime
