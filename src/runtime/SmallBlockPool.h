#pragma once
// Small blocks for the runtime's values: objects (strings, arrays, anonymous objects) and the
// element storage of arrays. A chart is a hundred thousand of each, so making and freeing a
// tree of values is a pop and a push per block instead of a trip through the general heap.
//
// Blocks come in sizes of whole 16-byte granules, up to kMaxBytes, from 64 KiB pages of one
// size each, owned by the thread that made them; every page keeps its own free list, so a
// tree's blocks stay on few pages. A block freed on another thread goes back to its page's
// owner. Pages are kept for reuse. The sanitizer build hands every block to the heap, where
// use after free is caught.
#include <cstddef>

namespace runtime {

class SmallBlockPool {
public:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kMaxBytes = 272;

    // Whether blocks of this many bytes come from the pool (else from the heap).
    static bool pooled(std::size_t bytes) noexcept { return kEnabled && bytes <= kMaxBytes; }
    // A block of at least `bytes`, 16-aligned; free it with the same size.
    static void* allocate(std::size_t bytes);
    static void deallocate(void* block, std::size_t bytes) noexcept;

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
};

}  // namespace runtime
