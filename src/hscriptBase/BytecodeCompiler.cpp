// One pass over the tree per function body: registers are handed out as a stack (locals when
// declared, temporaries while an expression needs them), names resolve to the innermost local
// declared so far, then to the records of the functions around, then to a global site.
#include "hscriptBase/BytecodeCompiler.h"

#include <unordered_set>

#include "hscriptBase/Arithmetic.h"
#include "hscriptBase/BuiltinOp.h"
#include "hscriptBase/Error.h"

namespace hscriptBase {

using runtime::Dynamic;
using runtime::Ref;
using runtime::Symbol;

namespace {

constexpr int kDiscard = -1;

// A function whose registers ran out: it is compiled again with wide locals (see function).
struct NeedsWideLocals {};
// With wide locals, the `var`s declared once this many registers are in use live in the
// frame's array of wide locals, leaving the rest of the registers to temporaries.
constexpr uint32_t kWideFrom = 64;

// What an assignment, an update or ++ writes: the target itself, through parentheses and
// the annotations that only wrap it.
const Expr* bare(const Expr* e) {
    while ((e->kind == ExprKind::EParent || e->kind == ExprKind::EMeta || e->kind == ExprKind::ECheckType) && e->e1) e = e->e1;
    return e;
}

// Whether the body writes the name itself (an assignment, an update, ++ or ??=), nested
// functions apart.
bool writesName(const Expr* e, uint32_t name) {
    needRoom(e);
    if (e->kind == ExprKind::EFunction) return false;
    const bool writes = (e->kind == ExprKind::EBinop && (e->op == Op::Assign || isCompoundAssign(e->op))) ||
                        (e->kind == ExprKind::EUnop && (e->op == Op::Incr || e->op == Op::Decr)) || (e->kind == ExprKind::ECoalesce && e->flag);
    if (writes && bare(e->e1)->kind == ExprKind::EIdent && bare(e->e1)->name.id() == name) return true;
    bool any = false;
    forEachChild(e, [&](const Expr* c) { any = any || writesName(c, name); });
    return any;
}

// Declarations inside a statement that are not themselves a block's statement (`f(var x = 1)`,
// `if (c) var y = 2`): they live to the end of the block around them, as the statement ones do.
// Nested blocks and functions declare into their own scopes.
void collectInner(const Expr* e, bool statement, bool localFunctions, std::vector<const Expr*>& out) {
    needRoom(e);
    const bool declares = e->kind == ExprKind::EVar || e->kind == ExprKind::EFinal ||
                          (localFunctions && e->kind == ExprKind::EFunction && e->name.id() != 0);
    if (!statement && declares) out.push_back(e);
    if (e->kind == ExprKind::EFunction || e->kind == ExprKind::EBlock) return;
    forEachChild(e, [&](const Expr* c) { collectInner(c, false, localFunctions, out); });
}

// Names used anywhere inside a function body, nested bodies included: a local of that name
// around the function may be shared with it.
void collectNames(const Expr* e, std::unordered_set<uint32_t>& out) {
    needRoom(e);
    if (e->kind == ExprKind::EIdent || e->kind == ExprKind::ENew) out.insert(e->name.id());
    forEachChild(e, [&](const Expr* c) { collectNames(c, out); });
}
void collectShared(const Expr* e, std::unordered_set<uint32_t>& out) {
    needRoom(e);
    if (e->kind == ExprKind::EFunction) {
        if (e->e1) collectNames(e->e1, out);
        return;
    }
    forEachChild(e, [&](const Expr* c) { collectShared(c, out); });
}

// Whether evaluating e may assign a local of the running frame (so an operand read before it
// must be copied first).
bool mayAssign(const Expr* e) {
    needRoom(e);
    if ((e->kind == ExprKind::EBinop && (e->op == Op::Assign || isCompoundAssign(e->op))) || e->kind == ExprKind::EUnop ||
        e->kind == ExprKind::EVar || e->kind == ExprKind::ECoalesce)
        return true;
    if (e->kind == ExprKind::EFunction) return false;
    bool any = false;
    forEachChild(e, [&](const Expr* c) { any = any || mayAssign(c); });
    return any;
}

// The node whose position an error gives once e has been evaluated: the last one entered on
// the way, as the positions of errors have always been (a member of `a.b` that is missing
// fails at `a`, a range's bound at the upper one).
const Expr* lastEntered(const Expr* e) {
    for (;;) {
        switch (e->kind) {
            case ExprKind::EField:
            case ExprKind::EParent: e = e->e1; continue;
            case ExprKind::EArray: e = e->e2; continue;
            case ExprKind::EBinop: {
                const bool simple = e->e1->kind == ExprKind::EIdent && (e->e2->kind == ExprKind::EIdent || e->e2->kind == ExprKind::EConst);
                if (simple || isCompoundAssign(e->op) || e->op == Op::Assign) return e;
                e = e->e2;
                continue;
            }
            default: return e;
        }
    }
}

struct Local {
    uint32_t name;
    uint32_t reg;
    bool boxed;
    uint32_t nameIndex;  // in Proto::names
    const DeclType* t = nullptr;  // a typed var's
    bool isFinal = false;
};

struct LoopTargets {
    std::vector<size_t> breaks;
    std::vector<size_t> continues;
    uint32_t tries = 0;  // the tries open where the loop begins
    int span = -1;       // Proto::spans, when a continue may keep locals
    size_t locals = 0;   // the locals around the body
};

// Whether a continue of this loop may leave locals its body declared (see Proto::Kept).
bool mayKeepLocals(const Expr* body) {
    bool continues = false, declares = false;
    auto walk = [&](auto& self, const Expr* e, bool inner) -> void {
        needRoom(e);
        if (e->kind == ExprKind::EFunction) return;
        if (e->kind == ExprKind::EContinue && !inner) continues = true;
        if (e->kind == ExprKind::EThrow) continues = true;  // a thrown marker may be a continue
        if (e->kind == ExprKind::EVar || e->kind == ExprKind::EFinal) declares = true;
        const bool loop = e->kind == ExprKind::EWhile || e->kind == ExprKind::EDoWhile || e->kind == ExprKind::EFor;
        forEachChild(e, [&](const Expr* c) { self(self, c, inner || loop); });
    };
    walk(walk, body, false);
    return continues && declares;
}

struct FunctionState {
    FunctionState* parent = nullptr;
    Proto* proto = nullptr;
    uint32_t selfName = 0;  // a local named function sees itself under its name
    std::vector<Local> locals;
    std::unordered_set<uint32_t> shared;
    std::vector<uint32_t> captureNames;
    uint32_t freeReg = 0;
    std::vector<LoopTargets> loops;
    uint32_t tries = 0;  // open around the code being compiled
    bool wide = false;   // compiled with wide locals
    uint32_t freeWide = 0;
    uint32_t nesting = 0;              // expressions open around the one being compiled
    const Expr* innermost = nullptr;   // the innermost of them
};

class Compiler {
public:
    explicit Compiler(BytecodeProgram& p) : p_(p) {}

