// The parser's object: its tables, the entry `parseString`, errors and token tests, and the
// building of nodes; the other steps are in ParserLexer, ParserPreprocessor,
// ParserExpressions, ParserStatements and ParserTypes. Registration for scripts at the end.
#include "hscriptBase/Parser.h"

#include <new>

#include "hscriptBase/Error.h"
#include "hscriptBase/ParserShared.h"
#include "hscriptBase/ParserSteps.h"
#include "hscriptBase/Tools.h"
#include "runtime/ArrayObj.h"
#include "runtime/Values.h"

namespace hscriptBase {

using namespace parsing;
using runtime::Dynamic;

const std::unordered_map<std::string, std::string>* Parser::defines = nullptr;

namespace {

// UTF-8 to UTF-16 code units; a malformed byte becomes U+FFFD.
std::u16string toUtf16(std::string_view s) {
    // One unit per byte is enough room: one to three bytes give one unit and four give two. The
    // string is cut to the length used at the end.
    std::u16string out(s.size(), u'\0');
    size_t o = 0;
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out[o++] = static_cast<char16_t>(b);
            ++i;
            continue;
        }
        // The lead byte gives the sequence length. A continuation byte (0x80 to 0xBF) in lead
        // position gets 0, which makes `ok` false below.
        int len = b >= 0xF0 && b < 0xF8 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
        uint32_t c = len == 4 ? b & 0x07 : len == 3 ? b & 0x0F : b & 0x1F;
        // The length is checked against the end first, so the loop can't read past a sequence that
        // the text cuts short.
        bool ok = len > 0 && i + len <= n;
        for (int k = 1; ok && k < len; ++k) {
            auto cb = static_cast<unsigned char>(s[i + k]);
            if ((cb & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (cb & 0x3F);
        }
        // Overlong forms are refused too: C0 80 decodes to 0, below 0x80. Only one byte is
        // skipped, so the bytes after it are looked at afresh and 80 gives a second U+FFFD.
        if (!ok || c > 0x10FFFF || (len == 3 && c < 0x800) || (len == 4 && c < 0x10000) || (len == 2 && c < 0x80)) {
            out[o++] = u'\uFFFD';
            ++i;
            continue;
        }
        if (c >= 0x10000) {  // four bytes in, two units out
            // U+1F600 leaves 0xF600 here; its upper ten bits are 0x3D and its lower ten 0x200,
            // giving D83D DE00.
            c -= 0x10000;
            out[o++] = static_cast<char16_t>(0xD800 + (c >> 10));
            out[o++] = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out[o++] = static_cast<char16_t>(c);
        }
        i += len;
    }
    out.resize(o);
    return out;
}

}  // namespace

// Both tables are sorted by the interned id, not by the text, so a lookup has to go by a symbol's
// id.
parsing::Names::Names() {
    const std::pair<const char*, Kw> kws[] = {
        {"if", Kw::If},         {"var", Kw::Var},       {"final", Kw::Final},     {"while", Kw::While},
        {"do", Kw::Do},         {"for", Kw::For},       {"break", Kw::Break},     {"continue", Kw::Continue},
        {"else", Kw::Else},     {"dynamic", Kw::Dynamic}, {"function", Kw::Function}, {"return", Kw::Return},
        {"new", Kw::New},       {"throw", Kw::Throw},   {"try", Kw::Try},         {"switch", Kw::Switch},
        {"using", Kw::Using},   {"import", Kw::Import}, {"package", Kw::Package},
    };
    for (auto& [name, kw] : kws) keywords.emplace_back(Symbol(name).id(), kw);
    std::sort(keywords.begin(), keywords.end());
    for (const std::string& n : Parser::notAllowedFieldNames()) notAllowed.push_back(Symbol(n).id());
    std::sort(notAllowed.begin(), notAllowed.end());
}

const Names& parsing::names() {
    // Built on the first call and shared by every parser from then on.
    static const Names n;
    return n;
}

// The interned text of each operator, for the nodes' `name`.
Symbol parsing::opSymbol(Op op) {
    static const std::vector<Symbol> table = [] {
        std::vector<Symbol> t(kOpCount);
        // Index 0 has no row in the operator list, so its entry stays a default Symbol.
        for (int i = 1; i < kOpCount; ++i) t[i] = Symbol(opText(static_cast<Op>(i)));
        return t;
    }();
    return table[static_cast<int>(op)];
}

// ---- tables ----

int Parser::priority(Op op) {
    // Indexed by the operator's code, so the rows must stand in the same order as the enum, with
    // the extra first entry for code 0. Add gives 3 and Mul 2, so in "a + b * c" the product binds
    // first.
    static constexpr int8_t levels[kOpCount] = {
        kNoPriority,
#define LUMEN_OP_LEVEL(code, text, level, kind) level,
        LUMEN_HSCRIPT_OPERATORS(LUMEN_OP_LEVEL)
#undef LUMEN_OP_LEVEL
    };
    return levels[static_cast<int>(op)];
}

// Level 10 holds "=" and the compound assignments, and "=>" as well; "->" at 11 is not among them.
bool Parser::rightAssociative(Op op) { return priority(op) == 10; }

const std::vector<std::string>& Parser::notAllowedFieldNames() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> l;
        // The names come from the tools' key list when that is an array; the four words below are
        // added in either case.
        if (runtime::ArrayObj* keys = Tools::keys().arrayPtr())
            for (const Dynamic& k : keys->items) l.push_back(runtime::toString(k));
        for (const char* n : {"this", "null", "true", "false"}) l.emplace_back(n);
        return l;
    }();
    return list;
}

