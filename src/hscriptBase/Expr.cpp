/*
 * Keeps the script tree in an arena and converts it to and from the values scripts see.
 * exprToValue() and typeToValue() walk a tree and build enum values and anonymous records, and
 * FromValue walks such values and rebuilds the tree in an ExprArena. Both directions rely on the
 * same name tables, whose row order gives the constructor indexes, and on the same argument order
 * for each kind. Names without a value and absent children travel as null. The enums are
 * registered at startup, and the address of each EnumInfo later serves to check a value's type.
 */
#include "hscriptBase/Expr.h"

#include <cstring>

#include "hscriptBase/Error.h"

#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/EnumValueObj.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace hscriptBase {

// Reports the failure at the position of the node itself, so the message names the script and line
// where the nesting became too deep.
void refuseNested(const Expr* e) {
    Error::raise(ErrorDef::make(ErrorKind::ECustom, {runtime::Dynamic(kNestedTooDeeply)}), e->pmin, e->pmax, e->origin.str(), e->line);
}

namespace {

struct KindRow {
    const char* name;
    int arity;
};

// Row order must equal the order of ExprKind, because the enum number is used both as the index
// here and as the constructor index of the reflective enum. The arity must match the number of
// arguments exprToValue() lists for the kind.
const KindRow exprKinds[kExprKindCount] = {
    {"EConst", 1},     {"EIdent", 2},      {"EVar", 4},         {"EFinal", 3},        {"EParent", 1},
    {"EBlock", 1},     {"EField", 2},      {"EBinop", 3},       {"ESwitchBinop", 3},  {"EUnop", 3},
    {"ECall", 2},      {"EIf", 3},         {"EWhile", 2},       {"EFor", 3},          {"ECoalesce", 3},
    {"ESafeNavigator", 2}, {"EBreak", 0},  {"EContinue", 0},    {"EFunction", 5},     {"EReturn", 1},
    {"EArray", 2},     {"EArrayDecl", 1},  {"ENew", 3},         {"EThrow", 1},        {"ETry", 4},
    {"EObject", 1},    {"ETernary", 3},    {"ESwitch", 3},      {"EDoWhile", 2},      {"EUsing", 2},
    {"EImport", 3},    {"EImportStar", 1}, {"EPackage", 1},     {"EMeta", 3},         {"ECheckType", 2},
};
const KindRow constKinds[] = {{"CInt", 1}, {"CFloat", 1}, {"CString", 2}};
// typeToValue() passes these row positions as literal numbers, from 0 for CTPath to 5 for CTNamed,
// so moving a row means changing those calls too.
const KindRow ctypeKinds[] = {{"CTPath", 2}, {"CTFun", 2}, {"CTAnon", 1}, {"CTParent", 1}, {"CTOpt", 1}, {"CTNamed", 2}};

// The empty first entry takes the place of Op::None, so the operators listed by the macro start at
// index 1 and line up with the Op numbers.
const char* const opTexts[kOpCount] = {
    "",
#define LUMEN_OP_TEXT(code, text, level, kind) text,
    LUMEN_HSCRIPT_OPERATORS(LUMEN_OP_TEXT)
#undef LUMEN_OP_TEXT
};

// N is deduced from the table, so the enum gets exactly one constructor per row, with the row's
// position as its index. Callers keep the result in a static reference so that each enum is
// defined once.
template <size_t N>
const runtime::EnumInfo& defineFrom(const char* name, const KindRow (&rows)[N]) {
    std::vector<runtime::EnumInfo::Constructor> ctors;
    for (const KindRow& r : rows) ctors.push_back({runtime::Symbol(r.name), r.arity});
    return runtime::Registry::defineEnum(name, std::move(ctors));
}

// This enum and the next two are only registered here; none of the converters below builds or
// reads their values.
const runtime::EnumInfo& fieldKindEnum() {
    static const KindRow rows[] = {{"KFunction", 1}, {"KVar", 1}};
    static const runtime::EnumInfo& e = defineFrom("hscriptBase.FieldKind", rows);
    return e;
}
const runtime::EnumInfo& fieldAccessEnum() {
    static const KindRow rows[] = {{"APublic", 0}, {"APrivate", 0}, {"AInline", 0}, {"AOverride", 0}, {"AStatic", 0}, {"AMacro", 0}};
    static const runtime::EnumInfo& e = defineFrom("hscriptBase.FieldAccess", rows);
    return e;
}
const runtime::EnumInfo& moduleDeclEnum() {
    static const KindRow rows[] = {{"DPackage", 1}, {"DImport", 3}, {"DClass", 1}, {"DTypedef", 1}};
    static const runtime::EnumInfo& e = defineFrom("hscriptBase.ModuleDecl", rows);
    return e;
}

// Registered while the program starts, so scripts find them by name.
[[maybe_unused]] const bool registered =
    (exprDefEnum(), constEnum(), ctypeEnum(), fieldKindEnum(), fieldAccessEnum(), moduleDeclEnum(), true);

// Symbol id 0 means that there is no name and becomes null; FromValue::sym() turns null back into
// a default Symbol.
runtime::Dynamic symbolValue(runtime::Symbol s) { return s.id() == 0 ? runtime::Dynamic() : runtime::Dynamic(s.str()); }

// Null entries stay in the list as null, because exprToValue() accepts a null pointer, so
// positions and length are kept.
runtime::Dynamic exprList(const List<Expr*>& l) {
    std::vector<runtime::Dynamic> items;
    items.reserve(l.size);
    for (Expr* e : l) items.push_back(exprToValue(e));
    return runtime::makeArray(std::move(items));
}

runtime::Dynamic symbolList(const List<runtime::Symbol>& l) {
    std::vector<runtime::Dynamic> items;
    for (runtime::Symbol s : l) items.push_back(symbolValue(s));
    return runtime::makeArray(std::move(items));
}

runtime::Dynamic typeList(const List<const CType*>& l) {
    std::vector<runtime::Dynamic> items;
    for (const CType* t : l) items.push_back(typeToValue(t));
    return runtime::makeArray(std::move(items));
}

}  // namespace

