/*
 * Writes expression trees and type annotations back out as script text. `expr` and `type` walk a
 * tree recursively and append to the shared `buf`, while `tabs` holds the indentation of the block
 * or object being written. `exprToString` and `typeToString` clear both before they start and hand
 * the text over at the end, whereas the other writers only append, so several calls can build one
 * text. The class registration at the end offers the same operations to scripts, converting each
 * reflective tree to native nodes first.
 */
#include "hscriptBase/Printer.h"

#include "runtime/ClassInfo.h"
#include "runtime/EnumInfo.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace hscriptBase {

// Both fields are cleared first because direct calls to `expr`, or an earlier call that threw
// halfway, can leave text or indentation behind. The text is moved out, so `buf` must not be
// relied on afterwards.
std::string Printer::exprToString(const Expr* e) {
    buf.clear();
    tabs.clear();
    expr(e);
    return std::move(buf);
}

std::string Printer::typeToString(const CType* t) {
    buf.clear();
    tabs.clear();
    type(t);
    return std::move(buf);
}

// Uses a printer of its own, so no text being built elsewhere is disturbed.
std::string Printer::toString(const Expr* e) { return Printer().exprToString(e); }

std::string Printer::errorToString(const Error& e) { return e.toString(); }

// A missing type means there is no annotation, so nothing is written, not even the colon. `type`
// itself raises an error on null.
void Printer::addType(const CType* t) {
    if (t == nullptr) return;
    buf += " : ";
    type(t);
}

// Separators go between items only; an empty list adds nothing, and a null item shows as the
// placeholder written by `expr`.
void Printer::list(const List<Expr*>& l) {
    for (uint32_t i = 0; i < l.size; ++i) {
        if (i) buf += ", ";
        expr(l[i]);
    }
}

void Printer::type(const CType* t) {
    if (t == nullptr) runtime::throwError("Null Object Reference");
    switch (t->kind) {
        case CTypeKind::CTPath:
            for (uint32_t i = 0; i < t->path.size; ++i) {
                if (i) buf += '.';
                buf += t->path[i].str();
            }
            // Decided by the flag and not by the count, so a path marked as having parameters gets
            // its angle brackets even if the list is empty.
            if (t->hasParams) {
                buf += '<';
                for (uint32_t i = 0; i < t->params.size; ++i) {
                    if (i) buf += ", ";
                    type(t->params[i]);
                }
                buf += '>';
            }
            break;
        case CTypeKind::CTFun: {
            // One named parameter is enough to switch the whole type to the bracketed form, so all
            // parameters are looked at before anything is written. This pass also rejects null
            // parameters, which the loops below rely on when they read `kind`.
            bool named = false;
            for (const CType* a : t->params) {
                if (a == nullptr) runtime::throwError("Null Object Reference");
                if (a->kind == CTypeKind::CTNamed) named = true;
            }
            if (named) {
                buf += '(';
                for (uint32_t i = 0; i < t->params.size; ++i) {
                    if (i) buf += ", ";
                    const CType* a = t->params[i];
                    if (a->kind == CTypeKind::CTNamed) {
                        type(a);
                    } else {
                        buf += "_:";
                        type(a);
                    }
                }
                buf += ")->";
                type(t->t);
            } else if (t->params.empty()) {
                // A function without parameters would otherwise print as its result type alone.
                buf += "Void -> ";
                type(t->t);
            } else {
                // Each parameter is followed by an arrow, giving `Int -> String -> Void`. A
                // parameter that is itself a function gets its brackets from the CTParent around
                // it; none are added here.
                for (const CType* a : t->params) {
                    type(a);
                    buf += " -> ";
                }
                type(t->t);
            }
            break;
        }
        case CTypeKind::CTAnon:
            buf += '{';
            for (uint32_t i = 0; i < t->fields.size; ++i) {
                // The first field follows a space and the others a comma, so two fields print as
                // `{ x : Int, y : Int }` and none as `{}`.
                buf += i ? ", " : " ";
                buf += t->fields[i].name.str();
                buf += " : ";
                type(t->fields[i].t);
            }
            buf += t->fields.empty() ? "}" : " }";
            break;
        case CTypeKind::CTParent:
            buf += '(';
            type(t->t);
            buf += ')';
            break;
        case CTypeKind::CTOpt:
            buf += '?';
            type(t->t);
            break;
        case CTypeKind::CTNamed:
            buf += t->name.str();
            buf += ':';
            type(t->t);
            break;
    }
}

