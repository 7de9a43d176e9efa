#pragma once
// How much of the running thread's native stack is left. Walks over script trees and values
// recurse once per level of nesting; each one asks `low()` before it goes a level deeper and
// refuses the work with its own error when the stack is nearly spent, so no script, however
// nested, can overflow the stack of the thread that runs it.
//
// The check is one thread-local load and a compare against the frame address; the thread's
// stack bounds are read once per thread.
#include <cstddef>
#include <cstdint>

namespace runtime {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

class StackRoom {
public:
    // Stack kept free below the limit: enough for the error path (building and throwing the
    // error, unwinding) and for the frames one level of any walk adds before it checks again.
    // The sanitizer build's frames are several times larger.
    static constexpr size_t kReserve = kSanitized ? 1u << 20 : 256u << 10;

    // Whether the caller's stack pointer is within kReserve of the end of this thread's stack.
    [[gnu::always_inline]] static bool low() noexcept {
        const uintptr_t at = stackPointer();
        if (at >= limit_) [[likely]] return false;
        return measure(at);
    }

private:
    [[gnu::noinline]] static bool measure(uintptr_t at) noexcept;

    // Read from the register: the frame address would make every caller set up a frame
    // pointer, and a local's address may lie on the sanitizer's separate stack.
    [[gnu::always_inline]] static uintptr_t stackPointer() noexcept {
        uintptr_t sp;
#if defined(__x86_64__)
        asm volatile("mov %%rsp, %0" : "=r"(sp));
#elif defined(__aarch64__)
        asm volatile("mov %0, sp" : "=r"(sp));
#else
        sp = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
#endif
        return sp;
    }

    // The lowest frame address allowed (the stack grows down); the highest address until the
    // thread's bounds are read, so the first check reads them.
    static inline thread_local uintptr_t limit_ = UINTPTR_MAX;
    static inline thread_local bool measured_ = false;
};

}  // namespace runtime
