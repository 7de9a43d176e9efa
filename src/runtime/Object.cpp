#include "runtime/Object.h"

#include <algorithm>
#include <new>
#include <vector>

namespace runtime {
namespace {

// Blocks handed out by Object::operator new whose object is not built yet. Nested
// creations (an argument converted inside the new-expression, an object that makes
// others in its constructor) keep this list a few entries long.
thread_local std::vector<const void*> tPending;
// Its length, in a plain thread-local the constructor of every object (most of them on the
// stack or inside others, with nothing pending) reads without the vector's guarded access.
thread_local std::size_t tPendingCount = 0;

}  // namespace

void* Object::operator new(std::size_t size) {
    void* p = ::operator new(size);
    tPending.push_back(p);
    tPendingCount = tPending.size();
    return p;
}

void Object::operator delete(void* p) noexcept {
    // Also reached when a constructor throws: the block is no longer waiting for its object.
    if (tPendingCount) {
        if (auto it = std::find(tPending.rbegin(), tPending.rend(), p); it != tPending.rend()) tPending.erase(std::next(it).base());
        tPendingCount = tPending.size();
    }
    ::operator delete(p);
}

void Object::takeCreationHold() noexcept {
    // Only a most-derived object at the start of its own block takes the hold; members and
    // objects on the stack are never in the list.
    if (!tPendingCount) return;
    auto it = std::find(tPending.rbegin(), tPending.rend(), static_cast<const void*>(this));
    if (it == tPending.rend()) return;
    tPending.erase(std::next(it).base());
    tPendingCount = tPending.size();
    refs_ = 1;
    held_ = true;
}

}  // namespace runtime
