#include "runtime/Object.h"

#include <cstdint>
#include <new>
#include <vector>

namespace runtime {
namespace {

// Blocks handed out by Object::operator new whose object is not built yet. Nested
// creations (an argument converted inside the new-expression, an object that makes
// others in its constructor) keep this list a few entries long: they fit the inline slots,
// and deeper nesting spills to a vector. Plain data, so reaching it costs no guarded access.
struct PendingCreations {
    static constexpr std::size_t kInline = 32;
    const void* slots[kInline];
    std::size_t count = 0;
    std::vector<const void*>* spill = nullptr;  // entries from kInline on

    void push(const void* p) {
        if (count < kInline) {
            slots[count] = p;
        } else {
            if (!spill) spill = new std::vector<const void*>();
            spill->push_back(p);
        }
        ++count;
    }
    const void*& at(std::size_t i) { return i < kInline ? slots[i] : (*spill)[i - kInline]; }
    // Removes the newest entry for p; whether there was one.
    bool remove(const void* p) {
        for (std::size_t i = count; i-- > 0;) {
            if (at(i) != p) continue;
            for (std::size_t j = i + 1; j < count; ++j) at(j - 1) = at(j);
            --count;
            if (count >= kInline) spill->pop_back();
            return true;
        }
        return false;
    }
};

thread_local PendingCreations tPending;

// Small objects (strings, arrays, anonymous objects, points: a chart is a hundred thousand
// of them) come from per-thread free lists of 16-byte size classes instead of the general
// heap, so making and freeing a tree of values is a pop and a push each. Every block starts
// with a 16-byte header naming its class (0: a large block from the heap), which keeps the
// object 16-aligned. Freed blocks go to the freeing thread's list; slabs are kept for reuse.
// The sanitizer build leaves every object to the heap, where use after free is caught.
#if defined(__SANITIZE_ADDRESS__)
#define LUMEN_HEAP_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMEN_HEAP_CHECKED 1
#endif
#endif
#ifdef LUMEN_HEAP_CHECKED
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
constexpr std::size_t kHeader = 16;
constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = 16;  // objects up to 256 bytes
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct SmallObjectPool {
    FreeBlock* free[kClasses + 1] = {};
    char* slab = nullptr;
    char* slabEnd = nullptr;

    void* take(std::size_t cls) {
        if (FreeBlock* b = free[cls]) {
            // Freed blocks lie wherever their objects were; fetching the next one now hides
            // the miss its own allocation would take.
            free[cls] = b->next;
            __builtin_prefetch(b->next, 1);
            return b;
        }
        const std::size_t bytes = kHeader + cls * kGranule;
        if (static_cast<std::size_t>(slabEnd - slab) < bytes) {
            slab = static_cast<char*>(::operator new(kSlabBytes));
            slabEnd = slab + kSlabBytes;
        }
        void* b = slab;
        slab += bytes;
        return b;
    }
    void give(void* block, std::size_t cls) {
        auto* b = static_cast<FreeBlock*>(block);
        b->next = free[cls];
        free[cls] = b;
    }
};

thread_local SmallObjectPool tPool;

void* allocateObject(std::size_t size) {
    if (!kPooled) return ::operator new(size);
    const std::size_t cls = (size + kGranule - 1) / kGranule;
    char* block = static_cast<char*>(cls <= kClasses ? tPool.take(cls) : ::operator new(kHeader + size));
    *reinterpret_cast<std::size_t*>(block) = cls <= kClasses ? cls : 0;
    return block + kHeader;
}

void freeObject(void* p) {
    if (!kPooled) return ::operator delete(p);
    char* block = static_cast<char*>(p) - kHeader;
    const std::size_t cls = *reinterpret_cast<std::size_t*>(block);
    if (cls) tPool.give(block, cls);
    else ::operator delete(block);
}

}  // namespace

void* Object::operator new(std::size_t size) {
    void* p = allocateObject(size);
    tPending.push(p);
    return p;
}

void Object::operator delete(void* p) noexcept {
    // Also reached when a constructor throws: the block is no longer waiting for its object.
    if (tPending.count) tPending.remove(p);
    freeObject(p);
}

void Object::takeCreationHold() noexcept {
    // Only a most-derived object at the start of its own block takes the hold; members and
    // objects on the stack are never in the list.
    if (!tPending.count || !tPending.remove(this)) return;
    refs_ = 1;
    held_ = true;
}

}  // namespace runtime
