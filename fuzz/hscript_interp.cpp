// The HScript interpreter running parsed programs, then calling every function they left as
// a global, as the game calls a script's hooks. A script error is fine; a crash, a runaway
// allocation or a hang is not.
//
// The interpreter has no time limit of its own, so the harness gives each run a step budget:
// the tree gets a call to `__step` at the head of every loop body and every function body,
// and once the budget is spent each of those calls throws (and keeps throwing, so a script
// that catches it still runs out). Endless loops and endless recursion then end as errors.
// Programs stay inside the interpreter: no imports, and `new` only of the plain data classes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "hscriptBase/Error.h"
#include "hscriptBase/Interp.h"
#include "hscriptBase/Parser.h"
#include "hscriptBase/RingBreaker.h"
#include "runtime/FunctionObj.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

using hscriptBase::Expr;
using hscriptBase::ExprKind;

namespace {

constexpr int32_t kStepBudget = 20000;
int32_t stepsLeft = 0;

constexpr std::string_view kPlainClasses[] = {"Array", "StringBuf", "EReg", "Date", "haxe.ds.StringMap", "haxe.ds.IntMap"};

class StepBudget {
public:
    explicit StepBudget(hscriptBase::ExprArena& arena) : arena_(arena) {}

    // Adds the budget calls below root; false when the program leaves the interpreter. A
    // loop, not a recursion: the trees go as deep as the parser allows, and the run must
    // reach the interpreter's own limits, not this walk's.
    bool instrument(Expr* root) {
        struct Visit {
            Expr* e;
            bool childrenDone;
        };
        std::vector<Visit> todo{{root, false}};
        while (!todo.empty()) {
            const Visit v = todo.back();
            if (!v.e) {
                todo.pop_back();
                continue;
            }
            if (!v.childrenDone) {
                if (leavesInterpreter(*v.e)) return false;
                todo.back().childrenDone = true;
                hscriptBase::forEachChild(v.e, [&](Expr* child) { todo.push_back({child, false}); });
                continue;
            }
            todo.pop_back();
            finish(v.e);
        }
        return true;
    }

private:
    static bool leavesInterpreter(const Expr& e) {
        switch (e.kind) {
            case ExprKind::EImport:
            case ExprKind::EImportStar:
            case ExprKind::EUsing: return true;
            case ExprKind::ENew: return std::find(std::begin(kPlainClasses), std::end(kPlainClasses), e.name.str()) == std::end(kPlainClasses);
            default: return false;
        }
    }

    // Once e's children are done: the budget call in its body, and its depth anew.
    void finish(Expr* e) {
        switch (e->kind) {
            case ExprKind::EWhile:
            case ExprKind::EDoWhile:
            case ExprKind::EFor: e->e2 = counted(e->e2, *e); break;
            case ExprKind::EFunction: e->e1 = counted(e->e1, *e); break;
            default: break;
        }
        uint32_t deepest = 0;
        for (const Expr* child : {e->e1, e->e2, e->e3})
            if (child) deepest = std::max(deepest, child->depth);
        e->depth = std::max(e->depth, deepest + 1);
    }

    Expr* node(ExprKind kind, const Expr& at) {
        Expr* e = arena_.newExpr();
        e->kind = kind;
        e->pmin = at.pmin;
        e->pmax = at.pmax;
        e->line = at.line;
        e->origin = at.origin;
        return e;
    }

    // The body with a budget call in front.
    Expr* counted(Expr* body, const Expr& at) {
        Expr* name = node(ExprKind::EIdent, body ? *body : at);
        name->name = runtime::Symbol("__step");
        Expr* call = node(ExprKind::ECall, body ? *body : at);
        call->e1 = name;
        call->depth = 2;
        std::vector<Expr*> items{call};
        if (body && body->kind == ExprKind::EBlock) items.insert(items.end(), body->exprs.begin(), body->exprs.end());
        else if (body) items.push_back(body);
        Expr* block = node(ExprKind::EBlock, body ? *body : at);
        block->exprs = arena_.list(items);
        block->depth = std::max<uint32_t>(body ? body->depth : 0, 2) + 1;
        return block;
    }

    hscriptBase::ExprArena& arena_;
};

void run(hscriptBase::Interp& interp, const runtime::Dynamic& fn) {
    stepsLeft = kStepBudget;
    try {
        interp.call(runtime::Dynamic(), fn, {});
    } catch (const runtime::ScriptException&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (text.find("__step") != std::string::npos) return 0;
    hscriptBase::Parser parser;
    parser.allowJSON = parser.allowTypes = true;
    hscriptBase::Tree tree;
    try {
        tree = parser.parseString(text);
    } catch (const runtime::ScriptException&) {
        return 0;
    }
    if (!StepBudget(*tree.arena).instrument(tree.root) || (tree.root && tree.root->depth > hscriptBase::kMaxTreeDepth)) return 0;

    auto interp = runtime::make<hscriptBase::Interp>();
    interp->variables->set("__step", runtime::Dynamic(runtime::makeFunction([](runtime::Args) -> runtime::Dynamic {
        if (stepsLeft <= 0) runtime::throwError("step budget spent");
        --stepsLeft;
        return runtime::Dynamic();
    })));
    // Printed to nowhere: the text is still made.
    interp->variables->set("trace", runtime::Dynamic(runtime::makeFunction([](runtime::Args args) -> runtime::Dynamic {
        for (const runtime::Dynamic& a : args) runtime::toString(a);
        return runtime::Dynamic();
    })));
    runtime::Dynamic result;
    stepsLeft = kStepBudget;
    try {
        result = interp->execute(tree);
    } catch (const runtime::ScriptException&) {
    }
    std::vector<runtime::Dynamic> hooks;
    for (const runtime::Dynamic& key : interp->variables->keys())
        if (const runtime::Dynamic value = interp->variables->get(key); value.isFunction()) hooks.push_back(value);
    for (const runtime::Dynamic& hook : hooks) run(*interp, hook);
    // Values that hold themselves are the script's to free, as the game frees them when a
    // script ends: gathered, let go of, then the rings broken.
    hscriptBase::RingBreaker rings;
    rings.addHeldBy(*interp);
    rings.add(result);
    hooks.clear();
    result = runtime::Dynamic();
    interp = nullptr;
    rings.addSuspects();
    rings.breakRings();
    return 0;
}