    // A function body as a Proto; compiled again with wide locals when its registers run out.
    Proto* function(FunctionState* parent, const Expr* fn, const Expr* body) {
        const size_t protos = p_.protos.size();
        FunctionState* const saved = f_;
        try {
            return functionOnce(parent, fn, body, false);
        } catch (const NeedsWideLocals&) {
            f_ = saved;
            p_.protos.resize(protos);  // what the first try made, its nested functions too
        }
        return functionOnce(parent, fn, body, true);
    }

private:
    Proto* functionOnce(FunctionState* parent, const Expr* fn, const Expr* body, bool wide) {
        auto owned = std::make_unique<Proto>();
        Proto* proto = owned.get();
        p_.protos.push_back(std::move(owned));
        proto->fn = fn;
        proto->program = &p_;
        FunctionState fs;
        fs.parent = parent;
        fs.proto = proto;
        fs.wide = wide;
        collectShared(body, fs.shared);
        FunctionState* saved = f_;
        f_ = &fs;
        if (fn) {
            for (const FunctionArg& a : fn->args) {
                // Types and default values of parameters are written for readers: nothing checks or applies them.
                declare(a.name, fn);
                proto->optional.push_back(a.opt);
                if (!a.opt) ++proto->minArgs;
            }
            proto->params = fn->args.size;
            // Parameters that nested functions share get their records at entry.
            for (const Local& l : fs.locals)
                if (l.boxed) emit(bytecode::make(Opcode::NewBox, l.reg, l.reg), fn);
            // A local named function sees itself under its name; one whose body writes the
            // name or shares it with a nested function has it as a local of its own.
            const uint32_t self = parent && parent->parent && !findLocal(fs, fn->name.id()) ? fn->name.id() : 0;
            if (self && body && (fs.shared.count(self) || writesName(body, self))) {
                uint32_t r = declare(fn->name, fn);
                emit(bytecode::make(Opcode::LoadSelf, r), fn);
                if (fs.locals.back().boxed) emit(bytecode::make(Opcode::NewBox, r, r), fn);
            } else {
                fs.selfName = self;
            }
        }
        const size_t wideAt = here();
        if (wide) {
            proto->wideReg = alloc();
            emit(bytecode::makeBx(Opcode::NewWide, proto->wideReg, 0), fn ? fn : body);
        }
        uint32_t result = alloc();
        if (body) reserveInner(body);
        if (body)
            gen(body, static_cast<int>(result));
        else
            emit(bytecode::make(Opcode::LoadNull, result), fn);
        emit(bytecode::make(Opcode::Return, result), body);
        if (wide) proto->code[wideAt] = bytecode::makeBx(Opcode::NewWide, proto->wideReg, proto->wides);
        f_ = saved;
        return proto;
    }

    // A function past what the instructions can address fails to compile, at its start.
    [[noreturn]] void tooLarge(const char* what) const {
        const Expr* at = f_->proto->fn ? f_->proto->fn : p_.root;
        Error::raise(ErrorDef::make(ErrorKind::ECustom, {Dynamic(std::string("Too large to run: ") + what)}), at->pmin, at->pmax,
                     at->origin.str(), at->line);
    }

    // ---- registers, constants, sites, jumps ----
    uint32_t alloc() {
        uint32_t r = f_->freeReg++;
        if (r >= bytecode::kMaxRegisters) {
            if (!f_->wide) throw NeedsWideLocals{};
            // A chain holds a temporary at each level: past half of them, its nesting is what is
            // too deep, whatever stack the walks before had left.
            if (f_->nesting > bytecode::kMaxRegisters / 2) refuseNested(f_->innermost);
            tooLarge("more than 128 temporaries and shared locals in one function");
        }
        if (f_->freeReg > f_->proto->registers) f_->proto->registers = f_->freeReg;
        return r;
    }
    void emit(Instruction i, const Expr* at) {
        f_->proto->code.push_back(i);
        f_->proto->where.push_back(at);
    }
    size_t here() const { return f_->proto->code.size(); }
    size_t emitJump(Opcode op, uint32_t a, const Expr* at) {
        emit(bytecode::make(op, a), at);
        return here() - 1;
    }
    void patch(size_t at, size_t target) {
        int32_t d = static_cast<int32_t>(target) - static_cast<int32_t>(at + 1);
        if (d > bytecode::kMaxJump || d < -bytecode::kMaxJump) tooLarge("a jump over more than 32767 instructions");
        Instruction& i = f_->proto->code[at];
        i = bytecode::makeSBx(bytecode::op(i), bytecode::a(i), d);
    }
    uint32_t constant(const Dynamic& v) {
        f_->proto->constants.push_back(v);
        if (f_->proto->constants.size() > 0xffff) tooLarge("more than 65535 constants in one function");
        return static_cast<uint32_t>(f_->proto->constants.size() - 1);
    }
    uint32_t site(Symbol name) {
        std::vector<Site>& sites = f_->proto->sites;
        // Each use has a cache of its own while there is room; past that, uses of a name share one.
        if (sites.size() == 0x100) {
            for (size_t k = 0; k < sites.size(); ++k)
                if (sites[k].name == name) return static_cast<uint32_t>(k);
            tooLarge("more than 256 different names and members in one function");
        }
        Site s;
        s.name = name;
        s.key = Dynamic(name.str());
        sites.push_back(std::move(s));
        return static_cast<uint32_t>(sites.size() - 1);
    }

    // ---- declared types ----
    const DeclType* declType(const CType* ct) {
        if (!ct) return nullptr;
        p_.types.push_back(DeclType::of(ct));
        return p_.types.back().get();
    }
    uint32_t typeCheck(const DeclType* t, Symbol name) {
        f_->proto->checks.push_back(Proto::TypeCheck{t, Dynamic(name.str())});
        if (f_->proto->checks.size() > 0xffff) tooLarge("more than 65535 typed locals in one function");
        return static_cast<uint32_t>(f_->proto->checks.size() - 1);
    }
    // The flavor of the empty map that `var m:IntMap<..> = []` and the like hold, or -1.
    static int mapDefault(const Expr* e) {
        if (e->kind != ExprKind::EVar || !e->type || !e->e1 || e->type->kind != CTypeKind::CTPath || e->type->path.size != 1 ||
            e->e1->kind != ExprKind::EArrayDecl || !e->e1->exprs.empty())
            return -1;
        const std::string& n = e->type->path[0].str();
        return n == "IntMap" ? static_cast<int>(runtime::MapObj::Flavor::Int)
               : n == "Map" || n == "ObjectMap" ? static_cast<int>(runtime::MapObj::Flavor::Object)
               : n == "StringMap" ? static_cast<int>(runtime::MapObj::Flavor::String)
                                  : -1;
    }
    // The declaration a name finds here or in the functions around, or null.
    const Local* declaration(uint32_t name) const {
        for (const FunctionState* fs = f_; fs; fs = fs->parent)
            if (const Local* l = findLocal(*fs, name)) return l;
        return nullptr;
    }

