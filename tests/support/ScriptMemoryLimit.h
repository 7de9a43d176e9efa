#pragma once
// The scripts' memory limit set for one test, and the one before put back after it, so a test
// of the budget reaches it in a few megabytes.
#include <cstddef>

#include "runtime/ScriptMemory.h"

namespace support {

class ScriptMemoryLimit {
public:
    explicit ScriptMemoryLimit(size_t bytes) : saved_(runtime::ScriptMemory::limit) {
        runtime::ScriptMemory::limit = static_cast<double>(bytes);
    }
    ~ScriptMemoryLimit() { runtime::ScriptMemory::limit = saved_; }
    ScriptMemoryLimit(const ScriptMemoryLimit&) = delete;
    ScriptMemoryLimit& operator=(const ScriptMemoryLimit&) = delete;

private:
    runtime::ScriptMemory::Limit saved_;
};

}  // namespace support
