// Keyword statements and declarations (`parseStructure`): if, var, final, loops, functions,
// return, new, throw, try, switch, and the module statements import, using and package,
// which resolve their names through the registry as they are read.
#include "hscriptBase/Parser.h"

#include <algorithm>

#include "hscriptBase/Error.h"
#include "hscriptBase/ParserShared.h"
#include "runtime/Access.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace hscriptBase {

using namespace parsing;
using runtime::Dynamic;

namespace {

// Changes only the ASCII letters A to Z. Digits, underscores and other bytes stay as they are, so
// a name without capitals equals its own result, which is the test parseImport() makes for package
// names.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// An empty list gives an empty string, which is how a `package` without a name ends up with an
// empty path.
std::string join(const std::vector<Symbol>& parts) {
    std::string s;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) s += '.';
        s += parts[i].str();
    }
    return s;
}

// A field read for imports: null for a null value, a missing field or a failing getter.
Dynamic readField(const Dynamic& v, Symbol name) {
    if (v.isNull()) return Dynamic();
    // The read happens during parsing, so a script exception from a getter is turned into null
    // here instead of ending the parse. Exceptions of other types still pass through.
    try {
        Dynamic out;
        if (runtime::tryGetField(v, name, out)) return out;
    } catch (const runtime::ScriptException&) {
    }
    return Dynamic();
}

// A class wins over an enum of the same path. An unknown path gives null without an error, and the
// caller decides whether that matters.
Dynamic lookupType(const std::string& path, bool enums) {
    if (const runtime::ClassInfo* c = runtime::Registry::findClass(path)) return Dynamic(c);
    if (enums)
        if (const runtime::EnumInfo* e = runtime::Registry::findEnum(path)) return Dynamic(e);
    return Dynamic();
}

}  // namespace