    // ---- names ----
    uint32_t declare(Symbol name, const Expr* at) {
        (void)at;
        uint32_t reg = alloc();
        addLocal(name, reg, LocalState::Present);
        return reg;
    }
    // A local in register reg from here on, named for the locals view until its scope closes.
    void addLocal(Symbol name, uint32_t reg, uint8_t flags) {
        const bool boxed = f_->shared.count(name.id()) > 0;
        f_->locals.push_back(Local{name.id(), reg, boxed, static_cast<uint32_t>(f_->proto->names.size())});
        f_->proto->names.push_back(Proto::LocalName{name, reg, static_cast<uint32_t>(here()), UINT32_MAX, boxed, flags});
        if (reg < Proto::kWideBase) f_->proto->localRegs[reg / 64] |= uint64_t{1} << (reg % 64);
    }
    struct Scope {
        size_t locals;
        uint32_t freeReg;
        uint32_t freeWide;
    };
    Scope open() const { return Scope{f_->locals.size(), f_->freeReg, f_->freeWide}; }
    // The scope's locals end: their names leave the view and their registers let go of what
    // they hold (a block that ends early, by a jump or a throw, leaves that to its frame's end).
    void close(Scope s, const Expr* at) {
        if (f_->locals.size() > s.locals) {
            uint32_t last = 0;
            for (size_t k = s.locals; k < f_->locals.size(); ++k) {
                f_->proto->names[f_->locals[k].nameIndex].to = static_cast<uint32_t>(here());
                if (f_->locals[k].reg < Proto::kWideBase) last = std::max(last, f_->locals[k].reg);
            }
            if (last >= s.freeReg) emit(bytecode::make(Opcode::Drop, s.freeReg, last + 1 - s.freeReg), at);
        }
        f_->locals.resize(s.locals);
        f_->freeReg = s.freeReg;
        f_->freeWide = s.freeWide;
    }

    enum class Where { Local, Wide, Upval, Self, Global };
    struct Resolved {
        Where where;
        uint32_t index;
        bool boxed = false;
    };
    static const Local* findLocal(const FunctionState& fs, uint32_t name) {
        for (size_t i = fs.locals.size(); i-- > 0;)
            if (fs.locals[i].name == name) return &fs.locals[i];
        return nullptr;
    }
    // The index of the captured record of `name` in fs, captured through every function in
    // between; -1 when no function around declares it.
    int upval(FunctionState& fs, uint32_t name) {
        for (size_t i = 0; i < fs.captureNames.size(); ++i)
            if (fs.captureNames[i] == name) return static_cast<int>(i);
        if (!fs.parent) return -1;
        Proto::Capture c;
        if (const Local* l = findLocal(*fs.parent, name)) {
            c = Proto::Capture{false, static_cast<uint8_t>(l->reg)};  // boxed: every name a nested function uses is
        } else {
            int up = upval(*fs.parent, name);
            if (up < 0) return -1;
            c = Proto::Capture{true, static_cast<uint8_t>(up)};
        }
        fs.proto->captures.push_back(c);
        fs.captureNames.push_back(name);
        if (fs.captureNames.size() > 0xff) tooLarge("a function capturing more than 255 locals");
        return static_cast<int>(fs.captureNames.size() - 1);
    }
    Resolved resolve(uint32_t name) {
        if (const Local* l = findLocal(*f_, name)) {
            if (l->reg >= Proto::kWideBase) return {Where::Wide, l->reg - Proto::kWideBase};
            return {Where::Local, l->reg, l->boxed};
        }
        if (name == f_->selfName) return {Where::Self, 0};
        if (int up = upval(*f_, name); up >= 0) return {Where::Upval, static_cast<uint32_t>(up)};
        return {Where::Global, 0};
    }
    void read(const Expr* e, uint32_t dst) {
        Resolved r = resolve(e->name.id());
        switch (r.where) {
            case Where::Local:
                if (r.boxed)
                    emit(bytecode::make(Opcode::GetBox, dst, r.index), e);
                else if (r.index != dst)
                    emit(bytecode::make(Opcode::Move, dst, r.index), e);
                return;
            case Where::Wide: emit(bytecode::makeBx(Opcode::GetWide, dst, r.index), e); return;
            case Where::Upval: emit(bytecode::make(Opcode::GetUpval, dst, r.index), e); return;
            case Where::Self: emit(bytecode::make(Opcode::LoadSelf, dst), e); return;
            case Where::Global: emit(bytecode::make(Opcode::GetGlobal, dst, site(e->name)), e); return;
        }
    }
    // Stores register v under the name; `mode` says how a global is written (SetGlobal).
    void write(const Expr* e, uint32_t v, uint32_t mode) {
        Resolved r = resolve(e->name.id());
        switch (r.where) {
            case Where::Local:
                if (r.boxed)
                    emit(bytecode::make(Opcode::SetBox, r.index, v), e);
                else if (r.index != v)
                    emit(bytecode::make(Opcode::Move, r.index, v), e);
                return;
            case Where::Wide: emit(bytecode::makeBx(Opcode::SetWide, v, r.index), e); return;
            case Where::Upval: emit(bytecode::make(Opcode::SetUpval, v, r.index), e); return;
            case Where::Self: break;  // a function that writes its own name has it as a local (see function)
            case Where::Global: emit(bytecode::make(Opcode::SetGlobal, v, site(e->name), mode), e); return;
        }
    }
    // The register of a local read in place, or -1.
    int ownRegister(const Expr* e) {
        if (e->kind != ExprKind::EIdent) return -1;
        Resolved r = resolve(e->name.id());
        return r.where == Where::Local && !r.boxed ? static_cast<int>(r.index) : -1;
    }
    // A register holding e's value: a local's own when nothing after may change it.
    uint32_t operand(const Expr* e, bool stable) {
        if (stable)
            if (int own = ownRegister(e); own >= 0) return static_cast<uint32_t>(own);
        uint32_t r = alloc();
        gen(e, static_cast<int>(r));
        return r;
    }
    // A literal's value: a whole Float from -1 to 255 is an Int, as every number result is.
    static Dynamic literal(const Expr* e) {
        return e->constKind == ConstKind::CFloat ? Dynamic::fromNumber(runtime::toFloat(e->value)) : e->value;
    }
    // An operator's right operand: a literal as a constant operand, else a register.
    uint32_t rk(const Expr* e) {
        if (e->kind == ExprKind::EConst && f_->proto->constants.size() < bytecode::kConstantOperand)
            return bytecode::kConstantOperand + constant(literal(e));
        return operand(e, true);
    }
    // Jumps when the condition is not true; the jump to patch is returned.
    size_t jumpUnless(const Expr* c) {
        while (c->kind == ExprKind::EParent) c = c->e1;
        if (c->kind == ExprKind::EBinop) {
            Opcode test;
            switch (tableOp(c)) {
                case Op::Eq: test = Opcode::JumpUnlessEq; break;
                case Op::NotEq: test = Opcode::JumpUnlessNotEq; break;
                case Op::Lt: test = Opcode::JumpUnlessLt; break;
                case Op::LtEq: test = Opcode::JumpUnlessLtEq; break;
                case Op::Gt: test = Opcode::JumpUnlessGt; break;
                case Op::GtEq: test = Opcode::JumpUnlessGtEq; break;
                default: test = Opcode::Jump; break;
            }
            if (test != Opcode::Jump) {
                uint32_t l = operand(c->e1, !mayAssign(c->e2));
                uint32_t r = rk(c->e2);
                emit(bytecode::make(test, l, r), c);
                return emitJump(Opcode::Jump, 0, c);
            }
        }
        uint32_t v = operand(c, true);
        return emitJump(Opcode::JumpIfNot, v, c);
    }
    bool isLocalRegister(int reg) const {
        for (const Local& l : f_->locals)
            if (static_cast<int>(l.reg) == reg) return true;
        return false;
    }
    uint32_t target(int dst) { return dst == kDiscard ? alloc() : static_cast<uint32_t>(dst); }