const char* exprKindName(ExprKind k) { return exprKinds[static_cast<int>(k)].name; }
const char* constKindName(ConstKind k) { return constKinds[static_cast<int>(k)].name; }
const char* ctypeKindName(CTypeKind k) { return ctypeKinds[static_cast<int>(k)].name; }

const char* opText(Op op) { return opTexts[static_cast<int>(op)]; }

// Linear search over the operator texts. It starts at 1 so that the placeholder entry is not
// compared, and a text that matches no operator gives Op::None.
Op opFromText(std::string_view text) {
    for (int i = 1; i < kOpCount; ++i)
        if (text == opTexts[i]) return static_cast<Op>(i);
    return Op::None;
}

// The static reference is set on the first call, whether that comes from the startup registration
// or from a converter. FromValue compares against this same address.
const runtime::EnumInfo& exprDefEnum() {
    static const runtime::EnumInfo& e = defineFrom("hscriptBase.ExprDef", exprKinds);
    return e;
}
const runtime::EnumInfo& constEnum() {
    static const runtime::EnumInfo& e = defineFrom("hscriptBase.Const", constKinds);
    return e;
}
const runtime::EnumInfo& ctypeEnum() {
    static const runtime::EnumInfo& e = defineFrom("hscriptBase.CType", ctypeKinds);
    return e;
}

// ---- arena ----

namespace {
// The usual size of a chunk. A request that would not fit in one gets a chunk of its own size.
constexpr size_t kChunkBytes = 64 * 1024;
constexpr size_t kExprBlock = 512;
}  // namespace

