// Expressions: the statement loop, operands and what continues them, the regrouping of
// operator chains by priority, and the smaller readers they share (object literals, arrow
// functions, parameter lists, comprehensions, metadata arguments, dotted paths).
#include "hscriptBase/Parser.h"

#include "hscriptBase/Error.h"
#include "hscriptBase/ParserShared.h"
#include "runtime/Values.h"

namespace hscriptBase {

using namespace parsing;
using runtime::Dynamic;

// Reads one statement and appends its nodes to exprs, usually one but several for a list of
// declarations. It also takes the closing semicolon, so callers loop over it without looking for
// separators. Taking TEof here loses nothing, since the lexer returns TEof again on the next call.
void Parser::parseFullExpr(std::vector<Expr*>& exprs) {
    const Names& N = names();
    Expr* e = parseExpr();
    exprs.push_back(e);
    Token tk = token();
    // In `var a = 1, b = 2` the comma comes back here after the first EVar. Calling parseStructure
    // with the keyword's name reads `b = 2` as if `var` had been written again, so both EVar nodes
    // land side by side in the same list and share its scope.
    while (tk.is(TK::TComma) && e && e->kind == EK::EVar) {
        e = parseStructure(N.var, false);
        exprs.push_back(e);
        tk = token();
    }
    while (tk.is(TK::TComma) && e && e->kind == EK::EFinal) {
        e = parseStructure(N.final_, false);
        exprs.push_back(e);
        tk = token();
    }
    if (!tk.is(TK::TStatement) && !tk.is(TK::TEof)) {
        // An expression that isBlock accepts may end without a semicolon. The token read to find
        // that out already belongs to the next statement and must go back.
        if (isBlock(e))
            push(tk);
        else
            unexpected(tk);
    }
}

// Reads comma-separated expressions up to the closing token etk, which is consumed; the opening
// one must already be gone. An immediate etk gives an empty list. After a comma another expression
// is required, so `f(a,)` reaches parsePrimary with the closing token and is reported there.
std::vector<Expr*> Parser::parseExprList(TokenKind etk) {
    std::vector<Expr*> args;
    Token tk = token();
    if (tk.is(etk)) return args;
    push(tk);
    do {
        args.push_back(parseExpr());
        tk = token();
    } while (tk.is(TK::TComma));
    if (!tk.is(etk)) unexpected(tk);
    return args;
}

Expr* Parser::parseExpr() { return parseExprNext(nullptr); }

// Reads operands and operators from left to right without recursing for each operator, then lets
// fold build the tree. A caller that has already read the first operand passes it as first, and
// reading resumes with whatever follows it. The result is null when deeper() refuses another
// level.
Expr* Parser::parseExprNext(Expr* first) {
    const Level level = deeper();
    if (!level) return nullptr;

    // Nested calls for arguments, indexes and parentheses share the same frames_ stack. Each call
    // folds just the frames above its own base, so every exit past this point has to go through
    // fold, or leftover frames would be applied to the outer expression.
    const size_t base = frames_.size();
    Expr* e = nullptr;
    for (;;) {  // one operand per turn; operators between them wait in frames_
        if (first != nullptr) {
            e = first;
            first = nullptr;
        } else {
            Token tk = token();
            int32_t p1 = tokenMin;
            if (tk.is(TK::TOp)) {
                // Minus can be prefix or binary, so it is tested before the priority check. It
                // gets its own frame kind, with its start position, because fold turns a minus
                // before a number literal into a negative constant.
                if (tk.op == Op::Sub) {
                    Frame f;
                    f.kind = Frame::Kind::Neg;
                    f.op = Op::Sub;
                    f.start = p1;
                    frames_.push_back(f);
                    continue;
                }
                if (priority(tk.op) < 0) {
                    Frame f;
                    f.kind = Frame::Kind::Unop;
                    f.op = tk.op;
                    frames_.push_back(f);
                    continue;
                }
                e = unexpected(tk);
                break;
            }
            // parsePrimary clears this when nothing may be attached to its result, as after a
            // block or a multi-parameter arrow function. In `{ f(); } (x)` the parenthesis
            // therefore does not become a call on the block.
            bool continues = true;
            e = parsePrimary(tk, p1, continues);
            if (!continues || e == nullptr) break;
        }

        bool another = false;  // an operator wants one more operand
        // Applies calls, field reads, indexes and postfix operators to e at once, so they bind
        // tighter than any waiting operator: `-a.b` negates the field, not a. The loop ends on a
        // token that is no continuation, or on an operator that needs another operand. A break
        // inside the switch leaves just the switch, hence the flag.
        for (bool going = true; going;) {
            Token t = token();
            switch (t.kind) {
                case TK::TOp: {
                    // One-parameter arrow functions are recognised after the fact: `x -> ...`,
                    // `(x) -> ...` and `(x:T) -> ...` have by now been read as EIdent, EParent and
                    // ECheckType. The parameter is taken from that node and the node itself is
                    // dropped. The body is read as the following operands, and fold wraps all of
                    // it.
                    if (t.op == Op::Lambda) {
                        const Expr* id = e->kind == EK::EIdent                                   ? e
                                         : e->kind == EK::EParent && e->e1 && e->e1->kind == EK::EIdent ? e->e1
                                         : e->kind == EK::ECheckType && e->e1 && e->e1->kind == EK::EIdent ? e->e1
                                                                                                           : nullptr;
                        if (id) {
                            FunctionArg a;
                            a.name = id->name;
                            if (e->kind == EK::ECheckType) a.t = e->type;
                            Frame f;
                f.kind = Frame::Kind::Arrow;
                            f.start = e->pmin;
                            f.args = arena_->list(&a, 1);
                            frames_.push_back(f);
                            another = true;
                            going = false;
                            break;
                        }
                        unexpected(t);
                    }
                    if (priority(t.op) == -1) {
                        // After a block or a parenthesis the operator is not taken as postfix. It
                        // goes back to be read as the start of what follows.
                        if (isBlock(e) || e->kind == EK::EParent) {
                            push(t);
                            going = false;
                            break;
                        }
                        Expr* u = node(EK::EUnop);
                        u->op = t.op;
                        u->name = opSymbol(t.op);
                        // flag tells the two unary forms apart: false for postfix here, true for
                        // the prefix nodes made in fold.
                        u->flag = false;
                        u->e1 = e;
                        e = finish(u, e->pmin, tokenMax);
                        break;
                    }
                    // The left operand waits in the frame without any priority check. For `a + b *
                    // c` the stack holds (+, a) and (*, b) when c is reached, and fold decides the
                    // grouping.
                    Frame f;
                f.kind = Frame::Kind::Binop;
                    f.op = t.op;
                    f.a = e;
                    frames_.push_back(f);
                    another = true;
                    going = false;
                    break;
                }
                case TK::TPOpen: {
                    std::vector<Expr*> args = parseExprList(TK::TPClose);
                    Expr* c = node(EK::ECall);
                    c->e1 = e;
                    c->exprs = arena_->list(args);
                    e = finish(c, e->pmin, tokenMax);
                    break;
                }
                case TK::TDot: {
                    Symbol name = getIdent();
                    Expr* f = node(EK::EField);
                    f->e1 = e;
                    f->name = name;
                    e = finish(f, e->pmin, tokenMax);
                    break;
                }
                case TK::TQDot: {
                    Token t2 = token();
                    if (t2.is(TK::TId)) {
                        Expr* f = node(EK::ESafeNavigator);
                        f->e1 = e;
                        f->name = t2.id;
                        e = finish(f, e->pmin, tokenMax);
                    } else {
                        e = unexpected(t2);
                        going = false;
                    }
                    break;
                }
                case TK::TBkOpen: {
                    Expr* index = parseExpr();
                    ensure(TK::TBkClose);
                    Expr* a = node(EK::EArray);
                    a->e1 = e;
                    a->e2 = index;
                    e = finish(a, e->pmin, tokenMax);
                    break;
                }
                // The middle part stands between two delimiters, so it can be read completely
                // right away. The else part has no end mark; it is left to the main loop and so
                // takes in all operators that follow: in `a ? b : c + d` it is `c + d`.
                case TK::TQuestion: {
                    Expr* e2 = parseExpr();
                    ensure(TK::TDoubleDot);
                    Frame f;
                f.kind = Frame::Kind::Ternary;
                    f.a = e;
                    f.b = e2;
                    frames_.push_back(f);
                    another = true;
                    going = false;
                    break;
                }
                case TK::TQDouble:
                case TK::TQDoubleAssign: {
                    Frame f;
                f.kind = Frame::Kind::Coalesce;
                    f.a = e;
                    f.flag = t.is(TK::TQDoubleAssign);
                    frames_.push_back(f);
                    another = true;
                    going = false;
                    break;
                }
                default:
                    push(t);
                    going = false;
                    break;
            }
            if (going && e == nullptr) going = false;
        }
        if (!another) break;
    }
    return fold(base, e);
}

// Applies the waiting operators, innermost first, to the expression read last. This is the
// regrouping by priority that a right-recursive reading implies, done in linear time: the
// left edge of the tree built so far (`spine_`, root first) only ever loses a tail or gains a
// node at its end.
Expr* Parser::fold(size_t base, Expr* tail) {
    // Without waiting frames the operand is returned as it is, null included, and its positions
    // and depth stay as they were set when it was made.
    if (frames_.size() == base) return tail;
    Expr* root = tail;
    Expr* leaf = tail;  // the leftmost operand
    spine_.clear();
    const int32_t endMax = tokenMax;
    // Builds nodes with explicit positions. Depth stays 0 because children are still exchanged
    // while frames are applied; fixDepths runs once the root is final.
    auto make = [&](ExprKind k, int32_t pmin, int32_t pmax) {
        Expr* n = node(k);
        n->pmin = pmin;
        n->pmax = pmax;
        n->origin = originSym_;
        n->line = line;
        n->depth = 0;
        return n;
    };
    // Nodes leaving the left edge take the start of the leftmost operand for good.
    auto settle = [&](size_t from) {
        for (size_t i = from; i < spine_.size(); ++i) spine_[i]->pmin = pminOf(leaf);
        spine_.resize(from);
    };
    // Frames come off last in, first out, so each step adds the operand just left of what is
    // already built. The rules kept are that spine_ runs from the root along e1, that the last
    // spine node's e1 is leaf, and that an empty spine_ means root and leaf are the same node.
    while (frames_.size() > base) {
        Frame f = frames_.back();
        frames_.pop_back();
        switch (f.kind) {
            case Frame::Kind::Binop: {
                Expr* n = make(EK::EBinop, pminOf(f.a), 0);
                n->op = f.op;
                n->name = opSymbol(f.op);
                n->e1 = f.a;
                // The last operand could not be read. The operator node is kept with its left side
                // alone and ends where that side ends, so the chain can still be built around it.
                if (root == nullptr) {
                    n->pmax = pmaxOf(f.a);
                    root = n;
                    spine_.assign(1, n);
                } else if (rightAssociative(f.op)) {
                    settle(0);
                    n->e2 = root;
                    n->pmax = root->pmax;
                    root = n;
                    spine_.assign(1, n);
                } else {
                    // A lower number binds tighter. Starting at the leaf, spine nodes that bind
                    // tighter than the new operator go into its right operand, and the new node
                    // takes their place. For `a + b * c`, `b * c` is passed over and becomes the
                    // right side of `+`. For `a - b + c` the priorities are equal, so the walk
                    // stops at once, `-` takes just b, and the result is `(a - b) + c`. The strict
                    // comparison is what makes equal operators group to the left.
                    int p = priority(f.op);
                    size_t k = spine_.size();
                    while (k > 0 && spine_[k - 1]->kind == EK::EBinop && priority(spine_[k - 1]->op) < p) --k;
                    Expr* r = k < spine_.size() ? spine_[k] : leaf;
                    settle(k);
                    n->e2 = r;
                    n->pmax = pmaxOf(r);
                    if (k > 0)
                        spine_[k - 1]->e1 = n;
                    else
                        root = n;
                    spine_.push_back(n);
                }
                leaf = f.a;
                break;
            }
            case Frame::Kind::Neg:
                // An empty spine_ shows that the literal is the entire operand, with nothing to
                // its right. In `-5 + x` the spine holds `+`, so the case falls through and wraps
                // just the 5 in a unary node.
                if (root && spine_.empty() && root->kind == EK::EConst && root->constKind != ConstKind::CString) {
                    Expr* c = make(EK::EConst, f.start, root->pmax);
                    c->constKind = root->constKind;
                    // The integer is negated as unsigned, since negating the smallest int32 would
                    // overflow. The literal 0x80000000 is stored as -2147483648, and 0u -
                    // 2147483648u wraps back to the same value.
                    if (root->constKind == ConstKind::CInt)
                        c->value = Dynamic(static_cast<int32_t>(0u - static_cast<uint32_t>(root->value.intValue())));
                    else
                        c->value = Dynamic(-root->value.floatValue());
                    c->depth = 1;
                    root = leaf = c;
                    break;
                }
                [[fallthrough]];
            case Frame::Kind::Unop: {
                // Prefix operators wrap the leftmost operand alone, not the tree: `!a && b`
                // becomes `(!a) && b`. The new node then is the leaf, so a second prefix operator
                // to its left wraps this one. With no operand at all the operator is dropped.
                if (root == nullptr) break;
                Expr* u = make(EK::EUnop, leaf->pmin, leaf->pmax);
                u->op = f.op;
                u->name = opSymbol(f.op);
                u->flag = true;
                u->e1 = leaf;
                if (spine_.empty())
                    root = u;
                else
                    spine_.back()->e1 = u;
                leaf = u;
                break;
            }
            // The ternary stays on the spine with its condition as the leaf, so operators to its
            // left can still reach the condition. `a + b ? c : d` first gives `b ? c : d`; then
            // `+` stops at the ETernary node, takes b, and is hung in as the condition: `(a + b) ?
            // c : d`.
            case Frame::Kind::Ternary: {
                settle(0);
                Expr* t = make(EK::ETernary, pminOf(f.a), pmaxOf(root));
                t->e1 = f.a;
                t->e2 = f.b;
                t->e3 = root;
                root = t;
                spine_.assign(1, t);
                leaf = f.a;
                break;
            }
            case Frame::Kind::Coalesce: {
                settle(0);
                Expr* c = make(EK::ECoalesce, pminOf(f.a), endMax);
                c->e1 = f.a;
                c->e2 = root;
                c->flag = f.flag;
                root = leaf = c;
                break;
            }
            // The whole tree to the right is the body and is wrapped in EReturn, so the function
            // yields its value. The closed leaf keeps operators on the left from reaching into the
            // body.
            case Frame::Kind::Arrow: {
                settle(0);
                Expr* ret = make(EK::EReturn, pminOf(root), endMax);
                ret->e1 = root;
                Expr* fn = make(EK::EFunction, f.start, endMax);
                fn->args = f.args;
                fn->e1 = ret;
                root = leaf = fn;
                break;
            }
        }
    }
    // Nodes still on the left edge get their final start here. It must come after the last frame,
    // as each frame can move the leftmost operand further left.
    settle(0);
    fixDepths(root);
    if (root) checkDepth(root);
    return root;
}

// Reads one operand, starting at tk, whose start position is p1. Postfix parts and operators are
// left to parseExprNext, unless continues is set to false.
Expr* Parser::parsePrimary(const Token& tk, int32_t p1, bool& continues) {
    const Names& N = names();
    switch (tk.kind) {
        case TK::TId: {
            // Keywords come from the lexer as ordinary identifiers. parseStructure gets the first
            // chance, and a null result means the name is a plain identifier.
            Expr* e = parseStructure(tk.id, false);
            if (e == nullptr) {
                e = node(EK::EIdent);
                e->name = tk.id;
                e->hasFlag = true;
                e->flag = tk.id == N.final_;
                e = finish(e);
            }
            return e;
        }
        case TK::TConst: {
            Expr* e = node(EK::EConst);
            e->constKind = tk.constKind;
            e->value = tk.value;
            return finish(e);
        }
        // An opening parenthesis may start a group, a type check or a parameter list, and one
        // token does not tell which. The content is read as an expression first: `)` makes it a
        // group, `: T)` a type check, and a comma after a bare identifier shows that it was the
        // first parameter of `(a, b) -> ...`. An empty `()` is accepted just before an arrow.
        case TK::TPOpen: {
            Token t = token();
            if (t.is(TK::TPClose)) {
                ensureToken(Token::oper(Op::Lambda));
                Expr* body = parseExpr();
                Expr* ret = node(EK::EReturn);
                ret->e1 = body;
                finish(ret, p1, tokenMax);
                Expr* fn = node(EK::EFunction);
                fn->e1 = ret;
                continues = false;
                return finish(fn, p1, tokenMax);
            }
            push(t);
            Expr* e = parseExpr();
            t = token();
            if (t.is(TK::TPClose)) {
                // The parentheses stay in the tree as a node of their own. parseExprNext looks for
                // EParent when it meets an arrow or a unary operator, and mapCompr looks through
                // it.
                Expr* p = node(EK::EParent);
                p->e1 = e;
                return finish(p, p1, tokenMax);
            }
            if (t.is(TK::TDoubleDot)) {
                const CType* type = parseType();
                t = token();
                if (t.is(TK::TPClose)) {
                    Expr* c = node(EK::ECheckType);
                    c->e1 = e;
                    c->type = type;
                    return finish(c, p1, tokenMax);
                }
                if (t.is(TK::TComma) && e && e->kind == EK::EIdent) {
                    std::vector<FunctionArg> args(1);
                    args[0].name = e->name;
                    args[0].t = type;
                    continues = false;
                    return parseLambda(args, e->pmin);
                }
                continues = false;
                return unexpected(t);
            }
            if (t.is(TK::TComma) && e && e->kind == EK::EIdent) {
                std::vector<FunctionArg> args(1);
                args[0].name = e->name;
                continues = false;
                return parseLambda(args, e->pmin);
            }
            continues = false;
            return unexpected(t);
        }
        case TK::TBrOpen: {
            Token t = token();
            if (t.is(TK::TBrClose)) {
                Expr* o = node(EK::EObject);
                return finish(o, p1, tokenMax);
            }
            // Two tokens decide between object and block: a name, or with allowJSON a string,
            // followed by a colon means an object, as in `{a: 1}`. The second token is pushed back
            // first because pushed tokens are returned in reverse order.
            if (t.is(TK::TId) || (allowJSON && t.is(TK::TConst) && t.constKind == ConstKind::CString)) {
                Token t2 = token();
                push(t2);
                push(t);
                if (t2.is(TK::TDoubleDot)) return parseObject(p1);
            } else {
                push(t);
            }
            std::vector<Expr*> exprs;
            for (;;) {
                parseFullExpr(exprs);
                t = token();
                // With resumeErrors set, errors do not end the parse, and the lexer repeats TEof
                // forever. Without this test an unclosed block would never leave the loop.
                if (t.is(TK::TBrClose) || (t.is(TK::TEof) && resumeErrors)) break;
                push(t);
            }
            Expr* b = node(EK::EBlock);
            b->exprs = arena_->list(exprs);
            continues = false;
            return finish(b, p1, tokenMax);
        }
        case TK::TBkOpen: {
            std::vector<Expr*> items;
            Token t = token();
            while (!t.is(TK::TBkClose) && !(resumeErrors && t.is(TK::TEof))) {
                push(t);
                items.push_back(parseExpr());
                t = token();
                // The token after a comma may be the closing bracket, so `[1, 2,]` is a list of
                // two items.
                if (t.is(TK::TComma)) t = token();
            }
            // A single loop between brackets is a comprehension. `[for (i in a) i * 2]` becomes a
            // block that declares an empty array `__a_N`, runs the loop with `__a_N.push(i * 2)`
            // as its body, and ends with `__a_N`, the block's value. The counter uid gives each
            // comprehension its own name, so nested ones do not write to each other's array.
            if (items.size() == 1 && items[0] &&
                (items[0]->kind == EK::EFor || items[0]->kind == EK::EWhile || items[0]->kind == EK::EDoWhile)) {
                Symbol tmp("__a_" + std::to_string(uid++));
                Expr* empty = finish(node(EK::EArrayDecl), p1, tokenMax);
                Expr* decl = node(EK::EVar);
                decl->name = tmp;
                decl->e1 = empty;
                finish(decl, p1, tokenMax);
                Expr* loop = mapCompr(tmp, items[0]);
                Expr* read = node(EK::EIdent);
                read->name = tmp;
                finish(read, p1, tokenMax);
                Expr* parts[] = {decl, loop, read};
                Expr* b = node(EK::EBlock);
                b->exprs = arena_->list(parts, 3);
                return finish(b, p1, tokenMax);
            }
            Expr* a = node(EK::EArrayDecl);
            a->exprs = arena_->list(items);
            return finish(a, p1, tokenMax);
        }
        default: continues = false; return unexpected(tk);
    }
}

// Reads the fields of an object whose brace, at p1, is already consumed and whose first key was
// pushed back by parsePrimary. A closing brace is also accepted where a key could start, so `{a:
// 1,}` has one field. Quoted keys need allowJSON.
Expr* Parser::parseObject(int32_t p1) {
    std::vector<ObjectField> fields;
    for (;;) {
        Token t = token();
        Symbol name;
        if (t.is(TK::TId)) {
            name = t.id;
        } else if (t.is(TK::TConst)) {
            if (!allowJSON) unexpected(t);
            if (t.constKind == ConstKind::CString)
                name = Symbol(t.value.stringValue());
            else
                unexpected(t);
        } else if (t.is(TK::TBrClose)) {
            break;
        } else {
            unexpected(t);
            break;
        }
        ensure(TK::TDoubleDot);
        ObjectField f;
        f.name = name;
        f.e = parseExpr();
        fields.push_back(f);
        t = token();
        if (t.is(TK::TBrClose)) break;
        if (!t.is(TK::TComma)) unexpected(t);
    }
    Expr* o = node(EK::EObject);
    o->fields = arena_->list(fields);
    return finish(o, p1, tokenMax);
}

// Continues a parameter list after its first comma. args arrives with the first parameter, which
// parsePrimary had read as an expression, and pmin is where that parameter starts. The body is a
// full expression, so it extends as far right as it can.
Expr* Parser::parseLambda(std::vector<FunctionArg>& args, int32_t pmin) {
    for (;;) {
        FunctionArg a;
        a.name = getIdent();
        if (maybe(Token(TK::TDoubleDot))) a.t = parseType();
        args.push_back(a);
        Token t = token();
        if (t.is(TK::TComma)) continue;
        if (t.is(TK::TPClose)) break;
        unexpected(t);
        break;
    }
    ensureToken(Token::oper(Op::Lambda));
    Expr* body = parseExpr();
    Expr* ret = node(EK::EReturn);
    ret->e1 = body;
    finish(ret, pmin, tokenMax);
    Expr* fn = node(EK::EFunction);
    fn->args = arena_->list(args);
    fn->e1 = ret;
    return finish(fn, pmin, tokenMax);
}

// Reads the parameters up to and including the closing parenthesis; the opening one is already
// consumed. t holds the first token of the next parameter at the top of each turn, so a name is
// demanded after a comma and `(a,)` is reported.
std::vector<FunctionArg> Parser::parseFunctionArgs() {
    std::vector<FunctionArg> args;
    Token t = token();
    if (t.is(TK::TPClose)) return args;
    for (;;) {
        bool opt = false;
        if (t.is(TK::TQuestion)) {
            opt = true;
            t = token();
        }
        if (!t.is(TK::TId)) {
            unexpected(t);
            break;
        }
        FunctionArg a;
        a.name = t.id;
        a.opt = opt;
        // Type and default value are both tied to allowTypes. When it is off, the colon or equals
        // sign after a name reaches the check below and is reported as unexpected.
        if (allowTypes) {
            if (maybe(Token(TK::TDoubleDot))) a.t = parseType();
            if (maybe(Token::oper(Op::Assign))) a.value = parseExpr();
        }
        args.push_back(a);
        t = token();
        if (t.is(TK::TComma)) {
            t = token();
            continue;
        }
        if (t.is(TK::TPClose)) break;
        unexpected(t);
    }
    return args;
}

Parser::FunctionDecl Parser::parseFunctionDecl() {
    FunctionDecl d;
    ensure(TK::TPOpen);
    d.args = arena_->list(parseFunctionArgs());
    if (allowTypes) {
        // A colon after the parameters introduces the return type. Any other token already belongs
        // to the body and is pushed back.
        Token t = token();
        if (t.is(TK::TDoubleDot))
            d.ret = parseType();
        else
            push(t);
    }
    d.body = parseExpr();
    return d;
}

// Rebuilds the loop e so that its innermost value is pushed onto the array tmp. It descends
// through loops, else-less conditions, one-item blocks and parentheses, copying the nodes on the
// way instead of changing them. For `for (x in a) if (x > 0) x` just the final x turns into
// `tmp.push(x)`, so turns that fail the condition add nothing.
Expr* Parser::mapCompr(Symbol tmp, Expr* e) {
    if (e == nullptr) return nullptr;
    Expr* n = nullptr;
    switch (e->kind) {
        case EK::EFor:
            n = node(EK::EFor);
            n->name = e->name;
            n->e1 = e->e1;
            n->e2 = mapCompr(tmp, e->e2);
            break;
        case EK::EWhile:
        case EK::EDoWhile:
            n = node(e->kind);
            n->e1 = e->e1;
            n->e2 = mapCompr(tmp, e->e2);
            break;
        case EK::EIf:
            // With an else branch the `if` has a value either way, so it is left whole and pushed
            // as a single value by the code after the switch.
            if (e->e3 == nullptr) {
                n = node(EK::EIf);
                n->e1 = e->e1;
                n->e2 = mapCompr(tmp, e->e2);
            }
            break;
        case EK::EBlock:
            // A longer block is not entered; the block itself becomes the argument of push.
            if (e->exprs.size == 1) {
                Expr* inner = mapCompr(tmp, e->exprs[0]);
                n = node(EK::EBlock);
                n->exprs = arena_->list(&inner, 1);
            }
            break;
        case EK::EParent:
            n = node(EK::EParent);
            n->e1 = mapCompr(tmp, e->e1);
            break;
        default: break;
    }
    if (n == nullptr) {
        Expr* id = node(EK::EIdent);
        id->name = tmp;
        finish(id, e->pmin, e->pmax);
        Expr* field = node(EK::EField);
        field->e1 = id;
        field->name = names().push;
        finish(field, e->pmin, e->pmax);
        n = node(EK::ECall);
        n->e1 = field;
        n->exprs = arena_->list(&e, 1);
    }
    return finish(n, e->pmin, e->pmax);
}

// Returns false, with out untouched and the token pushed back, when no parenthesis follows. An
// empty `()` returns true with an empty list, so callers can tell the two apart.
bool Parser::parseMetaArgs(List<Expr*>& out) {
    Token t = token();
    if (!t.is(TK::TPOpen)) {
        push(t);
        return false;
    }
    std::vector<Expr*> args;
    t = token();
    if (!t.is(TK::TPClose)) {
        push(t);
        for (;;) {
            args.push_back(parseExpr());
            t = token();
            if (t.is(TK::TPClose)) break;
            if (t.is(TK::TComma)) continue;
            unexpected(t);
            // If unexpected returns, the bad token is dropped and reading goes on with the next
            // one. At the end of the text there is no next one, so the loop has to stop.
            if (t.is(TK::TEof)) break;
        }
    }
    out = arena_->list(args);
    return true;
}

// Reads `a.b.c` into its parts, at least one. The first token that is not a dot is pushed back,
// but a dot commits to another name.
std::vector<Symbol> Parser::parsePath() {
    std::vector<Symbol> path{getIdent()};
    for (;;) {
        Token t = token();
        if (!t.is(TK::TDot)) {
            push(t);
            return path;
        }
        path.push_back(getIdent());
    }
}

}  // namespace hscriptBase