    // ---- expressions ----
    static Opcode binaryOpcode(Op op) {
        switch (op) {
            case Op::Add: case Op::AddAssign: return Opcode::Add;
            case Op::Sub: case Op::SubAssign: return Opcode::Sub;
            case Op::Mul: case Op::MulAssign: return Opcode::Mul;
            case Op::Div: case Op::DivAssign: return Opcode::Div;
            case Op::Mod: case Op::ModAssign: return Opcode::Mod;
            case Op::And: case Op::AndAssign: return Opcode::BitAnd;
            case Op::Or: case Op::OrAssign: return Opcode::BitOr;
            case Op::Xor: case Op::XorAssign: return Opcode::BitXor;
            case Op::Shl: case Op::ShlAssign: return Opcode::Shl;
            case Op::Shr: case Op::ShrAssign: return Opcode::Shr;
            case Op::UShr: case Op::UShrAssign: return Opcode::UShr;
            case Op::Eq: return Opcode::Eq;
            case Op::NotEq: return Opcode::NotEq;
            case Op::Lt: return Opcode::Lt;
            case Op::LtEq: return Opcode::LtEq;
            case Op::Gt: return Opcode::Gt;
            case Op::GtEq: return Opcode::GtEq;
            case Op::Interval: return Opcode::Range;
            default: return Opcode::InvalidOp;  // "=>" and "->": no operator of values
        }
    }

    // Counts the expressions open in the function being compiled, for alloc.
    struct Opened {
        Opened(FunctionState& fs, const Expr* e) : fs(fs), outer(fs.innermost) {
            ++fs.nesting;
            fs.innermost = e;
        }
        Opened(const Opened&) = delete;
        ~Opened() {
            --fs.nesting;
            fs.innermost = outer;
        }
        FunctionState& fs;
        const Expr* outer;
    };

    void gen(const Expr* e, int dst) {
        needRoom(e);
        const Opened opened(*f_, e);
        const size_t locals = f_->locals.size();
        const uint32_t free = f_->freeReg;
        genInner(e, dst);
        // Temporaries end with the expression; a declaration's local lives on to the end of its block.
        const bool inRegister = f_->locals.size() > locals && f_->locals.back().reg < Proto::kWideBase;
        f_->freeReg = inRegister ? std::max(free, f_->locals.back().reg + 1) : free;
    }
    // Registers for the declarations inside the statement that are not statements themselves,
    // below the statement's temporaries; emptied, since one the statement skips is read as null.
    void reserveInner(const Expr* statement) {
        std::vector<const Expr*> inner;
        collectInner(statement, true, f_->parent != nullptr, inner);
        for (const Expr* d : inner) {
            reserved_[d] = alloc();
            emit(bytecode::make(Opcode::LoadNull, reserved_[d]), d);
        }
    }
    // The register of a declaration: its own, or the one reserved for it.
    uint32_t declarationRegister(const Expr* e, bool& wasReserved) {
        auto it = reserved_.find(e);
        wasReserved = it != reserved_.end();
        return wasReserved ? it->second : alloc();
    }

