#include "runtime/HeapPolicy.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace runtime {

void HeapPolicy::apply() {
#ifdef __GLIBC__
    // Fixing one threshold turns off the allocator's own adjustment of both: set both.
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeptFree));
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kDirectBlock));
#endif
}

void HeapPolicy::giveBackFree() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace runtime
