/*
 * Tells built-in operator entries apart from other table values; calling such an entry as a
 * function always throws.
 */
#include "hscriptBase/BuiltinOp.h"

#include "runtime/ScriptException.h"

namespace hscriptBase {

runtime::Dynamic BuiltinOp::call(runtime::Args) { runtime::throwError("Operator entries take syntax nodes, not values"); }

Op BuiltinOp::of(const runtime::Dynamic& entry) {
    auto* b = dynamic_cast<BuiltinOp*>(entry.functionPtr());
    return b ? b->op : Op::None;
}

}  // namespace hscriptBase
