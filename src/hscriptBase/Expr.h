#pragma once
// The HScript syntax tree: what the parser produces and the interpreter and printer walk.
//
// A tree is a graph of plain C++ nodes (`Expr`), all owned by one `ExprArena` per parse: the
// arena allocates them in chunks and frees them together, so building a node is a bump of a
// pointer and no node has to be freed on its own. Keep the arena alive (it is a counted
// runtime::Object) as long as any node is in use, e.g. in a script function that closes over
// an `EFunction` body. Nodes never change after the parse.
//
// One `Expr` struct serves every kind. `kind` is the kind index in the fixed order scripts see
// (`ExprKind`, the same order as the reflective enum "hscriptBase.ExprDef"); which fields hold
// which arguments is listed per kind below. Fields a kind does not use stay zero/null.
// Identifiers, field names and operator texts are interned `runtime::Symbol`s (id 0 = absent);
// literal values are ready `runtime::Dynamic`s.
//
//   kind            fields (the kind's arguments, in order)
//   EConst          constKind, value (Int for CInt, Float for CFloat, String for CString)
//   EIdent          name, flag (hasFlag false when the second argument is null)
//   EVar            name, type (may be null), e1 = initial value (may be null); the fourth
//                   argument is always null and not stored
//   EFinal          name, type (may be null), e1 = value (may be null)
//   EParent         e1
//   EBlock          exprs = the statements
//   EField          e1 = object, name = field
//   EBinop          name = operator text, op = its code, e1 = left, e2 = right
//   ESwitchBinop    e1 = subject of the switch (the same node as the ESwitch's e1), e2, e3
//   EUnop           name = operator text, op = its code, flag = prefix, e1 = operand
//   ECall           e1 = callee, exprs = arguments
//   EIf             e1 = condition, e2 = then, e3 = else (may be null)
//   EWhile          e1 = condition, e2 = body
//   EFor            name = loop variable, e1 = iterated value, e2 = body
//   ECoalesce       e1 = left, e2 = right, flag = assigning form "??="
//   ESafeNavigator  e1 = object, name = field
//   EBreak          -
//   EContinue       -
//   EFunction       args, e1 = body, name (absent for an anonymous function), type = return
//                   type (may be null), flag = declared "dynamic" (the options record {v: true})
//   EReturn         e1 = value (may be null)
//   EArray          e1 = indexed value, e2 = index
//   EArrayDecl      exprs = elements
//   ENew            name = class path joined with ".", exprs = arguments, typeParams
//   EThrow          e1
//   ETry            e1 = body, name = catch variable, type = catch type (may be null), e2 = handler
//   EObject         fields
//   ETernary        e1 = condition, e2 = if true, e3 = if false
//   ESwitch         e1 = subject, cases, e2 = default (may be null)
//   EDoWhile        e1 = condition, e2 = body
//   EUsing          value = the class found at parse time (null when none), name = the path
//   EImport         value = the class, enum or field value found (null when none), name = the
//                   bound name, alias (absent when none)
//   EImportStar     name = the package path
//   EPackage        name = the package path ("" for `package;`)
//   EMeta           name, exprs = arguments, e1 = annotated expression (never parsed)
//   ECheckType      e1, type (may be null)
//
// Every node carries its span [pmin, pmax] (inclusive, UTF-16 code unit indexes into the
// source), the origin (script name) and the parser's line when the node was made.
//
// Depth: no tree is deeper than kMaxTreeDepth (each node records its own `depth`, 1 for a
// leaf), so a recursive walker needs at most that many nested frames; the parser refuses
// deeper input with an ECustom error "Expression is nested too deeply", and every recursive
// walk (needRoom below) gives the same error where the thread's stack would run out first.
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "hscriptBase/Operators.h"
#include "runtime/Dynamic.h"
#include "runtime/EnumInfo.h"
#include "runtime/StackRoom.h"
#include "runtime/Symbol.h"

