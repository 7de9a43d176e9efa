#pragma once
// The compiler's slot resolution: which names each function body (a Unit, Eval.h) declares,
// the fixed slot each name gets in its frame, and which slots a nested body takes over from
// the bodies around it. A slot shared that way is marked boxed on both sides, so its record
// lives in a counted cell that the function value keeps.
#include "hscriptBase/Eval.h"

namespace hscriptBase {

struct SlotResolver {
    Program& p;

    // A new body inside `parent` (null for the program itself); `fn` is its EFunction node.
    Unit* newUnit(Unit* parent, const Expr* fn);
    // Names declared in a body, not looking into nested function bodies.
    void collect(Unit& u, const Expr* e);
    uint32_t addSlot(Unit& u, runtime::Symbol name);
    // The slot of the name in the body, taking it over from an outer body when one declares
    // it; -1 when no body does (a global or the special object's field).
    int32_t slotFor(Unit& u, runtime::Symbol name);
    // The declared type of a var, with its name worked out once; null for none.
    const DeclType* declType(const CType* ct);
    // Whether evaluating `e` may declare a name into the block around it. Loops, try and
    // nested blocks undo their own declarations, and a function body runs in its own frame.
    static bool declaresIntoBlock(const Expr* e);
};

}  // namespace hscriptBase
