// Compiles a syntax tree into evaluator nodes (Eval.h) and defines the node kinds; the slots
// come from SlotResolver and the module statements are ModuleNode. The nodes stay in one
// unit so that they inline into each other (an operator reading a local or an index in place,
// a call entering a script function).

#include <cmath>
#include <tuple>
#include <typeinfo>

#include "hscriptBase/Arithmetic.h"
#include "hscriptBase/BuiltinOp.h"
#include "hscriptBase/IndexRules.h"
#include "hscriptBase/Interp.h"
#include "hscriptBase/MapLiteral.h"
#include "hscriptBase/InterpIterator.h"
#include "hscriptBase/ModuleNode.h"
#include "hscriptBase/SlotResolver.h"
#include "hscriptBase/ScriptFunction.h"
#include "hscriptBase/StringFunctionTools.h"
#include "hscriptBase/Tools.h"
#include "hscriptBase/_Interp/Stop.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/EnumValueObj.h"
#include "runtime/Registry.h"
#include "hscriptBase/Error.h"
#include "runtime/ScriptException.h"
#include "runtime/ScriptWatch.h"
#include "runtime/StackRoom.h"
#include "runtime/UncaughtErrorReporter.h"
#include "runtime/Values.h"

namespace hscriptBase {

using runtime::Args;
using runtime::ArrayObj;
using runtime::Dynamic;
using runtime::MapObj;
using runtime::Ref;
using runtime::Symbol;
using Signal = Interp::Signal;

namespace {

Op builtinOpOf(const Dynamic& entry) { return BuiltinOp::of(entry); }

inline bool jumped(const Frame& f) { return f.in->signal != Signal::None; }

[[gnu::noinline, noreturn]] void refuseDeeper(Interp& in) { in.raise(ErrorKind::ECustom, {Dynamic(kNestedTooDeeply)}); }

// Checked by every node that evaluates a child, so no nesting can spend the native stack.
[[gnu::always_inline]] inline void needRoom(Frame& f) {
    if (runtime::StackRoom::low()) [[unlikely]]
        refuseDeeper(*f.in);
}
inline bool truth(const Dynamic& v) { return v.isBool() ? v.boolValue() : runtime::isTrue(v); }

[[gnu::noinline, noreturn]] void ranOutOfTime(Interp& in) { in.raise(ErrorKind::ECustom, {Dynamic(runtime::ScriptWatch::timeUpMessage())}); }

// Handles a loop body's signal: true when the loop goes on (body ended or `continue`).
// `stop` is set for `break`; any other signal is left for the enclosing construct. Every loop
// step ends here, so a loop without end stops here once the call's time is up, at every step
// again if the script catches the error.
inline bool loopGoesOn(Frame& f, bool& stop) {
    if (runtime::ScriptWatch::timeIsUp()) [[unlikely]]
        ranOutOfTime(*f.in);
    Signal s = f.in->signal;
    if (s == Signal::None) return true;
    if (s == Signal::Continue) {
        f.in->signal = Signal::None;
        return true;
    }
    if (s == Signal::Break) f.in->signal = Signal::None, stop = true;
    return false;
}

// Call arguments: on the C stack for the usual small counts, each built in place.
class ArgBuffer {
public:
    explicit ArgBuffer(size_t n) : data_(n > kInline ? static_cast<Dynamic*>(::operator new(n * sizeof(Dynamic))) : inline_) {}
    ~ArgBuffer() {
        for (size_t i = 0; i < count_; ++i) data_[i].~Dynamic();
        if (data_ != inline_) ::operator delete(data_);
    }
    ArgBuffer(const ArgBuffer&) = delete;
    void push(Dynamic v) { new (&data_[count_++]) Dynamic(std::move(v)); }
    Args span() const { return Args(data_, count_); }

private:
    static constexpr size_t kInline = 6;
    union {
        Dynamic inline_[kInline];
    };
    Dynamic* data_;
    size_t count_ = 0;
};

// ---- leaves and names ----

class ConstNode final : public Node {
public:
    ConstNode(const Expr* e, Dynamic v) : Node(e), v_(std::move(v)) { constant = &v_; }
    Dynamic eval(Frame& f) override {
        f.in->curExpr = e;
        return v_;
    }

private:
    Dynamic v_;
};

class IdentNode final : public Node {
public:
    IdentNode(const Expr* e, int32_t slot) : Node(e, Target::Name), slot(slot), name(e->name), key(e->name.str()) {}
    Dynamic eval(Frame& f) override { return value(f); }
    [[gnu::always_inline]] Dynamic value(Frame& f) {
        f.in->curExpr = e;
        if (const LocalState* s = local(f)) return s->r;
        return f.in->resolveGlobal(name, key, cache);
    }
    // Where the value is held, when it is a local or a cached global; null otherwise.
    [[gnu::always_inline]] const Dynamic* peek(Frame& f) {
        f.in->curExpr = e;
        if (const LocalState* s = local(f)) return &s->r;
        return f.in->cachedGlobal(cache);
    }
    // The local record, when the name is a local now.
    [[gnu::always_inline]] LocalState* local(Frame& f) const {
        if (slot < 0) return nullptr;
        LocalState& s = boxed ? f.slots[slot].state() : f.slots[slot].s;
        return s.present() ? &s : nullptr;
    }

    const int32_t slot;  // -1: never a local here
    bool boxed = true;   // settled once the whole program is compiled
    const Symbol name;
    const Dynamic key;
    GlobalCache cache;
};

// The value of a local that no function value shares, read in place as evaluating it would
// (only this frame's own code can change such a record, so it outlives a native call).
inline const Dynamic* ownLocal(Frame& f, Node* n) {
    if (n->target != Node::Target::Name) return nullptr;
    auto* id = static_cast<IdentNode*>(n);
    if (id->boxed) return nullptr;
    const LocalState* s = id->local(f);
    if (!s) return nullptr;
    f.in->curExpr = n->e;
    return &s->r;
}

class FieldNode final : public Node {
public:
    FieldNode(const Expr* e, Node* obj) : Node(e, Target::Field), obj(obj), name(e->name) {}
    Dynamic eval(Frame& f) override {
        f.in->curExpr = e;
        if (const Dynamic* o = ownLocal(f, obj)) return f.in->getCached(*o, name, readCache);
        needRoom(f);
        Dynamic o = obj->eval(f);
        if (jumped(f)) return {};
        return f.in->getCached(o, name, readCache);
    }

    Node* const obj;
    const Symbol name;
    MemberCache readCache;
    MemberCache writeCache;
    MemberCache callCache;
};

class IndexNode final : public Node {
public:
    IndexNode(const Expr* e, Node* c, Node* i) : Node(e, Target::Index), container(c), index(i) {}
    Dynamic eval(Frame& f) override { return read(f); }
    [[gnu::always_inline]] Dynamic read(Frame& f);