namespace {
// The dotted name of a class or enum value, or nothing for any other value.
bool typePath(const runtime::Dynamic& v, std::string& out) {
    // When neither test succeeds, `out` is left as it was, so callers must look at the result
    // before using the path.
    if (const runtime::ClassInfo* c = v.classPtr()) {
        out = c->name;
        return true;
    }
    if (const runtime::EnumInfo* e = v.enumPtr()) {
        out = e->name;
        return true;
    }
    return false;
}
}  // namespace

// Appends the text of one node and, through recursion, of everything below it. A null node is
// written as a visible placeholder instead of raising an error, so an incomplete tree can still be
// printed.
void Printer::expr(const Expr* e) {
    if (e == nullptr) {
        buf += "??NULL??";
        return;
    }
    needRoom(e);
    switch (e->kind) {
        case ExprKind::EConst:
            switch (e->constKind) {
                case ConstKind::CInt: buf += std::to_string(e->value.intValue()); break;
                case ConstKind::CFloat: buf += runtime::formatFloat(e->value.floatValue()); break;
                case ConstKind::CString:
                    buf += '"';
                    for (char c : e->value.stringValue()) {
                        // A quote, newline, carriage return or tab becomes its two-character
                        // escape, which keeps a quote inside the text from ending the literal;
                        // other characters go out unchanged.
                        switch (c) {
                            case '"': buf += "\\\""; break;
                            case '\n': buf += "\\n"; break;
                            case '\r': buf += "\\r"; break;
                            case '\t': buf += "\\t"; break;
                            default: buf += c;
                        }
                    }
                    buf += '"';
                    break;
            }
            break;
        case ExprKind::EIdent: buf += e->name.str(); break;
        case ExprKind::EVar:
            buf += "var ";
            buf += e->name.str();
            addType(e->type);
            if (e->e1) {
                buf += " = ";
                expr(e->e1);
            }
            break;
        case ExprKind::EParent:
            buf += '(';
            expr(e->e1);
            buf += ')';
            break;
        case ExprKind::EBlock:
            // Handled apart so that an empty block stays on one line.
            if (e->exprs.empty()) {
                buf += "{}";
                break;
            }
            // Added before the statements so that nested blocks start their lines one tab further
            // in. A block holding only `x` prints as an opening brace, a line with a tab and `x;`,
            // and the closing brace.
            tabs += '\t';
            buf += "{\n";
            for (Expr* s : e->exprs) {
                buf += tabs;
                expr(s);
                buf += ";\n";
            }
            // Undoes the tab added above; without it the statements after this block would be
            // indented too far. The string holds tabs only, so it does not matter which one is
            // removed.
            tabs.erase(0, 1);
            buf += '}';
            break;
        case ExprKind::EField:
            expr(e->e1);
            buf += '.';
            buf += e->name.str();
            break;
        case ExprKind::EBinop:
            // No brackets are added for priority. Grouping shows only where the tree holds an
            // EParent, so a product whose right side is a bare sum prints as `a * b + c`.
            expr(e->e1);
            buf += ' ';
            buf += e->name.str();
            buf += ' ';
            expr(e->e2);
            break;
        case ExprKind::EUnop:
            // The flag tells a prefix from a postfix operator, as in `-x` and `x++`.
            if (e->flag) {
                buf += e->name.str();
                expr(e->e1);
            } else {
                expr(e->e1);
                buf += e->name.str();
            }
            break;
        case ExprKind::ECall: {
            const Expr* f = e->e1;
            if (f == nullptr) {
                buf += "??NULL??";
            } else if (f->kind == ExprKind::EConst || f->kind == ExprKind::EIdent || f->kind == ExprKind::EField) {
                expr(f);
            } else {
                // A callee other than a constant, a name or a field is bracketed so that the
                // argument list applies to all of it. Calling the result of `f(1)` with 2 has an
                // ECall as callee and prints as `(f(1))(2)`.
                buf += '(';
                expr(f);
                buf += ')';
            }
            buf += '(';
            list(e->exprs);
            buf += ')';
            break;
        }
        case ExprKind::EIf:
            buf += "if( ";
            expr(e->e1);
            buf += " ) ";
            expr(e->e2);
            // The else branch is optional; its absence must not reach `expr`, which would write
            // the null placeholder.
            if (e->e3) {
                buf += " else ";
                expr(e->e3);
            }
            break;
        case ExprKind::EWhile:
            buf += "while( ";
            expr(e->e1);
            buf += " ) ";
            expr(e->e2);
            break;
        case ExprKind::EDoWhile:
            buf += "do ";
            // The operands keep the same places as in EWhile, condition in `e1` and body in `e2`;
            // only the order of writing differs.
            expr(e->e2);
            buf += " while ( ";
            expr(e->e1);
            buf += " )";
            break;
        case ExprKind::EFor:
            buf += "for( ";
            buf += e->name.str();
            buf += " in ";
            expr(e->e1);
            buf += " ) ";
            expr(e->e2);
            break;
        case ExprKind::EBreak: buf += "break"; break;
        case ExprKind::EContinue: buf += "continue"; break;
        case ExprKind::EFunction:
            buf += "function";
            // Id 0 means an anonymous function, which gets no name and no extra space before the
            // bracket.
            if (e->name.id()) {
                buf += ' ';
                buf += e->name.str();
            }
            buf += '(';
            for (uint32_t i = 0; i < e->args.size; ++i) {
                if (i) buf += ", ";
                const FunctionArg& a = e->args[i];
                // The mark comes before the name and the type after it, as in `function f(?x :
                // Int)`.
                if (a.opt) buf += '?';
                buf += a.name.str();
                addType(a.t);
            }
            buf += ')';
            addType(e->type);
            buf += ' ';
            expr(e->e1);
            break;
        case ExprKind::EReturn:
            buf += "return";
            // A bare return has no operand and gets no trailing space.
            if (e->e1) {
                buf += ' ';
                expr(e->e1);
            }
            break;
        case ExprKind::EArray:
            expr(e->e1);
            buf += '[';
            expr(e->e2);
            buf += ']';
            break;
        case ExprKind::EArrayDecl:
            buf += '[';
            list(e->exprs);
            buf += ']';
            break;
        case ExprKind::ENew:
            buf += "new ";
            buf += e->name.str();
            buf += '(';
            list(e->exprs);
            buf += ')';
            break;
        case ExprKind::EThrow:
            buf += "throw ";
            expr(e->e1);
            break;
        case ExprKind::ETry:
            buf += "try ";
            expr(e->e1);
            buf += " catch( ";
            buf += e->name.str();
            // The type of the caught variable is optional, and `addType` leaves it out when it is
            // null.
            addType(e->type);
            buf += ") ";
            expr(e->e2);
            break;
        case ExprKind::EObject:
            if (e->fields.empty()) {
                buf += "{}";
                break;
            }
            // Uses the same indentation scheme as EBlock, so objects and blocks can be nested in
            // each other.
            tabs += '\t';
            buf += "{\n";
            for (const ObjectField& f : e->fields) {
                buf += tabs;
                buf += f.name.str();
                buf += " : ";
                expr(f.e);
                // The comma follows the last field as well: one field `x` with the value 1 prints
                // as a line with a tab and `x : 1,` before the closing brace.
                buf += ",\n";
            }
            tabs.erase(0, 1);
            buf += '}';
            break;
        case ExprKind::ETernary:
            expr(e->e1);
            buf += " ? ";
            expr(e->e2);
            buf += " : ";
            expr(e->e3);
            break;
        case ExprKind::ESwitch:
            buf += "switch( ";
            expr(e->e1);
            buf += ") {";
            // The first case follows the opening brace on the same line, and a line break ends
            // each case. Values 1 and 2 sharing the body `a` print as `case 1, 2: a;`.
            for (const SwitchCase& c : e->cases) {
                buf += "case ";
                list(c.values);
                buf += ": ";
                expr(c.expr);
                buf += ";\n";
            }
            // The default branch is kept in `e2`, apart from the cases, so it comes last; null
            // means the switch has none.
            if (e->e2) {
                buf += "default: ";
                expr(e->e2);
                buf += ";\n";
            }
            buf += '}';
            break;
        case ExprKind::EUsing: {
            std::string n;
            // Nothing at all is written, the keyword included, when the value is neither a class
            // nor an enum.
            if (typePath(e->value, n)) buf += "using " + n;
            break;
        }
        case ExprKind::EImport: {
            std::string n;
            if (!typePath(e->value, n)) break;
            buf += "import " + n;
            // An alias counts as absent both when its id is 0 and when its text is empty, so `as`
            // is not left without a name.
            if (e->alias.id() && !e->alias.str().empty()) buf += " as " + e->alias.str();
            break;
        }
        case ExprKind::EMeta:
            buf += '@';
            buf += e->name.str();
            // Brackets appear only when there are arguments. The annotated expression follows
            // after a space in both cases.
            if (!e->exprs.empty()) {
                buf += '(';
                list(e->exprs);
                buf += ')';
            }
            buf += ' ';
            expr(e->e1);
            break;
        case ExprKind::ECheckType:
            // The brackets are part of the syntax of a type check, so they are written here and
            // need no EParent in the tree.
            buf += '(';
            expr(e->e1);
            addType(e->type);
            buf += ')';
            break;
        // These kinds append nothing, not even the placeholder used for null, so only the text of
        // the surrounding node remains. They are listed by name and there is no default label,
        // which lets a compiler report a kind added to the enum but not handled here.
        case ExprKind::EFinal:
        case ExprKind::ESwitchBinop:
        case ExprKind::ECoalesce:
        case ExprKind::ESafeNavigator:
        case ExprKind::EImportStar:
        case ExprKind::EPackage: break;
    }
}

}  // namespace hscriptBase

