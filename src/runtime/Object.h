#pragma once
// Everything a script can hold by reference derives from Object: strings, arrays, maps,
// anonymous objects, functions, enum values and every registered game class.
//
// Ownership is an intrusive reference count (main thread only). A game object may be
// destroyed while scripts still hold it: destroy() marks it inert, and reflection then
// reads null from it and ignores writes, so a stale reference never crashes.
//
// An object made with new starts with one reference of its own, the creation hold, so
// that a counted reference its constructor makes to itself (a sprite's loadGraphic
// returns the sprite) cannot free it half built. make() and the other creation sites hand
// the object to a Ref and then drop that hold. Objects on the stack or inside other
// objects start with no references, as before. The runtime's plain values (strings, arrays,
// anonymous objects) never refer to themselves while built: makeValue() builds them without
// the hold, which a reader making one per element would otherwise pay for each time.
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

#include "runtime/ScriptMemory.h"
#include "runtime/SmallBlockPool.h"
#include "runtime/StackRoom.h"
#include "runtime/ValueKind.h"

namespace runtime {

class ClassInfo;

class Object {
public:
    Object() noexcept { takeCreationHold(); }
    Object(const Object&) noexcept { takeCreationHold(); }
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() {
        if (suspected_) [[unlikely]]
            leaveSuspects();
    }

    // Objects come from the small-block pool. Deleting passes the object's own size (every
    // object has a virtual destructor), so blocks need no header saying how large they are.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    // Gives up the creation hold, once a Ref owns the object.
    void dropCreationHold() noexcept {
        if (held_) {
            held_ = false;
            release();
        }
    }

    // The registered class, or null for the runtime's own value kinds.
    virtual const ClassInfo* classInfo() const { return nullptr; }
    // How a Dynamic holding this object reports its kind.
    virtual ValueKind valueKind() const { return ValueKind::Object; }

    void retain() noexcept { ++refs_; }
    void release() noexcept {
        if (--refs_ == 0) dispose();
    }
    uint32_t refCount() const noexcept { return refs_; }

    bool isDestroyed() const noexcept { return destroyed_; }

    // A cache built from many objects (an atlas sprite's drawn frames) marks each object it
    // read; a write to a marked one (through its class's registered members or its own
    // mutators) moves watchedWrites() on, so the cache checks one number, not every object.
    void watchWrites() const noexcept { watched_ = true; }
    void noteWrite() const noexcept {
        if (watched_) [[unlikely]]
            ++watchedWrites_;
    }
    static uint64_t watchedWrites() noexcept { return watchedWrites_; }

    // For code that frees an object itself rather than through release(): frees what waited
    // for more stack (see dispose).
    static void afterFree() noexcept {
        if (freesWaiting_) [[unlikely]]
            freeWaiting();
    }

protected:
    void markDestroyed() noexcept { destroyed_ = true; }
    // The runtime's value kinds (texts, arrays, maps, anonymous objects) count their own bytes
    // in the running script's account when made and give them back when freed (ScriptMemory).
    void countOwnBytes(size_t bytes) noexcept { memoryAccount_ = ScriptMemory::count(bytes); }
    void giveBackOwnBytes(size_t bytes) noexcept { ScriptMemory::giveBack(memoryAccount_, bytes); }

private:
    friend class RingSuspects;
    // Deletes the object. Freeing nested values recurses through their destructors, so one
    // reached with the native stack nearly spent (deep in a long chain) waits in a list that
    // the nearest free above it empties: freeing never overflows the stack, however deep.
    // While it waits, that list is the only way to it, so nothing else frees it first.
    void dispose() noexcept {
        if (StackRoom::low()) [[unlikely]] {
            freeLater();
            return;
        }
        delete this;
        afterFree();
    }
    void freeLater() noexcept;
    static void freeWaiting() noexcept;
    static inline thread_local bool freesWaiting_ = false;

    void takeCreationHold() noexcept;
    void leaveSuspects() noexcept;

    static inline uint64_t watchedWrites_ = 0;  // main thread only, like the counts

    uint32_t refs_ = 0;
    bool destroyed_ : 1 = false;
    bool held_ : 1 = false;
    bool suspected_ : 1 = false;  // listed in RingSuspects
    mutable bool watched_ : 1 = false;  // a write moves watchedWrites_ on; marking changes nothing a reader sees
    ScriptMemory::Account memoryAccount_ = ScriptMemory::kNone;  // in the padding: objects stay 16 bytes
};

static_assert(sizeof(Object) == 16, "the account fits the padding: every value stays 16 bytes");

// A counted reference to an Object or a subclass.
template <class T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(T* p) noexcept : p_(p) {
        if (p_) p_->retain();
    }
    Ref(const Ref& o) noexcept : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& o) noexcept : Ref(static_cast<T*>(o.get())) {}
    ~Ref() {
        if (p_) p_->release();
    }
    Ref& operator=(Ref o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const noexcept { return p_; }
    // Hands the reference to the caller, who releases it later.
    T* detach() noexcept { return std::exchange(p_, nullptr); }
    T* operator->() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    bool operator==(const Ref& o) const noexcept { return p_ == o.p_; }
    bool operator==(std::nullptr_t) const noexcept { return p_ == nullptr; }

private:
    T* p_ = nullptr;
};

// A new object owned by the returned Ref.
template <class T>
Ref<T> adoptNew(T* p) noexcept {
    Ref<T> owner(p);
    p->dropCreationHold();
    return owner;
}

template <class T, class... A>
Ref<T> make(A&&... args) {
    return adoptNew(new T(std::forward<A>(args)...));
}

// A new object whose constructor makes no counted reference to itself, owned by the returned
// Ref. Its block is the one operator new would give, so deleting it is the same.
template <class T, class... A>
Ref<T> makeValue(A&&... args) {
    void* block = SmallBlockPool::allocate(sizeof(T));
    T* p;
    try {
        p = ::new (block) T(std::forward<A>(args)...);
    } catch (...) {
        SmallBlockPool::deallocate(block, sizeof(T));
        throw;
    }
    return Ref<T>(p);
}

}  // namespace runtime