    void genInner(const Expr* e, int dst) {
        switch (e->kind) {
            case ExprKind::EConst:
                if (dst != kDiscard) emit(bytecode::makeBx(Opcode::LoadK, dst, constant(literal(e))), e);
                return;
            case ExprKind::EIdent: {
                if (dst == kDiscard) {
                    uint32_t t = alloc();
                    read(e, t);  // an unknown name fails even where nothing reads it
                    f_->freeReg = t;
                } else {
                    read(e, static_cast<uint32_t>(dst));
                }
                return;
            }
            case ExprKind::EParent: return gen(e->e1, dst);
            case ExprKind::EBlock: return block(e, dst);
            case ExprKind::EVar:
            case ExprKind::EFinal: {
                const bool isFinal = e->kind == ExprKind::EFinal;
                bool wasReserved;
                uint32_t reg = declarationRegister(e, wasReserved);
                if (e->e1)
                    gen(e->e1, static_cast<int>(reg));
                else
                    emit(bytecode::make(Opcode::LoadNull, reg), e);
                if (!wasReserved) f_->freeReg = reg + 1;
                const DeclType* t = declType(e->type);
                if (t && e->e1) emit(bytecode::makeBx(Opcode::CheckType, reg, typeCheck(t, e->name)), lastEntered(e->e1));
                if (int flavor = mapDefault(e); flavor >= 0) emit(bytecode::make(Opcode::EmptyMap, reg, static_cast<uint32_t>(flavor)), e);
                const uint8_t flags = LocalState::Present | LocalState::VarRecord | (isFinal ? LocalState::Final : 0);
                if (f_->wide && !wasReserved && reg >= kWideFrom && !f_->shared.count(e->name.id())) {
                    const uint32_t w = f_->freeWide++;
                    if (w >= 0xffff) tooLarge("more than 65535 locals in one function");
                    f_->proto->wides = std::max(f_->proto->wides, w + 1);
                    emit(bytecode::makeBx(Opcode::SetWide, reg, w), e);
                    f_->freeReg = reg;
                    reg = Proto::kWideBase + w;
                }
                addLocal(e->name, reg, flags);
                f_->locals.back().t = isFinal ? nullptr : t;
                f_->locals.back().isFinal = isFinal;
                f_->proto->names.back().t = isFinal ? nullptr : t;
                if (f_->locals.back().boxed) emit(bytecode::make(Opcode::NewBox, reg, reg), e);
                if (dst != kDiscard) emit(bytecode::make(Opcode::LoadNull, dst), e);
                return;
            }
            case ExprKind::EField: {
                uint32_t t = target(dst);
                uint32_t o = operand(e->e1, true);
                emit(bytecode::make(Opcode::GetField, t, o, site(e->name)), lastEntered(e->e1));
                return;
            }
            case ExprKind::EArray: {
                uint32_t t = target(dst);
                uint32_t c = operand(e->e1, !mayAssign(e->e2));
                uint32_t i = operand(e->e2, true);
                emit(bytecode::make(Opcode::GetIndex, t, c, i), e);
                return;
            }
            case ExprKind::EBinop: return binop(e, dst);
            case ExprKind::EUnop: return unop(e, dst);
            case ExprKind::ECall: return call(e, dst);
            case ExprKind::EIf:
            case ExprKind::ETernary: {
                size_t toElse = jumpUnless(e->e1);
                gen(e->e2, dst);
                if (e->e3) {
                    size_t toEnd = emitJump(Opcode::Jump, 0, e);
                    patch(toElse, here());
                    gen(e->e3, dst);
                    patch(toEnd, here());
                } else if (dst != kDiscard) {
                    size_t toEnd = emitJump(Opcode::Jump, 0, e);
                    patch(toElse, here());
                    emit(bytecode::make(Opcode::LoadNull, dst), e);
                    patch(toEnd, here());
                } else {
                    patch(toElse, here());
                }
                return;
            }
            case ExprKind::EWhile:
            case ExprKind::EDoWhile: return loop(e, dst);
            case ExprKind::EFor: return forLoop(e, dst);
            case ExprKind::EBreak:
            case ExprKind::EContinue: return jumpOut(e->kind == ExprKind::EBreak, e);
            case ExprKind::EReturn: {
                uint32_t r;
                if (e->e1) {
                    returned_ = e->e1;
                    r = operand(e->e1, true);
                } else {
                    r = alloc();
                    emit(bytecode::make(Opcode::LoadNull, r), e);
                }
                emit(bytecode::make(Opcode::Return, r), e);
                return;
            }
            case ExprKind::EFunction: return functionValue(e, dst);
            case ExprKind::ESwitch: return switchOf(e, dst);
            case ExprKind::EMeta:
            case ExprKind::ECheckType:
                if (e->e1) return gen(e->e1, dst);
                if (dst != kDiscard) emit(bytecode::make(Opcode::LoadNull, dst), e);
                return;
            case ExprKind::ESafeNavigator: {
                uint32_t t = target(dst);
                uint32_t o = operand(e->e1, true);
                emit(bytecode::make(Opcode::GetFieldSafe, t, o, site(e->name)), e);
                return;
            }
            case ExprKind::ENew: {
                // The arguments first, then the class: a local or captured name's value, else
                // looked up by name when the instruction runs.
                const bool inPlace = dst != kDiscard && static_cast<uint32_t>(dst) + 1 == f_->freeReg;
                uint32_t base = inPlace ? static_cast<uint32_t>(dst) : alloc();
                for (const Expr* a : e->exprs) gen(a, static_cast<int>(alloc()));
                const Expr* at = e->exprs.empty() ? e : lastEntered(e->exprs[e->exprs.size - 1]);
                if (resolve(e->name.id()).where != Where::Global) {
                    read(e, base);
                    emit(bytecode::make(Opcode::NewOf, base, e->exprs.size, site(e->name)), at);
                } else {
                    emit(bytecode::make(Opcode::New, base, e->exprs.size, site(e->name)), at);
                }
                if (dst != kDiscard && static_cast<uint32_t>(dst) != base) emit(bytecode::make(Opcode::Move, dst, base), e);
                return;
            }
            case ExprKind::ETry: {
                uint32_t t = target(dst);
                const Scope outer = open();
                uint32_t caught = alloc();
                size_t begin = emitJump(Opcode::TryBegin, caught, e);
                ++f_->tries;
                gen(e->e1, static_cast<int>(t));
                --f_->tries;
                emit(bytecode::make(Opcode::TryEnd, 0), e);
                size_t over = emitJump(Opcode::Jump, 0, e);
                patch(begin, here());
                // A caught marker acts as the marker; anything else goes to the handler past its exits.
                const size_t check = here();
                emit(bytecode::make(Opcode::CatchMarker, caught), e);
                const size_t toHandler = emitJump(Opcode::Jump, 0, e);
                markerExits(check, e);
                patch(toHandler, here());
                addLocal(e->name, caught, LocalState::Present);
                if (f_->locals.back().boxed) emit(bytecode::make(Opcode::NewBox, caught, caught), e);
                gen(e->e2, static_cast<int>(t));
                patch(over, here());
                close(outer, e);
                return;
            }
            case ExprKind::ESwitchBinop: {
                // The subject is evaluated again here, as the case `a | b` always has.
                uint32_t t = target(dst);
                uint32_t s = alloc();
                gen(e->e1, static_cast<int>(s));
                gen(e->e2, static_cast<int>(alloc()));
                gen(e->e3, static_cast<int>(alloc()));
                emit(bytecode::make(Opcode::PickMatch, s), e);
                if (t != s) emit(bytecode::make(Opcode::Move, t, s), e);
                return;
            }
            case ExprKind::ECoalesce: {
                if (e->flag) {
                    // `x ??= v`: v is evaluated and stored only when x is null; a member or an
                    // item is read, then assigned as `=` would (its parts evaluated again).
                    const Expr* lhs = bare(e->e1);
                    uint32_t t = target(dst);
                    if (lhs->kind != ExprKind::EIdent) {
                        gen(lhs, static_cast<int>(t));
                        size_t skip = emitJump(Opcode::JumpIfNotNull, t, e);
                        assign(e, lhs, e->e2, static_cast<int>(t));
                        patch(skip, here());
                        return;
                    }
                    read(lhs, t);
                    size_t skip = emitJump(Opcode::JumpIfNotNull, t, e);
                    gen(e->e2, static_cast<int>(t));
                    write(lhs, t, 0);
                    patch(skip, here());
                    return;
                }
                // Both sides are evaluated; the right one is the value when the left is null.
                uint32_t t = target(dst);
                gen(e->e1, static_cast<int>(t));
                uint32_t r = operand(e->e2, true);
                emit(bytecode::make(Opcode::Coalesce, t, r), e);
                return;
            }
            case ExprKind::EArrayDecl: {
                auto isPair = [](const Expr* x) { return x->kind == ExprKind::EBinop && x->op == Op::Arrow; };
                if (e->exprs.size > kLiteralChunk) return longLiteral(e, dst, !isPair(e->exprs[0]));
                if (!e->exprs.empty() && isPair(e->exprs[0])) {
                    uint32_t base = f_->freeReg;
                    for (const Expr* x : e->exprs) {
                        if (!isPair(x)) {
                            // Pairs up to here are evaluated, then the literal fails.
                            emit(bytecode::makeBx(Opcode::ThrowK, 0, constant(Dynamic("=> expected"))), e);
                            break;
                        }
                        gen(x->e1, static_cast<int>(alloc()));
                        gen(x->e2, static_cast<int>(alloc()));
                    }
                    f_->freeReg = base;
                    emit(bytecode::make(Opcode::NewMap, target(dst), base, e->exprs.size), e);
                    return;
                }
                uint32_t base = f_->freeReg;
                for (const Expr* x : e->exprs) gen(x, static_cast<int>(alloc()));
                f_->freeReg = base;
                emit(bytecode::make(Opcode::NewArray, target(dst), base, e->exprs.size), e);
                return;
            }
            case ExprKind::EObject: {
                // Made in place when dst is a fresh temporary (nothing the fields read), so
                // nested literals take a register a level.
                const bool inPlace = dst != kDiscard && static_cast<uint32_t>(dst) + 1 == f_->freeReg && !isLocalRegister(dst);
                uint32_t o = inPlace ? static_cast<uint32_t>(dst) : alloc();
                emit(bytecode::make(Opcode::NewObject, o, std::min<uint32_t>(e->fields.size, 255)), e);
                for (const ObjectField& fld : e->fields) {
                    uint32_t v = alloc();
                    gen(fld.e, static_cast<int>(v));
                    emit(bytecode::make(Opcode::InitField, o, v, site(fld.name)), e);
                    f_->freeReg = v;
                }
                if (dst != kDiscard && static_cast<uint32_t>(dst) != o) emit(bytecode::make(Opcode::Move, dst, o), e);
                return;
            }
            case ExprKind::EUsing:
            case ExprKind::EImport:
            case ExprKind::EImportStar:
            case ExprKind::EPackage:
                emit(bytecode::make(Opcode::Module, 0), e);
                if (dst != kDiscard) emit(bytecode::make(Opcode::LoadNull, dst), e);
                return;
            case ExprKind::EThrow: {
                uint32_t v = operand(e->e1, true);
                const size_t at = here();
                emit(bytecode::make(Opcode::Throw, v), e);
                markerExits(at, e);
                return;
            }
        }
    }

