#pragma once
// Runs a test's work on a fresh thread with a small native stack, so whatever nests reaches
// the end of the stack in a few levels, whatever the size of the main thread's stack.
//
//   EXPECT_EQ(support::onSmallStack([&] { return run(deepScript); }), "Stack overflow");
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <functional>
#include <type_traits>

#include "runtime/StackRoom.h"

namespace support {

// The sanitizer build's frames are several times larger, and so is its reserve.
constexpr size_t kSmallStack = runtime::kSanitized ? 4u << 20 : 1u << 20;

// The thread runs on a stack of its own mapping: a stack size alone may be met with a larger
// stack the C library kept from a thread that ended before, so how deep the work got before the
// stack ran out would depend on which tests ran first. The lowest page is left unmapped, so an
// overflow faults rather than writing past the stack.
inline void runOnSmallStack(const std::function<void()>& work, size_t bytes) {
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    bytes = (bytes + page - 1) / page * page;
    void* mapped = mmap(nullptr, bytes + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    ASSERT_EQ(mprotect(mapped, page, PROT_NONE), 0);
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstack(&attr, static_cast<char*>(mapped) + page, bytes);
    pthread_t thread;
    auto body = [](void* w) -> void* {
        (*static_cast<const std::function<void()>*>(w))();
        return nullptr;
    };
    const int created = pthread_create(&thread, &attr, body, const_cast<std::function<void()>*>(&work));
    pthread_attr_destroy(&attr);
    if (created == 0) pthread_join(thread, nullptr);
    munmap(mapped, bytes + page);
    ASSERT_EQ(created, 0);
}

// What work() answers, run on a thread with a stack of `bytes`.
template <class Work>
auto onSmallStack(Work work, size_t bytes = kSmallStack) {
    using Result = decltype(work());
    if constexpr (std::is_void_v<Result>) {
        runOnSmallStack(work, bytes);
    } else {
        Result result{};
        runOnSmallStack([&] { result = work(); }, bytes);
        return result;
    }
}

}  // namespace support
