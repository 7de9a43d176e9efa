#pragma once
// The registers and frames of the script calls in progress on one interpreter (see
// VirtualMachine). Registers past the top frame are kept empty, so a new frame starts clean.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/Dynamic.h"

namespace hscriptBase {

struct Proto;
class VmFunction;

// The registers and frames of the calls in progress on one interpreter.
class VmStack {
public:
    struct Frame {
        const Proto* proto;
        VmFunction* fn;       // null for the program
        const uint32_t* pc;
        size_t base;          // its register 0 in `regs`
        size_t result;        // where its value goes in the caller's registers
    };
    // A try in progress: where its handler begins and which register takes the caught value.
    struct Handler {
        size_t frame;  // index in `frames`
        const uint32_t* target;
        uint32_t reg;
        bool savedInTry;
    };
    std::vector<runtime::Dynamic> regs;
    std::vector<Handler> handlers;
    std::vector<Frame> frames;
    size_t top = 0;  // the first register no frame uses
};

}  // namespace hscriptBase