// Returns null without consuming a token when `id` is no keyword. Otherwise the keyword itself has
// already been read, and each case goes on from the token after it.
Expr* Parser::parseStructure(Symbol id, bool isDynamic) {
    const Names& N = names();
    Kw kw = N.keyword(id);
    if (kw == Kw::None) return nullptr;
    // Saved first because reading further tokens moves `tokenMin`, while the finished node has to
    // span from its keyword.
    const int32_t start = tokenMin;
    switch (kw) {
        case Kw::If: {
            ensure(TK::TPOpen);
            Expr* cond = parseExpr();
            ensure(TK::TPClose);
            Expr* then = parseExpr();
            Token t = token();
            bool semicolon = false;
            // A `;` may stand between the branch and its `else`, as in `if (a) b; else c`, so one
            // more token is needed to see whether an `else` follows.
            if (t.is(TK::TStatement)) {
                semicolon = true;
                t = token();
            }
            Expr* otherwise = nullptr;
            if (t.isId(N.else_)) {
                otherwise = parseExpr();
            } else {
                // With no `else`, both tokens go back in reverse order, so that the `;` is read
                // again before the token that followed it.
                push(t);
                if (semicolon) push(Token(TK::TStatement));
            }
            Expr* e = node(EK::EIf);
            e->e1 = cond;
            e->e2 = then;
            e->e3 = otherwise;
            return finish(e, start, otherwise ? otherwise->pmax : tokenMax);
        }
        case Kw::Var:
        // Both keywords share the whole parse. They differ in the node kind and in the flag put on
        // a defaulted Bool.
        case Kw::Final: {
            bool isFinal = kw == Kw::Final;
            Token t = token();
            Symbol name;
            if (t.is(TK::TId)) {
                // After a reserved word `name` stays empty; if error() returns, the rest of the
                // declaration is still read, so parsing continues behind it.
                if (N.reserved(t.id))
                    error(ErrorKind::ECustom, {Dynamic("Keyword " + t.id.str() + " cannot be used as variable name")}, tokenMin, tokenMax);
                else
                    name = t.id;
            } else if (t.is(TK::TConst)) {
                if (t.constKind != ConstKind::CString)
                    error(ErrorKind::ECustom, {Dynamic("Missing variable identifier")}, tokenMin, tokenMax);
            } else {
                unexpected(t);
            }
            t = token();
            const CType* type = nullptr;
            // With `allowTypes` off the colon is not consumed as a type and ends in the
            // unexpected-token branch below.
            if (t.is(TK::TDoubleDot) && allowTypes) {
                type = parseType();
                t = token();
            }
            Expr* init = nullptr;
            if (t.isOp(Op::Assign)) {
                init = parseExpr();
            } else if (t.is(TK::TOp)) {
                unexpected(t);
            } else if (t.is(TK::TComma) || t.is(TK::TStatement)) {
                // The separator belongs to the caller and goes back. A declared Int, Float or Bool
                // without a value gets one here: `var n:Int;` yields the same constant 0 as an
                // explicit initialiser would. Other types keep a null initialiser.
                push(t);
                if (type && type->kind == CTypeKind::CTPath && type->path.size > 0) {
                    Symbol first = type->path[0];
                    if (first == N.Int) {
                        init = node(EK::EConst);
                        init->constKind = ConstKind::CInt;
                        init->value = Dynamic(0);
                    } else if (first == N.Float) {
                        init = node(EK::EConst);
                        init->constKind = ConstKind::CFloat;
                        init->value = Dynamic(0.0);
                    } else if (first == N.Bool) {
                        init = node(EK::EIdent);
                        init->name = N.false_;
                        init->hasFlag = true;
                        init->flag = isFinal;
                    }
                    if (init) finish(init);
                }
            } else {
                unexpected(t);
            }
            Expr* e = node(isFinal ? EK::EFinal : EK::EVar);
            e->name = name;
            e->type = type;
            e->e1 = init;
            return finish(e, start, init ? init->pmax : tokenMax);
        }
        case Kw::While: {
            // No parenthesis is demanded, unlike for `if` and `for`; in `while (a) b` it is simply
            // part of the condition expression.
            Expr* cond = parseExpr();
            Expr* body = parseExpr();
            Expr* e = node(EK::EWhile);
            e->e1 = cond;
            e->e2 = body;
            return finish(e, start, pmaxOf(body));
        }
        case Kw::Do: {
            Expr* body = parseExpr();
            Token t = token();
            if (!t.isId(N.while_)) unexpected(t);
            Expr* cond = parseExpr();
            Expr* e = node(EK::EDoWhile);
            // The condition is read last but stored in `e1` with the body in `e2`, the same layout
            // as EWhile.
            e->e1 = cond;
            e->e2 = body;
            return finish(e, start, pmaxOf(cond));
        }
        case Kw::For: {
            ensure(TK::TPOpen);
            Symbol var = getIdent();
            ensureToken(Token::ident(N.in));
            Expr* it = parseExpr();
            ensure(TK::TPClose);
            Expr* body = parseExpr();
            Expr* e = node(EK::EFor);
            e->name = var;
            e->e1 = it;
            e->e2 = body;
            return finish(e, start, pmaxOf(body));
        }
        case Kw::Break: return finish(node(EK::EBreak));
        case Kw::Continue: return finish(node(EK::EContinue));
        // An `else` that belongs to an `if` is consumed in that case, so one arriving here has no
        // `if` to attach to.
        case Kw::Else: return unexpected(Token::ident(N.else_));
        case Kw::Dynamic: {
            Token t = token();
            if (!t.isId(N.function)) unexpected(t);
            // Runs the Function case with the flag set. `start` is taken anew in that call, so the
            // span does not reach back to `dynamic`.
            return parseStructure(N.function, true);
        }
        case Kw::Function: {
            Token t = token();
            Symbol name;
            // The name is optional. For `function(x) ...` the token goes back for
            // parseFunctionDecl(), and the node keeps an empty name.
            if (t.is(TK::TId))
                name = t.id;
            else
                push(t);
            FunctionDecl d = parseFunctionDecl();
            Expr* e = node(EK::EFunction);
            e->args = d.args;
            e->e1 = d.body;
            e->name = name;
            e->type = d.ret;
            e->flag = isDynamic;
            return finish(e, start, pmaxOf(d.body));
        }
        case Kw::Return: {
            Token t = token();
            push(t);
            // Only a `;` directly after the keyword makes a bare `return`. The token was pushed
            // back either way, so the `;` is left for the caller.
            Expr* value = t.is(TK::TStatement) ? nullptr : parseExpr();
            Expr* e = node(EK::EReturn);
            e->e1 = value;
            return finish(e, start, value ? value->pmax : tokenMax);
        }
        case Kw::New: {
            std::vector<Symbol> path{getIdent()};
            std::vector<Symbol> params;
            // Collects the dotted path and the optional type parameters up to the opening
            // parenthesis, which is consumed here, so parseExprList() starts at the first
            // argument. `new a.B<Int>(x)` gives the name "a.B", one type parameter and one
            // argument.
            for (bool going = true; going;) {
                Token t = token();
                if (t.is(TK::TDot)) {
                    path.push_back(getIdent());
                } else if (t.is(TK::TPOpen)) {
                    going = false;
                } else if (t.isOp(Op::Lt)) {
                    for (;;) {
                        t = token();
                        if (t.is(TK::TId)) {
                            params.push_back(t.id);
                        } else if (t.isOp(Op::Gt)) {
                            // Leaves only the parameter loop; the outer loop then goes on to look
                            // for the opening parenthesis.
                            break;
                        } else if (t.is(TK::TComma)) {
                            t = token();
                            if (t.is(TK::TId)) {
                                params.push_back(t.id);
                            } else if (t.isOp(Op::Gt)) {
                                break;
                            } else {
                                unexpected(t);
                                if (t.is(TK::TEof)) break;
                            }
                        } else {
                            unexpected(t);
                            // unexpected() may return, and at the end of the text no `>` will ever
                            // come, so this check is what ends the loop. The same holds for the
                            // check after a comma.
                            if (t.is(TK::TEof)) break;
                        }
                    }
                } else {
                    unexpected(t);
                    going = false;
                }
            }
            std::vector<Expr*> args = parseExprList(TK::TPClose);
            Expr* e = node(EK::ENew);
            e->name = Symbol(join(path));
            e->exprs = arena_->list(args);
            e->typeParams = arena_->list(params);
            return finish(e, start, tokenMax);
        }
        case Kw::Throw: {
            Expr* v = parseExpr();
            Expr* e = node(EK::EThrow);
            e->e1 = v;
            return finish(e, start, pmaxOf(v));
        }
        case Kw::Try: {
            Expr* body = parseExpr();
            ensureToken(Token::ident(N.catch_));
            ensure(TK::TPOpen);
            Symbol var = getIdent();
            Token t = token();
            const CType* type = nullptr;
            // In `catch (e)` the token just read is already the closing parenthesis, so only the
            // typed form `catch (e:T)` has to ask for one.
            if (t.is(TK::TDoubleDot) && allowTypes) {
                type = parseType();
                ensure(TK::TPClose);
            }
            Expr* handler = parseExpr();
            Expr* e = node(EK::ETry);
            e->e1 = body;
            e->name = var;
            e->type = type;
            e->e2 = handler;
            return finish(e, start, pmaxOf(handler));
        }
        case Kw::Switch: return parseSwitch(start);
        case Kw::Using: {
            Symbol name = getIdent();
            if (name.id() == 0) error(ErrorKind::EInvalidAccess, {Dynamic()}, 0, 0);
            // The class is looked up while parsing, so it must be registered by then. If error()
            // returns for an unknown name, the node is still built, with a null value.
            const runtime::ClassInfo* c = runtime::Registry::findClass(name.str());
            if (c == nullptr) error(ErrorKind::ECustom, {Dynamic("Invalid class " + name.str())}, 0, 0);
            Expr* e = node(EK::EUsing);
            e->value = c ? Dynamic(c) : Dynamic();
            e->name = name;
            return finish(e);
        }
        case Kw::Import: return parseImport();
        case Kw::Package: {
            std::vector<Symbol> path;
            Symbol first = getIdent(false);
            if (first.id() == 0) {
                // No name followed, as in `package;`. The read position steps back by one
                // character and the path stays empty.
                readPos -= 1;
            } else {
                path.push_back(first);
                Token t = token();
                while (t.is(TK::TDot)) {
                    t = token();
                    if (t.is(TK::TId))
                        path.push_back(t.id);
                    else
                        unexpected(t);
                    t = token();
                }
                // The loop has read one token past the last name. It is returned so that the
                // caller sees the end of the statement.
                push(t);
            }
            Expr* e = node(EK::EPackage);
            e->name = Symbol(join(path));
            return finish(e);
        }
        case Kw::None: break;
    }
    return nullptr;
}