// Bump allocation: rounds the cursor up to the alignment, hands out that address and moves the
// cursor past the object. align must be a power of two for the mask to work. With align 8, an
// address ending in 0x03 is rounded up to one ending in 0x08. Nothing is freed singly, and no
// destructor is recorded for what is placed here.
void* ExprArena::allocate(size_t size, size_t align) {
    auto p = reinterpret_cast<uintptr_t>(cur_);
    uintptr_t aligned = (p + align - 1) & ~(uintptr_t(align) - 1);
    // The first call has no chunk yet. Later a new chunk is started when the aligned object would
    // pass the end, and the rest of the old chunk stays unused.
    if (cur_ == nullptr || aligned + size > reinterpret_cast<uintptr_t>(end_)) {
        // Adding align leaves room for the rounding below, so even an oversized request fits into
        // its new chunk. A request of 100000 bytes with align 8 gets a chunk of 100008 bytes.
        size_t n = size + align > kChunkBytes ? size + align : kChunkBytes;
        chunks_.push_back({std::make_unique<char[]>(n), n});
        cur_ = chunks_.back().bytes.get();
        end_ = cur_ + n;
        p = reinterpret_cast<uintptr_t>(cur_);
        aligned = (p + align - 1) & ~(uintptr_t(align) - 1);
    }
    cur_ = reinterpret_cast<char*>(aligned + size);
    return reinterpret_cast<void*>(aligned);
}

// Nodes live in typed arrays instead of the raw chunks, so their destructors run when a block is
// released, which matters because a node holds a Dynamic value. Blocks are never resized, so node
// pointers stay valid as the arena grows.
Expr* ExprArena::newExpr() {
    // The slot wraps to 0 after every 512 nodes: node number 512, counted from 0, opens the second
    // block. The count is raised only after the block exists, so a failed allocation does not
    // shift the numbering.
    size_t slot = exprCount_ % kExprBlock;
    if (slot == 0) exprBlocks_.push_back(std::make_unique<Expr[]>(kExprBlock));
    ++exprCount_;
    return &exprBlocks_.back()[slot];
}

// The trailing parentheses value-initialise the type, since the chunk's memory may be reached
// through a cursor that knows nothing of its contents.
CType* ExprArena::newType() { return new (allocate(sizeof(CType), alignof(CType))) CType(); }

// ---- reflective views ----

runtime::Dynamic constToValue(ConstKind k, const runtime::Dynamic& v) {
    // CString has two constructor arguments, but the tree stores only the text, so the second is
    // passed as null. The string "a" becomes CString("a", null), while CInt and CFloat take just
    // their value.
    if (k == ConstKind::CString) return constEnum().create(2, {v, runtime::Dynamic()});
    return constEnum().create(static_cast<int>(k), {v});
}

// Recurses over the type tree. A null type gives null, which is how a declaration without a type
// appears to scripts.
runtime::Dynamic typeToValue(const CType* t) {
    using runtime::Dynamic;
    if (t == nullptr) return Dynamic();
    const runtime::EnumInfo& en = ctypeEnum();
    switch (t->kind) {
        case CTypeKind::CTPath:
            // hasParams separates a path without type parameters, shown as null, from one with an
            // empty list, shown as an empty array. FromValue::type() restores the same difference.
            return en.create(0, {symbolList(t->path), t->hasParams ? typeList(t->params) : Dynamic()});
        case CTypeKind::CTFun: return en.create(1, {typeList(t->params), typeToValue(t->t)});
        case CTypeKind::CTAnon: {
            std::vector<Dynamic> fields;
            for (const AnonField& f : t->fields) {
                auto rec = runtime::makeAnon();
                rec->set("name", symbolValue(f.name));
                rec->set("t", typeToValue(f.t));
                // As with type parameters, absent metadata becomes null and an empty list stays an
                // empty array. The parameters of each entry follow the same rule.
                if (f.hasMeta) {
                    std::vector<Dynamic> meta;
                    for (const MetaEntry& m : f.meta) {
                        auto me = runtime::makeAnon();
                        me->set("name", symbolValue(m.name));
                        me->set("params", m.hasParams ? exprList(m.params) : Dynamic());
                        meta.emplace_back(me);
                    }
                    rec->set("meta", runtime::makeArray(std::move(meta)));
                } else {
                    rec->set("meta", Dynamic());
                }
                fields.emplace_back(rec);
            }
            return en.create(2, {runtime::makeArray(std::move(fields))});
        }
        case CTypeKind::CTParent: return en.create(3, {typeToValue(t->t)});
        case CTypeKind::CTOpt: return en.create(4, {typeToValue(t->t)});
        case CTypeKind::CTNamed: return en.create(5, {symbolValue(t->name), typeToValue(t->t)});
    }
    return Dynamic();
}