    // A literal of more items than registers hold at once: its items (a map's keys and
    // values in turn) are gathered in an array, a stretch at a time, in order.
    static constexpr uint32_t kLiteralChunk = 32;
    void longLiteral(const Expr* e, int dst, bool array) {
        const uint32_t items = alloc();
        bool first = true;
        for (uint32_t from = 0; from < e->exprs.size; from += kLiteralChunk) {
            const uint32_t base = f_->freeReg;
            const uint32_t end = std::min(e->exprs.size, from + kLiteralChunk);
            uint32_t n = 0;
            for (uint32_t k = from; k < end; ++k) {
                const Expr* x = e->exprs[k];
                const bool pair = x->kind == ExprKind::EBinop && x->op == Op::Arrow;
                if (!array) {
                    if (!pair) {  // pairs up to here are evaluated, then the literal fails
                        emit(bytecode::makeBx(Opcode::ThrowK, 0, constant(Dynamic("=> expected"))), e);
                        break;
                    }
                    gen(x->e1, static_cast<int>(alloc()));
                    x = x->e2;
                    ++n;
                }
                gen(x, static_cast<int>(alloc()));
                ++n;
            }
            f_->freeReg = base;
            emit(bytecode::make(first ? Opcode::NewArray : Opcode::AppendItems, items, base, n), e);
            first = false;
        }
        if (!array) emit(bytecode::make(Opcode::MapOfPairs, items, items), e);
        if (dst != kDiscard) emit(bytecode::make(Opcode::Move, dst, items), e);
    }

    void block(const Expr* e, int dst) {
        const Scope s = open();
        const List<Expr*>& body = e->exprs;
        if (body.empty() && dst != kDiscard) emit(bytecode::make(Opcode::LoadNull, dst), e);
        for (uint32_t i = 0; i < body.size; ++i) {
            reserveInner(body[i]);
            gen(body[i], i + 1 == body.size ? dst : kDiscard);
        }
        close(s, e);
    }

    // The operator the table has for e's, as it was when the program was compiled: its own
    // with the built-in table, the one a built-in entry names, or None for any other entry
    // (a script's function, which takes the operands' syntax trees) and for a missing one.
    Op tableOp(const Expr* e) const {
        if (!p_.replacedOps) return e->op;
        return p_.table ? BuiltinOp::of(p_.table->get(Dynamic(opText(e->op)))) : Op::None;
    }

    void binop(const Expr* e, int dst) {
        const Op op = tableOp(e);
        if (op == Op::None) {
            emit(bytecode::make(Opcode::TableCall, target(dst)), e);
            return;
        }
        if (op == Op::Assign) return assign(e, e->e1, e->e2, dst);
        if (isCompoundAssign(op)) return compound(e, op, dst);
        if (op == Op::BoolAnd || op == Op::BoolOr) {
            uint32_t t = target(dst);
            gen(e->e1, static_cast<int>(t));
            emit(bytecode::make(Opcode::Truth, t, t), e);
            size_t skip = emitJump(op == Op::BoolAnd ? Opcode::JumpIfNot : Opcode::JumpIf, t, e);
            gen(e->e2, static_cast<int>(t));
            emit(bytecode::make(Opcode::Truth, t, t), e);
            patch(skip, here());
            return;
        }
        if (op == Op::Is) {
            uint32_t t = target(dst);
            uint32_t l = operand(e->e1, !mayAssign(e->e2));
            uint32_t r = operand(e->e2, true);
            emit(bytecode::make(Opcode::Is, t, l, r), e);
            return;
        }
        Opcode code = binaryOpcode(op);
        if (code == Opcode::InvalidOp) {
            // A pair outside a map literal is no operator.
            uint32_t t = target(dst);
            emit(bytecode::makeBx(Opcode::InvalidOp, t, constant(Dynamic(opText(op)))), e);
            return;
        }
        uint32_t t = target(dst);
        // A left operand that is no local is made in the result's register when that is a
        // fresh temporary: a chain `a + b + c ...` then takes no register a link.
        uint32_t l;
        if (t + 1 == f_->freeReg && !isLocalRegister(static_cast<int>(t)) && ownRegister(e->e1) < 0) {
            gen(e->e1, static_cast<int>(t));
            l = t;
        } else {
            l = operand(e->e1, !mayAssign(e->e2));
        }
        uint32_t r = rk(e->e2);
        emit(bytecode::make(code, t, l, r), e);
    }

    // `to = rhs`, at e.
    void assign(const Expr* e, const Expr* to, const Expr* rhs, int dst) {
        const Expr* lhs = bare(to);
        if (lhs->kind == ExprKind::EIdent) {
            // A final local is not written; a typed one takes only what its type accepts.
            if (const Local* d = declaration(lhs->name.id()); d && (d->isFinal || d->t)) {
                uint32_t v = target(dst);
                gen(rhs, static_cast<int>(v));
                if (d->isFinal) {
                    emit(bytecode::makeBx(Opcode::FinalAssign, v, constant(Dynamic(lhs->name.str()))), e);
                    return;
                }
                emit(bytecode::makeBx(Opcode::CheckType, v, typeCheck(d->t, lhs->name)), lastEntered(rhs));
                write(lhs, v, 0);
                return;
            }
            Resolved r = resolve(lhs->name.id());
            if (r.where == Where::Local && !r.boxed) {
                gen(rhs, static_cast<int>(r.index));
                if (dst != kDiscard) emit(bytecode::make(Opcode::Move, dst, r.index), e);
                return;
            }
            uint32_t v = target(dst);
            gen(rhs, static_cast<int>(v));
            write(lhs, v, 0);
            return;
        }
        // The value is evaluated first, then the object or container and the index.
        if (lhs->kind == ExprKind::EField) {
            uint32_t v = target(dst);
            gen(rhs, static_cast<int>(v));
            uint32_t o = operand(lhs->e1, true);
            emit(bytecode::make(Opcode::SetField, o, v, site(lhs->name)), lastEntered(lhs->e1));
            return;
        }
        if (lhs->kind == ExprKind::EArray) {
            uint32_t v = target(dst);
            gen(rhs, static_cast<int>(v));
            uint32_t c = operand(lhs->e1, !mayAssign(lhs->e2));
            uint32_t i = operand(lhs->e2, true);
            emit(bytecode::make(Opcode::SetIndex, c, i, v), e);
            return;
        }
        // Anything else takes no assignment: the value is evaluated, then the error.
        uint32_t v = target(dst);
        gen(rhs, static_cast<int>(v));
        emit(bytecode::makeBx(Opcode::InvalidOp, v, constant(Dynamic("="))), e);
    }

    // `x op= v`: the old value is read before v is evaluated.
    void compound(const Expr* e, Op op, int dst) {
        const Expr* lhs = bare(e->e1);
        Opcode code = binaryOpcode(op);
        // A member or an item: the object (container and index) first, then the old value, then v.
        if (lhs->kind == ExprKind::EField || lhs->kind == ExprKind::EArray) {
            uint32_t t = target(dst);
            const bool field = lhs->kind == ExprKind::EField;
            uint32_t o = operand(lhs->e1, !mayAssign(e->e2) && (field || !mayAssign(lhs->e2)));
            uint32_t ix = field ? 0 : operand(lhs->e2, !mayAssign(e->e2));
            uint32_t s = field ? site(lhs->name) : 0;
            if (field)
                emit(bytecode::make(Opcode::GetField, t, o, s), lastEntered(lhs->e1));
            else
                emit(bytecode::make(Opcode::GetIndex, t, o, ix), lastEntered(lhs->e2));
            uint32_t v = rk(e->e2);
            emit(bytecode::make(code, t, t, v), e);
            if (field)
                emit(bytecode::make(Opcode::SetField, o, t, s), e);
            else
                emit(bytecode::make(Opcode::SetIndex, o, ix, t), e);
            return;
        }
        if (lhs->kind != ExprKind::EIdent) {
            // Nothing is evaluated for an update of what takes no assignment.
            uint32_t t = target(dst);
            emit(bytecode::make(Opcode::LoadNull, t), e);
            emit(bytecode::makeBx(Opcode::InvalidOp, t, constant(Dynamic(opText(op)))), e);
            return;
        }
        Resolved r = resolve(lhs->name.id());
        if (r.where == Where::Local && !r.boxed) {
            uint32_t old = r.index;
            if (mayAssign(e->e2)) {
                old = alloc();
                emit(bytecode::make(Opcode::Move, old, r.index), e);
            }
            uint32_t v = rk(e->e2);
            emit(bytecode::make(code, r.index, old, v), e);
            if (dst != kDiscard) emit(bytecode::make(Opcode::Move, dst, r.index), e);
            return;
        }
        uint32_t t = target(dst);
        read(lhs, t);
        uint32_t v = rk(e->e2);
        emit(bytecode::make(code, t, t, v), e);
        write(lhs, t, 1);
    }