    Node* const container;
    Node* const index;
};

class SafeFieldNode final : public Node {
public:
    SafeFieldNode(const Expr* e, Node* obj) : Node(e), obj_(obj), name_(e->name) {}
    Dynamic eval(Frame& f) override {
        needRoom(f);
        f.in->curExpr = e;
        Dynamic o = obj_->eval(f);
        if (jumped(f) || o.isNull()) return {};
        return f.in->getCached(o, name_, cache_);
    }

private:
    Node* obj_;
    Symbol name_;
    MemberCache cache_;
};

// An operand without side effects (a literal, or a name that is a local) read in place.
[[gnu::always_inline]] inline const Dynamic* quickOperand(Frame& f, Node* n) {
    if (n->constant) return n->constant;
    if (n->target == Node::Target::Name)
        if (const LocalState* s = static_cast<IdentNode*>(n)->local(f)) return &s->r;
    return nullptr;
}

inline Dynamic IndexNode::read(Frame& f) {
    f.in->curExpr = e;
    // A local container and a local or literal index are read in place.
    if (const Dynamic* pc = quickOperand(f, container))
        if (const Dynamic* pi = quickOperand(f, index)) {
            f.in->curExpr = index->e;
            return readIndex(*f.in, *pc, *pi);
        }
    needRoom(f);
    Dynamic c = container->eval(f);
    if (jumped(f)) return {};
    Dynamic i = index->eval(f);
    if (jumped(f)) return {};
    return readIndex(*f.in, c, i);
}

// A child's value; an index read, the usual operand of loops over containers, is evaluated
// here rather than through a call, so an operator over it runs as one routine.
[[gnu::always_inline]] inline Dynamic evalIndexed(Frame& f, Node* n) {
    if (n->target == Node::Target::Index) return static_cast<IndexNode*>(n)->read(f);
    return n->eval(f);
}

Dynamic assignTo(Frame& f, Node* target, Node* rhs);

class CoalesceNode final : public Node {
public:
    CoalesceNode(const Expr* e, Node* l, Node* r) : Node(e), l_(l), r_(r), assign_(e->flag) { kind = Kind::Coalesce; }
    Dynamic eval(Frame& f) override { return value(f); }
    [[gnu::always_inline]] Dynamic value(Frame& f) {
        needRoom(f);
        f.in->curExpr = e;
        Dynamic a = evalIndexed(f, l_);
        if (jumped(f)) return {};
        if (assign_) return a.isNull() ? assignTo(f, l_, r_) : a;
        if (r_->constant) {  // the usual default, read in place
            f.in->curExpr = r_->e;
            return a.isNull() ? *r_->constant : a;
        }
        Dynamic b = r_->eval(f);
        if (jumped(f)) return {};
        return a.isNull() ? b : a;
    }

private:
    Node* l_;
    Node* r_;
    bool assign_;
};

// The same with a defaulted read (`m[k] ?? 0`) evaluated here too.
[[gnu::always_inline]] inline Dynamic evalChild(Frame& f, Node* n) {
    if (n->kind == Node::Kind::Coalesce) return static_cast<CoalesceNode*>(n)->value(f);
    return evalIndexed(f, n);
}

// ---- assignment ----

// Stores an assigned value through an index node; false when a signal cut the store short.
[[gnu::always_inline]] inline bool storeIndex(Frame& f, IndexNode* ix, const Dynamic& v) {
    if (const Dynamic* pc = quickOperand(f, ix->container))
        if (const Dynamic* pi = quickOperand(f, ix->index)) {
            f.in->curExpr = ix->index->e;
            writeIndex(*f.in, *pc, *pi, v);
            return true;
        }
    Dynamic c = ix->container->eval(f);
    if (jumped(f)) return false;
    Dynamic i = ix->index->eval(f);
    if (jumped(f)) return false;
    writeIndex(*f.in, c, i, v);
    return true;
}

Dynamic assignTo(Frame& f, Node* target, Node* rhs) {
    Interp& in = *f.in;
    Dynamic v = rhs->eval(f);
    if (jumped(f)) return {};
    switch (target->target) {
        case Node::Target::Name: {
            auto* id = static_cast<IdentNode*>(target);
            if (LocalState* s = id->local(f)) {
                if (s->flags & LocalState::Final) {
                    if (in.resumeError) return {};
                    in.raise(ErrorKind::EInvalidFinal, {id->key});
                }
                if (s->t && in.typecheck && !in.resumeError && !in.typeAccepts(*s->t, v))
                    in.raise(ErrorKind::EUnmatchingType,
                             {s->t->name ? Dynamic(*s->t->name) : Dynamic(), Dynamic(Tools::getType(v)), id->key});
                RingBreaker::noteDropped(s->r);
                s->r = v;
                return v;
            }
            const Dynamic* cur = in.lookupGlobal(id->key, id->cache);
            if (!cur)
                in.error(ErrorKind::EUnknownVariable, {id->key});
            else if (cur->isFunction() && !(in.dynamicFuncs && in.dynamicFuncs->exists(id->key)))
                in.error(ErrorKind::EFunctionAssign, {id->key});
            in.setGlobal(id->name, id->key, v, id->cache);
            return v;
        }
        case Node::Target::Field: {
            auto* fld = static_cast<FieldNode*>(target);
            if (const Dynamic* o = ownLocal(f, fld->obj)) return in.setCached(*o, fld->name, v, fld->writeCache);
            Dynamic o = fld->obj->eval(f);
            if (jumped(f)) return {};
            return in.setCached(o, fld->name, v, fld->writeCache);
        }
        case Node::Target::Index:
            if (!storeIndex(f, static_cast<IndexNode*>(target), v)) return {};
            return v;
        case Node::Target::None: break;
    }
    in.error(ErrorKind::EInvalidOp, {"="});
    return v;
}

template <Op op>
[[gnu::noinline]] Dynamic compoundAssignSlow(Frame& f, Node* target, Node* rhs);

// A local that is not a number updated: out of line, so the number case stays small.
template <Op op>
[[gnu::noinline]] void combineOther(LocalState& s, const Dynamic& b) {
    RingBreaker::noteDropped(s.r);
    s.r = combine<op>(s.r, b);
}

// The usual case, a local updated with a literal or another local, kept small and inline.
template <Op op>
[[gnu::always_inline]] inline LocalState* compoundFast(Frame& f, Node* target, Node* rhs) {
    if (target->target == Node::Target::Name)
        if (LocalState* s = static_cast<IdentNode*>(target)->local(f))
            if (const Dynamic* rb = quickOperand(f, rhs)) {
                // The same update, with the compiler told both operands are numbers: the
                // result then stays in registers instead of passing through a temporary in
                // memory that the next update of the variable has to wait for.
                if (s->r.isNumber() && rb->isNumber())
                    s->r = combine<op>(s->r, *rb);
                else
                    combineOther<op>(*s, *rb);
                return s;
            }
    return nullptr;
}

// The updated value of a name stored as an assignment without checks would: in its local
// record when it has one now, in the globals otherwise.
inline void storeUpdated(Frame& f, IdentNode* id, const Dynamic& v) {
    if (LocalState* s = id->local(f)) {
        RingBreaker::noteDropped(s->r);
        s->r = v;
    } else {
        f.in->setGlobal(id->name, id->key, v, id->cache);
    }
}

// `s += <any value>` on a local whose record `s` is its own slot's: the old value is read
// before the value is evaluated, as for any other target.
template <Op op>
Dynamic compoundLocal(Frame& f, IdentNode* id, const LocalState& s, Node* rhs) {
    f.in->curExpr = id->e;
    Dynamic old = s.r;
    Dynamic b = evalChild(f, rhs);
    if (jumped(f)) return {};
    Dynamic v = combine<op>(old, b);
    storeUpdated(f, id, v);
    return v;
}

// `o.x += v`, the usual update of a game object's field: both accesses through the node's
// caches. Out of line, so that the updates of locals keep their small native frames.
template <Op op>
[[gnu::noinline]] Dynamic compoundField(Frame& f, FieldNode* fld, Node* rhs) {
    Interp& in = *f.in;
    Dynamic o;
    if (const Dynamic* p = ownLocal(f, fld->obj)) {
        o = *p;  // held: evaluating the value may write the local
    } else {
        o = fld->obj->eval(f);
        if (jumped(f)) return {};
    }
    Dynamic old = in.getCached(o, fld->name, fld->readCache);
    Dynamic b = evalChild(f, rhs);
    if (jumped(f)) return {};
    return in.setCached(o, fld->name, combine<op>(old, b), fld->writeCache);
}

template <Op op>
inline Dynamic compoundAssign(Frame& f, Node* target, Node* rhs) {
    if (LocalState* s = compoundFast<op>(f, target, rhs)) return s->r;
    return compoundAssignSlow<op>(f, target, rhs);
}

template <Op op>
Dynamic compoundAssignSlow(Frame& f, Node* target, Node* rhs) {
    Interp& in = *f.in;
    switch (target->target) {
        case Node::Target::Name: {
            auto* id = static_cast<IdentNode*>(target);
            Dynamic old = id->eval(f);
            Dynamic b = rhs->eval(f);
            if (jumped(f)) return {};
            Dynamic v = combine<op>(old, b);
            storeUpdated(f, id, v);
            return v;
        }
        case Node::Target::Field: return compoundField<op>(f, static_cast<FieldNode*>(target), rhs);
        case Node::Target::Index: {
            auto* ix = static_cast<IndexNode*>(target);
            Dynamic c = ix->container->eval(f);
            if (jumped(f)) return {};
            Dynamic i = ix->index->eval(f);
            if (jumped(f)) return {};
            if (Interp::isMap(c)) {
                Dynamic old = in.getMapValue(c, i);
                Dynamic b = rhs->eval(f);
                if (jumped(f)) return {};
                Dynamic v = combine<op>(old, b);
                in.setMapValue(c, i, v);
                return v;
            }
            if (c.isNull()) runtime::throwError("Null Object Reference");
            ArrayObj* a = c.arrayPtr();
            int32_t at = i32(i);
            Dynamic old = a ? a->get(at) : Dynamic();
            Dynamic b = rhs->eval(f);
            if (jumped(f)) return {};
            Dynamic v = combine<op>(old, b);
            if (a) a->set(at, v);
            return v;
        }
        case Node::Target::None: break;
    }
    if (in.resumeError) return {};
    in.raise(ErrorKind::EInvalidOp, {opText(op)});
}

bool checkIs(Frame& f, Node* l, Node* r) {
    Dynamic a = l->eval(f);
    if (jumped(f)) return false;
    Dynamic b = r->eval(f);
    if (jumped(f) || a.isNull() || b.isNull()) return false;
    if (r->target == Node::Target::Name) {
        const std::string& n = static_cast<IdentNode*>(r)->name.str();
        if (n == "Class") return a.isClass();
        if (n == "Map") return a.isMap();
    }
    return f.in->isOfType(a, b);
}

template <Op op>
inline Dynamic compute(Frame& f, const Dynamic& a, const Dynamic& b);
template <Op op>
Dynamic evalOperands(Frame& f, Node* l, Node* r);

template <Op op>
[[gnu::always_inline]] inline Dynamic applyOp(Frame& f, Node* l, Node* r) {
    if constexpr (op == Op::BoolOr || op == Op::BoolAnd) {
        Dynamic a = l->eval(f);
        if (jumped(f)) return {};
        if ((op == Op::BoolOr) == runtime::isTrue(a)) return Dynamic(op == Op::BoolOr);
        Dynamic b = r->eval(f);
        if (jumped(f)) return {};
        return Dynamic(runtime::isTrue(b));
    } else if constexpr (op == Op::Assign) {
        return assignTo(f, l, r);
    } else if constexpr (op == Op::Is) {
        return Dynamic(checkIs(f, l, r));
    } else if constexpr (isCompoundAssign(op)) {
        return compoundAssign<op>(f, l, r);
    } else {
        // Read in place when neither operand can run code in between.
        if (const Dynamic* pb = quickOperand(f, r))
            if (const Dynamic* pa = quickOperand(f, l)) return compute<op>(f, *pa, *pb);
        return evalOperands<op>(f, l, r);
    }
}

// Whether a child is one that evalChild evaluates in place.
inline bool readInline(const Node* n) { return n->target == Node::Target::Index || n->kind == Node::Kind::Coalesce; }

// Both operands evaluated in order, then the operator's value routine (no short circuit, no store).
constexpr bool plainOperands(Op op) {
    return op != Op::BoolOr && op != Op::BoolAnd && op != Op::Assign && op != Op::Is && !isCompoundAssign(op);
}

// Operands that are index reads, evaluated in one routine. Kept apart so that an operator
// over calls (a recursive sum) keeps its native frame small.
template <Op op>
[[gnu::noinline]] Dynamic evalReads(Frame& f, Node* l, Node* r) {
    Dynamic a = evalChild(f, l);
    if (jumped(f)) return {};
    Dynamic b = evalChild(f, r);
    if (jumped(f)) return {};
    return compute<op>(f, a, b);
}

template <Op op>
inline Dynamic evalOperands(Frame& f, Node* l, Node* r) {
    Dynamic a = l->eval(f);
    if (jumped(f)) return {};
    Dynamic b = r->eval(f);
    if (jumped(f)) return {};
    return compute<op>(f, a, b);
}

// The value operators on two evaluated operands.
template <Op op>
[[gnu::always_inline]] inline Dynamic compute(Frame& f, const Dynamic& a, const Dynamic& b) {
    if constexpr (isComparison(op)) {
        return Dynamic(compare<op>(a, b));
    } else if constexpr (op == Op::Interval) {
        int32_t lo = 0, hi = 0;
        f.in->rangeBounds(a, b, lo, hi);
        return Dynamic(runtime::make<InterpIterator>(lo, hi));
    } else {
        return combine<op>(a, b);
    }
}

// An operator of the table on its syntax nodes; null for the others.
template <Op op>
Dynamic applyTableOp(Frame& f, Node* l, Node* r) {
    if constexpr (isTableOp(op)) return applyOp<op>(f, l, r);
    else return Dynamic();
}

Dynamic applyAny(Op op, Frame& f, Node* l, Node* r) {
    switch (op) {
#define LUMEN_OP_APPLY(code, text, level, kind) \
    case Op::code: return applyTableOp<Op::code>(f, l, r);
        LUMEN_HSCRIPT_OPERATORS(LUMEN_OP_APPLY)
#undef LUMEN_OP_APPLY
        case Op::None: break;
    }
    return Dynamic();
}

// An operator through the table, when it holds anything but the built-in entries.
Dynamic tableOp(Frame& f, const Expr* e, Node* l, Node* r) {
    Interp& in = *f.in;
    Dynamic text(e->name.str());
    Dynamic entry = in.binops ? in.binops->get(text) : Dynamic();
    if (entry.isNull()) {
        in.error(ErrorKind::EInvalidOp, {text});
        return runtime::call(entry, {});
    }
    if (Op op = builtinOpOf(entry); op != Op::None) return applyAny(op, f, l, r);
    Dynamic nodes[2] = {exprToValue(l->e), exprToValue(r->e)};
    return runtime::call(entry, Args(nodes, 2));
}

// An operator's operands once the program's slots are settled: a left operand that is a local
// no function value shares, and a right one that is a literal or another such local. The
// operator then reads (and an update writes) the records directly, without asking each node
// what it is: the usual `i < n`, `n - 1`, `s += i`, and `s += <any value>` for the left alone.
struct OwnOperands {
    int32_t leftSlot = -1;  // -1 when the left operand is of another kind
    int32_t rightSlot = -1;
    const Dynamic* literal = nullptr;  // the right operand's value
    void settle(Node* l, Node* r) {
        auto unshared = [](Node* n) {
            if (n->target != Node::Target::Name) return -1;
            auto* id = static_cast<IdentNode*>(n);
            return id->boxed ? -1 : id->slot;
        };
        leftSlot = unshared(l);
        if (r->constant)
            literal = r->constant;
        else
            rightSlot = unshared(r);
    }
    bool bothOwn() const { return leftSlot >= 0 && (literal || rightSlot >= 0); }
    // Both records, or false when one is missing (a name that is not a local yet).
    [[gnu::always_inline]] bool read(Frame& f, LocalState*& a, const Dynamic*& b) const {
        a = &f.slots[leftSlot].s;
        if (literal) {
            b = literal;
            return a->present();
        }
        const LocalState& rb = f.slots[rightSlot].s;
        b = &rb.r;
        return a->present() && rb.present();
    }
};

template <Op op>
class BinNode final : public Node, public OwnOperands {
public:
    BinNode(const Expr* e, Node* l, Node* r) : Node(e), l(l), r(r), reads_(plainOperands(op) && (readInline(l) || readInline(r))) {}
    Dynamic eval(Frame& f) override {
        needRoom(f);
        f.in->curExpr = e;
        if (!f.in->opsPristine() && !f.in->checkOps()) [[unlikely]]
            return tableOp(f, e, l, r);
        if constexpr (plainOperands(op)) {
            LocalState* a;
            const Dynamic* b;
            if (bothOwn() && read(f, a, b)) return compute<op>(f, a->r, *b);
            if (reads_) return evalReads<op>(f, l, r);
        }
        return applyOp<op>(f, l, r);
    }
    void exec(Frame& f) override {
        if constexpr (isCompoundAssign(op)) {
            f.in->curExpr = e;
            if (f.in->opsPristine()) [[likely]]
                if ((bothOwn() && updateOwn(f)) || compoundFast<op>(f, l, r)) return;
            return updateOther(f);
        }
        eval(f);
    }
    bool test(Frame& f) override {
        if constexpr (isComparison(op)) {
            f.in->curExpr = e;
            if (f.in->opsPristine()) [[likely]] {
                LocalState* a;
                const Dynamic* b;
                if (bothOwn() && read(f, a, b)) return compare<op>(a->r, *b);
                if (const Dynamic* pb = quickOperand(f, r))
                    if (const Dynamic* pa = quickOperand(f, l)) return compare<op>(*pa, *pb);
            }
        }
        return Node::test(f);
    }
    Node* const l;
    Node* const r;

private:
    // Any other update, out of line so that a loop's update of a local stays a leaf (a
    // path to eval() in exec would give it a frame).
    [[gnu::noinline]] void updateOther(Frame& f) {
        if (f.in->opsPristine()) {
            if (l->target == Target::Field) {
                needRoom(f);
                compoundField<op>(f, static_cast<FieldNode*>(l), r);
                return;
            }
            if (leftSlot >= 0 && f.slots[leftSlot].s.present()) {
                needRoom(f);
                compoundLocal<op>(f, static_cast<IdentNode*>(l), f.slots[leftSlot].s, r);
                return;
            }
        }
        eval(f);
    }
    // False when a record is missing (the name is not a local yet): the general path decides.
    [[gnu::always_inline]] bool updateOwn(Frame& f) {
        LocalState* a;
        const Dynamic* v;
        if (!read(f, a, v)) return false;
        if (a->r.isNumber() && v->isNumber())
            a->r = combine<op>(a->r, *v);
        else
            combineOther<op>(*a, *v);
        return true;
    }

