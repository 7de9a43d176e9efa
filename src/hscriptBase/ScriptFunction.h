#pragma once
// The value a script function expression becomes: its compiled body (its Unit, which is also
// what FunctionObj::compiledFrom holds), the interpreter it runs on and the local records it
// captured when it was made. It takes any number of arguments
// and can be stored, passed to game code and called from there like any function value.
#include <vector>

#include "hscriptBase/Eval.h"
#include "hscriptBase/Interp.h"
#include "runtime/FunctionObj.h"

namespace hscriptBase {

class ScriptFunction final : public runtime::FunctionObj {
public:
    ScriptFunction(runtime::Ref<InterpHandle> interp, runtime::Ref<Program> program, const Unit* unit);
    runtime::Dynamic call(runtime::Args args) override;
    // Runs the body on a frame whose parameter slots the caller has filled.
    runtime::Dynamic enter(Interp& in, Slot* slots);

    const Unit* unit() const { return unit_; }
    const Program* program() const { return program_.get(); }
    // The interpreter the body runs on (null once it is gone).
    Interp* interp() const { return interp_->interp; }
    // Whether the body runs on `in` (one compare, for a call site's check).
    bool runsOn(const Interp& in) const { return interp_.get() == in.handle.get(); }

    // The records the captured names had where the function was made, by own slot; names
    // that had no local record there are left out (their slots start empty anyway).
    std::vector<std::pair<uint32_t, Slot>> captured;
    // A local named function sees itself under its name (without holding itself alive).
    bool selfBound = false;

private:
    // A call from the game, with no script call in progress: it opens the call that the time
    // limit counts, and an error that escapes goes to the script's host (UncaughtErrorReporter)
    // instead of into the game that called. Once the interpreter is gone it does nothing.
    [[gnu::noinline]] runtime::Dynamic callFromGame(runtime::Args args);
    // The call with arguments spread over parameters whose count differs.
    [[gnu::noinline]] runtime::Dynamic callSpread(Interp& in, runtime::Args args);

    runtime::Ref<InterpHandle> interp_;
    runtime::Ref<Program> program_;
    const Unit* unit_;
};

}  // namespace hscriptBase
