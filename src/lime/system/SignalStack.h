#pragma once
// A stack of its own for the signal handlers of one thread. A thread that overflows its
// stack gets SIGSEGV with no room left to run a handler on it, so the crash handler could
// never write its dump; the handlers run here instead (they are installed with SA_ONSTACK).
// Each thread that runs game code takes one before it starts its work.
#include <cstddef>

namespace lime::system {

class SignalStack {
public:
    // Gives the calling thread its stack, once; it is freed when the thread ends.
    static void forThisThread();

    SignalStack(const SignalStack&) = delete;
    SignalStack& operator=(const SignalStack&) = delete;
    ~SignalStack();

private:
    SignalStack();
    void* memory_ = nullptr;
    size_t size_ = 0;
};

}  // namespace lime::system
