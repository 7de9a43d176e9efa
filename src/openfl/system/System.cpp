/*
 * Reports the process's memory to scripts and returns freed heap memory on request.
 */
#include "openfl/system/System.h"

#include <cmath>

#include "lime/system/System.h"
#include "runtime/HeapPolicy.h"

namespace openfl::system {

// Wraps at 4 GiB: 5368709120 bytes read as 1073741824.
double System::get_totalMemory() { return std::fmod(lime::system::System::get_processMemory(), 4294967296.0); }

void System::gc() { runtime::HeapPolicy::giveBackFree(); }

}  // namespace openfl::system

LUMEN_CLASS(openfl::system::System, "openfl.system.System", void) {
    using openfl::system::System;
    b.staticProperty<&System::get_totalMemory>("totalMemory");
}