    const bool reads_;  // an operand is evaluated in place (evalReads)
};

// An operator with no built-in entry ("=>", "->"): only the table can answer it.
class TableOpNode final : public Node {
public:
    TableOpNode(const Expr* e, Node* l, Node* r) : Node(e), l_(l), r_(r) {}
    Dynamic eval(Frame& f) override {
        needRoom(f);
        f.in->curExpr = e;
        return tableOp(f, e, l_, r_);
    }

private:
    Node* l_;
    Node* r_;
};

// `c[i] = v`, the array and map store of most loops: one node, no dispatch on the target.
class IndexAssignNode final : public Node {
public:
    IndexAssignNode(const Expr* e, IndexNode* target, Node* rhs) : Node(e), target_(target), rhs_(rhs) {}
    Dynamic eval(Frame& f) override {
        needRoom(f);
        f.in->curExpr = e;
        if (!f.in->opsPristine() && !f.in->checkOps()) [[unlikely]]
            return tableOp(f, e, target_, rhs_);
        Dynamic v = rhs_->eval(f);
        if (jumped(f) || !storeIndex(f, target_, v)) return {};
        return v;
    }
    void exec(Frame& f) override {
        needRoom(f);
        f.in->curExpr = e;
        if (!f.in->opsPristine() && !f.in->checkOps()) [[unlikely]] {
            tableOp(f, e, target_, rhs_);
            return;
        }
        Dynamic v = rhs_->eval(f);
        if (!jumped(f)) storeIndex(f, target_, v);
    }

private:
    IndexNode* target_;
    Node* rhs_;
};

// `x % d` for a whole literal d > 0, the usual bucket or cycle index: a whole x's remainder
// by two multiplications (a reciprocal worked out once) instead of a division.
class ModConstNode final : public Node {
public:
    ModConstNode(const Expr* e, Node* l, Node* r)
        : Node(e), l_(l), r_(r), d_(static_cast<uint32_t>(r->constant->intValue())), reciprocal_(UINT64_MAX / d_ + 1) {}
    Dynamic eval(Frame& f) override {
        needRoom(f);
        f.in->curExpr = e;
        if (!f.in->opsPristine() && !f.in->checkOps()) [[unlikely]]
            return tableOp(f, e, l_, r_);
        Dynamic held;
        const Dynamic* a = quickOperand(f, l_);
        if (!a) {
            held = l_->eval(f);
            if (jumped(f)) return {};
            f.in->curExpr = r_->e;
            a = &held;
        }
        if (!a->isInt()) return combine<Op::Mod>(*a, *r_->constant);
        // The remainder takes the dividend's sign, as the division's would.
        int32_t x = a->intValue();
        uint32_t magnitude = x < 0 ? 0u - static_cast<uint32_t>(x) : static_cast<uint32_t>(x);
        auto rem = static_cast<uint32_t>((static_cast<unsigned __int128>(reciprocal_ * magnitude) * d_) >> 64);
        return wholeNumber(x < 0 ? -static_cast<int64_t>(rem) : static_cast<int64_t>(rem));
    }

