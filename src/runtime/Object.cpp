#include "runtime/Object.h"

#include <cstdint>
#include <new>
#include <vector>

#include "runtime/RingSuspects.h"
#include "runtime/SmallBlockPool.h"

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

thread_local std::vector<Object*> tWaitingFrees;
thread_local bool tFreeingWaiting = false;

}  // namespace

void* Object::operator new(std::size_t size) {
    void* p = SmallBlockPool::allocate(size);
    tPending.push(p);
    return p;
}

void Object::operator delete(void* p, std::size_t size) noexcept {
    // Also reached when a constructor throws: the block is no longer waiting for its object.
    if (tPending.count) tPending.remove(p);
    SmallBlockPool::deallocate(p, size);
}

void Object::takeCreationHold() noexcept {
    // Only a most-derived object at the start of its own block takes the hold; members and
    // objects on the stack are never in the list.
    if (!tPending.count || !tPending.remove(this)) return;
    refs_ = 1;
    held_ = true;
}

void Object::freeLater() noexcept {
    // Off the suspects' list, so that no ring collection takes the object up again (and frees
    // it before the wait is over): a parked object is reached from the waiting list alone.
    if (suspected_) leaveSuspects();
    try {
        tWaitingFrees.push_back(this);
        freesWaiting_ = true;
    } catch (...) {  // no memory for the list: freed here, as before
        delete this;
    }
}

void Object::freeWaiting() noexcept {
    if (tFreeingWaiting) return;  // the loop below is already emptying the list
    tFreeingWaiting = true;
    while (!tWaitingFrees.empty()) {
        Object* o = tWaitingFrees.back();
        tWaitingFrees.pop_back();
        delete o;
    }
    freesWaiting_ = false;
    tFreeingWaiting = false;
}

void Object::leaveSuspects() noexcept { RingSuspects::forget(this); }

}  // namespace runtime