namespace hscriptBase {

// The deepest tree the parser builds (a 10,000-term operator chain fits).
constexpr uint32_t kMaxTreeDepth = 16384;

// ExprDef kinds, in the order scripts see them (dispatch on this).
enum class ExprKind : uint8_t {
    EConst,
    EIdent,
    EVar,
    EFinal,
    EParent,
    EBlock,
    EField,
    EBinop,
    ESwitchBinop,
    EUnop,
    ECall,
    EIf,
    EWhile,
    EFor,
    ECoalesce,
    ESafeNavigator,
    EBreak,
    EContinue,
    EFunction,
    EReturn,
    EArray,
    EArrayDecl,
    ENew,
    EThrow,
    ETry,
    EObject,
    ETernary,
    ESwitch,
    EDoWhile,
    EUsing,
    EImport,
    EImportStar,
    EPackage,
    EMeta,
    ECheckType,
};
constexpr int kExprKindCount = 35;
// The kind name ("EBinop", ...), as messages and reflection print it.
const char* exprKindName(ExprKind k);

// Const kinds, in order.
enum class ConstKind : uint8_t { CInt, CFloat, CString };
const char* constKindName(ConstKind k);

// CType kinds, in order.
enum class CTypeKind : uint8_t { CTPath, CTFun, CTAnon, CTParent, CTOpt, CTNamed };
const char* ctypeKindName(CTypeKind k);

// Every operator the lexer knows, as a code for fast dispatch (the list is in Operators.h).
// The text is in the node's `name` too (opText gives it from the code).
enum class Op : uint8_t {
    None,
#define LUMEN_OP_CODE(code, text, level, kind) code,
    LUMEN_HSCRIPT_OPERATORS(LUMEN_OP_CODE)
#undef LUMEN_OP_CODE
};
#define LUMEN_OP_COUNT(code, text, level, kind) +1
constexpr int kOpCount = 1 LUMEN_HSCRIPT_OPERATORS(LUMEN_OP_COUNT);
#undef LUMEN_OP_COUNT

enum class OpKind : uint8_t { None, Table, Compound, Syntax, Unary };
constexpr OpKind opKind(Op op) {
    constexpr OpKind kinds[kOpCount] = {
        OpKind::None,
#define LUMEN_OP_KIND(code, text, level, kind) OpKind::kind,
        LUMEN_HSCRIPT_OPERATORS(LUMEN_OP_KIND)
#undef LUMEN_OP_KIND
    };
    return kinds[static_cast<int>(op)];
}
// The binary operators the interpreter's operator table holds (compound assignments included).
constexpr bool isTableOp(Op op) { return opKind(op) == OpKind::Table || opKind(op) == OpKind::Compound; }
constexpr bool isCompoundAssign(Op op) { return opKind(op) == OpKind::Compound; }

const char* opText(Op op);
// The code of an operator text, Op::None when it is not one.
Op opFromText(std::string_view text);

// A run of arena-owned items: the lists inside nodes.
template <class T>
struct List {
    T* data = nullptr;
    uint32_t size = 0;
    T* begin() const { return data; }
    T* end() const { return data + size; }
    T& operator[](uint32_t i) const { return data[i]; }
    bool empty() const { return size == 0; }
};

struct Expr;
struct CType;

// One metadata entry of an anonymous-type field.
struct MetaEntry {
    runtime::Symbol name;
    bool hasParams = false;  // false: written without parentheses (params reads as null)
    List<Expr*> params;
};

// A field of an anonymous structure type.
struct AnonField {
    runtime::Symbol name;
    const CType* t = nullptr;
    bool hasMeta = false;  // false: no metadata was written (meta reads as null)
    List<MetaEntry> meta;
};

// A type annotation. Types carry no positions.
//   CTPath    path, params (hasParams false when no "<" was written)
//   CTFun     params = argument types, t = result
//   CTAnon    fields
//   CTParent  t
//   CTOpt     t
//   CTNamed   name, t
struct CType {
    CTypeKind kind = CTypeKind::CTPath;
    bool hasParams = false;
    List<runtime::Symbol> path;
    List<const CType*> params;
    const CType* t = nullptr;
    runtime::Symbol name;
    List<AnonField> fields;
};

// A parameter of a function. Fields never set read as null (opt false, t and value null).
struct FunctionArg {
    runtime::Symbol name;
    bool opt = false;  // written with a leading "?"
    const CType* t = nullptr;
    Expr* value = nullptr;  // default value
};

// A field of an object literal, in source order (duplicates allowed).
struct ObjectField {
    runtime::Symbol name;
    Expr* e = nullptr;
};

// A case of a switch.
struct SwitchCase {
    List<Expr*> values;  // ESwitchBinop nodes among them
    Expr* expr = nullptr;
    Expr* ifExpr = nullptr;  // the guard, or null
};

struct Expr {
    ExprKind kind = ExprKind::EConst;
    Op op = Op::None;
    bool flag = false;
    bool hasFlag = false;  // EIdent: whether the flag argument is given at all
    ConstKind constKind = ConstKind::CInt;

    int32_t pmin = 0;
    int32_t pmax = 0;
    int32_t line = 0;
    uint32_t depth = 1;  // 1 + the deepest child's depth
    runtime::Symbol origin;

    runtime::Symbol name;
    runtime::Symbol alias;
    Expr* e1 = nullptr;
    Expr* e2 = nullptr;
    Expr* e3 = nullptr;
    const CType* type = nullptr;
    union {
        List<Expr*> exprs;        // EBlock, ECall, EArrayDecl, ENew, EMeta
        List<FunctionArg> args;   // EFunction
        List<ObjectField> fields;  // EObject
        List<SwitchCase> cases;   // ESwitch
    };
    List<runtime::Symbol> typeParams;  // ENew
    runtime::Dynamic value;           // EConst, EUsing, EImport

