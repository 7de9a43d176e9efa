#pragma once
// The heap allocations and page faults of the calling thread, for benchmarks that promise a
// steady frame allocates nothing.
//
// Including this header replaces the C library's allocation entry points and C++'s plain
// `new` in the benchmark's program: every allocation of the process, ours, the C++ library's
// and the GL driver's, passes through here and is counted on the thread that makes it, then
// served by the C library's own allocator as before. Those through `new` are C++ code's (the
// game's; the driver allocates with malloc), and are counted apart too. Include it in one
// file of a program only.
#include <malloc.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <new>

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
}

namespace bench {

// Zero-initialised, so a thread's first allocation needs no initialiser of its own.
inline thread_local uint64_t tAllocations = 0, tNews = 0;

struct ThreadAllocations {
    uint64_t allocations = 0;  // malloc, calloc, realloc and aligned allocations
    uint64_t news = 0;         // of those, through plain `new`
    uint64_t pageFaults = 0;   // minor faults: pages the kernel handed over fresh

    static ThreadAllocations now() {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return {tAllocations, tNews, static_cast<uint64_t>(usage.ru_minflt)};
    }
    ThreadAllocations operator-(const ThreadAllocations& since) const {
        return {allocations - since.allocations, news - since.news, pageFaults - since.pageFaults};
    }
    ThreadAllocations& operator+=(const ThreadAllocations& more) {
        allocations += more.allocations;
        news += more.news;
        pageFaults += more.pageFaults;
        return *this;
    }
};

}  // namespace bench

extern "C" {
void* malloc(size_t n) {
    ++bench::tAllocations;
    return __libc_malloc(n);
}
void* calloc(size_t count, size_t n) {
    ++bench::tAllocations;
    return __libc_calloc(count, n);
}
void* realloc(void* p, size_t n) {
    ++bench::tAllocations;
    return __libc_realloc(p, n);
}
void* memalign(size_t alignment, size_t n) {
    ++bench::tAllocations;
    return __libc_memalign(alignment, n);
}
void* aligned_alloc(size_t alignment, size_t n) { return memalign(alignment, n); }
int posix_memalign(void** out, size_t alignment, size_t n) {
    void* p = memalign(alignment, n);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
}

void* operator new(size_t n) {
    ++bench::tNews;
    if (void* p = malloc(n)) return p;
    throw std::bad_alloc();
}
// The C++ library's own `delete` hands these back with free, as it does its own.
void* operator new[](size_t n) { return operator new(n); }