// Reads statements until the next `case`, `default` or closing brace, which is only peeked at and
// left for parseSwitch().
Expr* Parser::parseCaseBody() {
    const Names& N = names();
    std::vector<Expr*> stmts;
    for (;;) {
        Token t = token();
        push(t);
        if (t.isId(N.case_) || t.isId(N.default_) || t.is(TK::TBrClose)) break;
        // When errors do not stop the parse, the end of the text must end the loop here, or it
        // would repeat without progress.
        if (t.is(TK::TEof) && resumeErrors) break;
        parseFullExpr(stmts);
    }
    // A single statement is returned bare, without a block around it. An empty body becomes an
    // empty block rather than null, so parseSwitch() can tell a `default:` with nothing in it from
    // no default at all.
    if (stmts.size() == 1) return stmts[0];
    Expr* b = node(EK::EBlock);
    if (stmts.empty()) return finish(b, tokenMin, tokenMin);
    b->exprs = arena_->list(stmts);
    return finish(b, pminOf(stmts.front()), pmaxOf(stmts.back()));
}

// `start` is the position of the `switch` keyword, handed over by parseStructure() so that the
// node's span begins there.
Expr* Parser::parseSwitch(int32_t start) {
    const Names& N = names();
    Expr* subject = parseExpr();
    std::vector<SwitchCase> cases;
    Expr* def = nullptr;
    ensure(TK::TBrOpen);
    for (bool going = true; going;) {
        Token t = token();
        if (t.isId(N.case_)) {
            SwitchCase c;
            std::vector<Expr*> values;
            for (bool more = true; more;) {
                Expr* v = parseExpr();
                // For `case 1 | 2:` the `|` separates alternatives instead of combining bits. The
                // node carries the subject in `e1` and the two alternatives in `e2` and `e3`.
                if (v && v->kind == EK::EBinop && v->op == Op::Or) {
                    Expr* sb = node(EK::ESwitchBinop);
                    sb->e1 = subject;
                    sb->e2 = v->e1;
                    sb->e3 = v->e2;
                    v = finish(sb);
                }
                values.push_back(v);
                t = token();
                if (t.is(TK::TComma)) continue;
                // Cleared before the checks below, so an unexpected token ends the value list even
                // if the error returns. Only a comma after a guard sets it again.
                more = false;
                if (t.is(TK::TDoubleDot)) break;
                if (t.isId(N.if_)) {
                    // The guard is stored on the case, not on a single value. In `case 1, 2 if
                    // (x):` it covers both, and a second guard in the same case replaces the
                    // first.
                    c.ifExpr = parseExpr();
                    t = token();
                    if (t.is(TK::TComma)) {
                        more = true;
                        continue;
                    }
                    if (t.is(TK::TDoubleDot)) break;
                }
                unexpected(t);
            }
            c.values = arena_->list(values);
            c.expr = parseCaseBody();
            // A `_` among the values makes this body the default as well, while the case itself
            // also stays in the list. A `default:` after it is then reported as unexpected.
            for (Expr* v : values)
                if (v && v->kind == EK::EIdent && v->name == N.underscore) def = c.expr;
            cases.push_back(c);
        } else if (t.isId(N.default_)) {
            if (def != nullptr) unexpected(t);
            ensure(TK::TDoubleDot);
            def = parseCaseBody();
        } else if (t.is(TK::TBrClose)) {
            going = false;
        } else {
            unexpected(t);
            // Any other token, the end of the text included, closes the switch here, so the loop
            // cannot run on after a returned error.
            going = false;
        }
    }
    Expr* e = node(EK::ESwitch);
    e->e1 = subject;
    e->cases = arena_->list(cases);
    e->e2 = def;
    return finish(e, start, tokenMax);
}

