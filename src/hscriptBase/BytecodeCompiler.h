#pragma once
// Compiles a syntax tree into bytecode (Bytecode.h): names are resolved to registers, shared
// records or global sites once, control flow becomes jumps, and each function body a Proto.
#include "hscriptBase/Bytecode.h"

namespace hscriptBase {

class BytecodeCompiler {
public:
    // The program compiled, or null when it uses a construct the bytecode does not cover yet.
    static runtime::Ref<BytecodeProgram> compile(runtime::Ref<ExprArena> arena, const Expr* root);
};

}  // namespace hscriptBase
