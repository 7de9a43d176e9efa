#pragma once
// Cache prefetches, in one place with the line size they assume: a miss they hide on one
// machine is only a wasted request on another.
#include <cstddef>

namespace runtime {

inline constexpr size_t kCacheLine = 64;

// The line holding `p`, asked for ahead of a read.
inline void fetchForRead(const void* p) { __builtin_prefetch(p); }
// The line holding `p`, asked for ahead of a write.
inline void fetchForWrite(const void* p) { __builtin_prefetch(p, 1); }

// The first `lines` lines from `p`.
inline void fetchLines(const void* p, size_t lines) {
    const char* bytes = static_cast<const char*>(p);
    for (size_t line = 0; line < lines; ++line) fetchForRead(bytes + line * kCacheLine);
}

// Every line of `*part` (none when it is null): the fields a frame reads can lie past its
// first line.
template <class T>
void fetchWhole(const T* part) {
    if (!part) return;
    const char* bytes = reinterpret_cast<const char*>(part);
    for (size_t at = 0; at < sizeof(T); at += kCacheLine) fetchForRead(bytes + at);
    fetchForRead(bytes + sizeof(T) - 1);
}

}  // namespace runtime
