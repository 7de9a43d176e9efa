#pragma once
// The entry of a built-in operator in the interpreter's operator table. The compiler reads
// the table when a program is compiled: an operator whose entry is one of these is compiled
// as the operator the entry names; called as a plain function it has no syntax nodes to work on.
#include "hscriptBase/Expr.h"
#include "runtime/FunctionObj.h"

namespace hscriptBase {

class BuiltinOp final : public runtime::FunctionObj {
public:
    explicit BuiltinOp(Op op) : op(op) {}
    runtime::Dynamic call(runtime::Args) override;
    // The operator an entry of the table stands for, or Op::None for any other value.
    static Op of(const runtime::Dynamic& entry);

    const Op op;
};

}  // namespace hscriptBase