// Optional parts are set only when they are present, so a plain argument x becomes a record with
// just the name, and an optional one also gets opt = true.
runtime::Dynamic argToValue(const FunctionArg& a) {
    auto rec = runtime::makeAnon();
    rec->set("name", symbolValue(a.name));
    if (a.opt) rec->set("opt", true);
    if (a.t) rec->set("t", typeToValue(a.t));
    if (a.value) rec->set("value", exprToValue(a.value));
    return runtime::Dynamic(rec);
}

// Builds the constructor arguments for the node's kind, then wraps the enum value in a record with
// its source position. Children are converted by recursion, so a whole tree is copied into values
// and later changes to those do not reach the nodes.
runtime::Dynamic exprToValue(const Expr* e) {
    using runtime::Dynamic;
    if (e == nullptr) return Dynamic();
    // Must come before the children are visited, because each level of the tree takes another
    // native call.
    needRoom(e);
    std::vector<Dynamic> a;
    // The order of the arguments in each case is a contract with FromValue::expr(), which reads
    // them back by position. A change in one switch needs the same change in the other.
    switch (e->kind) {
        case ExprKind::EConst: a = {constToValue(e->constKind, e->value)}; break;
        case ExprKind::EIdent: a = {symbolValue(e->name), e->hasFlag ? Dynamic(e->flag) : Dynamic()}; break;
        // The fourth argument has no counterpart in the node and is passed as null to fill the
        // arity of 4.
        case ExprKind::EVar: a = {symbolValue(e->name), typeToValue(e->type), exprToValue(e->e1), Dynamic()}; break;
        case ExprKind::EFinal: a = {symbolValue(e->name), typeToValue(e->type), exprToValue(e->e1)}; break;
        case ExprKind::EParent:
        case ExprKind::EThrow:
        case ExprKind::EReturn: a = {exprToValue(e->e1)}; break;
        case ExprKind::EBlock:
        case ExprKind::EArrayDecl: a = {exprList(e->exprs)}; break;
        case ExprKind::EField:
        case ExprKind::ESafeNavigator: a = {exprToValue(e->e1), symbolValue(e->name)}; break;
        // Only the operator's text goes into the value; the Op number is worked out again from it
        // on the way back.
        case ExprKind::EBinop: a = {symbolValue(e->name), exprToValue(e->e1), exprToValue(e->e2)}; break;
        case ExprKind::ESwitchBinop:
        case ExprKind::EIf:
        case ExprKind::ETernary: a = {exprToValue(e->e1), exprToValue(e->e2), exprToValue(e->e3)}; break;
        case ExprKind::EUnop: a = {symbolValue(e->name), Dynamic(e->flag), exprToValue(e->e1)}; break;
        case ExprKind::ECall: a = {exprToValue(e->e1), exprList(e->exprs)}; break;
        case ExprKind::EWhile:
        case ExprKind::EDoWhile:
        case ExprKind::EArray: a = {exprToValue(e->e1), exprToValue(e->e2)}; break;
        case ExprKind::EFor: a = {symbolValue(e->name), exprToValue(e->e1), exprToValue(e->e2)}; break;
        case ExprKind::ECoalesce: a = {exprToValue(e->e1), exprToValue(e->e2), Dynamic(e->flag)}; break;
        case ExprKind::EBreak:
        case ExprKind::EContinue: break;
        case ExprKind::EFunction: {
            std::vector<Dynamic> args;
            for (const FunctionArg& fa : e->args) args.push_back(argToValue(fa));
            Dynamic options;
            // The flag travels as a record {v: true}, and a clear flag as null, so the fifth
            // argument is present in both cases.
            if (e->flag) {
                auto rec = runtime::makeAnon();
                rec->set("v", true);
                options = Dynamic(rec);
            }
            a = {runtime::makeArray(std::move(args)), exprToValue(e->e1), symbolValue(e->name), typeToValue(e->type), options};
            break;
        }
        case ExprKind::ENew: a = {symbolValue(e->name), exprList(e->exprs), symbolList(e->typeParams)}; break;
        case ExprKind::ETry: a = {exprToValue(e->e1), symbolValue(e->name), typeToValue(e->type), exprToValue(e->e2)}; break;
        case ExprKind::EObject: {
            std::vector<Dynamic> fields;
            for (const ObjectField& f : e->fields) {
                auto rec = runtime::makeAnon();
                rec->set("name", symbolValue(f.name));
                rec->set("e", exprToValue(f.e));
                fields.emplace_back(rec);
            }
            a = {runtime::makeArray(std::move(fields))};
            break;
        }
        case ExprKind::ESwitch: {
            std::vector<Dynamic> cases;
            for (const SwitchCase& c : e->cases) {
                auto rec = runtime::makeAnon();
                rec->set("values", exprList(c.values));
                rec->set("expr", exprToValue(c.expr));
                rec->set("ifExpr", exprToValue(c.ifExpr));
                cases.emplace_back(rec);
            }
            // The last argument comes from e2, not e3, because the cases have a list of their own
            // and take up no expression field.
            a = {exprToValue(e->e1), runtime::makeArray(std::move(cases)), exprToValue(e->e2)};
            break;
        }
        case ExprKind::EUsing: a = {e->value, symbolValue(e->name)}; break;
        case ExprKind::EImport: a = {e->value, symbolValue(e->name), symbolValue(e->alias)}; break;
        case ExprKind::EImportStar:
        // Takes the text directly instead of going through symbolValue(), so this argument is a
        // string even for a symbol with id 0.
        case ExprKind::EPackage: a = {Dynamic(e->name.str())}; break;
        case ExprKind::EMeta: a = {symbolValue(e->name), exprList(e->exprs), exprToValue(e->e1)}; break;
        case ExprKind::ECheckType: a = {exprToValue(e->e1), typeToValue(e->type)}; break;
    }
    // These five field names are the ones FromValue::expr() reads, so they have to change
    // together.
    auto rec = runtime::makeAnon();
    rec->set("e", exprDefEnum().create(static_cast<int>(e->kind), std::move(a)));
    rec->set("pmin", e->pmin);
    rec->set("pmax", e->pmax);
    rec->set("origin", symbolValue(e->origin));
    rec->set("line", e->line);
    return Dynamic(rec);
}

