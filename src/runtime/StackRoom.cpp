#include "runtime/StackRoom.h"

#include <pthread.h>

namespace runtime {

bool StackRoom::measure(uintptr_t at) noexcept {
    if (measured_) return true;
    measured_ = true;
    pthread_attr_t attr;
    void* low = nullptr;
    size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
        pthread_attr_getstack(&attr, &low, &size);
        pthread_attr_destroy(&attr);
    }
    if (!low || size == 0) {  // bounds unknown: assume the usual 8 MiB below this frame
        size = 8u << 20;
        low = reinterpret_cast<void*>(at > size ? at - size : 0);
    }
    // A small stack still keeps half of itself for the walks.
    const size_t reserve = kReserve < size / 2 ? kReserve : size / 2;
    limit_ = reinterpret_cast<uintptr_t>(low) + reserve;
    return at < limit_;
}

}  // namespace runtime
