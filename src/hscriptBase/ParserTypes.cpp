// Type annotations (`parseType`, `parseTypeNext`): paths with parameters, anonymous
// structures with their metadata, optional and parenthesised types, and function types.
#include "hscriptBase/Parser.h"

#include <cstring>

#include "hscriptBase/Error.h"
#include "hscriptBase/ParserShared.h"
#include "runtime/Values.h"

namespace hscriptBase {

using namespace parsing;
using runtime::Dynamic;

// Reads one type and builds it in the arena. It calls itself for parameters, fields and results,
// and hands a path, a bracketed type or a structure to `parseTypeNext`, which looks for an arrow
// after it. The result can be null where an error is reported without throwing, so callers must
// allow for that.
const CType* Parser::parseType() {
    const Level level = deeper();
    if (!level) return nullptr;

    Token t = token();
    switch (t.kind) {
        case TK::TId: {
            // Goes back so that `parsePath` reads the path from its first name.
            push(t);
            CType* ct = arena_->newType();
            ct->kind = CTypeKind::CTPath;
            ct->path = arena_->list(parsePath());
            t = token();
            if (t.isOp(Op::Lt)) {
                std::vector<const CType*> params;
                for (;;) {
                    params.push_back(parseType());
                    t = token();
                    if (t.is(TK::TComma)) continue;
                    if (t.isOp(Op::Gt)) break;
                    // Closing brackets in a row arrive as one operator. In `Array<Array<Int>>` the
                    // inner list meets `>>`, takes the first `>` and puts the remaining `>` at the
                    // front of the token list, where the outer list finds it. The same split
                    // leaves `=` behind after `Array<Int>=`.
                    if (t.is(TK::TOp) && opText(t.op)[0] == '>') {
                        const char* text = opText(t.op);
                        size_t len = std::strlen(text);
                        Op rest = lookupOp(text + 1, len - 1);
                        tokens_.insert(tokens_.begin(), {Token::oper(rest), tokenMax - static_cast<int32_t>(len) - 1, tokenMax});
                        break;
                    }
                    unexpected(t);
                    // The parameters read up to here are kept when `unexpected` returns.
                    break;
                }
                ct->hasParams = true;
                ct->params = arena_->list(params);
            } else {
                push(t);
            }
            return parseTypeNext(ct);
        }
        case TK::TPOpen: {
            Token a = token();
            Token b = token();
            // Two tokens are needed to tell `(name : T)` from `(T)`. They go back in reverse,
            // since the last one pushed is the first one read.
            push(b);
            push(a);
            std::vector<const CType*> args;
            if (a.is(TK::TPClose) || (a.is(TK::TId) && b.is(TK::TDoubleDot))) {
                for (const FunctionArg& fa : parseFunctionArgs()) {
                    // The report covers only the default value; if parsing goes on, the parameter
                    // is still added.
                    if (fa.value)
                        error(ErrorKind::ECustom, {Dynamic("Default values not allowed in function types")}, fa.value->pmin,
                              fa.value->pmax);
                    const CType* at = fa.t;
                    // The optional mark goes inside the name: the second parameter of `(a:Int,
                    // ?b:Int)->Void` becomes CTNamed `b` around CTOpt around `Int`.
                    if (fa.opt) {
                        CType* o = arena_->newType();
                        o->kind = CTypeKind::CTOpt;
                        o->t = at;
                        at = o;
                    }
                    CType* named = arena_->newType();
                    named->kind = CTypeKind::CTNamed;
                    named->name = fa.name;
                    named->t = at;
                    args.push_back(named);
                }
            } else {
                const CType* first = parseType();
                t = token();
                // A comma means a parameter list without names, as in `(Int, String)->Void`. A
                // closing bracket straight after one type makes it a parenthesised type, which may
                // still turn into the parameter of a function.
                if (t.is(TK::TComma)) {
                    args.push_back(first);
                    args.push_back(parseType());
                    while (maybe(Token(TK::TComma))) args.push_back(parseType());
                    ensure(TK::TPClose);
                } else if (t.is(TK::TPClose)) {
                    CType* p = arena_->newType();
                    p->kind = CTypeKind::CTParent;
                    p->t = first;
                    return parseTypeNext(p);
                } else {
                    unexpected(t);
                    return nullptr;
                }
            }
            t = token();
            // A list of parameters is no type by itself, so an arrow has to follow. A lone `()`
            // therefore ends up here as an error.
            if (!t.isOp(Op::Lambda)) unexpected(t);
            CType* fn = arena_->newType();
            fn->kind = CTypeKind::CTFun;
            fn->params = arena_->list(args);
            // The result is stored as read, without merging: `()->Int->Void` is a function without
            // parameters that returns `Int->Void`.
            fn->t = parseType();
            return fn;
        }
        case TK::TBrOpen: {
            // Fields hold the metadata list in force when they were read; later entries of
            // the same list reach them too, so lists are copied out at the end.
            struct Pending {
                AnonField f;
                // Index into `metas`, or -1 for a field without metadata. An index is used because
                // the lists can still grow and move.
                int meta;
            };
            std::vector<Pending> fields;
            std::vector<std::vector<MetaEntry>> metas;
            int meta = -1;
            for (bool going = true; going;) {
                t = token();
                // `var name : T;` (the metadata read before it ends there) or `name : T,`.
                const bool declared = t.isId(names().var);
                if (declared || t.is(TK::TId)) {
                    Symbol name = declared ? getIdent() : t.id;
                    t = token();
                    if (!t.is(TK::TDoubleDot)) unexpected(t);
                    Pending p;
                    p.f.name = name;
                    p.f.t = parseType();
                    p.meta = meta;
                    fields.push_back(p);
                    t = token();
                    // A `var` field must end with a semicolon, and the closing brace is then met
                    // on the next turn. A plain field may end at the brace itself; after a comma
                    // the next turn also accepts a brace, so a trailing comma is allowed.
                    if (declared) {
                        meta = -1;
                        if (!t.is(TK::TStatement)) unexpected(t);
                    } else if (t.is(TK::TBrClose)) {
                        going = false;
                    } else if (!t.is(TK::TComma)) {
                        unexpected(t);
                    }
                } else if (t.is(TK::TMeta)) {
                    // The first entry opens a list and later ones join it. In `{@:a x:Int, @:b
                    // y:Int}` both fields hold index 0, so each ends up with both entries; after a
                    // `var` field the next entry opens a new list.
                    if (meta < 0) {
                        meta = static_cast<int>(metas.size());
                        metas.emplace_back();
                    }
                    MetaEntry m;
                    m.name = t.id;
                    m.hasParams = parseMetaArgs(m.params);
                    metas[meta].push_back(m);
                } else if (t.is(TK::TBrClose)) {
                    going = false;
                } else {
                    unexpected(t);
                    // Stops here so that a token that fits nowhere, such as the end of the text,
                    // cannot keep the loop running.
                    going = false;
                }
            }
            std::vector<AnonField> out;
            for (Pending& p : fields) {
                if (p.meta >= 0) {
                    p.f.hasMeta = true;
                    p.f.meta = arena_->list(metas[p.meta]);
                }
                out.push_back(p.f);
            }
            CType* ct = arena_->newType();
            ct->kind = CTypeKind::CTAnon;
            ct->fields = arena_->list(out);
            return parseTypeNext(ct);
        }
        default: unexpected(t); return nullptr;
    }
}

// Turns `t` into the first parameter of a function type if an arrow follows, or returns it
// untouched. Chains come out flat: for `Int->String->Void`, the right side is read first as a
// function from `String` to `Void`, then `Int` is put in front, giving the two parameters `Int`
// and `String`.
const CType* Parser::parseTypeNext(const CType* t) {
    Token tk = token();
    if (!tk.isOp(Op::Lambda)) {
        push(tk);
        return t;
    }
    const CType* r = parseType();
    CType* fn = arena_->newType();
    fn->kind = CTypeKind::CTFun;
    // Brackets prevent the merge, because `Int->(String->Void)` has a CTParent on its right side
    // and so stays a function returning a function.
    if (r && r->kind == CTypeKind::CTFun) {
        std::vector<const CType*> args{t};
        args.insert(args.end(), r->params.begin(), r->params.end());
        fn->params = arena_->list(args);
        fn->t = r->t;
    } else {
        fn->params = arena_->list(&t, 1);
        fn->t = r;
    }
    return fn;
}

}  // namespace hscriptBase
