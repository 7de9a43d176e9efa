#pragma once
// The interpreter's working form of a program.
//
// A parsed tree is compiled once into a tree of `Node`s: names are resolved to slots,
// operators to their routines, field names to interned symbols, so that evaluating a node does
// no string work. Each function body (and the program itself) is a `Unit` with a fixed slot
// per local name. A call's `Frame` is an array of those slots, which plays the part of the
// script's `locals` map: a slot holds the name's local record, or nothing (the name then
// resolves to the special object or a global). Declarations push the slot's previous record
// on the interpreter's undo log (`declared`) and leaving a block pops back to its mark, so
// the scoping is the map's exactly.
//
// Local records are shared with function values only for names that a nested function uses:
// those slots are "boxed" and hold a counted `Cell`; every other slot keeps its record inline,
// so most locals cost no allocation.
//
// break, continue and return do not throw: they set the interpreter's `signal`, and every
// construct that evaluates a child checks it and unwinds by returning.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "hscriptBase/Expr.h"
#include "runtime/Dynamic.h"
#include "runtime/FunctionObj.h"

namespace hscriptBase {

class Interp;

// The declared type of a `var`, with its type name worked out once.
struct DeclType {
    enum class Name : uint8_t { None, Int, Float, Bool, String, Dynamic, Anon, Other };
    const CType* ct = nullptr;
    std::optional<std::string> name;  // Tools::ctToType
    Name quick = Name::None;
    // The declared type `ct` names.
    static std::unique_ptr<DeclType> of(const CType* ct);
};

// A local record: {r, isFinal, t, dynamicFunc}.
struct LocalState {
    enum : uint8_t { Present = 1, Final = 2, VarRecord = 4, DynamicFunc = 8 };
    runtime::Dynamic r;
    const DeclType* t = nullptr;
    uint8_t flags = 0;
    bool present() const { return flags & Present; }
};

class Cell final : public runtime::Object {
public:
    LocalState s;
};

struct Slot {
    LocalState s;             // the record, when the slot is not boxed
    runtime::Ref<Cell> box;   // the shared record, when it is
    LocalState& state() { return box ? box->s : s; }
};

// One entry of the undo log: the slot and the record it held before a declaration.
struct Undo {
    Undo() = default;
    explicit Undo(uint32_t slot) noexcept : slot(slot) {}  // the slot had no record
    Undo(uint32_t slot, Slot&& old) : slot(slot), old(std::move(old)) {}
    uint32_t slot = 0;
    Slot old;
};

struct Unit;

struct Frame {
    Interp* in;
    Slot* slots;
    const Unit* unit;
    size_t declaredBase;  // the undo log's length when this frame began
};

class Node {
public:
    enum class Target : uint8_t { None, Name, Field, Index };
    // Kinds that a parent evaluates inline instead of through eval().
    enum class Kind : uint8_t { Other, Coalesce };
    explicit Node(const Expr* e, Target t = Target::None) : e(e), target(t) {}
    virtual ~Node() = default;
    virtual runtime::Dynamic eval(Frame& f) = 0;
    // Evaluation for effect only (a statement whose value nobody reads).
    virtual void exec(Frame& f) { eval(f); }
    // Evaluation as a condition: the truth of the value (false once a signal is set).
    virtual bool test(Frame& f);

    const Expr* const e;  // the tree node: curExpr while it is evaluated
    const Target target;  // what an assignment to this node writes
    Kind kind = Kind::Other;
    const runtime::Dynamic* constant = nullptr;  // a literal's value
};

// A function body or the whole program.
struct Unit {
    Unit* parent = nullptr;
    std::vector<runtime::Symbol> slotNames;
    std::vector<uint8_t> boxed;  // per slot: shared with nested functions
    std::unordered_map<uint32_t, uint32_t> slotOf;
    std::unordered_set<uint32_t> declares;  // names declared somewhere in the body
    // (slot in the parent's frame, own slot) for every name taken over from the parent
    std::vector<std::pair<uint32_t, uint32_t>> captures;
    int selfCapture = -1;  // index in captures of a local function's own name

    const Expr* fn = nullptr;  // the EFunction, or null for the program
    std::vector<uint32_t> paramSlots;
    std::vector<uint8_t> paramOpt;
    uint32_t minArgs = 0;
    // Parameter i is slot i, shared with no nested function: a caller may fill them directly.
    bool paramsInPlace = false;
    Node* body = nullptr;
    bool bodyIsBlock = false;  // the call runs the block directly, one native frame fewer per call

    size_t slotCount() const { return slotNames.size(); }
};

// A compiled tree; kept alive by the interpreter and by every function value made from it.
class Program final : public runtime::Object {
public:
    runtime::Ref<ExprArena> arena;
    const Expr* root = nullptr;
    Unit* main = nullptr;
    std::vector<std::unique_ptr<Unit>> units;
    std::vector<std::unique_ptr<Node>> nodes;
    std::vector<std::unique_ptr<DeclType>> types;

    static runtime::Ref<Program> compile(runtime::Ref<ExprArena> arena, const Expr* root);
};

// The entry of the operator table for a built-in operator.
runtime::Ref<runtime::FunctionObj> makeBuiltinOp(Op op);

}  // namespace hscriptBase