    Expr() : exprs() {}
};

// Calls fn on each child of a node that is present, in order: e1, e2, e3, then the nodes of
// the kind's lists (statements or arguments, parameter defaults, object fields, switch cases:
// values, body, guard). E is Expr or const Expr.
template <class E, class F>
void forEachChild(E* e, F&& fn) {
    for (E* c : {e->e1, e->e2, e->e3})
        if (c) fn(c);
    switch (e->kind) {
        case ExprKind::EBlock:
        case ExprKind::ECall:
        case ExprKind::EArrayDecl:
        case ExprKind::ENew:
        case ExprKind::EMeta:
            for (E* c : e->exprs)
                if (c) fn(c);
            break;
        case ExprKind::EFunction:
            for (const FunctionArg& a : e->args)
                if (a.value) fn(a.value);
            break;
        case ExprKind::EObject:
            for (const ObjectField& f : e->fields)
                if (f.e) fn(f.e);
            break;
        case ExprKind::ESwitch:
            for (const SwitchCase& c : e->cases) {
                for (E* v : c.values)
                    if (v) fn(v);
                if (c.expr) fn(c.expr);
                if (c.ifExpr) fn(c.ifExpr);
            }
            break;
        default: break;
    }
}

// For the recursive walks over trees (compiling, resolving, printing, reflecting): throws the
// nesting error at e when the native stack is nearly spent, so a tree within kMaxTreeDepth
// still cannot overflow a thread with less stack than the walk needs.
[[noreturn]] void refuseNested(const Expr* e);
inline void needRoom(const Expr* e) {
    if (runtime::StackRoom::low()) [[unlikely]]
        refuseNested(e);
}

// Owner of every node, type and list of one parse. Allocation only ever appends; everything
// is released when the last reference goes.
class ExprArena final : public runtime::Object {
public:
    ExprArena() = default;
    ExprArena(const ExprArena&) = delete;

    Expr* newExpr();
    CType* newType();
    // A copy of the items, owned by the arena.
    template <class T>
    List<T> list(const T* items, size_t n) {
        List<T> l;
        if (n == 0) return l;
        static_assert(std::is_trivially_destructible_v<T>);
        l.data = static_cast<T*>(allocate(sizeof(T) * n, alignof(T)));
        for (size_t i = 0; i < n; ++i) new (l.data + i) T(items[i]);
        l.size = static_cast<uint32_t>(n);
        return l;
    }
    template <class T>
    List<T> list(const std::vector<T>& v) {
        return list(v.data(), v.size());
    }
    size_t nodeCount() const { return exprCount_; }

private:
    void* allocate(size_t size, size_t align);
    struct Chunk {
        std::unique_ptr<char[]> bytes;
        size_t size;
    };
    std::vector<Chunk> chunks_;
    char* cur_ = nullptr;
    char* end_ = nullptr;
    // Nodes hold Dynamics, so they live in blocks of constructed objects of their own.
    std::vector<std::unique_ptr<Expr[]>> exprBlocks_;
    size_t exprCount_ = 0;
};

// The result of a parse: the root node and the arena that owns it. `root` is null only when
// errors were resumed and the single statement failed.
struct Tree {
    runtime::Ref<ExprArena> arena;
    Expr* root = nullptr;
};

// Reflective views, for scripts that reach syntax trees by name: an Expr becomes an anonymous
// record {e, pmin, pmax, origin, line} whose `e` is a value of the enum "hscriptBase.ExprDef"
// (and so on down the tree; records inside nodes become anonymous records).
runtime::Dynamic exprToValue(const Expr* e);
runtime::Dynamic typeToValue(const CType* t);
runtime::Dynamic constToValue(ConstKind k, const runtime::Dynamic& v);
// A function parameter as the record {name, opt, t, value} (absent parts left out).
runtime::Dynamic argToValue(const FunctionArg& a);
// The reverse, for trees that scripts built or changed: nodes are made in `arena`. A null
// value gives null; a value of any other shape is an "Invalid Cast" error, and a tree deeper
// than kMaxTreeDepth is refused.
Expr* exprFromValue(const runtime::Dynamic& v, ExprArena& arena);
const CType* typeFromValue(const runtime::Dynamic& v, ExprArena& arena);
FunctionArg argFromValue(const runtime::Dynamic& v, ExprArena& arena);

// The registered enums ("hscriptBase.ExprDef", "hscriptBase.Const", "hscriptBase.CType",
// "hscriptBase.FieldKind", "hscriptBase.FieldAccess", "hscriptBase.ModuleDecl").
const runtime::EnumInfo& exprDefEnum();
const runtime::EnumInfo& constEnum();
const runtime::EnumInfo& ctypeEnum();

}  // namespace hscriptBase
