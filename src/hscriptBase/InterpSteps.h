#pragma once
// The evaluator's steps as scripts reach them by name on an interpreter (`expr`, `whileLoop`,
// `assign`, ...). Each takes syntax-tree values as scripts hold them (Expr.h's reflective
// records), builds the node the step stands for and runs it as a program of its own: the
// interpreter's globals are shared, the caller's locals are not. `assignOp` and
// `evalAssignOp` make and run compound assignments whose combining is a script's function.
#include "runtime/ClassBuilder.h"

namespace hscriptBase {

class Interp;

void describeEvaluatorSteps(runtime::ClassBuilder<Interp>& b);

}  // namespace hscriptBase
