#pragma once
// The bytes live on the C library's heap, in every arena and in blocks of their own: what a
// test reads before and after some work to see that the work holds nothing after it.
#include <malloc.h>

#include <cstddef>

namespace support {

inline size_t heapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

}  // namespace support