    static bool fits(const Node* r) { return r->constant && r->constant->isInt() && r->constant->intValue() > 0; }

private:
    Node* l_;
    Node* r_;
    uint32_t d_;
    uint64_t reciprocal_;  // 2^64 / d rounded up (wraps to 0 for d = 1, which still gives 0)
};

// The node of a binary operator: its own for operators of the table, the table's for others.
template <Op op>
Node* newBinNode(const Expr* e, Node* l, Node* r) {
    if constexpr (isTableOp(op)) return new BinNode<op>(e, l, r);
    else return new TableOpNode(e, l, r);
}

Node* makeBinNode(Program& p, const Expr* e, Node* l, Node* r) {
    auto keep = [&](Node* n) {
        p.nodes.emplace_back(n);
        return n;
    };
    if (e->op == Op::Mod && ModConstNode::fits(r)) return keep(new ModConstNode(e, l, r));
    switch (e->op) {
#define LUMEN_OP_NODE(code, text, level, kind) \
    case Op::code: return keep(newBinNode<Op::code>(e, l, r));
        LUMEN_HSCRIPT_OPERATORS(LUMEN_OP_NODE)
#undef LUMEN_OP_NODE
        case Op::None: break;
    }
    return keep(new TableOpNode(e, l, r));
}

class SwitchBinopNode final : public Node {
public:
    SwitchBinopNode(const Expr* e, Node* s, Node* a, Node* b) : Node(e), s_(s), a_(a), b_(b) {}
    Dynamic eval(Frame& f) override {
        needRoom(f);
        f.in->curExpr = e;
        Dynamic s = s_->eval(f);
        if (jumped(f)) return {};
        Dynamic a = a_->eval(f);
        if (jumped(f)) return {};
        Dynamic b = b_->eval(f);
        if (jumped(f)) return {};
        if (runtime::equals(s, a)) return a;
        if (runtime::equals(s, b)) return b;
        return Dynamic();
    }

private:
    Node *s_, *a_, *b_;
};

// ---- unary ----

class UnopNode final : public Node {
public:
    enum class Kind : uint8_t { Not, Neg, BitNot, Invalid };
    UnopNode(const Expr* e, Kind k, Node* v) : Node(e), kind_(k), v_(v) {}
    Dynamic eval(Frame& f) override {
        needRoom(f);
        f.in->curExpr = e;
        if (kind_ == Kind::Invalid) {
            f.in->error(ErrorKind::EInvalidOp, {Dynamic(e->name.str())});
            return Dynamic();
        }
        Dynamic v = v_->eval(f);
        if (jumped(f)) return {};
        switch (kind_) {
            case Kind::Not: return Dynamic(!runtime::isTrue(v));
            case Kind::Neg: return number(-num(v));
            default: return Dynamic(~i32(v));
        }
    }

private:
    Kind kind_;
    Node* v_;
};

class IncrNode final : public Node {
public:
    IncrNode(const Expr* e, Node* target, int step) : Node(e), target_(target), prefix_(e->flag), step_(step) {}
    Dynamic eval(Frame& f) override {
        needRoom(f);
        Interp& in = *f.in;
        in.curExpr = e;
        in.curExpr = target_->e;
        switch (target_->target) {
            case Target::Name: {
                auto* id = static_cast<IdentNode*>(target_);
                LocalState* s = id->local(f);
                if (s && s->r.isNumber()) {
                    double old = s->r.number();
                    Dynamic before = prefix_ ? Dynamic() : s->r;
                    s->r = number(old + step_);
                    return prefix_ ? s->r : before;
                }
                Dynamic cur = s ? s->r : in.resolveGlobal(id->name, id->key, id->cache);
                Dynamic next = stepped(cur);
                if (s) {
                    RingBreaker::noteDropped(s->r);
                    s->r = next;
                } else {
                    in.setGlobal(id->name, id->key, next, id->cache);
                }
                return prefix_ ? next : cur;
            }
            case Target::Field: {
                auto* fld = static_cast<FieldNode*>(target_);
                Dynamic o = fld->obj->eval(f);
                if (jumped(f)) return {};
                Dynamic cur = in.getCached(o, fld->name, fld->readCache);
                Dynamic next = stepped(cur);
                in.setCached(o, fld->name, next, fld->writeCache);
                return prefix_ ? next : cur;
            }
            case Target::Index: {
                auto* ix = static_cast<IndexNode*>(target_);
                Dynamic c = ix->container->eval(f);
                if (jumped(f)) return {};
                Dynamic i = ix->index->eval(f);
                if (jumped(f)) return {};
                int32_t cur;
                if (Interp::isMap(c)) {
                    cur = i32(in.getMapValue(c, i));
                    in.setMapValue(c, i, Dynamic(static_cast<int32_t>(static_cast<uint32_t>(cur) + step_)));
                } else {
                    if (c.isNull()) runtime::throwError("Null Object Reference");
                    ArrayObj* a = c.arrayPtr();
                    cur = a ? i32(a->get(i32(i))) : 0;
                    if (a) a->set(i32(i), Dynamic(static_cast<int32_t>(static_cast<uint32_t>(cur) + step_)));
                }
                return Dynamic(prefix_ ? static_cast<int32_t>(static_cast<uint32_t>(cur) + step_) : cur);
            }
            case Target::None: break;
        }
        in.error(ErrorKind::EInvalidOp, {step_ > 0 ? "++" : "--"});
        return Dynamic();
    }

    void exec(Frame& f) override {
        if (target_->target == Target::Name)
            if (LocalState* s = static_cast<IdentNode*>(target_)->local(f); s && s->r.isNumber()) {
                f.in->curExpr = target_->e;
                s->r = number(s->r.number() + step_);
                return;
            }
        eval(f);
    }

private:
    Dynamic stepped(const Dynamic& v) const {
        if (v.isString()) return Dynamic(v.stringValue() + (step_ > 0 ? "1" : "-1"));
        return number(num(v) + step_);
    }
    Node* target_;
    bool prefix_;
    int step_;
};

// ---- statements and control flow ----

// A block's late log entries (Interp::declareOwn) are added when it ends early: after a
// signal or a throw they stay live, as any other entry does.
struct LateEntries {
    Interp& in;
    ~LateEntries() { in.logDeferred(); }
};

class BlockNode final : public Node {
public:
    // `declares`: a statement may declare into the block's scope (see declaresIntoBlock); a
    // block that declares nothing has nothing to undo.
    BlockNode(const Expr* e, std::vector<Node*> body, bool declares) : Node(e), body_(std::move(body)), declares_(declares) {}
    Dynamic eval(Frame& f) override {
        needRoom(f);
        Interp& in = *f.in;
        in.curExpr = e;
        if (body_.empty()) return Dynamic();
        if (!declares_) {
            for (size_t i = 0, last = body_.size() - 1; i < last; ++i) {
                body_[i]->exec(f);
                if (jumped(f)) return {};
            }
            return body_.back()->eval(f);
        }
        size_t mark = in.logMark();
        LateEntries late{in};
        for (size_t i = 0, last = body_.size() - 1; i < last; ++i) {
            body_[i]->exec(f);
            if (jumped(f)) return {};
        }
        Dynamic v = body_.back()->eval(f);
        if (jumped(f)) return {};
        end(f, mark);
        return v;
    }
    void exec(Frame& f) override {
        needRoom(f);
        Interp& in = *f.in;
        in.curExpr = e;
        if (!declares_) {
            for (Node* n : body_) {
                n->exec(f);
                if (jumped(f)) return;
            }
            return;
        }
        size_t mark = in.logMark();
        LateEntries late{in};
        for (Node* n : body_) {
            n->exec(f);
            if (jumped(f)) return;
        }
        end(f, mark);
    }

    const std::vector<Node*>& body() const { return body_; }

private:
    // The late entries are the newest, so their slots are emptied first.
    [[gnu::always_inline]] static void end(Frame& f, size_t mark) {
        f.in->dropDeferred(f);
        if (f.in->declared.size() > mark) f.in->restoreTo(f, mark);
    }

