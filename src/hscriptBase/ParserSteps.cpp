/*
 * Exposes the steps of `Parser` to scripts by filling a class builder with properties and methods.
 * A typical entry turns its script arguments into native tokens, nodes or types, calls one parser
 * method and turns the result back into a script value. The steps share the state kept on the
 * parser object: the read position, the character read ahead, the pushed-back tokens and the
 * arena. What a step returns therefore depends on the steps called before it, and a text has to be
 * started before tokens are read from it.
 */
#include "hscriptBase/ParserSteps.h"

#include <algorithm>

#include "hscriptBase/Parser.h"
#include "hscriptBase/ParserShared.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/EnumValueObj.h"
#include "runtime/MapObj.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace hscriptBase {

namespace {

using runtime::Args;
using runtime::Dynamic;
using runtime::Object;
using runtime::Symbol;
using parsing::pmaxOf;
using parsing::pminOf;

// The cast is unchecked, so an entry that uses it must be called on a `Parser` object.
Parser& self(Object* o) { return *static_cast<Parser*>(o); }

// Id 0 counts as no name and becomes null rather than an empty string.
Dynamic nameOrNull(Symbol s) { return s.id() == 0 ? Dynamic() : Dynamic(s.str()); }
Symbol nameOf(const Dynamic& v) { return Symbol(runtime::toString(v)); }

// Takes a pointer and a count so that both a `std::vector` and an arena `List` can be passed. A
// count of zero gives an empty array, not null.
Dynamic exprValues(const Expr* const* items, size_t n) {
    std::vector<Dynamic> out;
    for (size_t i = 0; i < n; ++i) out.push_back(exprToValue(items[i]));
    return Dynamic(runtime::makeArray(std::move(out)));
}

Dynamic argValues(const FunctionArg* items, size_t n) {
    std::vector<Dynamic> out;
    for (size_t i = 0; i < n; ++i) out.push_back(argToValue(items[i]));
    return Dynamic(runtime::makeArray(std::move(out)));
}

// Returns the array's own storage, not a copy, so the reference holds only as long as the array
// does. Null and a value of another type raise different messages.
const runtime::ArrayItems& itemsOf(const Dynamic& v) {
    runtime::ArrayObj* a = v.arrayPtr();
    if (a == nullptr) runtime::throwError(v.isNull() ? "Null Object Reference" : "Invalid Cast");
    return a->items;
}

// Each character of the set marked true, by its code.
Dynamic charTable(const std::string& chars) {
    // The table ends at the highest code in the set. For "+!" the `+` (43) grows it to 44 entries
    // and marks entry 43, then `!` (33) fits and is only marked. The unsigned type keeps codes
    // above 127 from turning into negative indexes.
    std::vector<Dynamic> marks;
    for (unsigned char c : chars) {
        if (marks.size() <= c) marks.resize(c + 1, Dynamic(false));
        marks[c] = Dynamic(true);
    }
    return Dynamic(runtime::makeArray(std::move(marks)));
}

// Maps operator texts to priorities, or to true for the right-associative ones alone; a
// left-associative operator is then absent rather than false. Op value 0 is left out of both
// tables. The map is built on each call, so a script that changes it does not change the parser.
Dynamic operatorTable(bool rightAssociativeOnly) {
    auto table = runtime::makeMap(runtime::MapObj::Flavor::String);
    for (int i = 1; i < kOpCount; ++i) {
        auto op = static_cast<Op>(i);
        if (!rightAssociativeOnly)
            table->set(Dynamic(opText(op)), Dynamic(Parser::priority(op)));
        else if (Parser::rightAssociative(op))
            table->set(Dynamic(opText(op)), Dynamic(true));
    }
    return Dynamic(table);
}

}  // namespace

