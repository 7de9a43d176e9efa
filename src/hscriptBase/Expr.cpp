#include "hscriptBase/Expr.h"

#include <cstring>

#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/Registry.h"

namespace hscriptBase {
namespace {

struct KindRow {
    const char* name;
    int arity;
};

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
const KindRow ctypeKinds[] = {{"CTPath", 2}, {"CTFun", 2}, {"CTAnon", 1}, {"CTParent", 1}, {"CTOpt", 1}, {"CTNamed", 2}};

const char* const opTexts[kOpCount] = {
    "",   "is", "%",   "*",  "/",  "+",  "-",   "<<",  ">>",   ">>>", "|",  "&",  "^",  "==",
    "!=", ">",  "<",   ">=", "<=", "...", "&&", "||",  "=",    "+=",  "-=", "*=", "/=", "%=",
    "<<=", ">>=", ">>>=", "|=", "&=", "^=", "=>", "->", "!",  "++",  "--", "~",
};

template <size_t N>
const runtime::EnumInfo& defineFrom(const char* name, const KindRow (&rows)[N]) {
    std::vector<runtime::EnumInfo::Constructor> ctors;
    for (const KindRow& r : rows) ctors.push_back({runtime::Symbol(r.name), r.arity});
    return runtime::Registry::defineEnum(name, std::move(ctors));
}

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

runtime::Dynamic symbolValue(runtime::Symbol s) { return s.id() == 0 ? runtime::Dynamic() : runtime::Dynamic(s.str()); }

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

Op opFromText(std::string_view text) {
    for (int i = 1; i < kOpCount; ++i)
        if (text == opTexts[i]) return static_cast<Op>(i);
    return Op::None;
}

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
constexpr size_t kChunkBytes = 64 * 1024;
constexpr size_t kExprBlock = 512;
}  // namespace

void* ExprArena::allocate(size_t size, size_t align) {
    auto p = reinterpret_cast<uintptr_t>(cur_);
    uintptr_t aligned = (p + align - 1) & ~(uintptr_t(align) - 1);
    if (cur_ == nullptr || aligned + size > reinterpret_cast<uintptr_t>(end_)) {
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

Expr* ExprArena::newExpr() {
    size_t slot = exprCount_ % kExprBlock;
    if (slot == 0) exprBlocks_.push_back(std::make_unique<Expr[]>(kExprBlock));
    ++exprCount_;
    return &exprBlocks_.back()[slot];
}

CType* ExprArena::newType() { return new (allocate(sizeof(CType), alignof(CType))) CType(); }

// ---- reflective views ----

runtime::Dynamic constToValue(ConstKind k, const runtime::Dynamic& v) {
    if (k == ConstKind::CString) return constEnum().create(2, {v, runtime::Dynamic()});
    return constEnum().create(static_cast<int>(k), {v});
}

runtime::Dynamic typeToValue(const CType* t) {
    using runtime::Dynamic;
    if (t == nullptr) return Dynamic();
    const runtime::EnumInfo& en = ctypeEnum();
    switch (t->kind) {
        case CTypeKind::CTPath:
            return en.create(0, {symbolList(t->path), t->hasParams ? typeList(t->params) : Dynamic()});
        case CTypeKind::CTFun: return en.create(1, {typeList(t->params), typeToValue(t->t)});
        case CTypeKind::CTAnon: {
            std::vector<Dynamic> fields;
            for (const AnonField& f : t->fields) {
                auto rec = runtime::makeAnon();
                rec->set("name", symbolValue(f.name));
                rec->set("t", typeToValue(f.t));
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

runtime::Dynamic exprToValue(const Expr* e) {
    using runtime::Dynamic;
    if (e == nullptr) return Dynamic();
    std::vector<Dynamic> a;
    switch (e->kind) {
        case ExprKind::EConst: a = {constToValue(e->constKind, e->value)}; break;
        case ExprKind::EIdent: a = {symbolValue(e->name), e->hasFlag ? Dynamic(e->flag) : Dynamic()}; break;
        case ExprKind::EVar: a = {symbolValue(e->name), typeToValue(e->type), exprToValue(e->e1), Dynamic()}; break;
        case ExprKind::EFinal: a = {symbolValue(e->name), typeToValue(e->type), exprToValue(e->e1)}; break;
        case ExprKind::EParent:
        case ExprKind::EThrow:
        case ExprKind::EReturn: a = {exprToValue(e->e1)}; break;
        case ExprKind::EBlock:
        case ExprKind::EArrayDecl: a = {exprList(e->exprs)}; break;
        case ExprKind::EField:
        case ExprKind::ESafeNavigator: a = {exprToValue(e->e1), symbolValue(e->name)}; break;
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
            for (const FunctionArg& fa : e->args) {
                auto rec = runtime::makeAnon();
                rec->set("name", symbolValue(fa.name));
                if (fa.opt) rec->set("opt", true);
                if (fa.t) rec->set("t", typeToValue(fa.t));
                if (fa.value) rec->set("value", exprToValue(fa.value));
                args.emplace_back(rec);
            }
            Dynamic options;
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
            a = {exprToValue(e->e1), runtime::makeArray(std::move(cases)), exprToValue(e->e2)};
            break;
        }
        case ExprKind::EUsing: a = {e->value, symbolValue(e->name)}; break;
        case ExprKind::EImport: a = {e->value, symbolValue(e->name), symbolValue(e->alias)}; break;
        case ExprKind::EImportStar:
        case ExprKind::EPackage: a = {Dynamic(e->name.str())}; break;
        case ExprKind::EMeta: a = {symbolValue(e->name), exprList(e->exprs), exprToValue(e->e1)}; break;
        case ExprKind::ECheckType: a = {exprToValue(e->e1), typeToValue(e->type)}; break;
    }
    auto rec = runtime::makeAnon();
    rec->set("e", exprDefEnum().create(static_cast<int>(e->kind), std::move(a)));
    rec->set("pmin", e->pmin);
    rec->set("pmax", e->pmax);
    rec->set("origin", symbolValue(e->origin));
    rec->set("line", e->line);
    return Dynamic(rec);
}

}  // namespace hscriptBase
