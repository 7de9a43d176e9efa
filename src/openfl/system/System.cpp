#include "openfl/system/System.h"

#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "lime/system/System.h"

namespace openfl::system {

#if defined(__GLIBC__)
namespace {
// Image-sized blocks (decoded pictures, their uploads) get mappings of their own, so freeing
// one gives it back at once instead of leaving an image-sized hole in the heap.
const bool kLargeBlocksMapped = mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1;
}  // namespace
#endif

double System::get_totalMemory() { return std::fmod(lime::system::System::get_processMemory(), 4294967296.0); }

void System::gc() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace openfl::system

LUMEN_CLASS(openfl::system::System, "openfl.system.System", void) {
    using openfl::system::System;
    b.staticProperty<&System::get_totalMemory>("totalMemory");
}