void ParserSteps::describe(runtime::ClassBuilder<Parser>& b) {
    // The parser, ready for a step: an arena for the nodes it builds (a parse gives its own
    // back at the end), and a read position inside the text, since scripts may set `readPos`
    // anywhere; a position moved out of the text drops the character read ahead.
    static constexpr auto ready = [](Object* o) -> Parser& {
        Parser& p = self(o);
        // An arena already there is kept, so the nodes of several steps in a row share one.
        if (!p.arena_) p.arena_ = runtime::make<ExprArena>();
        // A position equal to the size is allowed and means the end of the text. With a size of
        // 10, a position of 25 becomes 10 and one of -3 becomes 0.
        if (p.readPos < 0 || p.readPos > p.inputSize_) {
            p.readPos = std::clamp(p.readPos, 0, p.inputSize_);
            p.pending_ = -1;
        }
        // At the start of the text nothing has been read ahead, so after a script rewinds to 0 an
        // old character must not come out first.
        if (p.readPos == 0) p.pending_ = -1;
        return p;
    };
    // Arguments are converted into the arena the step itself builds in, so a tree that joins both
    // stays whole. A repeated `ready` changes nothing further, which lets an entry use `ready` and
    // `arena` in one expression.
    static constexpr auto arena = [](Object* o) -> ExprArena& { return *ready(o).arena_; };

    // An operator joined to a tree read already, regrouped by the operators' levels, the way
    // a right-recursive reading would (the parse itself regroups a whole chain at once).
    struct Regroup {
        Parser& p;
        // Fills a binary node. The operator is stored twice, as its name and as its `Op` code, and
        // both must agree: the grouping reads the code while the printer writes the name.
        Expr* binop(Symbol name, Expr* l, Expr* r, int32_t pmin, int32_t pmax) {
            Expr* n = p.node(ExprKind::EBinop);
            n->name = name;
            n->op = opFromText(name.str());
            n->e1 = l;
            n->e2 = r;
            return p.finish(n, pmin, pmax);
        }
        Expr* ternary(Expr* c, Expr* a, Expr* b, int32_t pmin, int32_t pmax) {
            Expr* n = p.node(ExprKind::ETernary);
            n->e1 = c;
            n->e2 = a;
            n->e3 = b;
            return p.finish(n, pmin, pmax);
        }
        // Joins `e1 op e`, where `e` was read as a whole, and moves `op` down the left side of `e`
        // while it binds at least as tightly; a lower priority number binds tighter. Joining `a -`
        // to `b - c` finds equal priorities and a left-associative operator, so it returns `(a -
        // b) - c` instead of `a - (b - c)`.
        Expr* makeBinop(Symbol op, Expr* e1, Expr* e) {
            const Op code = opFromText(op.str());
            const bool right = Parser::rightAssociative(code);
            // Without a right operand the node still gets made, with an empty right side and the
            // span of the left one.
            if (e == nullptr) return binop(op, e1, nullptr, pminOf(e1), pmaxOf(e1));
            if (e->kind == ExprKind::EBinop && Parser::priority(code) <= Parser::priority(e->op) && !right)
                return binop(e->name, makeBinop(op, e1, e->e1), e->e2, pminOf(e1), pmaxOf(e->e2));
            // The operator goes into the condition: `a + ` joined to `c ? x : y` becomes `(a + c)
            // ? x : y`. A right-associative operator skips this and keeps the whole ternary as its
            // right operand.
            if (e->kind == ExprKind::ETernary && !right) return ternary(makeBinop(op, e1, e->e1), e->e2, e->e3, pminOf(e1), e->pmax);
            return binop(op, e1, e, pminOf(e1), e->pmax);
        }
        // A prefix operator belongs to the leftmost operand alone, so it is passed down the left
        // side until it meets neither a binary node nor a ternary. `!` applied to `a && b` gives
        // `(!a) && b`. A null operand gives null.
        Expr* makeUnop(Symbol op, Expr* e) {
            if (e == nullptr) return nullptr;
            if (e->kind == ExprKind::EBinop) return binop(e->name, makeUnop(op, e->e1), e->e2, pminOf(e->e1), pmaxOf(e->e2));
            if (e->kind == ExprKind::ETernary) return ternary(makeUnop(op, e->e1), e->e2, e->e3, pminOf(e->e1), pmaxOf(e->e3));
            Expr* n = p.node(ExprKind::EUnop);
            n->name = op;
            n->op = opFromText(op.str());
            // Marks the operator as a prefix; `Printer` writes it after the operand when this is
            // false.
            n->flag = true;
            n->e1 = e;
            return p.finish(n, e->pmin, e->pmax);
        }
    };

    b.property("opPriority", +[](Object*) { return operatorTable(false); }, nullptr);
    b.property("opRightAssoc", +[](Object*) { return operatorTable(true); }, nullptr);
    // Assigning starts the new text under the origin the parser has at that moment.
    b.property("input", +[](Object* o) -> Dynamic { return self(o).inputText(); },
               +[](Object* o, const Dynamic& v) { self(o).beginText(runtime::toString(v), self(o).origin); });
    // The character read ahead, or -1 when there is none.
    b.property("char", +[](Object* o) -> Dynamic { return self(o).pending_; }, nullptr);
    b.property("ops", +[](Object* o) { return charTable(self(o).opChars); }, nullptr);
    b.property("idents", +[](Object* o) { return charTable(self(o).identChars); }, nullptr);
    // Reading gives copies of the pushed-back tokens with their positions. Changing a record has
    // no effect on the parser until the array is assigned back.
    b.property("tokens", +[](Object* o) -> Dynamic {
        std::vector<Dynamic> out;
        for (const Parser::Pushed& p : self(o).tokens_) {
            auto rec = runtime::makeAnon();
            rec->set("t", tokenToValue(p.t));
            rec->set("min", p.min);
            rec->set("max", p.max);
            out.emplace_back(rec);
        }
        return Dynamic(runtime::makeArray(std::move(out)));
    }, +[](Object* o, const Dynamic& v) {
        // The new list is complete before it replaces the old one, so a record that fails to
        // convert leaves the parser's tokens as they were.
        std::vector<Parser::Pushed> tokens;
        for (const Dynamic& rec : itemsOf(v))
            tokens.push_back({tokenFromValue(runtime::getField(rec, "t")), runtime::toInt(runtime::getField(rec, "min")),
                              runtime::toInt(runtime::getField(rec, "max"))});
        self(o).tokens_ = std::move(tokens);
    });
    // One record per open "#if" chain, innermost last: `r` is whether its branch is read.
    b.property("preprocStack", +[](Object* o) -> Dynamic {
        std::vector<Dynamic> out;
        for (const Parser::Chain& c : self(o).chains_) {
            auto rec = runtime::makeAnon();
            rec->set("r", c.r);
            out.emplace_back(rec);
        }
        return Dynamic(runtime::makeArray(std::move(out)));
    }, nullptr);
    b.staticProperty("notAllowedFieldNames", +[](Object*) { return runtime::toDynamic(Parser::notAllowedFieldNames()); }, nullptr);

    // Nodes and their positions.
    b.method("mk", +[](Object* o, Args a) -> Dynamic {
        // A null expression stays null instead of being wrapped in a node with nothing inside.
        if (a[0].isNull()) return Dynamic();
        auto rec = runtime::makeAnon();
        rec->set("e", a[0]);
        // A bound left out is taken from the token last read: `mk(e, 4)` starts at 4 and ends at
        // `tokenMax`.
        rec->set("pmin", a[1].isNull() ? self(o).tokenMin : runtime::toInt(a[1]));
        rec->set("pmax", a[2].isNull() ? self(o).tokenMax : runtime::toInt(a[2]));
        rec->set("origin", self(o).origin);
        rec->set("line", self(o).line);
        return Dynamic(rec);
    }, 1, 3, {nullptr, nullptr});
    b.method("expr", +[](Object*, Args a) { return runtime::getField(a[0], "e"); }, 1, 1);
    // A missing node counts as position 0, so callers can ask for the position of an optional
    // operand.
    b.method("pmin", +[](Object*, Args a) -> Dynamic { return a[0].isNull() ? 0 : runtime::toInt(runtime::getField(a[0], "pmin")); }, 1, 1);
    b.method("pmax", +[](Object*, Args a) -> Dynamic { return a[0].isNull() ? 0 : runtime::toInt(runtime::getField(a[0], "pmax")); }, 1, 1);
    b.method("isBlock", +[](Object* o, Args a) -> Dynamic { return Parser::isBlock(exprFromValue(a[0], arena(o))); }, 1, 1);

    // Errors and token tests.
    b.method("error", +[](Object* o, Args a) -> Dynamic {
        ErrorDef e = ErrorDef::fromValue(a[0]);
        ready(o).error(e.kind, e.args, runtime::toInt(a[1]), runtime::toInt(a[2]));
        // Reached only when `error` returns instead of throwing.
        return Dynamic();
    }, 3, 3);
    b.method("unexpected", +[](Object* o, Args a) -> Dynamic { return exprToValue(ready(o).unexpected(tokenFromValue(a[0]))); }, 1, 1);
    b.method("invalidChar", +[](Object* o, Args a) -> Dynamic { ready(o).invalidChar(runtime::toInt(a[0])); return Dynamic(); }, 1, 1);
    // Only the kind of the given token is passed on, so a name or operator inside it plays no part
    // here; `ensureToken` passes the whole token.
    b.method("ensure", +[](Object* o, Args a) -> Dynamic { ready(o).ensure(tokenFromValue(a[0]).kind); return Dynamic(); }, 1, 1);
    b.method("ensureToken", +[](Object* o, Args a) -> Dynamic { ready(o).ensureToken(tokenFromValue(a[0])); return Dynamic(); }, 1, 1);
    b.method("maybe", +[](Object* o, Args a) -> Dynamic { return ready(o).maybe(tokenFromValue(a[0])); }, 1, 1);
    // Null tells the script that no identifier was obtained.
    b.method("getIdent", +[](Object* o, Args a) { return nameOrNull(ready(o).getIdent(runtime::isTrue(a[0]))); }, 0, 1, {true});

    // The lexer and the preprocessor.
    b.method("initParser", +[](Object* o, Args a) -> Dynamic { ready(o).initParser(runtime::toString(a[0])); return Dynamic(); }, 1, 1);
    b.method("readChar", +[](Object* o, Args) -> Dynamic { return ready(o).readChar(); }, 0, 0);
    b.method("token", +[](Object* o, Args) { return tokenToValue(ready(o).token()); }, 0, 0);
    b.method("_token", +[](Object* o, Args) { return tokenToValue(ready(o).lexToken()); }, 0, 0);
    b.method("push", +[](Object* o, Args a) -> Dynamic { ready(o).push(tokenFromValue(a[0])); return Dynamic(); }, 1, 1);
    // (closing quote code): the string read up to it, the opening quote being read already.
    b.method("readString", +[](Object* o, Args a) { return ready(o).readString(runtime::toInt(a[0])).value; }, 1, 1);
    // (the comment's opening, "//" or "/*"; the character just read): the token after it.
    b.method("tokenComment", +[](Object* o, Args a) {
        Parser& p = ready(o);
        int c = 0;
        // The character handed back in `c` was already taken from the text, so it is kept as the
        // one read ahead; without this the next token would lose it.
        if (p.skipComment(runtime::toString(a[0]) == "/*", c)) p.pending_ = c;
        return tokenToValue(p.token());
    }, 2, 2);
    // The lexer drops a branch not taken as it reads, so one token read past it skips it all.
    b.method("skipTokens", +[](Object* o, Args) -> Dynamic {
        Parser& p = ready(o);
        // Pushed back so that the script's next read still gets this token.
        p.push(p.token());
        return Dynamic();
    }, 0, 0);
    b.method("preprocess", +[](Object* o, Args a) -> Dynamic { ready(o).preprocess(nameOf(a[0])); return Dynamic(); }, 1, 1);
    b.method("parsePreproCond", +[](Object* o, Args) { return exprToValue(ready(o).parsePreproCond()); }, 0, 0);
    b.method("evalPreproCond", +[](Object* o, Args a) -> Dynamic { return ready(o).evalPreproCond(exprFromValue(a[0], arena(o))); }, 1, 1);
    b.staticMethod("tokenString", +[](Object*, Args a) -> Dynamic { return tokenString(tokenFromValue(a[0])); }, 1, 1);
    b.staticMethod("constString", +[](Object*, Args a) -> Dynamic {
        // The index is cast straight to `ConstKind`, so the constructors of the script enum must
        // stand in the same order as that enum. The identity check comes first because another
        // enum's index would be misread as a constant kind.
        const runtime::EnumValueObj* c = a[0].enumValuePtr();
        if (c == nullptr || c->enumInfo != &constEnum()) runtime::throwError("Invalid Cast");
        return constString(static_cast<ConstKind>(c->index), c->args[0]);
    }, 1, 1);

    // The grammar.
    b.method("parseFullExpr", +[](Object* o, Args a) -> Dynamic {
        // Called only for its check: a wrong argument is refused before any text is consumed.
        itemsOf(a[0]);
        std::vector<Expr*> parsed;
        // Results are gathered natively first, so if the parse throws, the script's array has
        // gained nothing. Items it already held stay in front of the new ones.
        ready(o).parseFullExpr(parsed);
        for (const Expr* e : parsed) a[0].arrayPtr()->items.push_back(exprToValue(e));
        return Dynamic();
    }, 1, 1);
    b.method("parseExpr", +[](Object* o, Args) { return exprToValue(ready(o).parseExpr()); }, 0, 0);
    b.method("parseExprNext", +[](Object* o, Args a) {
        Expr* first = exprFromValue(a[0], arena(o));
        // Null in gives null out, with no token read.
        return exprToValue(first ? ready(o).parseExprNext(first) : nullptr);
    }, 1, 1);
    b.method("makeBinop", +[](Object* o, Args a) {
        Regroup r{ready(o)};
        return exprToValue(r.makeBinop(nameOf(a[0]), exprFromValue(a[1], arena(o)), exprFromValue(a[2], arena(o))));
    }, 3, 3);
    b.method("makeUnop", +[](Object* o, Args a) {
        Regroup r{ready(o)};
        return exprToValue(r.makeUnop(nameOf(a[0]), exprFromValue(a[1], arena(o))));
    }, 2, 2);
    b.method("parseExprList", +[](Object* o, Args a) {
        std::vector<Expr*> list = ready(o).parseExprList(tokenFromValue(a[0]).kind);
        return exprValues(list.data(), list.size());
    }, 1, 1);
    b.method("parseStructure", +[](Object* o, Args a) {
        return exprToValue(ready(o).parseStructure(nameOf(a[0]), runtime::isTrue(a[1])));
    }, 1, 2, {false});
    b.method("parseObject", +[](Object* o, Args a) { return exprToValue(ready(o).parseObject(runtime::toInt(a[0]))); }, 1, 1);
    // (the parameters read so far, start position): the rest of an arrow function.
    b.method("parseLambda", +[](Object* o, Args a) {
        std::vector<FunctionArg> args;
        // The parameters become native copies, so the script's array is not changed by the parse.
        for (const Dynamic& v : itemsOf(a[0])) args.push_back(argFromValue(v, arena(o)));
        return exprToValue(ready(o).parseLambda(args, runtime::toInt(a[1])));
    }, 2, 2);
    b.method("parseFunctionArgs", +[](Object* o, Args) {
        std::vector<FunctionArg> args = ready(o).parseFunctionArgs();
        return argValues(args.data(), args.size());
    }, 0, 0);
    b.method("parseFunctionDecl", +[](Object* o, Args) {
        Parser::FunctionDecl d = ready(o).parseFunctionDecl();
        auto rec = runtime::makeAnon();
        rec->set("args", argValues(d.args.data, d.args.size));
        rec->set("body", exprToValue(d.body));
        rec->set("ret", typeToValue(d.ret));
        return Dynamic(rec);
    }, 0, 0);
    b.method("mapCompr", +[](Object* o, Args a) {
        return exprToValue(ready(o).mapCompr(nameOf(a[0]), exprFromValue(a[1], arena(o))));
    }, 2, 2);
    // The arguments of a metadata entry, or null when no bracket follows.
    b.method("parseMetaArgs", +[](Object* o, Args) -> Dynamic {
        List<Expr*> args;
        // Null is kept for the false result; true with nothing in the list gives an empty array,
        // so a script can tell the two apart.
        if (!ready(o).parseMetaArgs(args)) return Dynamic();
        return exprValues(args.data, args.size);
    }, 0, 0);
    b.method("parsePath", +[](Object* o, Args) {
        std::vector<Dynamic> parts;
        for (Symbol s : ready(o).parsePath()) parts.emplace_back(s.str());
        return Dynamic(runtime::makeArray(std::move(parts)));
    }, 0, 0);
    b.method("parseType", +[](Object* o, Args) { return typeToValue(ready(o).parseType()); }, 0, 0);
    b.method("parseTypeNext", +[](Object* o, Args a) {
        // The given type is the left side of a possible arrow and comes back with the same content
        // when no arrow follows.
        return typeToValue(ready(o).parseTypeNext(typeFromValue(a[0], arena(o))));
    }, 1, 1);
}

}  // namespace hscriptBase
