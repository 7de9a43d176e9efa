#pragma once
// How the process's heap treats freed memory: it keeps it for reuse instead of handing it
// back to the system at once. The software renderer's per-frame scratch and scripts that
// rebuild large arrays would otherwise pay for fresh pages (a page fault each) every time.
#include <cstddef>

namespace runtime {

struct HeapPolicy {
    // Free memory the heap may keep at its top before it returns any to the system.
    static constexpr size_t kKeptFree = size_t{64} << 20;
    // Blocks from this size on still come from the system directly and go back when freed.
    static constexpr size_t kDirectBlock = size_t{32} << 20;

    // Heaps for the whole process: the main thread's and one that every other thread shares.
    // Each heap keeps up to kKeptFree, and threads that come and go (a decoder per streamed
    // song) would otherwise leave a heap each, so memory would grow from song to song.
    static constexpr int kArenas = 2;

    // Sets the policy for the whole process (again is harmless).
    static void apply();
    // Starts the program again, once, with the C library's heap on huge pages where the
    // system gives them only on request: the library reads that setting only as a process
    // starts. Walking thousands of objects (a dense chart's notes) then misses the address
    // translation cache far less. First thing in main; when the restart fails it returns.
    static void restartOnHugePages();
    // Hands every free page back to the system at once: after a screen has loaded, what its
    // loading freed would otherwise stay resident between live blocks.
    static void giveBackFree();
};

}  // namespace runtime