// Builds the shared name tables before this parser reads its first token.
Parser::Parser() { names(); }

// ---- entry ----

void Parser::initParser(std::string_view o) {
    // An error can leave a parse halfway, so the state of the last text is dropped here. An `#if`
    // chain left open, or its count in `falseChains_`, would make the next text start out skipped.
    chains_.clear();
    falseChains_ = 0;
    conditionReads_ = 0;
    origin = std::string(o);
    originSym_ = Symbol(o);
    readPos = 0;
    tokenMin = tokenMax = oldTokenMin = oldTokenMax = 0;
    tokens_.clear();
    pending_ = -1;
    uid = 0;
    nesting_ = 0;
    tooDeep_ = false;
    frames_.clear();
    spine_.clear();
}

// Must run before any token is read. Each text gets an arena of its own, so trees from earlier
// parses keep their nodes. The cap in `parseString` keeps the size well within 32 bits, as UTF-16
// never needs more units than the text has bytes.
void Parser::beginText(std::string_view text, std::string_view o) {
    initParser(o);
    input_ = toUtf16(text);
    inputSize_ = static_cast<int32_t>(input_.size());
    arena_ = runtime::make<ExprArena>();
}

Tree Parser::parseString(std::string_view text, std::string_view o) {
    // A script's tree and compiled form take some hundred bytes per node, a few bytes of text
    // each: a text past the cap is refused before anything is built for it.
    if (text.size() > kMaxScriptBytes)
        Error::raise(ErrorDef::make(ErrorKind::ECustom, {Dynamic("Script is too large: " + std::to_string(text.size()) + " bytes, at most " +
                                                                  std::to_string(kMaxScriptBytes))}),
                     0, 0, std::string(o), line);
    try {
        return parseText(text, o);
    } catch (const std::bad_alloc&) {
        // The arena reference and the text are let go before the error is raised, to give memory
        // back for building it. `clear` alone would keep the string's buffer.
        arena_ = nullptr;
        input_.clear();
        input_.shrink_to_fit();
        Error::raiseOutOfMemory(std::string(o), line);
    }
}

