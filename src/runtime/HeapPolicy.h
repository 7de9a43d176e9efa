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

    // One heap for every thread. The C library hands back the free top of any other heap only
    // once it exceeds kKeptFree, which such a heap (64 MB at most) never does, and not even on
    // giveBackFree; and it gives a new thread (a decoder per streamed song, the drivers'
    // workers) whichever heap was not busy at that moment: with a second heap, what a song's
    // threads left resident after it came and went with the machine's load.
    static constexpr int kArenas = 1;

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
