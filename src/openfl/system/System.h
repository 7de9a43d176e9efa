#pragma once
// The display layer's process figures: totalMemory is the memory the program holds, which
// the frame counter shows.
#include "runtime/ClassBuilder.h"

namespace openfl::system {

class System : public runtime::Object {
    LUMEN_OBJECT(System)
    // Resident memory in bytes, as an unsigned 32-bit count (as the display layer reports it).
    static double get_totalMemory();
    // A full collection: nothing here is garbage-collected, so this hands the memory that the
    // program freed back to the system.
    static void gc();
};

}  // namespace openfl::system