    void unop(const Expr* e, int dst) {
        if (e->op == Op::Incr || e->op == Op::Decr) {
            const Expr* x = bare(e->e1);
            uint32_t step = e->op == Op::Incr ? 2 : 0;
            if (x->kind == ExprKind::EField) {
                uint32_t o = operand(x->e1, true);
                uint32_t s = site(x->name);
                uint32_t cur = alloc();
                emit(bytecode::make(Opcode::GetField, cur, o, s), lastEntered(x->e1));
                uint32_t next = alloc();
                emit(bytecode::make(Opcode::Step, next, cur, step), x);
                emit(bytecode::make(Opcode::SetField, o, next, s), x);
                if (dst != kDiscard) emit(bytecode::make(Opcode::Move, dst, e->flag ? next : cur), e);
                return;
            }
            if (x->kind == ExprKind::EArray) {
                uint32_t t = target(dst);
                uint32_t c = alloc();
                gen(x->e1, static_cast<int>(c));
                gen(x->e2, static_cast<int>(alloc()));
                emit(bytecode::make(Opcode::StepItem, t, c, (step ? 1 : 0) | (e->flag ? 2 : 0)), lastEntered(x->e2));
                return;
            }
            if (x->kind != ExprKind::EIdent) {
                // Nothing is evaluated for a step of what takes no assignment.
                uint32_t t = target(dst);
                emit(bytecode::make(Opcode::LoadNull, t), e);
                emit(bytecode::makeBx(Opcode::InvalidOp, t, constant(Dynamic(opText(e->op)))), x);
                return;
            }
            Resolved r = resolve(x->name.id());
            if (r.where == Where::Local && !r.boxed) {
                if (dst != kDiscard && !e->flag) emit(bytecode::make(Opcode::Move, dst, r.index), e);
                emit(bytecode::make(Opcode::Step, r.index, r.index, step), x);
                if (dst != kDiscard && e->flag) emit(bytecode::make(Opcode::Move, dst, r.index), e);
                return;
            }
            uint32_t cur = alloc();
            read(x, cur);
            uint32_t next = alloc();
            emit(bytecode::make(Opcode::Step, next, cur, step), x);
            write(x, next, 1);
            if (dst != kDiscard) emit(bytecode::make(Opcode::Move, dst, e->flag ? next : cur), e);
            return;
        }
        Opcode code = e->op == Op::Not ? Opcode::Not : e->op == Op::Sub ? Opcode::Neg : e->op == Op::BitNot ? Opcode::BitNot : Opcode::InvalidOp;
        uint32_t t = target(dst);
        if (code == Opcode::InvalidOp) {  // fails before its operand is evaluated
            emit(bytecode::make(Opcode::LoadNull, t), e);
            emit(bytecode::makeBx(Opcode::InvalidOp, t, constant(Dynamic(e->name.str()))), e);
            return;
        }
        uint32_t v = operand(e->e1, true);
        emit(bytecode::make(code, t, v), e);
    }

    // Arguments first, then the callee (or the object of a method), as the language evaluates them.
    void call(const Expr* e, int dst) {
        // The value is left where the callee was, so a call into a fresh temporary takes no move.
        const bool inPlace = dst != kDiscard && static_cast<uint32_t>(dst) + 1 == f_->freeReg;
        uint32_t base = inPlace ? static_cast<uint32_t>(dst) : alloc();
        for (const Expr* a : e->exprs) gen(a, static_cast<int>(alloc()));
        const Expr* callee = e->e1;
        if (callee->kind == ExprKind::EField) {
            gen(callee->e1, static_cast<int>(base));
            emit(bytecode::make(Opcode::CallField, base, e->exprs.size, site(callee->name)), lastEntered(callee->e1));
        } else {
            gen(callee, static_cast<int>(base));
            emit(bytecode::make(Opcode::Call, base, e->exprs.size, site(Symbol())), e);
        }
        if (dst != kDiscard && static_cast<uint32_t>(dst) != base) emit(bytecode::make(Opcode::Move, dst, base), e);
    }

    void functionValue(const Expr* e, int dst) {
        const bool named = e->name.id() != 0;
        // A named function of the program's own code is a global; one inside a function, a local.
        const bool local = named && f_->parent != nullptr;
        // An unnamed function returned at once is made in the register the return takes it
        // from: no copy is left behind for the frame's end to list as a ring suspect. (Anywhere
        // else such a copy is what lists a ring the function closes, when a temporary holding
        // it is written over.)
        const bool direct = !named && dst != kDiscard && returned_ == e;
        bool wasReserved = false;
        uint32_t reg = local ? declarationRegister(e, wasReserved) : direct ? static_cast<uint32_t>(dst) : alloc();
        if (local) addLocal(e->name, reg, LocalState::Present);
        Proto* child = function(f_, e, e->e1);
        f_->proto->children.push_back(child);
        emit(bytecode::makeBx(Opcode::Closure, reg, static_cast<uint32_t>(f_->proto->children.size() - 1)), e);
        if (local && f_->locals.back().boxed) emit(bytecode::make(Opcode::NewBox, reg, reg), e);
        if (named && !local) emit(bytecode::make(Opcode::SetGlobal, reg, site(e->name), 2), e);
        // A `dynamic function` may be assigned over later.
        if (named && e->flag) {
            emit(bytecode::make(Opcode::DynamicFunction, 0, site(e->name)), e);
            if (local) f_->proto->names[f_->locals.back().nameIndex].flags |= LocalState::DynamicFunc;
        }
        if (dst != kDiscard && !direct) emit(bytecode::make(local && f_->locals.back().boxed ? Opcode::GetBox : Opcode::Move, dst, reg), e);
    }

    static bool isWildcard(const Expr* p) { return p->kind == ExprKind::EIdent && p->name.str() == "_" && p->hasFlag && !p->flag; }