    std::vector<Node*> body_;
    const bool declares_;
};

// A function body that is a block. A statement `if (c) return v;` gives the call its value
// at once, and the last statement's value is the body's, so most returns need no signal.
class BodyNode final : public Node {
public:
    // A statement run for effect, or an early return: its if, condition and value.
    struct Step {
        Node* stmt = nullptr;
        const Expr* ifExpr = nullptr;
        Node* cond = nullptr;
        Node* value = nullptr;
    };
    BodyNode(const Expr* e, std::vector<Step> steps, Node* last) : Node(e), steps_(std::move(steps)), last_(last) {}
    Dynamic eval(Frame& f) override {
        Interp& in = *f.in;
        in.curExpr = e;
        for (const Step& s : steps_) {
            if (!s.cond) {
                s.stmt->exec(f);
                if (jumped(f)) return {};
                continue;
            }
            in.curExpr = s.ifExpr;
            bool c = s.cond->test(f);
            if (jumped(f)) return {};
            if (!c) continue;
            in.curExpr = s.ifExpr->e2;
            return s.value->eval(f);
        }
        // The call drops the body's declarations with its slots: nothing to undo here.
        return last_->eval(f);
    }

private:
    std::vector<Step> steps_;
    Node* last_;
};

// A loop body, called directly when it is a block (the usual case) so the call can be inlined.
class LoopBody {
public:
    explicit LoopBody(Node* body) : body_(body), block_(dynamic_cast<BlockNode*>(body)) {}
    void exec(Frame& f) const {
        if (block_)
            block_->exec(f);
        else
            body_->exec(f);
    }

private:
    Node* body_;
    BlockNode* block_;
};

class VarNode final : public Node {
public:
    enum class MapDefault : uint8_t { None, Int, Object, String };
    VarNode(const Expr* e, uint32_t slot, const DeclType* t, Node* init, bool isFinal, MapDefault md)
        : Node(e), slot_(slot), t_(t), init_(init), final_(isFinal), mapDefault_(md), key_(e->name.str()) {}
    bool boxed = true;  // settled once the whole program is compiled
    bool inBlock = false;  // a statement of a block (not of a function body or loop)
    bool own = false;      // settled too: inBlock and not boxed, so its block ends it (declareOwn)
    uint32_t slot() const { return slot_; }
    Dynamic eval(Frame& f) override {
        exec(f);
        return Dynamic();
    }
    void exec(Frame& f) override {
        needRoom(f);
        Interp& in = *f.in;
        in.curExpr = e;
        Dynamic v;
        if (init_) {
            v = init_->eval(f);
            if (jumped(f)) return;
        }
        if (t_ || mapDefault_ != MapDefault::None) [[unlikely]]
            checkTyped(in, v);
        uint8_t flags = LocalState::Present | LocalState::VarRecord | (final_ ? LocalState::Final : 0);
        if (own)
            in.declareOwn(f, slot_, std::move(v), final_ ? nullptr : t_, flags);
        else
            in.declare(f, slot_, boxed, std::move(v), final_ ? nullptr : t_, flags);
    }

private:
    // The declared type's check, and the empty map a map type makes of "[]".
    [[gnu::noinline]] void checkTyped(Interp& in, Dynamic& v) const {
        if (t_ && init_ && in.typecheck && !in.typeAccepts(*t_, v))
            in.error(ErrorKind::EUnmatchingType, {t_->name ? Dynamic(*t_->name) : Dynamic(), Dynamic(Tools::getType(v)), key_});
        if (mapDefault_ != MapDefault::None && v.isArray() && v.arrayPtr()->items.empty())
            v = Dynamic(runtime::makeMap(mapDefault_ == MapDefault::Int      ? MapObj::Flavor::Int
                                         : mapDefault_ == MapDefault::String ? MapObj::Flavor::String
                                                                             : MapObj::Flavor::Object));
    }

    uint32_t slot_;
    const DeclType* t_;
    Node* init_;
    bool final_;
    MapDefault mapDefault_;
    Dynamic key_;
};

class IfNode final : public Node {
public:
    IfNode(const Expr* e, Node* c, Node* t, Node* el) : Node(e), c_(c), t_(t), e_(el) {}
    Dynamic eval(Frame& f) override {
        needRoom(f);
        f.in->curExpr = e;
        bool c = c_->test(f);
        if (jumped(f)) return {};
        if (c) return t_->eval(f);
        return e_ ? e_->eval(f) : Dynamic();
    }
    void exec(Frame& f) override {
        needRoom(f);
        f.in->curExpr = e;
        bool c = c_->test(f);
        if (jumped(f)) return;
        if (c)
            t_->exec(f);
        else if (e_)
            e_->exec(f);
    }

private:
    Node *c_, *t_, *e_;
};

class WhileNode final : public Node {
public:
    WhileNode(const Expr* e, Node* c, Node* b, bool doWhile) : Node(e), c_(c), b_(b), do_(doWhile) {}
    Dynamic eval(Frame& f) override {
        needRoom(f);
        f.in->curExpr = e;
        size_t mark = f.in->logMark();
        bool stop = false;
        if (do_) {
            for (;;) {
                b_.exec(f);
                if (!loopGoesOn(f, stop)) {
                    if (!stop) return {};
                    break;
                }
                bool c = c_->test(f);
                if (jumped(f)) return {};
                if (!c) break;
            }
        } else {
            for (;;) {
                bool c = c_->test(f);
                if (jumped(f)) return {};
                if (!c) break;
                b_.exec(f);
                if (!loopGoesOn(f, stop)) {
                    if (!stop) return {};
                    break;
                }
            }
        }
        f.in->restoreTo(f, mark);
        return Dynamic();
    }

private:
    Node* c_;
    LoopBody b_;
    bool do_;
};

class ForNode final : public Node {
public:
    ForNode(const Expr* e, uint32_t slot, Node* iter, Node* rangeLo, Node* rangeHi, Node* body)
        : Node(e), slot_(slot), iter_(iter), lo_(rangeLo), hi_(rangeHi), body_(body) {}
    bool boxed = true;  // settled once the whole program is compiled

    Dynamic eval(Frame& f) override {
        needRoom(f);
        Interp& in = *f.in;
        in.curExpr = e;
        size_t mark = in.logMark();
        in.declared.emplace_back(slot_, Slot(f.slots[slot_]));
        bool stop = false;
        if (lo_ && (in.opsPristine() || in.checkOps())) {
            in.curExpr = iter_->e;
            Dynamic lo = lo_->eval(f);
            if (jumped(f)) return {};
            Dynamic hi = hi_->eval(f);
            if (jumped(f)) return {};
            int32_t min = 0, max = 0;
            in.rangeBounds(lo, hi, min, max);
            for (int32_t i = min; i < max; ++i) {
                bindValue(f, Dynamic(i));
                body_.exec(f);
                if (!loopGoesOn(f, stop)) {
                    if (!stop) return {};
                    break;
                }
            }
        } else {
            Dynamic v = iter_->eval(f);
            if (jumped(f)) return {};
            v = in.makeIterator(std::move(v));
            if (ArrayObj* a = v.arrayPtr()) {
                for (size_t i = 0; i < a->items.size(); ++i) {
                    bindValue(f, a->items[i]);
                    body_.exec(f);
                    if (!loopGoesOn(f, stop)) {
                        if (!stop) return {};
                        break;
                    }
                }
            } else if (MapObj* m = v.mapPtr()) {
                for (Dynamic& x : m->values()) {
                    bindValue(f, std::move(x));
                    body_.exec(f);
                    if (!loopGoesOn(f, stop)) {
                        if (!stop) return {};
                        break;
                    }
                }
            } else if (auto* r = v.as<InterpIterator>()) {
                while (r->hasNext()) {
                    bindValue(f, Dynamic(r->next()));
                    body_.exec(f);
                    if (!loopGoesOn(f, stop)) {
                        if (!stop) return {};
                        break;
                    }
                }
            } else {
                static const Symbol hasNext("hasNext"), next("next");
                for (;;) {
                    Dynamic more = in.call(v, in.get(v, hasNext), {});
                    if (more.isNull() || runtime::toInt(more) == 0) break;
                    bindValue(f, in.call(v, in.get(v, next), {}));
                    body_.exec(f);
                    if (!loopGoesOn(f, stop)) {
                        if (!stop) return {};
                        break;
                    }
                }
            }
        }
        in.restoreTo(f, mark);
        return Dynamic();
    }

    uint32_t slot() const { return slot_; }

private:
    // The loop variable's fresh record; an unboxed one is written in place.
    [[gnu::always_inline]] void bindValue(Frame& f, Dynamic value) {
        if (boxed) {
            f.in->bind(f, slot_, std::move(value));
            return;
        }
        LocalState& st = f.slots[slot_].s;
        st.r = std::move(value);
        st.t = nullptr;
        st.flags = LocalState::Present;
    }