// ---- from reflective values ----

namespace {

// Rebuilds nodes from reflective values. One object serves one conversion: expr(), type(), arg()
// and the list helpers call each other, place their results in the same arena and share one depth
// count. A value of the wrong shape ends the conversion with a throw, and nodes already made stay
// in the arena, unattached.
class FromValue {
public:
    explicit FromValue(ExprArena& a) : arena_(a) {}

    Expr* expr(const runtime::Dynamic& v) {
        using runtime::Dynamic;
        // Null stands for an absent child, such as a missing else branch, and takes up neither a
        // node nor a level of depth.
        if (v.isNull()) return nullptr;
        runtime::AnonObj* rec = v.anonPtr();
        if (rec == nullptr) runtime::throwError("Invalid Cast");
        // The check against this exact enum is what allows the index to be cast to ExprKind below
        // and the arguments to be read by position.
        const runtime::EnumValueObj* def = enumOf(rec->get("e"), exprDefEnum());
        // Values built by a script can be nested to any depth or even contain themselves, so both
        // the tree depth and the remaining native stack are limited. A depth of exactly
        // kMaxTreeDepth is still accepted.
        if (++depth_ > kMaxTreeDepth || runtime::StackRoom::low()) runtime::throwError("Stack overflow");
        Expr* e = arena_.newExpr();
        e->kind = static_cast<ExprKind>(def->index);
        const std::vector<Dynamic>& a = def->args;
        switch (e->kind) {
            case ExprKind::EConst: {
                const runtime::EnumValueObj* c = enumOf(a[0], constEnum());
                e->constKind = static_cast<ConstKind>(c->index);
                // Reads the payload, which is the first argument for every constant kind. A second
                // argument of CString is not kept.
                e->value = c->args[0];
                break;
            }
            case ExprKind::EIdent:
                e->name = sym(a[0]);
                // Remembers whether a flag was given at all, so that null and false remain
                // different when the node is converted again.
                e->hasFlag = !a[1].isNull();
                e->flag = runtime::isTrue(a[1]);
                break;
            case ExprKind::EVar:
            // Both kinds share the first three arguments. The fourth one of EVar is not read, as
            // the node has no field for it.
            case ExprKind::EFinal:
                e->name = sym(a[0]);
                e->type = type(a[1]);
                e->e1 = expr(a[2]);
                break;
            case ExprKind::EParent:
            case ExprKind::EThrow:
            case ExprKind::EReturn: e->e1 = expr(a[0]); break;
            case ExprKind::EBlock:
            case ExprKind::EArrayDecl: e->exprs = exprs(a[0]); break;
            case ExprKind::EField:
            case ExprKind::ESafeNavigator:
                e->e1 = expr(a[0]);
                e->name = sym(a[1]);
                break;
            case ExprKind::EBinop:
                e->name = sym(a[0]);
                // An unknown operator text is not refused here: op becomes Op::None and the name
                // keeps the text.
                e->op = opFromText(e->name.str());
                e->e1 = expr(a[1]);
                e->e2 = expr(a[2]);
                break;
            case ExprKind::ESwitchBinop:
            case ExprKind::EIf:
            case ExprKind::ETernary:
                e->e1 = expr(a[0]);
                e->e2 = expr(a[1]);
                e->e3 = expr(a[2]);
                break;
            case ExprKind::EUnop:
                e->name = sym(a[0]);
                e->op = opFromText(e->name.str());
                e->flag = runtime::isTrue(a[1]);
                e->e1 = expr(a[2]);
                break;
            case ExprKind::ECall:
                e->e1 = expr(a[0]);
                e->exprs = exprs(a[1]);
                break;
            case ExprKind::EWhile:
            case ExprKind::EDoWhile:
            case ExprKind::EArray:
                e->e1 = expr(a[0]);
                e->e2 = expr(a[1]);
                break;
            case ExprKind::EFor:
                e->name = sym(a[0]);
                e->e1 = expr(a[1]);
                e->e2 = expr(a[2]);
                break;
            case ExprKind::ECoalesce:
                e->e1 = expr(a[0]);
                e->e2 = expr(a[1]);
                e->flag = runtime::isTrue(a[2]);
                break;
            case ExprKind::EBreak:
            case ExprKind::EContinue: break;
            case ExprKind::EFunction: {
                // Elements are gathered in a temporary vector because converting each one may
                // itself allocate from the arena; the finished list is stored in one piece.
                std::vector<FunctionArg> args;
                for (const Dynamic& item : items(a[0])) args.push_back(arg(item));
                e->args = arena_.list(args);
                e->e1 = expr(a[1]);
                e->name = sym(a[2]);
                e->type = type(a[3]);
                // A null or any other value that is not a record leaves the flag as the new node
                // had it, without an error.
                if (runtime::AnonObj* o = a[4].anonPtr()) e->flag = runtime::isTrue(o->get("v"));
                break;
            }
            case ExprKind::ENew: {
                e->name = sym(a[0]);
                e->exprs = exprs(a[1]);
                std::vector<runtime::Symbol> params;
                for (const Dynamic& item : items(a[2])) params.push_back(sym(item));
                e->typeParams = arena_.list(params);
                break;
            }
            case ExprKind::ETry:
                e->e1 = expr(a[0]);
                e->name = sym(a[1]);
                e->type = type(a[2]);
                e->e2 = expr(a[3]);
                break;
            case ExprKind::EObject: {
                std::vector<ObjectField> fields;
                for (const Dynamic& item : items(a[0])) {
                    runtime::AnonObj* r = record(item);
                    fields.push_back({sym(r->get("name")), expr(r->get("e"))});
                }
                e->fields = arena_.list(fields);
                break;
            }
            case ExprKind::ESwitch: {
                e->e1 = expr(a[0]);
                std::vector<SwitchCase> cases;
                for (const Dynamic& item : items(a[1])) {
                    runtime::AnonObj* r = record(item);
                    // values goes through exprs(), so null gives an empty list, while expr and
                    // ifExpr may each be null on their own.
                    SwitchCase c;
                    c.values = exprs(r->get("values"));
                    c.expr = expr(r->get("expr"));
                    c.ifExpr = expr(r->get("ifExpr"));
                    cases.push_back(c);
                }
                e->cases = arena_.list(cases);
                e->e2 = expr(a[2]);
                break;
            }
            case ExprKind::EUsing:
                e->value = a[0];
                e->name = sym(a[1]);
                break;
            case ExprKind::EImport:
                e->value = a[0];
                e->name = sym(a[1]);
                e->alias = sym(a[2]);
                break;
            case ExprKind::EImportStar:
            case ExprKind::EPackage: e->name = sym(a[0]); break;
            case ExprKind::EMeta:
                e->name = sym(a[0]);
                e->exprs = exprs(a[1]);
                e->e1 = expr(a[2]);
                break;
            case ExprKind::ECheckType:
                e->e1 = expr(a[0]);
                e->type = type(a[1]);
                break;
        }
        // The position is read after the children, so a wrong shape deeper in the tree is reported
        // before a bad position here.
        e->pmin = runtime::toInt(rec->get("pmin"));
        e->pmax = runtime::toInt(rec->get("pmax"));
        e->line = runtime::toInt(rec->get("line"));
        e->origin = sym(rec->get("origin"));
        // Leaves this level, so siblings do not add up: a block with a thousand plain statements
        // reaches only depth 2. After a throw the count stays raised, which has no effect because
        // the converter is dropped.
        --depth_;
        return e;
    }

