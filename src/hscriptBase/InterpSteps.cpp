#include "hscriptBase/InterpSteps.h"

#include "hscriptBase/Expr.h"
#include "hscriptBase/Interp.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/Values.h"

namespace hscriptBase {

namespace {

using runtime::Args;
using runtime::Dynamic;
using runtime::Object;

Interp& self(Object* o) { return *static_cast<Interp*>(o); }

Dynamic runTree(Interp& in, const Dynamic& node) {
    auto arena = runtime::make<ExprArena>();
    const Expr* root = exprFromValue(node, *arena);
    return in.execute(arena, root);
}

// A node of `kind` with these arguments, at no position.
Dynamic runNode(Interp& in, ExprKind kind, std::vector<Dynamic> args) {
    static const runtime::Symbol e("e");
    auto record = runtime::makeAnon();
    record->set(e, exprDefEnum().create(static_cast<int>(kind), std::move(args)));
    return runTree(in, Dynamic(record));
}

// One compound assignment whose combining is a value function of (current value, right
// value): the target's parts and the right side are each evaluated once, in source order.
Dynamic evalAssignOp(Interp& in, const Dynamic& op, const Dynamic& combine, const Dynamic& target, const Dynamic& rhs) {
    auto arena = runtime::make<ExprArena>();
    const Expr* t = exprFromValue(target, *arena);
    const Expr* r = exprFromValue(rhs, *arena);
    auto run = [&](const Expr* e) { return in.execute(arena, e); };
    auto combined = [&](const Dynamic& current) {
        Dynamic pair[2] = {current, run(r)};
        return runtime::call(combine, Args(pair, 2));
    };
    switch (t ? t->kind : ExprKind::EBreak) {
        case ExprKind::EIdent: {
            Dynamic result = combined(run(t));
            in.setVar(t->name, result);
            return result;
        }
        case ExprKind::EField: {
            Dynamic object = run(t->e1);
            return in.set(object, t->name, combined(in.get(object, t->name)));
        }
        case ExprKind::EArray: {
            Dynamic container = run(t->e1);
            Dynamic key = run(t->e2);
            if (Interp::isMap(container)) {
                Dynamic result = combined(in.getMapValue(container, key));
                in.setMapValue(container, key, result);
                return result;
            }
            runtime::ArrayObj* items = container.arrayPtr();
            if (!items) runtime::throwError("Null Object Reference");
            Dynamic result = combined(items->get(runtime::toInt(key)));
            items->set(runtime::toInt(key), result);
            return result;
        }
        default:
            in.error(ErrorKind::EInvalidOp, {op});
            return Dynamic();
    }
}

// The table entry for a compound operator: it takes the two operands' syntax trees. It reaches the
// interpreter through its handle, so an entry kept after the interpreter fails cleanly.
Dynamic compoundEntry(Interp& in, const Dynamic& op, const Dynamic& combine) {
    runtime::Ref<InterpHandle> handle = in.handle;
    return Dynamic(runtime::makeFunction([handle, op, combine](Args a) -> Dynamic {
        if (!handle->interp) runtime::throwError("Null Object Reference");
        return evalAssignOp(*handle->interp, op, combine, a.size() > 0 ? a[0] : Dynamic(), a.size() > 1 ? a[1] : Dynamic());
    }));
}

}  // namespace

void describeEvaluatorSteps(runtime::ClassBuilder<Interp>& b) {
    b.method("expr", +[](Object* o, Args a) { return runTree(self(o), a[0]); }, 1, 1);
    b.method("exprReturn", +[](Object* o, Args a) { return runTree(self(o), a[0]); }, 1, 1);
    b.method("execute", +[](Object* o, Args a) { return runTree(self(o), a[0]); }, 1, 1);
    b.method("whileLoop", +[](Object* o, Args a) { return runNode(self(o), ExprKind::EWhile, {a[0], a[1]}); }, 2, 2);
    b.method("doWhileLoop", +[](Object* o, Args a) { return runNode(self(o), ExprKind::EDoWhile, {a[0], a[1]}); }, 2, 2);
    b.method("forLoop", +[](Object* o, Args a) { return runNode(self(o), ExprKind::EFor, {a[0], a[1], a[2]}); }, 3, 3);
    // (target, prefix, delta): delta 1 is "++", -1 is "--".
    b.method("increment", +[](Object* o, Args a) {
        return runNode(self(o), ExprKind::EUnop, {Dynamic(runtime::toInt(a[2]) < 0 ? "--" : "++"), a[1], a[0]});
    }, 3, 3);
    b.method("assign", +[](Object* o, Args a) { return runNode(self(o), ExprKind::EBinop, {Dynamic("="), a[0], a[1]}); }, 2, 2);
    b.method("checkIs", +[](Object* o, Args a) { return runNode(self(o), ExprKind::EBinop, {Dynamic("is"), a[0], a[1]}); }, 2, 2);
    b.method("coalesce", +[](Object* o, Args a) { return runNode(self(o), ExprKind::ECoalesce, {a[0], a[1], Dynamic(false)}); }, 2, 2);
    b.method("coalesce2", +[](Object* o, Args a) { return runNode(self(o), ExprKind::ECoalesce, {a[0], a[1], Dynamic(true)}); }, 2, 2);
    // (operator text, value function): the operator's table entry becomes that compound
    // assignment, in place of any entry it had.
    b.method("assignOp", +[](Object* o, Args a) {
        if (!self(o).binops) runtime::throwError("Null Object Reference");
        self(o).binops->set(Dynamic(runtime::toString(a[0])), compoundEntry(self(o), a[0], a[1]));
        return Dynamic();
    }, 2, 2);
    b.method("evalAssignOp", +[](Object* o, Args a) { return evalAssignOp(self(o), a[0], a[1], a[2], a[3]); }, 4, 4);
}

}  // namespace hscriptBase