Tree Parser::parseText(std::string_view text, std::string_view o) {
    beginText(text, o);
    std::vector<Expr*> exprs;
    for (;;) {
        Token tk = token();
        if (tk.is(TK::TEof)) break;
        // Testing for the end takes a token, so it goes back for the statement to start with.
        push(tk);
        parseFullExpr(exprs);
    }
    Tree tree;
    tree.arena = arena_;
    if (exprs.size() == 1) {
        tree.root = exprs[0];
    } else {
        Expr* b = node(EK::EBlock);
        b->exprs = arena_->list(exprs);
        tree.root = finish(b, 0, tokenMax);
    }
    // With `resumeErrors` set, the depth error throws nothing, so the tree is withheld here
    // instead. The test follows the block's `finish`, which can itself pass the limit.
    if (tooDeep_) tree.root = nullptr;
    // From here the tree's own reference keeps the nodes alive, not the parser's.
    arena_ = nullptr;
    return tree;
}

Dynamic Parser::parseStringValue(const std::string& text, const std::string& o) {
    // The local tree holds the arena until the conversion has walked the nodes.
    Tree t = parseString(text, o.empty() ? std::string_view("ScriptHost") : std::string_view(o));
    return exprToValue(t.root);
}

// ---- errors and token tests ----

void Parser::error(ErrorKind k, std::vector<Dynamic> args, int32_t pmin, int32_t pmax) {
    // With `resumeErrors` set this returns, so callers must be able to go on after it.
    if (!resumeErrors) Error::raise(ErrorDef::make(k, std::move(args)), pmin, pmax, origin, line);
}

// The range reported is that of the token last read, so call it before reading another. The null
// result stands for the missing node.
Expr* Parser::unexpected(const Token& t) {
    error(ErrorKind::EUnexpected, {Dynamic(tokenString(t))}, tokenMin, tokenMax);
    return nullptr;
}

void Parser::tooDeep(int32_t pmin, int32_t pmax) { error(ErrorKind::ECustom, {Dynamic(kNestedTooDeeply)}, pmin, pmax); }

// `readPos` is already past the character: one at index 4 is reported with `readPos` at 5.
void Parser::invalidChar(int c) { error(ErrorKind::EInvalidChar, {Dynamic(c)}, readPos - 1, readPos - 1); }

// A token of the wrong kind is used up, not given back; a resumed parse goes on behind it.
void Parser::ensure(TokenKind k) {
    Token t = token();
    if (t.kind != k) unexpected(t);
}

void Parser::ensureToken(const Token& want) {
    Token t = token();
    if (!(t == want)) unexpected(t);
}

bool Parser::maybe(const Token& want) {
    Token t = token();
    if (t == want) return true;
    push(t);
    return false;
}

// A token that is no identifier is used up even when the name is optional; the caller then gets an
// empty symbol.
Symbol Parser::getIdent(bool required) {
    Token t = token();
    if (t.is(TK::TId)) return t.id;
    if (required) unexpected(t);
    return Symbol();
}

// ---- nodes ----

Expr* Parser::node(ExprKind k) {
    Expr* e = arena_->newExpr();
    e->kind = k;
    return e;
}

// Completes a node once its children are set and finished, since its depth is taken from theirs: a
// leaf gets 1, a node over depths 2 and 5 gets 6. The line stored is the one the lexer has reached
// by now, not where the node starts.
Expr* Parser::finish(Expr* e, int32_t pmin, int32_t pmax) {
    e->pmin = pmin;
    e->pmax = pmax;
    e->origin = originSym_;
    e->line = line;
    uint32_t d = 0;
    auto see = [&d](const Expr* c) {
        if (c && c->depth > d) d = c->depth;
    };
    see(e->e1);
    see(e->e2);
    see(e->e3);
    // These kinds keep children in lists besides `e1` to `e3`; a new kind with a list needs a case
    // here, or its depth comes out too small.
    switch (e->kind) {
        case EK::EBlock:
        case EK::ECall:
        case EK::EArrayDecl:
        case EK::ENew:
        case EK::EMeta:
            for (Expr* c : e->exprs) see(c);
            break;
        case EK::EFunction:
            for (const FunctionArg& a : e->args) see(a.value);
            break;
        case EK::EObject:
            for (const ObjectField& f : e->fields) see(f.e);
            break;
        case EK::ESwitch:
            for (const SwitchCase& c : e->cases) {
                for (Expr* v : c.values) see(v);
                see(c.expr);
                see(c.ifExpr);
            }
            break;
        default: break;
    }
    e->depth = d + 1;
    checkDepth(e);
    return e;
}