    // Has no depth check of its own; the calls to type() and expr() count the levels below it.
    FunctionArg arg(const runtime::Dynamic& v) {
        runtime::AnonObj* r = record(v);
        FunctionArg fa;
        fa.name = sym(r->get("name"));
        fa.opt = runtime::isTrue(r->get("opt"));
        fa.t = type(r->get("t"));
        fa.value = expr(r->get("value"));
        return fa;
    }

    const CType* type(const runtime::Dynamic& v) {
        using runtime::Dynamic;
        if (v.isNull()) return nullptr;
        const runtime::EnumValueObj* def = enumOf(v, ctypeEnum());
        // Uses the same counter as expr(), since types and expressions can contain each other:
        // metadata on an anonymous field holds expressions, and a function holds types.
        if (++depth_ > kMaxTreeDepth || runtime::StackRoom::low()) runtime::throwError("Stack overflow");
        CType* t = arena_.newType();
        t->kind = static_cast<CTypeKind>(def->index);
        const std::vector<Dynamic>& a = def->args;
        switch (t->kind) {
            case CTypeKind::CTPath: {
                std::vector<runtime::Symbol> path;
                for (const Dynamic& item : items(a[0])) path.push_back(sym(item));
                t->path = arena_.list(path);
                // Has to be taken from the value itself, because types() returns an empty list for
                // null as well as for an empty array.
                t->hasParams = !a[1].isNull();
                t->params = types(a[1]);
                break;
            }
            case CTypeKind::CTFun:
                t->params = types(a[0]);
                t->t = type(a[1]);
                break;
            case CTypeKind::CTAnon: {
                std::vector<AnonField> fields;
                for (const Dynamic& item : items(a[0])) {
                    runtime::AnonObj* r = record(item);
                    AnonField f;
                    f.name = sym(r->get("name"));
                    f.t = type(r->get("t"));
                    // The local copy holds on to the array while the loop below runs over the
                    // reference that items() returns.
                    Dynamic meta = r->get("meta");
                    f.hasMeta = !meta.isNull();
                    std::vector<MetaEntry> entries;
                    for (const Dynamic& m : items(meta)) {
                        runtime::AnonObj* mr = record(m);
                        MetaEntry me;
                        me.name = sym(mr->get("name"));
                        // Kept apart from the list for the same reason as hasMeta: both null and
                        // an empty array give a list of size 0.
                        me.hasParams = !mr->get("params").isNull();
                        me.params = exprs(mr->get("params"));
                        entries.push_back(me);
                    }
                    f.meta = arena_.list(entries);
                    fields.push_back(f);
                }
                t->fields = arena_.list(fields);
                break;
            }
            case CTypeKind::CTParent:
            case CTypeKind::CTOpt: t->t = type(a[0]); break;
            case CTypeKind::CTNamed:
                t->name = sym(a[0]);
                t->t = type(a[1]);
                break;
        }
        --depth_;
        return t;
    }

private:
    static const runtime::EnumValueObj* enumOf(const runtime::Dynamic& v, const runtime::EnumInfo& e) {
        const runtime::EnumValueObj* ev = v.enumValuePtr();
        // Comparing addresses tells enums apart even when their indexes are equal: a CInt and an
        // EConst both have index 0, but only one belongs to the expected enum.
        if (ev == nullptr || ev->enumInfo != &e) runtime::throwError("Invalid Cast");
        return ev;
    }
    static runtime::AnonObj* record(const runtime::Dynamic& v) {
        runtime::AnonObj* r = v.anonPtr();
        if (r == nullptr) runtime::throwError("Invalid Cast");
        return r;
    }
    static const runtime::ArrayItems& items(const runtime::Dynamic& v) {
        // A null list reads as empty. The object is static because the function returns a
        // reference, which must outlive the call.
        static const runtime::ArrayItems none;
        if (v.isNull()) return none;
        runtime::ArrayObj* a = v.arrayPtr();
        if (a == nullptr) runtime::throwError("Invalid Cast");
        return a->items;
    }
    // Text is taken with toString(), so a value that is not a string is accepted as a name in its
    // printed form.
    static runtime::Symbol sym(const runtime::Dynamic& v) {
        return v.isNull() ? runtime::Symbol() : runtime::Symbol(runtime::toString(v));
    }
    // Each item passes through expr(), so null items stay in the list as null pointers and keep
    // their positions.
    List<Expr*> exprs(const runtime::Dynamic& v) {
        std::vector<Expr*> out;
        for (const runtime::Dynamic& item : items(v)) out.push_back(expr(item));
        return arena_.list(out);
    }
    List<const CType*> types(const runtime::Dynamic& v) {
        std::vector<const CType*> out;
        for (const runtime::Dynamic& item : items(v)) out.push_back(type(item));
        return arena_.list(out);
    }

    ExprArena& arena_;
    // The number of expr() and type() calls now open, not the number of nodes made.
    uint32_t depth_ = 0;
};

}  // namespace

// A fresh converter for every call starts the depth at 0. The result points into the given arena,
// so the arena must outlive it.
Expr* exprFromValue(const runtime::Dynamic& v, ExprArena& arena) { return FromValue(arena).expr(v); }
const CType* typeFromValue(const runtime::Dynamic& v, ExprArena& arena) { return FromValue(arena).type(v); }
FunctionArg argFromValue(const runtime::Dynamic& v, ExprArena& arena) { return FromValue(arena).arg(v); }

}  // namespace hscriptBase