    uint32_t slot_;
    Node* iter_;
    Node *lo_, *hi_;  // the bounds when the iterated value is written "a...b"
    LoopBody body_;
};

class JumpNode final : public Node {
public:
    JumpNode(const Expr* e, Signal s, Node* value = nullptr) : Node(e), s_(s), value_(value) {}
    Dynamic eval(Frame& f) override {
        exec(f);
        return Dynamic();
    }
    void exec(Frame& f) override {
        needRoom(f);
        f.in->curExpr = e;
        if (s_ == Signal::Return) {
            Dynamic v = value_ ? value_->eval(f) : Dynamic();
            if (jumped(f)) return;
            f.in->returnValue = std::move(v);
        }
        f.in->signal = s_;
    }

private:
    Signal s_;
    Node* value_;
};

Signal signalOf(_Interp::Stop s) {
    switch (s) {
        case _Interp::Stop::SBreak: return Signal::Break;
        case _Interp::Stop::SContinue: return Signal::Continue;
        case _Interp::Stop::SReturn: break;
    }
    return Signal::Return;
}

class ThrowNode final : public Node {
public:
    ThrowNode(const Expr* e, Node* v) : Node(e), v_(v) {}
    Dynamic eval(Frame& f) override {
        needRoom(f);
        f.in->curExpr = e;
        Dynamic v = v_->eval(f);
        if (jumped(f)) return {};
        _Interp::Stop s;
        if (_Interp::stopOf(v, s)) {
            f.in->signal = signalOf(s);
            return Dynamic();
        }
        throw runtime::ScriptException(std::move(v));
    }

private:
    Node* v_;
};

// An instance of the host's standard exception class, whose carried value is a marker.
bool standardException(const Dynamic& v, Dynamic& carried) {
    static const runtime::ClassInfo* exceptionClass = runtime::Registry::findClass("haxe.Exception");
    if (!exceptionClass || !runtime::isOfClass(v, exceptionClass)) return false;
    runtime::tryGetField(v, "value", carried);
    return true;
}

class TryNode final : public Node {
public:
    TryNode(const Expr* e, Node* body, uint32_t slot, Node* handler) : Node(e), body_(body), slot_(slot), handler_(handler) {}
    Dynamic eval(Frame& f) override {
        needRoom(f);
        Interp& in = *f.in;
        in.curExpr = e;
        size_t old = in.logMark();
        bool savedInTry = in.inTry;
        in.inTry = true;
        Dynamic caught;
        try {
            Dynamic v = body_->eval(f);
            in.inTry = savedInTry;
            if (jumped(f)) return {};
            in.restoreTo(f, old);
            return v;
        } catch (const runtime::ScriptException& ex) {
            in.inTry = savedInTry;
            in.signal = Signal::None;
            _Interp::Stop s;
            Dynamic carried;
            if (_Interp::stopOf(ex.value(), s)) {
                in.signal = signalOf(s);
                return Dynamic();
            }
            if (standardException(ex.value(), carried)) {
                if (_Interp::stopOf(carried, s)) {
                    in.signal = signalOf(s);
                    return Dynamic();
                }
                throw;
            }
            caught = ex.value();
        }
        in.restoreTo(f, old);
        in.declare(f, slot_, f.unit->boxed[slot_], std::move(caught), nullptr, LocalState::Present);
        Dynamic r = handler_->eval(f);
        if (jumped(f)) return {};
        in.restoreTo(f, old);
        return r;
    }

private:
    Node* body_;
    uint32_t slot_;
    Node* handler_;
};

class SwitchNode final : public Node {
public:
    struct Case {
        std::vector<Node*> values;  // null for the wildcard, which never matches
        Node* guard;
        Node* body;
    };
    SwitchNode(const Expr* e, Node* subject, std::vector<Case> cases, Node* def)
        : Node(e), subject_(subject), cases_(std::move(cases)), default_(def) {}
    Dynamic eval(Frame& f) override {
        needRoom(f);
        f.in->curExpr = e;
        Dynamic s = subject_->eval(f);
        if (jumped(f)) return {};
        for (const Case& c : cases_) {
            for (Node* p : c.values) {
                if (!p) continue;
                Dynamic v = p->eval(f);
                if (jumped(f)) return {};
                if (!runtime::equals(s, v)) continue;
                if (c.guard) {
                    Dynamic g = c.guard->eval(f);
                    if (jumped(f)) return {};
                    if (!runtime::isTrue(g)) continue;
                }
                return c.body ? c.body->eval(f) : Dynamic();
            }
        }
        return default_ ? default_->eval(f) : Dynamic();
    }

private:
    Node* subject_;
    std::vector<Case> cases_;
    Node* default_;
};

// ---- calls, literals, declarations ----

// The script function a value holds, if it holds one.
ScriptFunction* scriptFunctionOf(const Dynamic& v) {
    if (!v.isFunction()) return nullptr;
    runtime::Object* o = v.objectPtr();
    return typeid(*o) == typeid(ScriptFunction) ? static_cast<ScriptFunction*>(o) : nullptr;
}

class CallNode final : public Node {
public:
    CallNode(const Expr* e, const Program* p, Node* callee, std::vector<Node*> args)
        : Node(e), program_(p), callee_(callee), args_(std::move(args)) {}
    // A direct call's arguments check for themselves, and entering the callee checks again.
    Dynamic eval(Frame& f) override {
        f.in->curExpr = e;
        if (direct_) return callDirect(f, *direct_);
        return callAny(f);
    }

private:
    static Dynamic callValue(const Dynamic& fn, Args args) {
        if (fn.isFunction()) return static_cast<runtime::FunctionObj*>(fn.objectPtr())->call(args);
        return runtime::call(fn, args);
    }

    // Kept out of line so that the direct call's native frame stays small.
    [[gnu::noinline]] Dynamic callAny(Frame& f) {
        needRoom(f);  // the callee may be a call itself: f()()()
        ArgBuffer argv(args_.size());
        for (Node* a : args_) {
            argv.push(a->eval(f));
            if (jumped(f)) return {};
        }
        if (callee_->target == Target::Field) {
            auto* fld = static_cast<FieldNode*>(callee_);
            Dynamic o = fld->obj->eval(f);
            if (jumped(f)) return {};
            if (o.isNull()) f.in->error(ErrorKind::EInvalidAccess, {Dynamic(fld->name.str())});
            return f.in->fcallCached(o, fld->name, argv.span(), fld->callCache);
        }
        Dynamic fn = callee_->eval(f);
        if (jumped(f)) return {};
        if (callee_->target == Target::Name && !learned_) learn(f, fn);
        return callValue(fn, argv.span());
    }

    // A name that first called a script function of this program whose parameters are its
    // first, unshared slots: later calls evaluate the arguments straight into the callee's frame.
    void learn(Frame& f, const Dynamic& fn) {
        learned_ = true;
        ScriptFunction* sf = scriptFunctionOf(fn);
        if (sf && sf->interp() == f.in && sf->program() == program_ && sf->unit()->paramsInPlace &&
            sf->unit()->paramSlots.size() == args_.size())
            direct_ = sf->unit();
    }

    [[gnu::always_inline]] Dynamic callDirect(Frame& f, const Unit& u) {
        SlotStack::Lease lease(f.in->callSlots, u.slotCount());
        Slot* slots = lease.data();
        for (size_t i = 0; i < args_.size(); ++i) {
            LocalState& param = slots[i].s;
            param.r = args_[i]->eval(f);
            if (jumped(f)) return {};
            param.flags = LocalState::Present;
        }
        auto* id = static_cast<IdentNode*>(callee_);
        // A cached name's function is not held for the call: its body belongs to this
        // program, which outlives the call, and enter() reads nothing of it once the body runs.
        Dynamic resolved;
        const Dynamic* fn = id->peek(f);
        if (!fn) fn = &(resolved = id->value(f));
        // Only a ScriptFunction is made of a Unit, so the body alone tells the function.
        if (fn->isFunction())
            if (auto* fo = static_cast<runtime::FunctionObj*>(fn->objectPtr()); fo->compiledFrom == &u)
                if (auto* sf = static_cast<ScriptFunction*>(fo); sf->runsOn(*f.in)) return sf->enter(*f.in, slots);
        return callOther(*fn, slots);
    }

    // The name holds another function now: the values go to it as plain arguments.
    [[gnu::noinline]] Dynamic callOther(const Dynamic& fn, Slot* slots) {
        ArgBuffer argv(args_.size());
        for (size_t i = 0; i < args_.size(); ++i) argv.push(std::move(slots[i].s.r));
        return callValue(fn, argv.span());
    }

    const Program* program_;  // the program this call belongs to
    Node* callee_;
    std::vector<Node*> args_;
    bool learned_ = false;
    const Unit* direct_ = nullptr;
};

class NewNode final : public Node {
public:
    NewNode(const Expr* e, std::vector<Node*> args) : Node(e), name_(e->name.str()), args_(std::move(args)) {}
    Dynamic eval(Frame& f) override {
        needRoom(f);
        f.in->curExpr = e;
        ArgBuffer argv(args_.size());
        for (Node* a : args_) {
            argv.push(a->eval(f));
            if (jumped(f)) return {};
        }
        return f.in->cnew(name_, argv.span());
    }

private:
    std::string name_;
    std::vector<Node*> args_;
};

class ArrayDeclNode final : public Node {
public:
    ArrayDeclNode(const Expr* e, std::vector<Node*> items) : Node(e), items_(std::move(items)) {}
    Dynamic eval(Frame& f) override {
        needRoom(f);
        f.in->curExpr = e;
        std::vector<Dynamic> values;
        values.reserve(items_.size());
        for (Node* n : items_) {
            values.push_back(n->eval(f));
            if (jumped(f)) return {};
        }
        return Dynamic(runtime::makeArray(std::move(values)));
    }

private:
    std::vector<Node*> items_;
};

class MapDeclNode final : public Node {
public:
    // key null: an element that is not a "=>" pair
    MapDeclNode(const Expr* e, std::vector<std::pair<Node*, Node*>> pairs) : Node(e), pairs_(std::move(pairs)) {}
    Dynamic eval(Frame& f) override {
        needRoom(f);
        f.in->curExpr = e;
        std::vector<Dynamic> keys, values;
        for (const auto& [k, v] : pairs_) {
            if (!k) throw runtime::ScriptException(Dynamic("=> expected"));
            Dynamic key = k->eval(f);
            if (jumped(f)) return {};
            Dynamic value = v->eval(f);
            if (jumped(f)) return {};
            keys.push_back(std::move(key));
            values.push_back(std::move(value));
        }
        return mapLiteral(keys, values);
    }

private:
    std::vector<std::pair<Node*, Node*>> pairs_;
};

class ObjectNode final : public Node {
public:
    ObjectNode(const Expr* e, std::vector<std::pair<Symbol, Node*>> fields) : Node(e), fields_(std::move(fields)) {}
    Dynamic eval(Frame& f) override {
        needRoom(f);
        f.in->curExpr = e;
        auto o = runtime::makeAnon();
        for (const auto& [name, n] : fields_) {
            Dynamic v = n->eval(f);
            if (jumped(f)) return {};
            o->set(name, std::move(v));
        }
        return Dynamic(o);
    }

private:
    std::vector<std::pair<Symbol, Node*>> fields_;
};

class FunctionNode final : public Node {
public:
    FunctionNode(const Expr* e, Program* p, Unit* u, int32_t slot) : Node(e), program_(p), unit_(u), slot_(slot), key_(e->name.str()) {}
    Dynamic eval(Frame& f) override {
        Interp& in = *f.in;
        in.curExpr = e;
        auto fn = runtime::make<ScriptFunction>(in.handle, Ref<Program>(program_), unit_);
        for (size_t k = 0; k < unit_->captures.size(); ++k) {
            const auto& [parentSlot, own] = unit_->captures[k];
            Slot& s = f.slots[parentSlot];
            if ((s.box || s.s.present()) && static_cast<int>(k) != unit_->selfCapture) fn->captured.emplace_back(own, s);
        }
        Dynamic value(fn);
        if (slot_ >= 0) {
            if (in.depth > 0) {
                in.declare(f, static_cast<uint32_t>(slot_), f.unit->boxed[slot_], value, nullptr, LocalState::Present);
                fn->selfBound = unit_->selfCapture >= 0;
            } else {
                if (!in.variables) runtime::throwError("Null Object Reference");
                in.variables->set(key_, value);
                // At the top level the name is no local: the function sees what its name held.
                if (unit_->selfCapture >= 0) {
                    Slot& s = f.slots[unit_->captures[unit_->selfCapture].first];
                    if (s.box || s.s.present()) fn->captured.emplace_back(unit_->captures[unit_->selfCapture].second, s);
                }
            }
            if (e->flag) {
                if (in.dynamicFuncs) in.dynamicFuncs->set(key_, true);
                if (LocalState& s = f.slots[slot_].state(); s.present()) s.flags |= LocalState::DynamicFunc;
            }
        }
        return value;
    }

private:
    Program* program_;
    Unit* unit_;
    int32_t slot_;  // the name's slot in the declaring unit; -1 for an anonymous function
    Dynamic key_;
};

// ---- the compiler ----

bool isWildcard(const Expr* p) { return p->kind == ExprKind::EIdent && p->name.str() == "_" && p->hasFlag && !p->flag; }

struct Compiler : SlotResolver {
    std::vector<std::pair<IdentNode*, Unit*>> idents;
    std::vector<std::pair<ForNode*, Unit*>> loops;
    std::vector<std::pair<VarNode*, Unit*>> vars;
    std::vector<std::tuple<OwnOperands*, Node*, Node*>> operands;

