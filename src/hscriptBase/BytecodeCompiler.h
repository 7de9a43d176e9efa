#pragma once
// Compiles a syntax tree into bytecode (Bytecode.h): names are resolved to registers, shared
// records or global sites once, control flow becomes jumps, and each function body a Proto.
#include "hscriptBase/Bytecode.h"

namespace hscriptBase {

class BytecodeCompiler {
public:
    // The program compiled; `in`'s operator table, when it holds anything but the built-in
    // entries, decides what each operator is (with no interpreter, the built-in table). A
    // program too large for the instructions fails with an error record.
    static runtime::Ref<BytecodeProgram> compile(runtime::Ref<ExprArena> arena, const Expr* root, Interp* in = nullptr);
};

}  // namespace hscriptBase
