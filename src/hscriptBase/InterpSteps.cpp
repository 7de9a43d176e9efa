#include "hscriptBase/InterpSteps.h"

#include "hscriptBase/Expr.h"
#include "hscriptBase/Interp.h"
#include "runtime/AnonObj.h"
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
}

}  // namespace hscriptBase