    template <class T, class... A>
    T* make(A&&... args) {
        auto* n = new T(std::forward<A>(args)...);
        p.nodes.emplace_back(n);
        return n;
    }

    Unit* compileFunction(Unit& outer, const Expr* e) {
        Unit* u = newUnit(&outer, e);
        for (const FunctionArg& a : e->args) u->declares.insert(a.name.id());
        if (e->e1) collect(*u, e->e1);
        for (const FunctionArg& a : e->args) {
            u->paramSlots.push_back(static_cast<uint32_t>(slotFor(*u, a.name)));
            u->paramOpt.push_back(a.opt);
            if (!a.opt) ++u->minArgs;
        }
        u->body = e->e1 ? compileBody(*u, e->e1) : make<ConstNode>(e, Dynamic());
        u->bodyIsBlock = dynamic_cast<BodyNode*>(u->body) != nullptr;
        return u;
    }

    // A return that ends a function body gives the body's value as it is, and so does a
    // return that is all of an if's branch at the top of a body: the call needs no signal.
    Node* compileBody(Unit& u, const Expr* body) {
        auto valueReturn = [](const Expr* x) { return x && x->kind == ExprKind::EReturn && x->e1; };
        if (valueReturn(body)) return compile(u, body->e1);
        if (body->kind != ExprKind::EBlock || body->exprs.empty()) return compile(u, body);
        std::vector<BodyNode::Step> steps;
        steps.reserve(body->exprs.size);
        for (uint32_t i = 0; i + 1 < body->exprs.size; ++i) {
            const Expr* x = body->exprs[i];
            if (x->kind == ExprKind::EIf && !x->e3 && valueReturn(x->e2)) {
                Node* cond = compile(u, x->e1);
                steps.push_back({nullptr, x, cond, compile(u, x->e2->e1)});
            } else {
                steps.push_back({compile(u, x)});
            }
        }
        const Expr* last = body->exprs[body->exprs.size - 1];
        return make<BodyNode>(body, std::move(steps), compile(u, valueReturn(last) ? last->e1 : last));
    }

    std::vector<Node*> list(Unit& u, const List<Expr*>& l) {
        std::vector<Node*> out;
        out.reserve(l.size);
        for (const Expr* x : l) out.push_back(compile(u, x));
        return out;
    }