LUMEN_CLASS(hscriptBase::Printer, "hscriptBase.Printer", void) {
    using hscriptBase::Printer;
    b.constructor(+[](runtime::Args) -> runtime::Ref<runtime::Object> { return runtime::make<Printer>(); }, 0, 0);
    // Scripts read the text gathered by `expr`, `type` and `addType` from this field, since those
    // methods return nothing. It is not cleared between such calls.
    b.var<&Printer::buf>("buf");
    b.var<&Printer::tabs>("tabs");
    b.method<&Printer::add>("add");
    // Each tree is converted in a fresh arena, so what is appended outlives it.
    b.method(
        "expr",
        +[](runtime::Object* self, runtime::Args a) -> runtime::Dynamic {
            auto arena = runtime::make<hscriptBase::ExprArena>();
            static_cast<Printer*>(self)->expr(hscriptBase::exprFromValue(a[0], *arena));
            return {};
        },
        1, 1);
    b.method(
        "type",
        +[](runtime::Object* self, runtime::Args a) -> runtime::Dynamic {
            auto arena = runtime::make<hscriptBase::ExprArena>();
            static_cast<Printer*>(self)->type(hscriptBase::typeFromValue(a[0], *arena));
            return {};
        },
        1, 1);
    b.method(
        "addType",
        +[](runtime::Object* self, runtime::Args a) -> runtime::Dynamic {
            auto arena = runtime::make<hscriptBase::ExprArena>();
            // Null is passed on without conversion, so a missing type adds no text, as in a native
            // call.
            static_cast<Printer*>(self)->addType(a[0].isNull() ? nullptr : hscriptBase::typeFromValue(a[0], *arena));
            return {};
        },
        1, 1);
    // Scripts hand trees over as their reflective values.
    b.method(
        "exprToString",
        +[](runtime::Object* self, runtime::Args a) -> runtime::Dynamic {
            auto arena = runtime::make<hscriptBase::ExprArena>();
            // The text is finished before the arena goes away at the end of the call, so the
            // result refers to none of the nodes.
            return runtime::Dynamic(static_cast<Printer*>(self)->exprToString(hscriptBase::exprFromValue(a[0], *arena)));
        },
        1, 1);
    b.method(
        "typeToString",
        +[](runtime::Object* self, runtime::Args a) -> runtime::Dynamic {
            auto arena = runtime::make<hscriptBase::ExprArena>();
            return runtime::Dynamic(static_cast<Printer*>(self)->typeToString(hscriptBase::typeFromValue(a[0], *arena)));
        },
        1, 1);
    b.staticMethod(
        "toString",
        +[](runtime::Object*, runtime::Args a) -> runtime::Dynamic {
            auto arena = runtime::make<hscriptBase::ExprArena>();
            // Works without an instance, so the `buf` and `tabs` of a script's own printers stay
            // unchanged.
            return runtime::Dynamic(Printer::toString(hscriptBase::exprFromValue(a[0], *arena)));
        },
        1, 1);
    b.staticMethod(
        "errorToString",
        +[](runtime::Object*, runtime::Args a) -> runtime::Dynamic {
            // A missing argument and a value that `errorOf` finds no error in both end as a null
            // pointer, so one check below covers the two cases before the pointer is used.
            auto* err = a.empty() ? nullptr : hscriptBase::errorOf(a[0]);
            if (err == nullptr) runtime::throwError("Null Object Reference");
            return runtime::Dynamic(Printer::errorToString(*err));
        },
        1, 1);
}
