/*
 * Turns a parse into strings and numbers that a test can compare in one line. Source text goes
 * through `parse()`, and the tree comes back either as printer text or as a prefix form that shows
 * the grouping, while a syntax error comes back as a `Failure`. Without a parser argument each
 * call uses a new one, so options set in one test cannot reach another.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "hscriptBase/Error.h"
#include "hscriptBase/Parser.h"
#include "hscriptBase/Printer.h"
#include "runtime/ScriptException.h"

namespace fixture {

// What a failed parse reported.
struct Failure {
    std::string text;  // the whole error line
    // Stays at -1, like pmax and line, when no error record was found, so it cannot be mistaken
    // for a real offset 0.
    int pmin = -1;
    int pmax = -1;
    int line = -1;
    // Means something only when an error record was found; otherwise it just keeps this default.
    hscriptBase::ErrorKind kind = hscriptBase::ErrorKind::EDuplicate;
};

// The returned tree is used after `local` is destroyed, so its nodes must not depend on the parser
// that built them.
inline hscriptBase::Tree parse(const std::string& src, hscriptBase::Parser* parser = nullptr) {
    hscriptBase::Parser local;
    return (parser ? *parser : local).parseString(src);
}

inline std::string printed(const std::string& src, hscriptBase::Parser* parser = nullptr) {
    hscriptBase::Tree t = parse(src, parser);
    return hscriptBase::Printer::toString(t.root);
}

// The failure of a parse; a text with "no error" when it parsed.
inline Failure failure(const std::string& src, hscriptBase::Parser* parser = nullptr) {
    try {
        parse(src, parser);
    } catch (const runtime::ScriptException& ex) {
        // Null when the thrown value is some other kind of value; the prefix below then makes the
        // comparison fail with a readable cause.
        hscriptBase::Error* e = hscriptBase::errorOf(ex.value());
        if (e == nullptr) return Failure{"not an Error: " + std::string(ex.what())};
        return Failure{e->toString(), e->pmin, e->pmax, e->line, e->e.kind};
    }
    return Failure{"no error"};
}

}  // namespace fixture

namespace fixture {

// The grouping of a tree: operators as prefix lists, "(op a b)"; prefix unary "(!a)", postfix
// "(a++)", ternary "(? c a b)", coalescing "(?? a b)", parentheses "[x]"; the rest printed.
inline std::string shape(const hscriptBase::Expr* e) {
    using hscriptBase::ExprKind;
    // Lets the cases below recurse into an optional child without checking it first.
    if (e == nullptr) return "null";
    switch (e->kind) {
        case ExprKind::EBinop: return "(" + e->name.str() + " " + shape(e->e1) + " " + shape(e->e2) + ")";
        case ExprKind::EUnop: return e->flag ? "(" + e->name.str() + shape(e->e1) + ")" : "(" + shape(e->e1) + e->name.str() + ")";
        case ExprKind::ETernary: return "(? " + shape(e->e1) + " " + shape(e->e2) + " " + shape(e->e3) + ")";
        case ExprKind::ECoalesce: return std::string(e->flag ? "(?" "?= " : "(?" "? ") + shape(e->e1) + " " + shape(e->e2) + ")";
        case ExprKind::EParent: return "[" + shape(e->e1) + "]";
        case ExprKind::EField: return shape(e->e1) + "." + e->name.str();
        case ExprKind::ESafeNavigator: return shape(e->e1) + "?." + e->name.str();
        case ExprKind::EArray: return shape(e->e1) + "[" + shape(e->e2) + "]";
        case ExprKind::ECall: {
            std::string s = shape(e->e1) + "(";
            for (uint32_t i = 0; i < e->exprs.size; ++i) s += (i ? ", " : "") + shape(e->exprs[i]);
            return s + ")";
        }
        // Shows parameter names only, so `(x : Int) -> x` becomes `fn(x) ret x` and a lost type
        // would not be noticed here.
        case ExprKind::EFunction: {
            std::string s = "fn(";
            for (uint32_t i = 0; i < e->args.size; ++i) s += (i ? "," : "") + e->args[i].name.str();
            return s + ") " + shape(e->e1);
        }
        case ExprKind::EReturn: return "ret " + shape(e->e1);
        // The printer takes over the whole subtree, so grouping below such a node, a block for
        // instance, is not shown.
        default: return hscriptBase::Printer::toString(e);
    }
}

// The temporary tree lives until the end of the full expression, so the root stays valid during
// the walk.
inline std::string shapeOf(const std::string& src) { return shape(parse(src).root); }

}  // namespace fixture
