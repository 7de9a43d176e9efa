#pragma once
// The native call stack as source positions, for crash reports. capture() takes the return
// addresses (backtrace) and asks addr2line, started with posix_spawn, for the file, line
// and function of each; frames without debug information keep only their module.
#include <string>
#include <vector>

#include "runtime/ClassBuilder.h"

namespace lime::system {

class CallStack : public runtime::Object {
    LUMEN_OBJECT(CallStack)

    struct Frame {
        std::string function;  // demangled, may be empty
        std::string file;      // empty when unknown
        int32_t line = 0;      // 0 when unknown
        std::string module;    // the executable or library holding the code
    };

    // The caller's stack, innermost first; `skip` drops that many frames above the caller.
    static std::vector<Frame> capture(int32_t skip);
    // The same as script data: an array of { file, line, function } records.
    static runtime::Dynamic callStack();
};

}  // namespace lime::system
