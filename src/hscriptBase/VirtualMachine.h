#pragma once
// Runs bytecode (Bytecode.h) in one dispatch loop. A script function calling a script
// function pushes a frame and goes on in the same loop: the callee's registers start where
// the caller put its arguments, so a call copies nothing and uses no native stack. Only a call
// from native code (the game, a library function calling back) enters the loop anew, and that
// entry checks the native stack first.
#include <vector>

#include "hscriptBase/Bytecode.h"
#include "hscriptBase/CapturedRecords.h"
#include "hscriptBase/VmStack.h"
#include "runtime/FunctionObj.h"

namespace hscriptBase {

// The value a function expression becomes: its Proto, the program that owns it, the
// interpreter it runs on and the shared records it captured where it was made.
class VmFunction final : public runtime::FunctionObj {
public:
    VmFunction(runtime::Ref<InterpHandle> interp, runtime::Ref<BytecodeProgram> program, const Proto* proto)
        : FunctionObj(proto), proto(proto), interp_(std::move(interp)), program_(std::move(program)) {}
    runtime::Dynamic call(runtime::Args args) override;
    bool runsOn(const Interp& in) const { return interp_.get() == in.handle.get(); }

    const Proto* const proto;
    CapturedRecords upvals;

private:
    // A call from the game, with no script call in progress: it opens the call that the time
    // limit counts, and an error that escapes goes to the script's host (UncaughtErrorReporter)
    // instead of into the game that called. Once the interpreter is gone it does nothing.
    [[gnu::noinline]] runtime::Dynamic callFromGame(runtime::Args args);

    runtime::Ref<InterpHandle> interp_;
    runtime::Ref<BytecodeProgram> program_;
};

class VirtualMachine {
public:
    // Runs `proto` (the program, or a function's body with `fn`) with `args` in its first
    // registers, until it returns.
    static runtime::Dynamic run(Interp& in, const Proto& proto, VmFunction* fn, runtime::Args args);
};

}  // namespace hscriptBase
