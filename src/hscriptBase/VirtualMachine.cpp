// The dispatch loop. Read it top to bottom: the entry (room for the frame, the arguments in
// place), then one case per instruction, in the order of Opcodes.h. Instructions that may
// fail or call out set the interpreter's current node first, so an error gives that position
// and native code sees it (trace, posInfos).
#include "hscriptBase/VirtualMachine.h"

#include <memory>

#include "hscriptBase/Arithmetic.h"
#include "hscriptBase/IndexRules.h"
#include "hscriptBase/InterpIterator.h"
#include "hscriptBase/MapLiteral.h"
#include "hscriptBase/ModuleStatement.h"
#include "hscriptBase/Tools.h"
#include "hscriptBase/RingBreaker.h"
#include "hscriptBase/_Interp/Stop.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/MapObj.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"
#include "runtime/ScriptWatch.h"
#include "runtime/StackRoom.h"
#include "runtime/UncaughtErrorReporter.h"

namespace hscriptBase {

using runtime::Args;
using runtime::Dynamic;
using runtime::Ref;

namespace {

[[noreturn, gnu::noinline]] void ranOutOfTime(Interp& in) { in.raise(ErrorKind::ECustom, {Dynamic(runtime::ScriptWatch::timeUpMessage())}); }

[[noreturn, gnu::noinline]] void refuseCall(Interp& in) {
    if (runtime::ScriptWatch::timeIsUp()) ranOutOfTime(in);
    in.raise(ErrorKind::ECustom, {Dynamic("Stack overflow: more than " + std::to_string(in.depth) + " nested script calls")});
}

// The operator table no longer holds the built-in entries: the bytecode does not run it.
[[noreturn, gnu::noinline]] void operatorsReplaced() { runtime::throwError("Invalid operator table"); }

// Writes a whole number over a local's register: only an old counted value needs more than a store.
[[gnu::always_inline]] inline void put(Dynamic& r, int32_t v) {
    if (r.counted()) [[unlikely]] {
        RingBreaker::noteDropped(r);
        r.reset();
    }
    std::destroy_at(&r);
    std::construct_at(&r, v);
}

inline bool truth(const Dynamic& v) { return v.isBool() ? v.boolValue() : runtime::isTrue(v); }

Dynamic stepped(const Dynamic& v, int step) {
    if (v.isNumber()) return number(v.number() + step);
    if (v.isString()) return Dynamic(v.stringValue() + (step > 0 ? "1" : "-1"));
    return number(num(v) + step);
}

// Arguments spread over the parameters when their counts differ: optional ones take
// arguments only while there are more than the required ones need.
void placeArguments(Dynamic* regs, const Proto& p, Args args) {
    if (args.size() == p.params) {
        for (size_t k = 0; k < args.size(); ++k) regs[k] = args[k];
        return;
    }
    size_t extra = args.size() > p.minArgs ? args.size() - p.minArgs : 0, at = 0;
    for (size_t k = 0; k < p.params; ++k) {
        if (p.optional[k] && extra == 0) continue;
        if (p.optional[k]) --extra;
        if (at < args.size()) regs[k] = args[at];
        ++at;
    }
}

[[gnu::noinline]] void tooFewArguments(Interp& in, const Proto& p, size_t n) {
    std::string msg = "Invalid number of parameters. Got " + std::to_string(n) + ", required " + std::to_string(p.minArgs);
    if (p.fn && p.fn->name.id()) msg += " for function '" + p.fn->name.str() + "'";
    in.curExpr = p.fn;
    in.error(ErrorKind::ECustom, {Dynamic(msg)});
}

// How far past a Throw or CatchMarker the exit of a Stop marker begins (see markerExits).
inline uint32_t markerExit(_Interp::Stop m, Instruction i) {
    switch (m) {
        case _Interp::Stop::SBreak: return 0;
        case _Interp::Stop::SContinue: return bytecode::b(i);
        case _Interp::Stop::SReturn: break;
    }
    return bytecode::c(i);
}

// An instance of the host's standard exception class, with the value it carries.
bool standardException(const Dynamic& v, Dynamic& carried) {
    static const runtime::ClassInfo* exceptionClass = runtime::Registry::findClass("haxe.Exception");
    if (!exceptionClass || !runtime::isOfClass(v, exceptionClass)) return false;
    runtime::tryGetField(v, "value", carried);
    return true;
}

// An anonymous object's field named by a site, or null: looked for first where the site
// last found it (objects made by one literal or one constructor keep their fields in order).
[[gnu::always_inline]] inline Dynamic* anonField(runtime::AnonObj* o, Site& s) {
    const runtime::AnonObj::Fields& fields = o->fields();
    if (s.anonField < fields.size() && fields[s.anonField].name == s.name) [[likely]]
        return &o->valueAt(s.anonField);
    for (uint32_t k = 0; k < fields.size(); ++k)
        if (fields[k].name == s.name) {
            s.anonField = k;
            return &o->valueAt(k);
        }
    return nullptr;
}

// A registered object's plain slot (a number or flag kept in place) that a site's cache knows,
// read or written with no call; false when the cache does not apply.
[[gnu::always_inline]] inline bool plainSlot(const Dynamic& o, const MemberCache& cache) {
    if (!o.isObject() || cache.plain == runtime::Member::Plain::None) return false;
    runtime::Object* obj = o.objectPtr();
    return obj->classInfo() == cache.cls && !obj->isDestroyed();
}

// Gives the loop's frames and registers back however the run ends.
struct RunScope {
    Interp& in;
    VmStack& st;
    size_t frames;
    size_t top;
    int32_t depth;
    size_t handlers;
    bool inTry;
    const Proto* program;  // the program run, whose registers are kept as they are left
    ~RunScope() {
        st.handlers.resize(handlers);
        std::erase_if(in.declared, [&](const VmStack::KeptLocal& k) { return k.frame >= frames; });
        in.inTry = inTry;
        if (program && st.frames.size() > frames) {
            const VmStack::Frame& f = st.frames[frames];
            // Only its live locals: what temporaries held goes with the run.
            const uint32_t pc = static_cast<uint32_t>(std::max<std::ptrdiff_t>(f.pc - program->code.data() - 1, 0));
            Interp::KeptTopLevel kept{Ref<runtime::Object>(program->program), program, pc, {}};
            kept.regs.resize(program->registers);
            for (const Proto::LocalName& n : program->names)
                if (n.from <= pc && pc < n.to && n.reg < Proto::kWideBase) kept.regs[n.reg] = std::move(st.regs[top + n.reg]);
            if (program->wideReg != Proto::kNoWide) kept.regs[program->wideReg] = std::move(st.regs[top + program->wideReg]);
            in.keptTop = std::move(kept);
        }
        for (size_t i = top; i < st.top; ++i) {
            Dynamic& r = st.regs[i];
            if (r.counted()) {
                RingBreaker::noteDropped(r);
                r.reset();
            } else {
                r = Dynamic();
            }
        }
        st.frames.resize(frames);
        st.top = top;
        in.depth = depth;
        RingBreaker::collectWhenMany();
    }
};

// Room for a frame of n registers at base; the registers may move.
inline void reserve(VmStack& st, size_t base, size_t n) {
    if (st.regs.size() < base + n) [[unlikely]]
        st.regs.resize(std::max(base + n, st.regs.size() * 2 + 64));
    if (st.top < base + n) st.top = base + n;
}

}  // namespace

Dynamic VmFunction::call(Args args) {
    if (runtime::ScriptWatch::idle()) [[unlikely]]
        return callFromGame(args);
    Interp* in = interp_->interp;
    if (!in) runtime::throwError("Null Object Reference");
    const Interp::IdleWorkAfterCall idle{*in};
    return VirtualMachine::run(*in, *proto, this, args);
}

Dynamic VmFunction::callFromGame(Args args) {
    // The game may keep a function past the end of its script (a signal listener): nothing runs.
    if (!interp_->interp) return Dynamic();
    const runtime::ScriptWatch::Call watched;
    try {
        return call(args);
    } catch (const std::exception& e) {
        Interp* in = interp_->interp;
        auto* reporter = in && in->script.isObject() ? dynamic_cast<runtime::UncaughtErrorReporter*>(in->script.objectPtr()) : nullptr;
        if (!reporter) throw;
        reporter->reportUncaught(proto->fn && proto->fn->name.id() ? proto->fn->name.str() : std::string(), in->positioned(e));
        return Dynamic();
    }
}

Dynamic VirtualMachine::run(Interp& in, const Proto& entry, VmFunction* entryFn, Args args) {
    if (in.depth >= Interp::kMaxCallDepth || runtime::StackRoom::low() || runtime::ScriptWatch::timeIsUp()) [[unlikely]]
        refuseCall(in);
    if (entry.fn && args.size() < entry.minArgs) [[unlikely]]
        tooFewArguments(in, entry, args.size());
    VmStack& st = in.vmStack;
    const RunScope scope{in, st, st.frames.size(), st.top, in.depth, st.handlers.size(), in.inTry, entry.fn ? nullptr : &entry};
    const runtime::ScriptMemory::Charging charging{in.memoryAccount()};
    const size_t entryBase = st.top;
    reserve(st, entryBase, entry.registers);
    placeArguments(st.regs.data() + entryBase, entry, args);
    st.frames.push_back(VmStack::Frame{&entry, entryFn, entry.code.data(), entryBase});
    const size_t entryFrame = st.frames.size();
    ++in.depth;

    VmStack::Frame* fr = &st.frames.back();
    const Instruction* pc;
    Dynamic* R;
    const Dynamic* K;
    Site* S;
    Instruction i;
    uint32_t A;
    bool opsKnown = false;  // the operator table was found to hold the built-in entries
// The running frame's parts, kept in locals so they stay in machine registers.
#define LUMEN_VM_ENTER_FRAME()                             \
    do {                                                   \
        pc = fr->pc;                                       \
        R = st.regs.data() + fr->base;                     \
        K = fr->proto->constants.data();                   \
        S = const_cast<Proto*>(fr->proto)->sites.data();   \
    } while (0)
// The node of the instruction just read, for errors and native code; the frame's place is kept
// for the locals view.
#define LUMEN_VM_HERE() (fr->pc = pc, in.curExpr = fr->proto->where[pc - 1 - fr->proto->code.data()])
// After anything that may have run code of ours again: the frames and registers may have moved.
#define LUMEN_VM_RELOAD()                  \
    do {                                   \
        fr = &st.frames[frameAt];          \
        R = st.regs.data() + fr->base;     \
        opsKnown = false;                  \
    } while (0)
// A write over a register: what a local's register held may be a ring it was the last way to.
// The value is made first (its making may read the register itself), then put in place over a
// register with no counted value.
#define LUMEN_VM_SET(x, v)                                                    \
    do {                                                                      \
        Dynamic v_ = (v);                                                     \
        Dynamic& r_ = R[x];                                                   \
        if (!r_.counted()) [[likely]] {                                       \
            std::construct_at(&r_, std::move(v_));                            \
        } else {                                                              \
            if (fr->proto->holdsLocal(x)) RingBreaker::noteDropped(r_);       \
            r_ = std::move(v_);                                               \
        }                                                                     \
    } while (0)
#define LUMEN_VM_RK(x) ((x) >= bytecode::kConstantOperand ? K[(x) - bytecode::kConstantOperand] : R[x])
// The operator table changes only through code that runs outside the operators (a call, a
// write to a map or an object), so it is looked at again only after such code ran.
#define LUMEN_VM_OPS()                                         \
    do {                                                       \
        if (!opsKnown) [[unlikely]] {                          \
            if (!in.opsPristine() && !in.checkOps() && !fr->proto->program->tableHolds(in)) operatorsReplaced(); \
            opsKnown = true;                                   \
        }                                                      \
    } while (0)
// One indirect jump per instruction, from a table made of the opcode list.
#define LUMEN_VM_LABEL(name, format, what) &&op_##name,
    static void* const kLabels[kOpcodeCount] = {LUMEN_HSCRIPT_OPCODES(LUMEN_VM_LABEL)};
#undef LUMEN_VM_LABEL
#define LUMEN_VM_NEXT()                  \
    do {                                 \
        i = *pc++;                       \
        A = bytecode::a(i);              \
        goto* kLabels[i & 0xff];         \
    } while (0)
#define CASE(name) op_##name:
#define B bytecode::b(i)
#define C bytecode::c(i)

    size_t frameAt = st.frames.size() - 1;
    LUMEN_VM_ENTER_FRAME();
    for (;;) {
    try {
    LUMEN_VM_NEXT();

    CASE(LoadK) LUMEN_VM_SET(A, K[bytecode::bx(i)]);
    LUMEN_VM_NEXT();
    CASE(LoadNull) LUMEN_VM_SET(A, Dynamic());
    LUMEN_VM_NEXT();
    CASE(Move) LUMEN_VM_SET(A, R[B]);
    LUMEN_VM_NEXT();
    CASE(LoadSelf) LUMEN_VM_SET(A, Dynamic(static_cast<runtime::Object*>(fr->fn)));
    LUMEN_VM_NEXT();
    CASE(GetGlobal) {
        Site& s = S[B];
        if (const Dynamic* v = in.cachedGlobal(s.global)) {
            LUMEN_VM_SET(A, *v);
        } else {
            LUMEN_VM_HERE();
            Dynamic found = in.resolveGlobalSlow(s.name, s.key, s.global);
            LUMEN_VM_RELOAD();
            LUMEN_VM_SET(A, std::move(found));
        }
    }
    LUMEN_VM_NEXT();
    CASE(SetGlobal) {
        LUMEN_VM_HERE();
        Site& s = S[B];
        const Dynamic v = R[A];
        switch (C) {
            case 0: {
                const Dynamic* cur = in.lookupGlobal(s.key, s.global);
                if (!cur)
                    in.error(ErrorKind::EUnknownVariable, {s.key});
                else if (cur->isFunction() && !(in.dynamicFuncs && in.dynamicFuncs->exists(s.key)))
                    in.error(ErrorKind::EFunctionAssign, {s.key});
                in.setGlobal(s.name, s.key, v, s.global);
                break;
            }
            case 1: in.setGlobal(s.name, s.key, v, s.global); break;
            default:
                if (!in.variables) runtime::throwError("Null Object Reference");
                in.variables->set(s.key, v);
                break;
        }
        LUMEN_VM_RELOAD();
    }
    LUMEN_VM_NEXT();
    CASE(NewBox) {
        auto box = runtime::make<Cell>();
        box->s = LocalState{R[B], nullptr, LocalState::Present};
        R[A] = Dynamic(static_cast<runtime::Object*>(box.get()));
    }
    LUMEN_VM_NEXT();
    CASE(GetBox) LUMEN_VM_SET(A, static_cast<Cell*>(R[B].objectPtr())->s.r);
    LUMEN_VM_NEXT();
    CASE(SetBox) {
        LocalState& s = static_cast<Cell*>(R[A].objectPtr())->s;
        RingBreaker::noteDropped(s.r);
        s.r = R[B];
    }
    LUMEN_VM_NEXT();
    CASE(GetUpval) LUMEN_VM_SET(A, fr->fn->upvals[B]->s.r);
    LUMEN_VM_NEXT();
    CASE(SetUpval) {
        LocalState& s = fr->fn->upvals[B]->s;
        RingBreaker::noteDropped(s.r);
        s.r = R[A];
    }
    LUMEN_VM_NEXT();

// A result over a register that holds no counted value is made in place (no temporary, no
// swap); the operands are read before it is made, even when one is that register.
#define LUMEN_VM_ARITH(code, op)                                              \
    CASE(code) {                                                              \
        LUMEN_VM_OPS();                                                       \
        Dynamic& out = R[A];                                                  \
        if (!out.counted()) [[likely]]                                        \
            std::construct_at(&out, combine<Op::op>(R[B], LUMEN_VM_RK(C)));   \
        else                                                                  \
            LUMEN_VM_SET(A, combine<Op::op>(R[B], LUMEN_VM_RK(C)));           \
    }                                                                         \
    LUMEN_VM_NEXT();
// The number operators: two numbers over a register with no counted value take one path.
#define LUMEN_VM_NUMBER_ARITH(code)                                           \
    CASE(code) {                                                              \
        LUMEN_VM_OPS();                                                       \
        Dynamic& out = R[A];                                                  \
        if (out.counted() || !combineNumbers<Op::code>(out, R[B], LUMEN_VM_RK(C))) [[unlikely]] \
            LUMEN_VM_SET(A, combine<Op::code>(R[B], LUMEN_VM_RK(C)));         \
    }                                                                         \
    LUMEN_VM_NEXT();
    LUMEN_VM_NUMBER_ARITH(Add)
    LUMEN_VM_NUMBER_ARITH(Sub)
    LUMEN_VM_NUMBER_ARITH(Mul)
    LUMEN_VM_NUMBER_ARITH(Div)
    LUMEN_VM_NUMBER_ARITH(Mod)
#undef LUMEN_VM_NUMBER_ARITH
    LUMEN_VM_ARITH(BitAnd, And)
    LUMEN_VM_ARITH(BitOr, Or)
    LUMEN_VM_ARITH(BitXor, Xor)
    LUMEN_VM_ARITH(Shl, Shl)
    LUMEN_VM_ARITH(Shr, Shr)
    LUMEN_VM_ARITH(UShr, UShr)
#undef LUMEN_VM_ARITH
#define LUMEN_VM_COMPARE(code)                                      \
    CASE(code) {                                                    \
        LUMEN_VM_OPS();                                             \
        LUMEN_VM_SET(A, Dynamic(compare<Op::code>(R[B], LUMEN_VM_RK(C))));    \
    }                                                               \
    LUMEN_VM_NEXT();                                                \
    CASE(JumpUnless##code) {                                        \
        LUMEN_VM_OPS();                                             \
        if (compare<Op::code>(R[A], LUMEN_VM_RK(B)))                \
            ++pc;                                                   \
        else                                                        \
            pc += 1 + bytecode::sbx(*pc);                           \
    }                                                               \
    LUMEN_VM_NEXT();
    LUMEN_VM_COMPARE(Eq)
    LUMEN_VM_COMPARE(NotEq)
    LUMEN_VM_COMPARE(Lt)
    LUMEN_VM_COMPARE(LtEq)
    LUMEN_VM_COMPARE(Gt)
    LUMEN_VM_COMPARE(GtEq)
#undef LUMEN_VM_COMPARE

    CASE(Range) {
        LUMEN_VM_HERE();
        int32_t lo = 0, hi = 0;
        in.rangeBounds(R[B], LUMEN_VM_RK(C), lo, hi);
        LUMEN_VM_SET(A, Dynamic(runtime::make<InterpIterator>(lo, hi)));
    }
    LUMEN_VM_NEXT();
    CASE(JumpUnlessMatch) {
        if (runtime::equals(R[A], R[B]))
            ++pc;
        else
            pc += 1 + bytecode::sbx(*pc);
    }
    LUMEN_VM_NEXT();
    CASE(PickMatch) {
        if (runtime::equals(R[A], R[A + 1]))
            LUMEN_VM_SET(A, R[A + 1]);
        else if (runtime::equals(R[A], R[A + 2]))
            LUMEN_VM_SET(A, R[A + 2]);
        else
            LUMEN_VM_SET(A, Dynamic());
    }
    LUMEN_VM_NEXT();
    CASE(Not) LUMEN_VM_SET(A, Dynamic(!runtime::isTrue(R[B])));
    LUMEN_VM_NEXT();
    CASE(Truth) LUMEN_VM_SET(A, Dynamic(runtime::isTrue(R[B])));
    LUMEN_VM_NEXT();
    CASE(Coalesce) if (R[A].isNull()) LUMEN_VM_SET(A, R[B]);
    LUMEN_VM_NEXT();
    CASE(Neg) LUMEN_VM_SET(A, number(-num(R[B])));
    LUMEN_VM_NEXT();
    CASE(BitNot) LUMEN_VM_SET(A, Dynamic(~i32(R[B])));
    LUMEN_VM_NEXT();
    CASE(Step) {
        Dynamic& out = R[A];
        const Dynamic& v = R[B];
        const int step = static_cast<int>(C) - 1;
        if (out.counted() || !combineNumbers<Op::Add>(out, v, Dynamic(step))) [[unlikely]]
            LUMEN_VM_SET(A, stepped(v, step));
    }
    LUMEN_VM_NEXT();

    CASE(StepItem) {
        LUMEN_VM_HERE();
        const Dynamic c = R[B], ix = R[B + 1];
        const uint32_t step = (C & 1) ? 1u : static_cast<uint32_t>(-1);
        int32_t cur = 0;
        if (Interp::isMap(c)) {
            cur = i32(in.getMapValue(c, ix));
            in.setMapValue(c, ix, Dynamic(static_cast<int32_t>(static_cast<uint32_t>(cur) + step)));
        } else {
            if (c.isNull()) runtime::throwError("Null Object Reference");
            runtime::ArrayObj* a = c.arrayPtr();
            cur = a ? i32(a->get(i32(ix))) : 0;
            if (a) a->set(i32(ix), Dynamic(static_cast<int32_t>(static_cast<uint32_t>(cur) + step)));
        }
        LUMEN_VM_RELOAD();
        LUMEN_VM_SET(A, Dynamic((C & 2) ? static_cast<int32_t>(static_cast<uint32_t>(cur) + step) : cur));
    }
    LUMEN_VM_NEXT();
    CASE(Jump) pc += bytecode::sbx(i);
    LUMEN_VM_NEXT();
    CASE(Loop) {
        if (runtime::ScriptWatch::timeIsUp()) [[unlikely]]
            ranOutOfTime(in);
        pc += bytecode::sbx(i);
    }
    LUMEN_VM_NEXT();
    CASE(JumpIfNot) if (!truth(R[A])) pc += bytecode::sbx(i);
    LUMEN_VM_NEXT();
    CASE(JumpIf) if (truth(R[A])) pc += bytecode::sbx(i);
    LUMEN_VM_NEXT();

    CASE(RangePrep) {
        LUMEN_VM_HERE();
        int32_t lo = 0, hi = 0;
        in.rangeBounds(R[A], R[A + 1], lo, hi);
        R[A] = Dynamic(lo);
        R[A + 1] = Dynamic(hi);
        pc += bytecode::sbx(i);
    }
    LUMEN_VM_NEXT();
    CASE(RangeNext) {
        const int32_t at = R[A].intValue();
        if (at < R[A + 1].intValue()) {
            put(R[A + 2], at);
            std::construct_at(&R[A], at + 1);  // the counter, an Int no script code writes
            pc += bytecode::sbx(i);
        }
        if (runtime::ScriptWatch::timeIsUp()) [[unlikely]]
            ranOutOfTime(in);
    }
    LUMEN_VM_NEXT();
    CASE(IterPrep) {
        LUMEN_VM_HERE();
        Dynamic v = in.makeIterator(R[A]);
        LUMEN_VM_RELOAD();
        // A map's values are taken as they are when the loop begins.
        if (runtime::MapObj* m = v.mapPtr()) v = Dynamic(runtime::makeArray(m->values()));
        R[A] = std::move(v);
        R[A + 1] = Dynamic(0);
        pc += bytecode::sbx(i);
    }
    LUMEN_VM_NEXT();
    CASE(IterNext) {
        if (runtime::ScriptWatch::timeIsUp()) [[unlikely]]
            ranOutOfTime(in);
        Dynamic& it = R[A];
        if (it.isArray()) {
            const runtime::ArrayItems& items = static_cast<const runtime::ArrayObj*>(it.objectPtr())->items;
            const int32_t at = R[A + 1].intValue();
            if (static_cast<size_t>(at) < items.size()) {
                LUMEN_VM_SET(A + 2, items[at]);
                std::construct_at(&R[A + 1], at + 1);  // the position, an Int no script code writes
                pc += bytecode::sbx(i);
            }
        } else if (auto* r = it.as<InterpIterator>()) {
            if (r->hasNext()) {
                LUMEN_VM_SET(A + 2, Dynamic(r->next()));
                pc += bytecode::sbx(i);
            }
        } else {
            LUMEN_VM_HERE();
            static const runtime::Symbol hasNext("hasNext"), next("next");
            const Dynamic iter = it;
            Dynamic more = in.call(iter, in.get(iter, hasNext), {});
            LUMEN_VM_RELOAD();
            if (!more.isNull() && runtime::toInt(more) != 0) {
                Dynamic v = in.call(iter, in.get(iter, next), {});
                LUMEN_VM_RELOAD();
                LUMEN_VM_SET(A + 2, std::move(v));
                pc += bytecode::sbx(i);
            }
        }
    }
    LUMEN_VM_NEXT();

    CASE(GetIndex) {
        // An array's item that is there or a map's value, made straight in the register.
        const Dynamic& c = R[B];
        const Dynamic& ix = R[C];
        if (c.isArray() && ix.isInt()) {
            const runtime::ArrayItems& items = static_cast<const runtime::ArrayObj*>(c.objectPtr())->items;
            if (static_cast<uint32_t>(ix.intValue()) < items.size()) {
                LUMEN_VM_SET(A, items[static_cast<uint32_t>(ix.intValue())]);
                LUMEN_VM_NEXT();
            }
        } else if (c.isMap()) {
            LUMEN_VM_SET(A, static_cast<const runtime::MapObj*>(c.objectPtr())->get(ix));
            LUMEN_VM_NEXT();
        }
        LUMEN_VM_HERE();
        Dynamic v = readIndex(in, c, ix);
        LUMEN_VM_SET(A, std::move(v));
    }
    LUMEN_VM_NEXT();
    CASE(SetIndex) {
        const Dynamic& c = R[A];
        LUMEN_VM_HERE();
        if (c.isArray() && R[B].isInt()) {
            static_cast<runtime::ArrayObj*>(c.objectPtr())->set(R[B].intValue(), R[C]);
            LUMEN_VM_NEXT();
        }
        writeIndex(in, c, R[B], R[C]);
        // Only a write to the operator table itself changes it.
        if (!c.isArray() && c.objectPtr() == in.binops.get()) opsKnown = false;
    }
    LUMEN_VM_NEXT();
    CASE(GetFieldSafe) {
        LUMEN_VM_HERE();
        if (R[B].isNull()) {
            LUMEN_VM_SET(A, Dynamic());
            LUMEN_VM_NEXT();
        }
        Site& s = S[C];
        Dynamic v = in.getCached(R[B], s.name, s.read);
        LUMEN_VM_RELOAD();
        LUMEN_VM_SET(A, std::move(v));
    }
    LUMEN_VM_NEXT();
    CASE(Is) {
        LUMEN_VM_HERE();
        const Dynamic& a = R[B];
        const Dynamic& t = R[C];
        bool is = false;
        if (!a.isNull() && !t.isNull()) {
            // `Class` and `Map` name kinds of value rather than types.
            const Expr* right = in.curExpr->e2;
            const std::string* name = right->kind == ExprKind::EIdent ? &right->name.str() : nullptr;
            is = name && *name == "Class" ? a.isClass() : name && *name == "Map" ? a.isMap() : in.isOfType(a, t);
        }
        LUMEN_VM_SET(A, Dynamic(is));
    }
    LUMEN_VM_NEXT();
    CASE(New) {
        LUMEN_VM_HERE();
        Dynamic v = in.cnew(S[C].name.str(), Args(&R[A + 1], B));
        LUMEN_VM_RELOAD();
        LUMEN_VM_SET(A, std::move(v));
    }
    LUMEN_VM_NEXT();
    CASE(NewOf) {
        LUMEN_VM_HERE();
        Dynamic v = in.construct(S[C].name.str(), R[A], true, Args(&R[A + 1], B));
        LUMEN_VM_RELOAD();
        LUMEN_VM_SET(A, std::move(v));
    }
    LUMEN_VM_NEXT();
    CASE(GetField) {
        Site& s = S[C];
        const Dynamic& o = R[B];
        // An anonymous object's field that is there, the usual record read, found in place; a
        // plain slot of a registered object, read in place.
        if (o.isAnon()) {
            if (const Dynamic* v = anonField(static_cast<runtime::AnonObj*>(o.objectPtr()), s)) {
                LUMEN_VM_SET(A, *v);
                LUMEN_VM_NEXT();
            }
        } else if (plainSlot(o, s.read)) {
            LUMEN_VM_SET(A, s.read.read(o.objectPtr()));
            LUMEN_VM_NEXT();
        }
        LUMEN_VM_HERE();
        Dynamic v = in.getCached(o, s.name, s.read);
        LUMEN_VM_RELOAD();
        LUMEN_VM_SET(A, std::move(v));
    }
    LUMEN_VM_NEXT();
    CASE(SetField) {
        Site& s = S[C];
        if (R[A].isAnon()) {
            if (Dynamic* v = anonField(static_cast<runtime::AnonObj*>(R[A].objectPtr()), s)) {
                *v = R[B];
                LUMEN_VM_NEXT();
            }
        } else if (plainSlot(R[A], s.write) && s.write.writesInPlace(R[B])) {
            s.write.write(R[A].objectPtr(), R[B]);
            LUMEN_VM_NEXT();
        }
        LUMEN_VM_HERE();
        const Dynamic o = R[A];
        in.setCached(o, s.name, R[B], s.write);
        LUMEN_VM_RELOAD();
    }
    LUMEN_VM_NEXT();
    CASE(NewArray) {
        runtime::ArrayItems items;
        items.reserve(C);
        for (uint32_t k = 0; k < C; ++k) items.push_back(std::move(R[B + k]));  // temporaries
        LUMEN_VM_SET(A, Dynamic(runtime::makeArray(std::move(items))));
    }
    LUMEN_VM_NEXT();
    CASE(NewMap) {
        std::vector<Dynamic> keys, values;
        for (uint32_t k = 0; k < C; ++k) {
            keys.push_back(std::move(R[B + 2 * k]));
            values.push_back(std::move(R[B + 2 * k + 1]));
        }
        LUMEN_VM_SET(A, mapLiteral(keys, values));
    }
    LUMEN_VM_NEXT();
    CASE(AppendItems) {
        runtime::ArrayItems& items = R[A].arrayPtr()->items;
        for (uint32_t k = 0; k < C; ++k) items.push_back(std::move(R[B + k]));  // temporaries
    }
    LUMEN_VM_NEXT();
    CASE(MapOfPairs) {
        runtime::ArrayItems& items = R[B].arrayPtr()->items;
        std::vector<Dynamic> keys, values;
        for (size_t k = 0; k + 1 < items.size(); k += 2) {
            keys.push_back(std::move(items[k]));
            values.push_back(std::move(items[k + 1]));
        }
        LUMEN_VM_SET(A, mapLiteral(keys, values));
    }
    LUMEN_VM_NEXT();
    CASE(NewWide) LUMEN_VM_SET(A, Dynamic(runtime::makeArray(runtime::ArrayItems(bytecode::bx(i)))));
    LUMEN_VM_NEXT();
    CASE(GetWide) LUMEN_VM_SET(A, R[fr->proto->wideReg].arrayPtr()->items[bytecode::bx(i)]);
    LUMEN_VM_NEXT();
    CASE(SetWide) {
        Dynamic& w = R[fr->proto->wideReg].arrayPtr()->items[bytecode::bx(i)];
        RingBreaker::noteDropped(w);
        w = R[A];
    }
    LUMEN_VM_NEXT();
    CASE(KeepLocals) {
        const Proto& p = *fr->proto;
        const Proto::Kept& k = p.kept[bytecode::bx(i)];
        for (uint32_t n : k.names) {
            const Proto::LocalName& name = p.names[n];
            const Dynamic* r = p.slot(R, name.reg);
            if (!r) continue;
            Cell* box = name.boxed ? r->as<Cell>() : nullptr;
            in.declared.push_back(VmStack::KeptLocal{frameAt, &p, k.span, n, box ? box->s.r : *r});
        }
    }
    LUMEN_VM_NEXT();
    CASE(ForgetKept) {
        // What deeper frames that have ended kept goes too.
        const uint32_t span = bytecode::bx(i);
        const Proto* p = fr->proto;
        std::erase_if(in.declared, [&](const VmStack::KeptLocal& k) { return k.frame > frameAt || (k.frame == frameAt && k.proto == p && k.span == span); });
    }
    LUMEN_VM_NEXT();
    CASE(TableCall) {
        LUMEN_VM_HERE();
        const Expr* e = in.curExpr;
        const Dynamic text(opText(e->op));
        const Dynamic entry = in.binops ? in.binops->get(text) : Dynamic();
        Dynamic v;
        if (entry.isNull()) {
            in.error(ErrorKind::EInvalidOp, {text});
            v = runtime::call(entry, {});
        } else {
            Dynamic nodes[2] = {exprToValue(e->e1), exprToValue(e->e2)};
            v = runtime::call(entry, Args(nodes, 2));
        }
        LUMEN_VM_RELOAD();
        LUMEN_VM_SET(A, std::move(v));
    }
    LUMEN_VM_NEXT();
    CASE(NewObject) {
        Ref<runtime::AnonObj> o = runtime::makeAnon();
        if (B) o->reserve(B);
        LUMEN_VM_SET(A, Dynamic(o));
    }
    LUMEN_VM_NEXT();
    CASE(InitField) R[A].anonPtr()->set(S[C].name, R[B]);
    LUMEN_VM_NEXT();
    CASE(StrayJump) {
        // As the signal would, it leaves the function before any try of it can catch it.
        while (!st.handlers.empty() && st.handlers.back().frame >= frameAt) {
            in.inTry = st.handlers.back().savedInTry;
            st.handlers.pop_back();
        }
        throw runtime::ScriptException(Dynamic(A == 0 ? "Invalid break" : "Invalid continue"));
    }
    CASE(JumpIfNotNull) if (!R[A].isNull()) pc += bytecode::sbx(i);
    LUMEN_VM_NEXT();
    CASE(TryBegin) {
        st.handlers.push_back(VmStack::Handler{frameAt, pc + bytecode::sbx(i), A, in.inTry});
        in.inTry = true;
    }
    LUMEN_VM_NEXT();
    CASE(TryEnd) {
        in.inTry = st.handlers.back().savedInTry;
        st.handlers.pop_back();
    }
    LUMEN_VM_NEXT();
    CASE(CheckType) {
        LUMEN_VM_HERE();
        const Proto::TypeCheck& c = fr->proto->checks[bytecode::bx(i)];
        if (in.typecheck && !in.typeAccepts(*c.t, R[A]))
            in.error(ErrorKind::EUnmatchingType, {c.t->name ? Dynamic(*c.t->name) : Dynamic(), Dynamic(Tools::getType(R[A])), c.name});
        LUMEN_VM_RELOAD();
    }
    LUMEN_VM_NEXT();
    CASE(FinalAssign) {
        LUMEN_VM_HERE();
        if (!in.resumeError) in.raise(ErrorKind::EInvalidFinal, {K[bytecode::bx(i)]});
        LUMEN_VM_SET(A, Dynamic());
    }
    LUMEN_VM_NEXT();
    CASE(EmptyMap) LUMEN_VM_SET(A, Dynamic(runtime::makeMap(static_cast<runtime::MapObj::Flavor>(B))));
    LUMEN_VM_NEXT();
    CASE(DynamicFunction) {
        if (in.dynamicFuncs) in.dynamicFuncs->set(S[B].key, Dynamic(true));
    }
    LUMEN_VM_NEXT();
    CASE(InvalidOp) {
        LUMEN_VM_HERE();
        in.error(ErrorKind::EInvalidOp, {K[bytecode::bx(i)]});
    }
    LUMEN_VM_NEXT();
    CASE(ThrowK) {
        LUMEN_VM_HERE();
        throw runtime::ScriptException(K[bytecode::bx(i)]);
    }
    CASE(Module) {
        LUMEN_VM_HERE();
        ModuleStatement::run(in, in.curExpr);
        LUMEN_VM_RELOAD();
    }
    LUMEN_VM_NEXT();
    CASE(Throw) {
        LUMEN_VM_HERE();
        _Interp::Stop m;
        if (!_Interp::stopOf(R[A], m)) throw runtime::ScriptException(R[A]);
        pc += markerExit(m, i);
    }
    LUMEN_VM_NEXT();
    CASE(CatchMarker) {
        _Interp::Stop m;
        Dynamic carried;
        if (_Interp::stopOf(R[A], m)) {
            pc += 1 + markerExit(m, i);
        } else if (standardException(R[A], carried)) {
            // The host's standard exception passes every try, unless it carries a marker.
            if (!_Interp::stopOf(carried, m)) throw runtime::ScriptException(R[A]);
            pc += 1 + markerExit(m, i);
        }
    }
    LUMEN_VM_NEXT();

    CASE(Call) {
        fr->pc = pc;
        const uint32_t n = B;
        const Dynamic& callee = R[A];
        if (callee.isFunction()) {
            auto* fo = static_cast<runtime::FunctionObj*>(callee.objectPtr());
            Site& s = S[C];
            VmFunction* vf = nullptr;
            if (fo->compiledFrom && fo->compiledFrom == s.callee)
                vf = static_cast<VmFunction*>(fo);
            else if (auto* f = dynamic_cast<VmFunction*>(fo); f && f->runsOn(in) && f->proto->params == n)
                s.callee = f->proto, vf = f;
            if (vf) {
                // A script function: its frame begins at its first argument. The callee's own
                // instructions give the positions from here.
                if (in.depth >= Interp::kMaxCallDepth || runtime::ScriptWatch::timeIsUp()) [[unlikely]] {
                    LUMEN_VM_HERE();
                    refuseCall(in);
                }
                const size_t base = fr->base + A + 1;
                const Proto* p = vf->proto;
                reserve(st, base, p->registers);
                st.frames.push_back(VmStack::Frame{p, vf, p->code.data(), base});
                ++in.depth;
                ++frameAt;
                fr = &st.frames.back();
                LUMEN_VM_ENTER_FRAME();
                LUMEN_VM_NEXT();
            }
            LUMEN_VM_HERE();
            {
                // Scoped: the dispatch's computed goto would skip their destructors.
                const Dynamic fn = callee;
                Dynamic v = fo->call(Args(&R[A + 1], n));
                LUMEN_VM_RELOAD();
                LUMEN_VM_SET(A, std::move(v));
            }
            LUMEN_VM_NEXT();
        }
        LUMEN_VM_HERE();
        const Dynamic fn = callee;
        Dynamic v = runtime::call(fn, Args(&R[A + 1], n));
        LUMEN_VM_RELOAD();
        LUMEN_VM_SET(A, std::move(v));
    }
    LUMEN_VM_NEXT();
    CASE(CallField) {
        LUMEN_VM_HERE();
        Site& s = S[C];
        const Dynamic o = R[A];
        if (o.isNull()) in.error(ErrorKind::EInvalidAccess, {Dynamic(s.name.str())});
        Dynamic v = in.fcallCached(o, s.name, Args(&R[A + 1], B), s.read);
        LUMEN_VM_RELOAD();
        LUMEN_VM_SET(A, std::move(v));
    }
    LUMEN_VM_NEXT();
    CASE(Closure) {
        const Proto* child = fr->proto->children[bytecode::bx(i)];
        auto fn = runtime::make<VmFunction>(in.handle, Ref<BytecodeProgram>(child->program), child);
        for (const Proto::Capture& c : child->captures)
            fn->upvals.add(c.fromUpval ? fr->fn->upvals[c.index] : Ref<Cell>(static_cast<Cell*>(R[c.index].objectPtr())));
        LUMEN_VM_SET(A, Dynamic(static_cast<runtime::Object*>(fn.get())));
    }
    LUMEN_VM_NEXT();
    CASE(Drop) {
        for (Dynamic* r = R + A, *end = R + A + B; r < end; ++r)
            if (r->counted()) {
                RingBreaker::noteDropped(*r);
                r->reset();
            }
        RingBreaker::collectWhenMany();
    }
    LUMEN_VM_NEXT();
    CASE(Return) {
        // The program's locals outlive its run (the host's view of them): the run's end keeps them.
        if (!fr->fn && st.frames.size() == entryFrame) {
            fr->pc = pc;
            return R[A];
        }
        Dynamic v = std::move(R[A]);
        // A return from inside a try ends it.
        while (!st.handlers.empty() && st.handlers.back().frame >= frameAt) {
            in.inTry = st.handlers.back().savedInTry;
            st.handlers.pop_back();
        }
        // Most frames end holding numbers only: one pass finds whether any register is counted.
        {
            bool anyCounted = false;
            for (const Dynamic* r = R, *end = R + fr->proto->registers; r < end; ++r) anyCounted |= r->counted();
            if (anyCounted) [[unlikely]]
                for (Dynamic* r = R, *end = R + fr->proto->registers; r < end; ++r)
                    if (r->counted()) {
                        RingBreaker::noteDropped(*r);
                        r->reset();
                    }
        }
        if (st.frames.size() == entryFrame) return v;
        // The result goes to the register of the callee, just below the frame's first.
        Dynamic* const result = R - 1;
        st.frames.pop_back();
        --in.depth;
        --frameAt;
        fr = &st.frames.back();
        LUMEN_VM_ENTER_FRAME();
        if (!result->counted()) [[likely]]
            ::new (static_cast<void*>(result)) Dynamic(std::move(v));
        else {
            if (fr->proto->holdsLocal(static_cast<uint32_t>(result - R))) RingBreaker::noteDropped(*result);
            *result = std::move(v);
        }
    }
    LUMEN_VM_NEXT();

    } catch (const runtime::ScriptException& ex) {
        // The innermost try of this run's frames takes the value; the frames above it end.
        if (st.handlers.size() == scope.handlers || st.handlers.back().frame + 1 < entryFrame) throw;
        const VmStack::Handler h = st.handlers.back();
        st.handlers.pop_back();
        in.inTry = h.savedInTry;
        while (st.frames.size() - 1 > h.frame) {
            VmStack::Frame& gone = st.frames.back();
            for (size_t k = gone.base, end = gone.base + gone.proto->registers; k < end; ++k) st.regs[k] = Dynamic();
            st.frames.pop_back();
            --in.depth;
        }
        frameAt = h.frame;
        fr = &st.frames.back();
        LUMEN_VM_ENTER_FRAME();
        R[h.reg] = ex.value();
        pc = h.target;
        opsKnown = false;
    }
    }

#undef CASE
#undef B
#undef C
#undef LUMEN_VM_NEXT
#undef LUMEN_VM_OPS
#undef LUMEN_VM_RK
#undef LUMEN_VM_SET
#undef LUMEN_VM_RELOAD
#undef LUMEN_VM_HERE
#undef LUMEN_VM_ENTER_FRAME
}

}  // namespace hscriptBase