    Node* compile(Unit& u, const Expr* e) {
        needRoom(e);
        switch (e->kind) {
            case ExprKind::EConst: {
                Dynamic v = e->value;
                if (e->constKind == ConstKind::CFloat) v = Dynamic::fromNumber(runtime::toFloat(v));
                return make<ConstNode>(e, v);
            }
            case ExprKind::EIdent: {
                auto* id = make<IdentNode>(e, slotFor(u, e->name));
                idents.emplace_back(id, &u);
                return id;
            }
            case ExprKind::EVar:
            case ExprKind::EFinal: {
                Node* init = e->e1 ? compile(u, e->e1) : nullptr;
                auto md = VarNode::MapDefault::None;
                if (e->kind == ExprKind::EVar && e->type && e->e1 && e->type->kind == CTypeKind::CTPath && e->type->path.size == 1 &&
                    e->e1->kind == ExprKind::EArrayDecl && e->e1->exprs.empty()) {
                    const std::string& n = e->type->path[0].str();
                    md = n == "IntMap" ? VarNode::MapDefault::Int
                         : n == "Map" || n == "ObjectMap" ? VarNode::MapDefault::Object
                         : n == "StringMap"               ? VarNode::MapDefault::String
                                                          : VarNode::MapDefault::None;
                }
                auto slot = static_cast<uint32_t>(slotFor(u, e->name));
                auto* var = make<VarNode>(e, slot, declType(e->type), init, e->kind == ExprKind::EFinal, md);
                vars.emplace_back(var, &u);
                return var;
            }
            // The inner node enters curExpr at once, so these wrappers need no node of their own.
            case ExprKind::EParent:
            case ExprKind::EMeta:
            case ExprKind::ECheckType: return e->e1 ? compile(u, e->e1) : make<ConstNode>(e, Dynamic());
            case ExprKind::EBlock: {
                bool declares = false;
                for (const Expr* x : e->exprs) declares = declares || declaresIntoBlock(x);
                auto* block = make<BlockNode>(e, list(u, e->exprs), declares);
                for (Node* n : block->body())
                    if (auto* var = dynamic_cast<VarNode*>(n)) var->inBlock = true;
                return block;
            }
            case ExprKind::EField: return make<FieldNode>(e, compile(u, e->e1));
            case ExprKind::EBinop: {
                Node* l = compile(u, e->e1);
                Node* r = compile(u, e->e2);
                if (e->op == Op::Assign && l->target == Node::Target::Index) return make<IndexAssignNode>(e, static_cast<IndexNode*>(l), r);
                Node* n = makeBinNode(p, e, l, r);
                if (auto* own = dynamic_cast<OwnOperands*>(n)) operands.emplace_back(own, l, r);
                return n;
            }
            case ExprKind::ESwitchBinop: return make<SwitchBinopNode>(e, compile(u, e->e1), compile(u, e->e2), compile(u, e->e3));
            case ExprKind::EUnop: {
                Node* v = compile(u, e->e1);
                const std::string& op = e->name.str();
                if (op == "++" || op == "--") return make<IncrNode>(e, v, op == "++" ? 1 : -1);
                auto k = op == "!" ? UnopNode::Kind::Not : op == "-" ? UnopNode::Kind::Neg : op == "~" ? UnopNode::Kind::BitNot : UnopNode::Kind::Invalid;
                return make<UnopNode>(e, k, v);
            }
            case ExprKind::ECall: {
                std::vector<Node*> args = list(u, e->exprs);
                return make<CallNode>(e, &p, compile(u, e->e1), std::move(args));
            }
            case ExprKind::EIf:
            case ExprKind::ETernary:
                return make<IfNode>(e, compile(u, e->e1), compile(u, e->e2), e->e3 ? compile(u, e->e3) : nullptr);
            case ExprKind::EWhile: return make<WhileNode>(e, compile(u, e->e1), compile(u, e->e2), false);
            case ExprKind::EDoWhile: return make<WhileNode>(e, compile(u, e->e1), compile(u, e->e2), true);
            case ExprKind::EFor: {
                auto slot = static_cast<uint32_t>(slotFor(u, e->name));
                Node* iter = compile(u, e->e1);
                Node *lo = nullptr, *hi = nullptr;
                if (e->e1->kind == ExprKind::EBinop && e->e1->op == Op::Interval) {
                    auto* range = static_cast<BinNode<Op::Interval>*>(iter);
                    lo = range->l;
                    hi = range->r;
                }
                auto* loop = make<ForNode>(e, slot, iter, lo, hi, compile(u, e->e2));
                loops.emplace_back(loop, &u);
                return loop;
            }
            case ExprKind::ECoalesce: return make<CoalesceNode>(e, compile(u, e->e1), compile(u, e->e2));
            case ExprKind::ESafeNavigator: return make<SafeFieldNode>(e, compile(u, e->e1));
            case ExprKind::EBreak: return make<JumpNode>(e, Signal::Break);
            case ExprKind::EContinue: return make<JumpNode>(e, Signal::Continue);
            case ExprKind::EReturn: return make<JumpNode>(e, Signal::Return, e->e1 ? compile(u, e->e1) : nullptr);
            case ExprKind::EFunction: {
                int32_t slot = e->name.id() ? slotFor(u, e->name) : -1;
                Unit* fn = compileFunction(u, e);
                if (slot >= 0)
                    for (size_t k = 0; k < fn->captures.size(); ++k)
                        if (fn->captures[k].first == static_cast<uint32_t>(slot)) fn->selfCapture = static_cast<int>(k);
                return make<FunctionNode>(e, &p, fn, slot);
            }
            case ExprKind::EArray: return make<IndexNode>(e, compile(u, e->e1), compile(u, e->e2));
            case ExprKind::EArrayDecl: {
                const List<Expr*>& items = e->exprs;
                auto isPair = [](const Expr* x) { return x->kind == ExprKind::EBinop && x->op == Op::Arrow; };
                if (!items.empty() && isPair(items[0])) {
                    std::vector<std::pair<Node*, Node*>> pairs;
                    for (const Expr* x : items) {
                        if (isPair(x))
                            pairs.emplace_back(compile(u, x->e1), compile(u, x->e2));
                        else
                            pairs.emplace_back(nullptr, nullptr);
                    }
                    return make<MapDeclNode>(e, std::move(pairs));
                }
                return make<ArrayDeclNode>(e, list(u, items));
            }
            case ExprKind::ENew: return make<NewNode>(e, list(u, e->exprs));
            case ExprKind::EThrow: return make<ThrowNode>(e, compile(u, e->e1));
            case ExprKind::ETry: {
                Node* body = compile(u, e->e1);
                auto slot = static_cast<uint32_t>(slotFor(u, e->name));
                return make<TryNode>(e, body, slot, compile(u, e->e2));
            }
            case ExprKind::EObject: {
                std::vector<std::pair<Symbol, Node*>> fields;
                for (const ObjectField& fl : e->fields) fields.emplace_back(fl.name, compile(u, fl.e));
                return make<ObjectNode>(e, std::move(fields));
            }
            case ExprKind::ESwitch: {
                Node* subject = compile(u, e->e1);
                std::vector<SwitchNode::Case> cases;
                for (const SwitchCase& c : e->cases) {
                    SwitchNode::Case k{{}, c.ifExpr ? compile(u, c.ifExpr) : nullptr, c.expr ? compile(u, c.expr) : nullptr};
                    for (const Expr* v : c.values) k.values.push_back(isWildcard(v) ? nullptr : compile(u, v));
                    cases.push_back(std::move(k));
                }
                return make<SwitchNode>(e, subject, std::move(cases), e->e2 ? compile(u, e->e2) : nullptr);
            }
            case ExprKind::EUsing:
            case ExprKind::EImport:
            case ExprKind::EImportStar:
            case ExprKind::EPackage: return make<ModuleNode>(e);
        }
        return make<ConstNode>(e, Dynamic());
    }
};

}  // namespace

Ref<runtime::FunctionObj> makeBuiltinOp(Op op) { return runtime::make<BuiltinOp>(op); }

// Not inlined into the nodes that fall back on it, so their fast tests keep small frames.
[[gnu::noinline]] bool Node::test(Frame& f) { return truth(eval(f)); }

Ref<Program> Program::compile(Ref<ExprArena> arena, const Expr* root) {
    auto p = runtime::make<Program>();
    p->arena = std::move(arena);
    p->root = root;
    Compiler c{{*p}, {}, {}, {}, {}};
    p->main = c.newUnit(nullptr, nullptr);
    c.collect(*p->main, root);
    p->main->body = c.compile(*p->main, root);
    for (auto& [id, unit] : c.idents) id->boxed = id->slot >= 0 && unit->boxed[id->slot];
    for (auto& [own, l, r] : c.operands) own->settle(l, r);
    for (auto& [loop, unit] : c.loops) loop->boxed = unit->boxed[loop->slot()];
    for (auto& [var, unit] : c.vars) {
        var->boxed = unit->boxed[var->slot()];
        var->own = var->inBlock && !var->boxed;
    }
    for (auto& unit : p->units) {
        unit->paramsInPlace = unit->fn != nullptr;
        for (size_t i = 0; i < unit->paramSlots.size(); ++i)
            if (unit->paramSlots[i] != i || unit->boxed[i]) unit->paramsInPlace = false;
    }
    return p;
}

// ---- calling a script function ----

namespace {

// Puts the caller's frame and depth back however the call ends, and drops the call's
// declarations (they belong to the call's own slots, which its caller drops next).
struct CallScope {
    Interp& in;
    runtime::ScriptMemory::Charging charging{in.memoryAccount()};
    Frame* savedFrame;
    int32_t savedDepth;
    size_t base;
    CallScope(Interp& i, Frame* f) : in(i), savedFrame(i.frame), savedDepth(i.depth), base(f->declaredBase) {
        ++in.depth;
        in.frame = f;
    }
    ~CallScope() {
        if (in.declared.size() > base) {
            in.noteDropped(base, {});
            in.declared.resize(base);
        }
        in.frame = savedFrame;
        in.depth = savedDepth;
    }
};

}  // namespace

ScriptFunction::ScriptFunction(Ref<InterpHandle> interp, Ref<Program> program, const Unit* unit)
    : FunctionObj(unit), interp_(std::move(interp)), program_(std::move(program)), unit_(unit) {}

namespace {

// Arguments spread over the parameters when their counts differ: a missing required one is
// an error, optional ones take arguments only while there are more than the required need.
[[gnu::noinline]] std::vector<Dynamic> spreadArguments(Interp& in, const Unit& u, Args args) {
    size_t n = args.size(), p = u.paramSlots.size();
    if (n < u.minArgs) {
        std::string msg = "Invalid number of parameters. Got " + std::to_string(n) + ", required " + std::to_string(u.minArgs);
        if (u.fn->name.id()) msg += " for function '" + u.fn->name.str() + "'";
        // The fault is the called function's: the game may call it from anywhere, and the
        // last node the interpreter entered is then in other code.
        in.curExpr = u.fn;
        in.error(ErrorKind::ECustom, {Dynamic(msg)});
    }
    std::vector<Dynamic> spread;
    size_t extra = n > u.minArgs ? n - u.minArgs : 0, at = 0;
    for (size_t i = 0; i < p; ++i) {
        if (u.paramOpt[i] && extra == 0) {
            spread.emplace_back();
            continue;
        }
        if (u.paramOpt[i]) --extra;
        spread.push_back(at < n ? args[at] : Dynamic());
        ++at;
    }
    return spread;
}

// A call that must not run: too deep, or its time is up (checked at every call as at every
// loop step, so a recursion that catches its errors stops too).
[[gnu::noinline, noreturn]] void refuseCall(Interp& in) {
    if (runtime::ScriptWatch::timeIsUp()) ranOutOfTime(in);
    in.raise(ErrorKind::ECustom, {Dynamic("Stack overflow: more than " + std::to_string(in.depth) + " nested script calls")});
}

}  // namespace

Dynamic ScriptFunction::call(Args args) {
    if (runtime::ScriptWatch::idle()) [[unlikely]]
        return callFromGame(args);
    Interp* in = interp_->interp;
    if (!in) runtime::throwError("Null Object Reference");
    const Unit& u = *unit_;
    if (args.size() != u.paramSlots.size()) [[unlikely]]
        return callSpread(*in, args);
    const Interp::IdleWorkAfterCall idle{*in};
    SlotStack::Lease lease(in->callSlots, u.slotCount());
    Slot* slots = lease.data();
    for (size_t i = 0; i < args.size(); ++i) {
        uint32_t at = u.paramSlots[i];
        Slot& s = slots[at];
        LocalState* st = &s.s;
        if (u.boxed[at]) {
            s.box = runtime::make<Cell>();
            st = &s.box->s;
        }
        st->r = args[i];
        st->flags = LocalState::Present;
    }
    return enter(*in, slots);
}

Dynamic ScriptFunction::enter(Interp& in, Slot* slots) {
    if (in.depth >= Interp::kMaxCallDepth || runtime::StackRoom::low() || runtime::ScriptWatch::timeIsUp()) [[unlikely]]
        refuseCall(in);
    const Unit& u = *unit_;
    for (const auto& [own, record] : captured) slots[own] = record;
    if (selfBound) {
        Slot& self = slots[u.captures[u.selfCapture].second];
        self.box = runtime::make<Cell>();
        self.box->s = LocalState{Dynamic(static_cast<runtime::Object*>(this)), nullptr, LocalState::Present};
    }
    Frame frame{&in, slots, &u, in.logMark()};
    CallScope scope(in, &frame);
    Dynamic result = u.bodyIsBlock ? static_cast<BodyNode*>(u.body)->eval(frame) : u.body->eval(frame);
    return in.finishBody(std::move(result));
}

Dynamic ScriptFunction::callFromGame(Args args) {
    // The game may keep a function past the end of its script (a signal listener): nothing runs.
    if (!interp_->interp) return Dynamic();
    const runtime::ScriptWatch::Call watched;
    try {
        return call(args);
    } catch (const std::exception& e) {
        Interp* in = interp_->interp;
        auto* reporter = in && in->script.isObject() ? dynamic_cast<runtime::UncaughtErrorReporter*>(in->script.objectPtr()) : nullptr;
        if (!reporter) throw;
        reporter->reportUncaught(unit_->fn && unit_->fn->name.id() ? unit_->fn->name.str() : std::string(), in->positioned(e));
        return Dynamic();
    }
}

Dynamic ScriptFunction::callSpread(Interp& in, Args args) {
    std::vector<Dynamic> spread = spreadArguments(in, *unit_, args);
    return call(spread);
}

}  // namespace hscriptBase