    // The cases in order, each value tested against the subject (and the guard) in turn; the
    // first that matches runs its body, else the default.
    void switchOf(const Expr* e, int dst) {
        uint32_t subject = alloc();
        gen(e->e1, static_cast<int>(subject));
        std::vector<size_t> ends;
        for (const SwitchCase& c : e->cases) {
            std::vector<size_t> toBody;
            for (const Expr* v : c.values) {
                if (isWildcard(v)) continue;
                const uint32_t mark = f_->freeReg;
                uint32_t r = alloc();
                gen(v, static_cast<int>(r));
                emit(bytecode::make(Opcode::JumpUnlessMatch, subject, r), v);
                size_t miss = emitJump(Opcode::Jump, 0, v);
                size_t guardMiss = SIZE_MAX;
                if (c.ifExpr) guardMiss = jumpUnless(c.ifExpr);
                toBody.push_back(emitJump(Opcode::Jump, 0, v));
                patch(miss, here());
                if (guardMiss != SIZE_MAX) patch(guardMiss, here());
                f_->freeReg = mark;
            }
            size_t skip = emitJump(Opcode::Jump, 0, e);
            for (size_t j : toBody) patch(j, here());
            if (c.expr)
                gen(c.expr, dst);
            else if (dst != kDiscard)
                emit(bytecode::make(Opcode::LoadNull, dst), e);
            ends.push_back(emitJump(Opcode::Jump, 0, e));
            patch(skip, here());
        }
        if (e->e2)
            gen(e->e2, dst);
        else if (dst != kDiscard)
            emit(bytecode::make(Opcode::LoadNull, dst), e);
        for (size_t j : ends) patch(j, here());
    }

    // A break or continue: a jump out of the innermost loop (closing the tries it leaves), or
    // outside any loop the failure the call ends with.
    void jumpOut(bool isBreak, const Expr* at) {
        if (f_->loops.empty()) {
            emit(bytecode::make(Opcode::StrayJump, isBreak ? 0 : 1), at);
            return;
        }
        const LoopTargets& loop = f_->loops.back();
        if (!isBreak && loop.span >= 0 && f_->locals.size() > loop.locals) {
            Proto::Kept k{static_cast<uint32_t>(loop.span), {}};
            for (size_t i = loop.locals; i < f_->locals.size(); ++i) k.names.push_back(f_->locals[i].nameIndex);
            f_->proto->kept.push_back(std::move(k));
            emit(bytecode::makeBx(Opcode::KeepLocals, 0, static_cast<uint32_t>(f_->proto->kept.size() - 1)), at);
        }
        for (uint32_t t = f_->loops.back().tries; t < f_->tries; ++t) emit(bytecode::make(Opcode::TryEnd, 0), at);
        size_t j = emitJump(Opcode::Jump, 0, at);
        (isBreak ? f_->loops.back().breaks : f_->loops.back().continues).push_back(j);
    }
    // What a Stop marker thrown or caught at instruction `from` does: a break, a continue or a
    // return of null, whose code follows it here; its B and C say where the last two begin.
    void markerExits(size_t from, const Expr* at) {
        const size_t breakAt = here();
        jumpOut(true, at);
        const size_t continueAt = here();
        jumpOut(false, at);
        const size_t returnAt = here();
        uint32_t r = alloc();
        emit(bytecode::make(Opcode::LoadNull, r), at);
        emit(bytecode::make(Opcode::Return, r), at);
        f_->freeReg = r;
        const size_t c1 = continueAt - breakAt, c2 = returnAt - breakAt;
        if (c2 > 0xff) tooLarge("a throw inside more than 60 tries of one loop");
        Instruction& i = f_->proto->code[from];
        i = bytecode::make(bytecode::op(i), bytecode::a(i), static_cast<uint32_t>(c1), static_cast<uint32_t>(c2));
    }

    // A loop begins: its span, when its continues may keep locals, is forgotten on entry.
    void beginLoop(const Expr* body) {
        f_->loops.emplace_back();
        f_->loops.back().tries = f_->tries;
        if (body && mayKeepLocals(body)) {
            f_->proto->spans.emplace_back();
            f_->loops.back().span = static_cast<int>(f_->proto->spans.size() - 1);
            emit(bytecode::makeBx(Opcode::ForgetKept, 0, static_cast<uint32_t>(f_->loops.back().span)), body);
        }
    }
    // Its body begins here, inside the locals declared so far.
    void loopBody() {
        f_->loops.back().locals = f_->locals.size();
        if (f_->loops.back().span >= 0) f_->proto->spans[f_->loops.back().span].from = static_cast<uint32_t>(here());
    }

    void endLoop(size_t continueAt, size_t breakAt) {
        if (f_->loops.back().span >= 0) f_->proto->spans[f_->loops.back().span].to = static_cast<uint32_t>(breakAt);
        LoopTargets t = std::move(f_->loops.back());
        f_->loops.pop_back();
        for (size_t j : t.continues) patch(j, continueAt);
        for (size_t j : t.breaks) patch(j, breakAt);
    }

    void loop(const Expr* e, int dst) {
        beginLoop(e->e2);
        loopBody();
        if (e->kind == ExprKind::EWhile) {
            size_t top = here();
            size_t exit = jumpUnless(e->e1);
            gen(e->e2, kDiscard);
            size_t back = emitJump(Opcode::Loop, 0, e);
            patch(back, top);
            endLoop(back, here());
            patch(exit, here());
        } else {
            size_t top = here();
            gen(e->e2, kDiscard);
            size_t cond = here();
            size_t exit = jumpUnless(e->e1);
            size_t back = emitJump(Opcode::Loop, 0, e);
            patch(back, top);
            patch(exit, here());
            endLoop(cond, here());
        }
        if (dst != kDiscard) emit(bytecode::make(Opcode::LoadNull, dst), e);
    }

    void forLoop(const Expr* e, int dst) {
        const Scope s = open();
        uint32_t base = alloc();
        alloc();
        const Expr* it = e->e1;
        const bool range = it->kind == ExprKind::EBinop && it->op == Op::Interval && tableOp(it) == Op::Interval;
        if (range) {
            gen(it->e1, static_cast<int>(base));
            gen(it->e2, static_cast<int>(base + 1));
        } else {
            gen(it, static_cast<int>(base));
        }
        beginLoop(e->e2);
        size_t prep = emitJump(range ? Opcode::RangePrep : Opcode::IterPrep, base, lastEntered(range ? it->e2 : it));
        f_->freeReg = base + 2;
        uint32_t var = alloc();
        addLocal(e->name, var, LocalState::Present);
        loopBody();
        size_t body = here();
        if (f_->locals.back().boxed) emit(bytecode::make(Opcode::NewBox, var, var), e);
        gen(e->e2, kDiscard);
        size_t next = here();
        size_t back = emitJump(range ? Opcode::RangeNext : Opcode::IterNext, base, e);
        patch(back, body);
        patch(prep, next);
        endLoop(next, here());
        close(s, e);
        if (dst != kDiscard) emit(bytecode::make(Opcode::LoadNull, dst), e);
    }

    BytecodeProgram& p_;
    FunctionState* f_ = nullptr;
    const Expr* returned_ = nullptr;  // the value of the return being compiled
    std::unordered_map<const Expr*, uint32_t> reserved_;  // see reserveInner
};

}  // namespace

Ref<BytecodeProgram> BytecodeCompiler::compile(Ref<ExprArena> arena, const Expr* root, Interp* in) {
    auto p = runtime::make<BytecodeProgram>();
    p->arena = std::move(arena);
    p->root = root;
    if (in && !in->opsPristine() && !in->checkOps()) {
        p->replacedOps = true;
        p->table = in->binops.get();
        p->tableVersion = p->table ? p->table->version() : 0;
    }
    p->main = Compiler(*p).function(nullptr, nullptr, root);
    return p;
}

}  // namespace hscriptBase
