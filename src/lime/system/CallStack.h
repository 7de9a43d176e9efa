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
    // Writes the caller's stack to `fd` with nothing allocated and no lock taken, for signal
    // handlers: a line per frame, "module(symbol+offset) [address]", the symbol where the
    // module exports one; module and offset are what addr2line takes to find the source line.
    static void writeRaw(int fd);
    // Loads the unwinder, which the first stack walk would otherwise do inside a handler.
    static void prepare();
    // The same as script data: an array of { file, line, function } records.
    static runtime::Dynamic callStack();
};

}  // namespace lime::system