// Reads the path, splits it into class and fields, and resolves the value at once. A path that
// leads nowhere raises no error here; the node then holds null.
Expr* Parser::parseImport() {
    const Names& N = names();
    std::vector<Symbol> path;
    Symbol first = getIdent();
    if (first.id()) path.push_back(first);
    Token t = token();
    while (t.is(TK::TDot)) {
        t = token();
        if (t.is(TK::TId)) {
            path.push_back(t.id);
        } else if (t.isOp(Op::Mul)) {
            // A star ends the import immediately. `import a.b.*` keeps only the text "a.b", and
            // nothing is looked up here.
            Expr* e = node(EK::EImportStar);
            e->name = Symbol(join(path));
            return finish(e);
        } else {
            unexpected(t);
        }
        t = token();
    }
    push(t);

    // The leading lower-case names are the package, the next name the class, the rest fields.
    std::vector<std::string> classPath;
    // `counter` is the number of package names so far and thus the index where the class is
    // expected. For `sys.io.File.getContent` it reaches 2, "File" at index 2 completes
    // "sys.io.File", and "getContent" at index 3 matches no branch and remains a field.
    size_t counter = 0;
    for (Symbol s : path) {
        const std::string& name = s.str();
        size_t index = std::find(path.begin(), path.end(), s) - path.begin();
        bool lowerCase = name == lower(name);
        if (lowerCase && index == 0) {
            classPath.insert(classPath.begin(), name + ".");
            ++counter;
        } else if (lowerCase && index == counter) {
            classPath[0] += name + ".";
            ++counter;
        } else if (index == counter && index != 0) {
            // `counter` is not raised for the class name, so no name at a later index can be added
            // to the class path.
            classPath[0] += name;
        } else if (index == counter && counter == 0) {
            // The case without a package: in `Math.PI` the first name is the class at index 0, and
            // "PI" is left over as a field.
            if (classPath.empty())
                classPath.push_back(name);
            else
                classPath[0] = name;
        }
    }
    std::string cls = classPath.empty() ? std::string() : classPath[0];
    std::vector<Symbol> fields = path;
    std::vector<std::string> parts;
    // Splits the class path at its dots. Even an empty path yields one empty part, so
    // `parts.back()` below is valid.
    for (size_t from = 0;;) {
        size_t dot = cls.find('.', from);
        parts.push_back(cls.substr(from, dot == std::string::npos ? std::string::npos : dot - from));
        if (dot == std::string::npos) break;
        from = dot + 1;
    }
    for (const std::string& part : parts) {
        // Removes one entry per part, the first that matches, so a field that shares its name with
        // a package part is not removed along with it.
        auto it = std::find_if(fields.begin(), fields.end(), [&](Symbol s) { return s.str() == part; });
        if (it != fields.end()) fields.erase(it);
    }

    Symbol alias;
    if (maybe(Token::ident(N.as))) {
        Symbol a = getIdent(false);
        if (a.id() == 0)
            unexpected(Token::ident(N.as));
        else if (a != N.null_)
            alias = a;
    }

    Dynamic value;
    Symbol bound;
    // With no field left the type itself is imported and bound to the last part of its path:
    // `haxe.ds.StringMap` becomes "StringMap".
    if (fields.empty()) {
        value = lookupType(cls, true);
        bound = Symbol(parts.back());
    } else if (fields.size() == 1) {
        // One field may belong to a class or an enum, so both are looked up. The value is read
        // now, and later changes to the field do not alter this node.
        value = readField(lookupType(cls, true), fields[0]);
        bound = fields[0];
    } else {
        // Longer chains start from a class only. Each step reads from the previous result, and a
        // null at one step carries through to the end.
        value = lookupType(cls, false);
        for (Symbol f : fields) value = readField(value, f);
        bound = fields.back();
    }
    // An alias replaces the bound name. It is also stored on its own, so an import with an alias
    // can still be told from one without.
    if (alias.id()) bound = alias;
    Expr* e = node(EK::EImport);
    e->value = value;
    e->name = bound;
    e->alias = alias;
    return finish(e);
}

}  // namespace hscriptBase