void Parser::checkDepth(const Expr* e) {
    // Reported once per text, since every parent of a node that is too deep is too deep as well.
    if (e->depth <= kMaxTreeDepth || tooDeep_) return;
    tooDeep_ = true;
    tooDeep(e->pmin, e->pmax);
}

// Depths of the nodes an operator regrouping made (they carry depth 0), bottom-up.
void Parser::fixDepths(Expr* root) {
    // A depth of 0 marks a node still to be measured. The explicit stack keeps long operator
    // chains off the native one.
    if (root == nullptr || root->depth != 0) return;
    depthStack_.clear();
    depthStack_.push_back(root);
    while (!depthStack_.empty()) {
        Expr* n = depthStack_.back();
        bool waiting = false;
        for (Expr* c : {n->e1, n->e2, n->e3})
            if (c && c->depth == 0) {
                depthStack_.push_back(c);
                waiting = true;
            }
        // The node stays on the stack below its children and is met again once they have depths.
        // For "a + b + c" the root waits, "a + b" gets 2, then the root gets 3.
        if (waiting) continue;
        depthStack_.pop_back();
        uint32_t d = 0;
        for (Expr* c : {n->e1, n->e2, n->e3})
            if (c && c->depth > d) d = c->depth;
        n->depth = d + 1;
    }
}

// Tells whether a node ends in a block-like form by following its last part: "if (a) b else {}"
// goes to the else block and gives true, "x = 1" goes to the constant and gives false.
bool Parser::isBlock(const Expr* e) {
    for (;;) {
        if (e == nullptr) return false;
        switch (e->kind) {
            case EK::EBlock:
            case EK::EObject:
            case EK::ESwitch: return true;
            case EK::EVar:
                if (e->e1) {
                    e = e->e1;
                    continue;
                }
                // Without an initial value the type comes last, and an anonymous structure type
                // ends in a brace.
                return e->type && e->type->kind == CTypeKind::CTAnon;
            case EK::EBinop: e = e->e2; continue;
            case EK::EUnop:
                if (e->flag) return false;
                e = e->e1;
                continue;
            case EK::EIf: e = e->e3 ? e->e3 : e->e2; continue;
            case EK::EWhile:
            case EK::EFor:
            case EK::EDoWhile: e = e->e2; continue;
            case EK::EFunction: e = e->e1; continue;
            case EK::EReturn:
                if (!e->e1) return false;
                e = e->e1;
                continue;
            case EK::ETry: e = e->e2; continue;
            case EK::EMeta: e = e->e1; continue;
            default: return false;
        }
    }
}

}  // namespace hscriptBase

LUMEN_CLASS(hscriptBase::Parser, "hscriptBase.Parser", void) {
    using hscriptBase::Parser;
    b.constructor(+[](runtime::Args) -> runtime::Ref<runtime::Object> { return runtime::make<Parser>(); }, 0, 0);
    // Bound to the members themselves, so what a script sets here is what the parser works with.
    b.var<&Parser::line>("line");
    b.var<&Parser::opChars>("opChars");
    b.var<&Parser::identChars>("identChars");
    b.var<&Parser::packaged>("packaged");
    b.var<&Parser::allowJSON>("allowJSON");
    b.var<&Parser::allowTypes>("allowTypes");
    b.var<&Parser::resumeErrors>("resumeErrors");
    b.var<&Parser::readPos>("readPos");
    b.var<&Parser::uid>("uid");
    b.var<&Parser::origin>("origin");
    b.var<&Parser::tokenMin>("tokenMin");
    b.var<&Parser::tokenMax>("tokenMax");
    b.var<&Parser::oldTokenMin>("oldTokenMin");
    b.var<&Parser::oldTokenMax>("oldTokenMax");
    // Scripts get the variant that returns a value under the plain name; its origin may be left
    // out.
    b.method<&Parser::parseStringValue>("parseString", {std::string()});
    hscriptBase::ParserSteps::describe(b);
}
