#include "lime/system/SignalStack.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace lime::system {

namespace {
// The crash handler walks the stack and formats the dump on it, which takes far more than
// the system's minimum.
constexpr size_t kHandlerRoom = 256 * 1024;
}  // namespace

SignalStack::SignalStack() {
    const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    const size_t wanted = std::max<size_t>(kHandlerRoom, static_cast<size_t>(SIGSTKSZ));
    size_ = (wanted + page - 1) / page * page;
    // One page more below it, left unmapped, so a handler that runs out faults at once.
    void* block = ::mmap(nullptr, size_ + page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (block == MAP_FAILED) return;
    char* usable = static_cast<char*>(block) + page;
    if (::mprotect(usable, size_, PROT_READ | PROT_WRITE) != 0) {
        ::munmap(block, size_ + page);
        return;
    }
    stack_t stack{};
    stack.ss_sp = usable;
    stack.ss_size = size_;
    if (::sigaltstack(&stack, nullptr) != 0) {
        ::munmap(block, size_ + page);
        return;
    }
    memory_ = block;
}

SignalStack::~SignalStack() {
    if (!memory_) return;
    stack_t off{};
    off.ss_flags = SS_DISABLE;
    ::sigaltstack(&off, nullptr);
    ::munmap(memory_, size_ + static_cast<size_t>(::sysconf(_SC_PAGESIZE)));
}

void SignalStack::forThisThread() { static thread_local SignalStack stack; }

}  // namespace lime::system
