#pragma once
// How a test waits for what another thread, process, decoder or the window does: it polls
// the condition itself, up to a deadline that a machine ten times slower than a quiet one
// still meets with room to spare, and a miss names what was awaited. A test never sleeps a
// fixed time in the hope that something has happened by then.
//
//   ASSERT_TRUE(support::waitUntil([&] { return ended; }, "the end of the clip"));
//   ASSERT_TRUE(support::waitUntil([&] { game.step(); return shown(); }, "the first frame", 5s));
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace support {

// What takes a second on a quiet machine takes ten on a busy one; this is three times that.
constexpr std::chrono::milliseconds kWaitDeadline{30000};

// Polls `condition` every `pause` until it holds; fails naming `what` once `deadline` passes.
inline ::testing::AssertionResult waitUntil(const std::function<bool()>& condition, const std::string& what,
                                            std::chrono::milliseconds deadline = kWaitDeadline,
                                            std::chrono::milliseconds pause = std::chrono::milliseconds(5)) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return ::testing::AssertionFailure() << "waited " << deadline.count() << " ms for " << what;
        std::this_thread::sleep_for(pause);
    }
    return ::testing::AssertionSuccess();
}

}  // namespace support
