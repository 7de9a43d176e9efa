#include "hscriptBase/Parser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "hscriptBase/Error.h"
#include "hscriptBase/ParserSteps.h"
#include "hscriptBase/Tools.h"
#include "runtime/Access.h"
#include "runtime/ArrayObj.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"
#include "runtime/Utf8.h"
#include "runtime/Values.h"

namespace hscriptBase {

using runtime::Dynamic;
using runtime::Symbol;

const std::unordered_map<std::string, std::string>* Parser::defines = nullptr;

namespace {

using TK = TokenKind;
using EK = ExprKind;

enum class Kw : uint8_t {
    None,
    If,
    Var,
    Final,
    While,
    Do,
    For,
    Break,
    Continue,
    Else,
    Dynamic,
    Function,
    Return,
    New,
    Throw,
    Try,
    Switch,
    Using,
    Import,
    Package,
};

// Names the parser compares against, interned once.
struct Names {
    Symbol is{"is"}, case_{"case"}, default_{"default"}, catch_{"catch"}, in{"in"}, as{"as"}, underscore{"_"},
        push{"push"}, final_{"final"}, Int{"Int"}, Bool{"Bool"}, Float{"Float"}, false_{"false"},
        function{"function"}, while_{"while"}, else_{"else"}, if_{"if"}, var{"var"}, null_{"null"};
    Symbol dirIf{"if"}, dirElseif{"elseif"}, dirElse{"else"}, dirEnd{"end"};
    std::vector<Kw> keywords;          // by symbol id
    std::vector<uint8_t> notAllowed;   // by symbol id

    Names() {
        const std::pair<const char*, Kw> kws[] = {
            {"if", Kw::If},         {"var", Kw::Var},       {"final", Kw::Final},     {"while", Kw::While},
            {"do", Kw::Do},         {"for", Kw::For},       {"break", Kw::Break},     {"continue", Kw::Continue},
            {"else", Kw::Else},     {"dynamic", Kw::Dynamic}, {"function", Kw::Function}, {"return", Kw::Return},
            {"new", Kw::New},       {"throw", Kw::Throw},   {"try", Kw::Try},         {"switch", Kw::Switch},
            {"using", Kw::Using},   {"import", Kw::Import}, {"package", Kw::Package},
        };
        for (auto& [name, kw] : kws) {
            uint32_t id = Symbol(name).id();
            if (keywords.size() <= id) keywords.resize(id + 1, Kw::None);
            keywords[id] = kw;
        }
        for (const std::string& n : Parser::notAllowedFieldNames()) {
            uint32_t id = Symbol(n).id();
            if (notAllowed.size() <= id) notAllowed.resize(id + 1, 0);
            notAllowed[id] = 1;
        }
    }
    Kw keyword(Symbol s) const { return s.id() < keywords.size() ? keywords[s.id()] : Kw::None; }
    bool reserved(Symbol s) const { return s.id() < notAllowed.size() && notAllowed[s.id()]; }
};
const Names& names() {
    static const Names n;
    return n;
}

// The interned text of each operator, for the nodes' `name`.
Symbol opSymbol(Op op) {
    static const std::vector<Symbol> table = [] {
        std::vector<Symbol> t(kOpCount);
        for (int i = 1; i < kOpCount; ++i) t[i] = Symbol(opText(static_cast<Op>(i)));
        return t;
    }();
    return table[static_cast<int>(op)];
}

bool isOpChar(int c) {
    switch (c) {
        case '+': case '*': case '/': case '-': case '=': case '!': case '>': case '<': case '&': case '|': case '^':
        case '%': case '~': return true;
        default: return false;
    }
}
bool isIdentChar(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }
bool isDigit(int c) { return c >= '0' && c <= '9'; }
int hexValue(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Operators by their text, packed into an integer (every operator is at most four characters).
uint64_t packOp(const char* s, size_t n) {
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i) v = (v << 8) | static_cast<unsigned char>(s[i]);
    return v | (uint64_t(n) << 56);
}
// The operators of one character, by that character.
constexpr std::array<Op, 128> kOneCharOps = [] {
    std::array<Op, 128> t{};
    const char* const texts[] = {
#define LUMEN_OP_TEXT(code, text, level, kind) text,
        LUMEN_HSCRIPT_OPERATORS(LUMEN_OP_TEXT)
#undef LUMEN_OP_TEXT
    };
    for (size_t i = 0; i < std::size(texts); ++i)
        if (texts[i][0] != '\0' && texts[i][1] == '\0') t[static_cast<unsigned char>(texts[i][0])] = static_cast<Op>(i + 1);
    return t;
}();
Op lookupOpSlow(const char* s, size_t n);
Op lookupOp(const char* s, size_t n) {
    if (n == 1) return static_cast<unsigned char>(s[0]) < kOneCharOps.size() ? kOneCharOps[static_cast<unsigned char>(s[0])] : Op::None;
    return lookupOpSlow(s, n);
}
Op lookupOpSlow(const char* s, size_t n) {
    static const std::unordered_map<uint64_t, Op> table = [] {
        std::unordered_map<uint64_t, Op> t;
        for (int i = 1; i < kOpCount; ++i) {
            const char* text = opText(static_cast<Op>(i));
            t.emplace(packOp(text, std::strlen(text)), static_cast<Op>(i));
        }
        return t;
    }();
    if (n > 7) return Op::None;
    auto it = table.find(packOp(s, n));
    return it == table.end() ? Op::None : it->second;
}

// UTF-8 to UTF-16 code units; a malformed byte becomes U+FFFD.
std::u16string toUtf16(std::string_view s) {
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
        int len = b >= 0xF0 && b < 0xF8 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
        uint32_t c = len == 4 ? b & 0x07 : len == 3 ? b & 0x0F : b & 0x1F;
        bool ok = len > 0 && i + len <= n;
        for (int k = 1; ok && k < len; ++k) {
            auto cb = static_cast<unsigned char>(s[i + k]);
            if ((cb & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (cb & 0x3F);
        }
        if (!ok || c > 0x10FFFF || (len == 3 && c < 0x800) || (len == 4 && c < 0x10000) || (len == 2 && c < 0x80)) {
            out[o++] = u'\uFFFD';
            ++i;
            continue;
        }
        if (c >= 0x10000) {  // four bytes in, two units out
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

// UTF-16 to UTF-8; a lone surrogate keeps its code (as a three-byte sequence).
std::string toUtf8(const std::u16string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        uint32_t c = s[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        }
        runtime::appendUtf8(out, c);
    }
    return out;
}

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string join(const std::vector<Symbol>& parts) {
    std::string s;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) s += '.';
        s += parts[i].str();
    }
    return s;
}

int32_t pminOf(const Expr* e) { return e ? e->pmin : 0; }
int32_t pmaxOf(const Expr* e) { return e ? e->pmax : 0; }

// A field read for imports: null for a null value, a missing field or a failing getter.
Dynamic readField(const Dynamic& v, Symbol name) {
    if (v.isNull()) return Dynamic();
    try {
        Dynamic out;
        if (runtime::tryGetField(v, name, out)) return out;
    } catch (const runtime::ScriptException&) {
    }
    return Dynamic();
}

Dynamic lookupType(const std::string& path, bool enums) {
    if (const runtime::ClassInfo* c = runtime::Registry::findClass(path)) return Dynamic(c);
    if (enums)
        if (const runtime::EnumInfo* e = runtime::Registry::findEnum(path)) return Dynamic(e);
    return Dynamic();
}

}  // namespace

// ---- tables ----

int Parser::priority(Op op) {
    static constexpr int8_t levels[kOpCount] = {
        kNoPriority,
#define LUMEN_OP_LEVEL(code, text, level, kind) level,
        LUMEN_HSCRIPT_OPERATORS(LUMEN_OP_LEVEL)
#undef LUMEN_OP_LEVEL
    };
    return levels[static_cast<int>(op)];
}

bool Parser::rightAssociative(Op op) { return priority(op) == 10; }

const std::vector<std::string>& Parser::notAllowedFieldNames() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> l;
        if (runtime::ArrayObj* keys = Tools::keys().arrayPtr())
            for (const Dynamic& k : keys->items) l.push_back(runtime::toString(k));
        for (const char* n : {"this", "null", "true", "false"}) l.emplace_back(n);
        return l;
    }();
    return list;
}

Parser::Parser() { names(); }

// ---- entry ----

void Parser::initParser(std::string_view o) {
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

void Parser::beginText(std::string_view text, std::string_view o) {
    initParser(o);
    input_ = toUtf16(text);
    inputSize_ = static_cast<int32_t>(input_.size());
    arena_ = runtime::make<ExprArena>();
}

std::string Parser::inputText() const { return toUtf8(input_); }

Tree Parser::parseString(std::string_view text, std::string_view o) {
    beginText(text, o);
    std::vector<Expr*> exprs;
    for (;;) {
        Token tk = token();
        if (tk.is(TK::TEof)) break;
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
    if (tooDeep_) tree.root = nullptr;
    arena_ = nullptr;
    return tree;
}

Dynamic Parser::parseStringValue(const std::string& text, const std::string& o) {
    Tree t = parseString(text, o.empty() ? std::string_view("ScriptHost") : std::string_view(o));
    return exprToValue(t.root);
}

// ---- errors and token tests ----

void Parser::error(ErrorKind k, std::vector<Dynamic> args, int32_t pmin, int32_t pmax) {
    if (!resumeErrors) Error::raise(ErrorDef::make(k, std::move(args)), pmin, pmax, origin, line);
}

Expr* Parser::unexpected(const Token& t) {
    error(ErrorKind::EUnexpected, {Dynamic(tokenString(t))}, tokenMin, tokenMax);
    return nullptr;
}

void Parser::invalidChar(int c) { error(ErrorKind::EInvalidChar, {Dynamic(c)}, readPos - 1, readPos - 1); }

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
    if (e->depth <= kMaxTreeDepth || tooDeep_) return;
    tooDeep_ = true;
    error(ErrorKind::ECustom, {Dynamic("Expression is nested too deeply")}, e->pmin, e->pmax);
}

// Depths of the nodes an operator regrouping made (they carry depth 0), bottom-up.
void Parser::fixDepths(Expr* root) {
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
        if (waiting) continue;
        depthStack_.pop_back();
        uint32_t d = 0;
        for (Expr* c : {n->e1, n->e2, n->e3})
            if (c && c->depth > d) d = c->depth;
        n->depth = d + 1;
    }
}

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

// ---- lexer ----

Token Parser::token() {
    if (!tokens_.empty()) {
        Pushed p = std::move(tokens_.back());
        tokens_.pop_back();
        tokenMin = p.min;
        tokenMax = p.max;
        return std::move(p.t);
    }
    int32_t prevMin = tokenMin, prevMax = tokenMax;
    Token t = lexToken();
    oldTokenMin = prevMin;
    oldTokenMax = prevMax;
    return t;
}

void Parser::push(const Token& t) {
    tokens_.push_back({t, tokenMin, tokenMax});
    tokenMin = oldTokenMin;
    tokenMax = oldTokenMax;
}

void Parser::setTokenStart() { tokenMin = pending_ >= 0 ? readPos - 1 : readPos; }

Token Parser::lexToken() {
    for (;;) {
        setTokenStart();
        overrideMax_ = -1;
        Token t = rawToken();
        if (t.kind == TK::TId && t.id == names().is) t = Token::oper(Op::Is);
        tokenMax = overrideMax_ >= 0 ? overrideMax_ : pending_ >= 0 ? readPos - 2 : readPos - 1;
        if (t.kind == TK::TPrepro) {
            preprocess(t.id);
        } else if (!skipping()) {
            return t;
        } else {
            tokens_.clear();
            if (t.kind == TK::TEof) {
                int32_t from = 0;
                for (auto it = chains_.rbegin(); it != chains_.rend(); ++it)
                    if (!it->r) {
                        from = it->skipFrom;
                        break;
                    }
                error(ErrorKind::EInvalidPreprocessor, {Dynamic("Unclosed")}, from, from);
                return t;
            }
            continue;
        }
        // Tokens a directive's condition read ahead come next (or are dropped with the branch).
        while (!tokens_.empty()) {
            Pushed p = std::move(tokens_.back());
            tokens_.pop_back();
            if (skipping()) {
                if (p.t.kind == TK::TEof) {
                    tokens_.clear();  // the lexer meets the end again and reports it
                    break;
                }
                continue;
            }
            tokenMin = p.min;
            tokenMax = p.max;
            return std::move(p.t);
        }
    }
}

// Names repeat a lot in a script, so a small cache in front of the global table saves most
// of the hashing.
Symbol Parser::internRange(int32_t from, int32_t to) {
    uint32_t h = 2166136261u;
    for (int32_t i = from; i < to; ++i) h = (h ^ input_[i]) * 16777619u;
    NameSlot& slot = names_[h & (kNameSlots - 1)];
    if (slot.hash == h && slot.sym.id() != 0) {
        const std::string& known = slot.sym.str();
        if (known.size() == static_cast<size_t>(to - from)) {
            bool same = true;
            for (int32_t i = from; i < to && same; ++i) same = known[i - from] == static_cast<char>(input_[i]);
            if (same) return slot.sym;
        }
    }
    scratch_.clear();
    for (int32_t i = from; i < to; ++i) scratch_ += static_cast<char>(input_[i]);
    Symbol sym{std::string_view(scratch_)};
    slot.hash = h;
    slot.sym = sym;
    return sym;
}

Token Parser::rawToken() {
    int c;
    if (pending_ >= 0) {
        c = pending_;
        pending_ = -1;
    } else {
        c = readChar();
    }
    for (;;) {
        switch (c) {
            case 0: pending_ = 0; return Token(TK::TEof);
            case ' ':
            case '\t':
            case '\r':
                ++tokenMin;
                c = readChar();
                continue;
            case '\n':
                ++line;
                ++tokenMin;
                c = readChar();
                continue;
            case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9':
                return readNumber(c);
            case '.': {
                c = readChar();
                if (isDigit(c)) {
                    double v = c - '0';
                    double scale = 1;
                    for (;;) {
                        c = readChar();
                        scale *= 10;
                        if (!isDigit(c)) break;
                        v = v * 10 + (c - '0');
                    }
                    pending_ = c;
                    Token t(TK::TConst);
                    t.constKind = ConstKind::CFloat;
                    t.value = Dynamic(v / scale);
                    return t;
                }
                if (c == '.') {
                    c = readChar();
                    if (c != '.') invalidChar(c);
                    return Token::oper(Op::Interval);
                }
                pending_ = c;
                return Token(TK::TDot);
            }
            case '"':
            case '\'': return readString(c);
            case '(': return Token(TK::TPOpen);
            case ')': return Token(TK::TPClose);
            case '{': return Token(TK::TBrOpen);
            case '}': return Token(TK::TBrClose);
            case '[': return Token(TK::TBkOpen);
            case ']': return Token(TK::TBkClose);
            case ',': return Token(TK::TComma);
            case ';': return Token(TK::TStatement);
            case ':': return Token(TK::TDoubleDot);
            case '=': {
                c = readChar();
                if (c == '=') return Token::oper(Op::Eq);
                if (c == '>') return Token::oper(Op::Arrow);
                pending_ = c;
                return Token::oper(Op::Assign);
            }
            case '?': {
                c = readChar();
                if (c == '.') return Token(TK::TQDot);
                if (c == '?') {
                    c = readChar();
                    if (c == '=') return Token(TK::TQDoubleAssign);
                    pending_ = c;
                    return Token(TK::TQDouble);
                }
                pending_ = c;
                return Token(TK::TQuestion);
            }
            case '@': {
                int32_t from = readPos;
                c = readChar();
                if (c == ':') {
                    from = readPos;
                } else if (!isIdentChar(c)) {
                    invalidChar(c);
                    from = readPos;
                }
                do c = readChar();
                while (isIdentChar(c));
                pending_ = c;
                Token t(TK::TMeta);
                t.id = internRange(from, readPos - 1);
                return t;
            }
            case '#': {
                int32_t from = readPos;
                c = readChar();
                if (!isIdentChar(c)) {
                    invalidChar(c);
                    from = readPos;
                }
                do c = readChar();
                while (isIdentChar(c));
                pending_ = c;
                Token t(TK::TPrepro);
                t.id = internRange(from, readPos - 1);
                return t;
            }
            default: break;
        }
        if (isOpChar(c)) {
            char text[8] = {static_cast<char>(c)};
            size_t n = 1;
            Op cur = lookupOp(text, n);
            bool comment = false;
            for (;;) {
                int c2 = readChar();
                if (!isOpChar(c2)) {
                    pending_ = c2;
                    break;
                }
                text[n] = static_cast<char>(c2);
                Op longer = n + 1 < sizeof text ? lookupOp(text, n + 1) : Op::None;
                if (longer == Op::None && cur != Op::None) {
                    if (n == 1 && text[0] == '/' && (c2 == '/' || c2 == '*')) {
                        comment = true;
                        break;
                    }
                    pending_ = c2;
                    break;
                }
                ++n;
                cur = longer;
            }
            if (!comment) return Token::oper(cur);
            if (!skipComment(text[1] == '*', c)) return Token(TK::TEof);
            tokenMin = readPos - 1;
            continue;
        }
        if (isIdentChar(c)) {
            int32_t from = readPos - 1;
            while (readPos < inputSize_ && isIdentChar(input_[readPos])) ++readPos;
            c = readChar();
            pending_ = c;
            return Token::ident(internRange(from, readPos - 1));
        }
        invalidChar(c);
        c = readChar();
        tokenMin = readPos - 1;
    }
}

bool Parser::skipComment(bool block, int& c) {
    if (!block) {
        do c = readChar();
        while (c != '\r' && c != '\n' && c != 0);
        return true;
    }
    int startLine = line;
    int prev = '*';  // the opening's star may start the closing: "/*/" is a whole comment
    for (;;) {
        c = readChar();
        if (c == 0) {
            line = startLine;
            error(ErrorKind::EUnterminatedComment, {}, tokenMin, tokenMin);
            pending_ = 0;
            return false;
        }
        if (c == '\n') ++line;
        if (prev == '*' && c == '/') break;
        prev = c;
    }
    c = readChar();
    return true;
}

Token Parser::readNumber(int c) {
    double n = c - '0';
    double s = 0;
    auto number = [&](bool point) {
        Token t(TK::TConst);
        if (point) {
            t.constKind = ConstKind::CFloat;
            t.value = Dynamic(n * 10 / s);
        } else if (n < 2147483648.0) {
            t.constKind = ConstKind::CInt;
            t.value = Dynamic(static_cast<int32_t>(n));
        } else {
            t.constKind = ConstKind::CFloat;
            t.value = Dynamic(n);
        }
        return t;
    };
    for (;;) {
        c = readChar();
        s *= 10;
        if (isDigit(c)) {
            n = n * 10 + (c - '0');
            continue;
        }
        if (c == '.') {
            if (s > 0) {
                int32_t at = readPos - 1;
                if (s == 10) {
                    int32_t dot = readPos - 2;
                    int c2 = readChar();
                    if (c2 == '.') {
                        // "1...": the number, then the interval operator.
                        tokens_.push_back({Token::oper(Op::Interval), dot, dot + 2});
                        overrideMax_ = dot - 1;
                        return number(false);
                    }
                }
                error(ErrorKind::EInvalidChar, {Dynamic('.')}, at, at);
            }
            s = 1;
            continue;
        }
        if (c == 'e' || c == 'E') {
            int32_t at = readPos - 1;
            int32_t saveMin = tokenMin, saveOldMin = oldTokenMin, saveOldMax = oldTokenMax;
            double m = s > 0 ? n * 10 / s : n;
            bool have = false;
            double exp = 0;
            Token t = token();
            if (t.kind == TK::TConst && t.constKind == ConstKind::CInt) {
                have = true;
                exp = t.value.intValue();
            } else if (t.isOp(Op::Sub)) {
                Token t2 = token();
                if (t2.kind == TK::TConst && t2.constKind == ConstKind::CInt) {
                    have = true;
                    exp = -static_cast<double>(t2.value.intValue());
                } else {
                    push(t2);
                }
            } else {
                push(t);
            }
            tokenMin = saveMin;
            oldTokenMin = saveOldMin;
            oldTokenMax = saveOldMax;
            if (!have) {
                error(ErrorKind::EInvalidChar, {Dynamic(c)}, at, at);
                return number(s > 0);
            }
            Token r(TK::TConst);
            r.constKind = ConstKind::CFloat;
            r.value = Dynamic(m * std::pow(10.0, exp));
            return r;
        }
        if (c == 'x') {
            if (n != 0 || s != 0) {
                invalidChar(c);
                continue;
            }
            uint32_t v = 0;
            for (;;) {
                c = readChar();
                int h = hexValue(c);
                if (h < 0) break;
                v = (v << 4) + static_cast<uint32_t>(h);
            }
            pending_ = c;
            Token t(TK::TConst);
            t.constKind = ConstKind::CInt;
            t.value = Dynamic(static_cast<int32_t>(v));
            return t;
        }
        pending_ = c;
        return number(s > 0);
    }
}

Token Parser::readString(int until) {
    int32_t p1 = readPos - 1;
    int startLine = line;
    std::u16string text;
    for (;;) {
        int c = readChar();
        if (c == 0) {
            line = startLine;
            error(ErrorKind::EUnterminatedString, {}, p1, p1);
            pending_ = 0;
            break;
        }
        if (c == '\\') {
            c = readChar();
            switch (c) {
                case 'n': text += u'\n'; break;
                case 'r': text += u'\r'; break;
                case 't': text += u'\t'; break;
                case '"':
                case '\'':
                case '\\': text += static_cast<char16_t>(c); break;
                case '/':
                    if (allowJSON)
                        text += u'/';
                    else
                        invalidChar(c);
                    break;
                case 'u': {
                    if (!allowJSON) invalidChar(c);
                    uint32_t code = 0;
                    bool eof = false;
                    for (int k = 0; k < 4; ++k) {
                        int h = readChar();
                        if (h == 0) {
                            eof = true;
                            break;
                        }
                        int v = hexValue(h);
                        if (v < 0) {
                            invalidChar(h);
                            v = 0;
                        }
                        code = code * 16 + static_cast<uint32_t>(v);
                    }
                    if (eof) {
                        line = startLine;
                        error(ErrorKind::EUnterminatedString, {}, p1, p1);
                        pending_ = 0;
                        goto done;
                    }
                    if (allowJSON) text += static_cast<char16_t>(code);
                    break;
                }
                case 0:
                    line = startLine;
                    error(ErrorKind::EUnterminatedString, {}, p1, p1);
                    pending_ = 0;
                    goto done;
                default: invalidChar(c); break;
            }
            continue;
        }
        if (c == until) break;
        if (c == '\n') ++line;
        text += static_cast<char16_t>(c);
    }
done:
    Token t(TK::TConst);
    t.constKind = ConstKind::CString;
    t.value = Dynamic(toUtf8(text));
    return t;
}

// ---- preprocessor ----

void Parser::preprocess(Symbol name) {
    const Names& N = names();
    if (name == N.dirIf) {
        openChain();
        return;
    }
    bool isElse = name == N.dirElse, isElseif = name == N.dirElseif, isEnd = name == N.dirEnd;
    if ((isElse || isElseif || isEnd) && !chains_.empty()) {
        Chain& c = chains_.back();
        if (isEnd) {
            if (!c.r) --falseChains_;
            chains_.pop_back();
            return;
        }
        if (c.r) {
            c.r = false;
            c.skipFrom = readPos;
            ++falseChains_;
        } else if (c.taken) {
            // this chain is done: its later branches are skipped too
        } else if (isElse) {
            c.r = true;
            c.taken = true;
            --falseChains_;
        } else {
            --falseChains_;
            chains_.pop_back();
            openChain();
        }
        return;
    }
    error(ErrorKind::ECustom, {Dynamic("Unexpected " + name.str())}, 0, 0);
}

void Parser::openChain() {
    if (nesting_ >= kMaxNesting) {
        error(ErrorKind::ECustom, {Dynamic("Expression is nested too deeply")}, tokenMin, tokenMax);
        chains_.push_back({false, true, readPos});
        ++falseChains_;
        return;
    }
    ++nesting_;
    ++conditionReads_;
    Expr* cond = parsePreproCond();
    --conditionReads_;
    bool v = cond != nullptr && evalPreproCond(cond);
    --nesting_;
    chains_.push_back({v, v, readPos});
    if (!v) ++falseChains_;
}

Expr* Parser::parsePreproCond() {
    Token t = token();
    switch (t.kind) {
        case TK::TPOpen:
            push(t);
            return parseExpr();
        case TK::TId: {
            Expr* e = node(EK::EIdent);
            e->name = t.id;
            return finish(e);
        }
        case TK::TOp:
            if (t.op == Op::Not) {
                if (nesting_ >= kMaxNesting) {
                    error(ErrorKind::ECustom, {Dynamic("Expression is nested too deeply")}, tokenMin, tokenMax);
                    return nullptr;
                }
                ++nesting_;
                Expr* inner = parsePreproCond();
                --nesting_;
                Expr* e = node(EK::EUnop);
                e->op = Op::Not;
                e->name = opSymbol(Op::Not);
                e->flag = true;
                e->e1 = inner;
                return finish(e);
            }
            [[fallthrough]];
        default: return unexpected(t);
    }
}

bool Parser::evalPreproCond(const Expr* e) {
    if (e == nullptr) return false;
    switch (e->kind) {
        case EK::EIdent: return defines != nullptr && defines->count(e->name.str()) > 0;
        case EK::EParent: return evalPreproCond(e->e1);
        case EK::EUnop:
            if (e->op == Op::Not) return !evalPreproCond(e->e1);
            break;
        case EK::EBinop:
            switch (e->op) {
                case Op::BoolAnd: return evalPreproCond(e->e1) && evalPreproCond(e->e2);
                case Op::BoolOr: return evalPreproCond(e->e1) || evalPreproCond(e->e2);
                case Op::Eq: case Op::NotEq: case Op::Lt: case Op::LtEq: case Op::Gt: case Op::GtEq: return compareCond(e);
                default: break;
            }
            break;
        default: break;
    }
    error(ErrorKind::EInvalidPreprocessor, {Dynamic(std::string("Can't eval ") + exprKindName(e->kind))}, readPos, readPos);
    return false;
}

bool Parser::compareCond(const Expr* e) {
    auto text = [](const Expr* x, std::string& out) {
        if (x == nullptr) return false;
        if (x->kind == EK::EConst) {
            out = constString(x->constKind, x->value);
            return true;
        }
        if (x->kind == EK::EIdent) {
            out = x->name.str();
            return true;
        }
        return false;
    };
    std::string L, R;
    if (!text(e->e1, L)) return false;
    bool hasR = text(e->e2, R);
    if (defines != nullptr)
        if (auto it = defines->find(L); it != defines->end()) L = it->second;
    auto versionLike = [](const std::string& s) { return s.find_first_of(".-") != std::string::npos; };
    if (hasR && versionLike(L) && versionLike(R)) {
        auto strip = [](std::string& s) { s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '.' || c == '-'; }), s.end()); };
        strip(L);
        strip(R);
        if (L.size() < R.size()) L.append(R.size() - L.size(), '0');
        if (R.size() < L.size()) R.append(L.size() - R.size(), '0');
    }
    double fL = runtime::parseFloat(L);
    double fR = hasR ? runtime::parseFloat(R) : std::nan("");
    std::optional<int32_t> pL = runtime::parseInt(L);
    std::optional<int32_t> pR = hasR ? runtime::parseInt(R) : std::nullopt;
    bool ints = pL.has_value() && pR.has_value();
    int64_t iL = pL.value_or(0), iR = pR.value_or(0);
    switch (e->op) {
        case Op::Eq: return (hasR && L == R) || fL == fR || (ints && iL == iR);
        case Op::NotEq: return !hasR || L != R;
        case Op::Lt: return fL < fR || (ints && iL < iR);
        case Op::LtEq: return fL <= fR || (ints && iL <= iR);
        case Op::Gt: return fL > fR || (ints && iL > iR);
        case Op::GtEq: return fL >= fR || (ints && iL >= iR);
        default: return false;
    }
}

// ---- statements and expressions ----

void Parser::parseFullExpr(std::vector<Expr*>& exprs) {
    const Names& N = names();
    Expr* e = parseExpr();
    exprs.push_back(e);
    Token tk = token();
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
        if (isBlock(e))
            push(tk);
        else
            unexpected(tk);
    }
}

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

Expr* Parser::parseExprNext(Expr* first) {
    if (nesting_ >= kMaxNesting) {
        error(ErrorKind::ECustom, {Dynamic("Expression is nested too deeply")}, tokenMin, tokenMax);
        return nullptr;
    }
    ++nesting_;
    struct Leave {
        int& n;
        ~Leave() { --n; }
    } leave{nesting_};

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
            bool continues = true;
            e = parsePrimary(tk, p1, continues);
            if (!continues || e == nullptr) break;
        }

        bool another = false;  // an operator wants one more operand
        for (bool going = true; going;) {
            Token t = token();
            switch (t.kind) {
                case TK::TOp: {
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
                        if (isBlock(e) || e->kind == EK::EParent) {
                            push(t);
                            going = false;
                            break;
                        }
                        Expr* u = node(EK::EUnop);
                        u->op = t.op;
                        u->name = opSymbol(t.op);
                        u->flag = false;
                        u->e1 = e;
                        e = finish(u, e->pmin, tokenMax);
                        break;
                    }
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
    if (frames_.size() == base) return tail;
    Expr* root = tail;
    Expr* leaf = tail;  // the leftmost operand
    spine_.clear();
    const int32_t endMax = tokenMax;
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
    while (frames_.size() > base) {
        Frame f = frames_.back();
        frames_.pop_back();
        switch (f.kind) {
            case Frame::Kind::Binop: {
                Expr* n = make(EK::EBinop, pminOf(f.a), 0);
                n->op = f.op;
                n->name = opSymbol(f.op);
                n->e1 = f.a;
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
                if (root && spine_.empty() && root->kind == EK::EConst && root->constKind != ConstKind::CString) {
                    Expr* c = make(EK::EConst, f.start, root->pmax);
                    c->constKind = root->constKind;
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
    settle(0);
    fixDepths(root);
    if (root) checkDepth(root);
    return root;
}

Expr* Parser::parsePrimary(const Token& tk, int32_t p1, bool& continues) {
    const Names& N = names();
    switch (tk.kind) {
        case TK::TId: {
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
                if (t.is(TK::TComma)) t = token();
            }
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
        Token t = token();
        if (t.is(TK::TDoubleDot))
            d.ret = parseType();
        else
            push(t);
    }
    d.body = parseExpr();
    return d;
}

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
            if (e->e3 == nullptr) {
                n = node(EK::EIf);
                n->e1 = e->e1;
                n->e2 = mapCompr(tmp, e->e2);
            }
            break;
        case EK::EBlock:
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
            if (t.is(TK::TEof)) break;
        }
    }
    out = arena_->list(args);
    return true;
}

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

// ---- keyword statements ----

Expr* Parser::parseStructure(Symbol id, bool isDynamic) {
    const Names& N = names();
    Kw kw = N.keyword(id);
    if (kw == Kw::None) return nullptr;
    const int32_t start = tokenMin;
    switch (kw) {
        case Kw::If: {
            ensure(TK::TPOpen);
            Expr* cond = parseExpr();
            ensure(TK::TPClose);
            Expr* then = parseExpr();
            Token t = token();
            bool semicolon = false;
            if (t.is(TK::TStatement)) {
                semicolon = true;
                t = token();
            }
            Expr* otherwise = nullptr;
            if (t.isId(N.else_)) {
                otherwise = parseExpr();
            } else {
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
        case Kw::Final: {
            bool isFinal = kw == Kw::Final;
            Token t = token();
            Symbol name;
            if (t.is(TK::TId)) {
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
        case Kw::Else: return unexpected(Token::ident(N.else_));
        case Kw::Dynamic: {
            Token t = token();
            if (!t.isId(N.function)) unexpected(t);
            return parseStructure(N.function, true);
        }
        case Kw::Function: {
            Token t = token();
            Symbol name;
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
            Expr* value = t.is(TK::TStatement) ? nullptr : parseExpr();
            Expr* e = node(EK::EReturn);
            e->e1 = value;
            return finish(e, start, value ? value->pmax : tokenMax);
        }
        case Kw::New: {
            std::vector<Symbol> path{getIdent()};
            std::vector<Symbol> params;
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

Expr* Parser::parseCaseBody() {
    const Names& N = names();
    std::vector<Expr*> stmts;
    for (;;) {
        Token t = token();
        push(t);
        if (t.isId(N.case_) || t.isId(N.default_) || t.is(TK::TBrClose)) break;
        if (t.is(TK::TEof) && resumeErrors) break;
        parseFullExpr(stmts);
    }
    if (stmts.size() == 1) return stmts[0];
    Expr* b = node(EK::EBlock);
    if (stmts.empty()) return finish(b, tokenMin, tokenMin);
    b->exprs = arena_->list(stmts);
    return finish(b, pminOf(stmts.front()), pmaxOf(stmts.back()));
}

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
                more = false;
                if (t.is(TK::TDoubleDot)) break;
                if (t.isId(N.if_)) {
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
            going = false;
        }
    }
    Expr* e = node(EK::ESwitch);
    e->e1 = subject;
    e->cases = arena_->list(cases);
    e->e2 = def;
    return finish(e, start, tokenMax);
}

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
            classPath[0] += name;
        } else if (index == counter && counter == 0) {
            if (classPath.empty())
                classPath.push_back(name);
            else
                classPath[0] = name;
        }
    }
    std::string cls = classPath.empty() ? std::string() : classPath[0];
    std::vector<Symbol> fields = path;
    std::vector<std::string> parts;
    for (size_t from = 0;;) {
        size_t dot = cls.find('.', from);
        parts.push_back(cls.substr(from, dot == std::string::npos ? std::string::npos : dot - from));
        if (dot == std::string::npos) break;
        from = dot + 1;
    }
    for (const std::string& part : parts) {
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
    if (fields.empty()) {
        value = lookupType(cls, true);
        bound = Symbol(parts.back());
    } else if (fields.size() == 1) {
        value = readField(lookupType(cls, true), fields[0]);
        bound = fields[0];
    } else {
        value = lookupType(cls, false);
        for (Symbol f : fields) value = readField(value, f);
        bound = fields.back();
    }
    if (alias.id()) bound = alias;
    Expr* e = node(EK::EImport);
    e->value = value;
    e->name = bound;
    e->alias = alias;
    return finish(e);
}

// ---- types ----

const CType* Parser::parseType() {
    if (nesting_ >= kMaxNesting) {
        error(ErrorKind::ECustom, {Dynamic("Expression is nested too deeply")}, tokenMin, tokenMax);
        return nullptr;
    }
    ++nesting_;
    struct Leave {
        int& n;
        ~Leave() { --n; }
    } leave{nesting_};

    Token t = token();
    switch (t.kind) {
        case TK::TId: {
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
                    if (t.is(TK::TOp) && opText(t.op)[0] == '>') {
                        const char* text = opText(t.op);
                        size_t len = std::strlen(text);
                        Op rest = lookupOp(text + 1, len - 1);
                        tokens_.insert(tokens_.begin(), {Token::oper(rest), tokenMax - static_cast<int32_t>(len) - 1, tokenMax});
                        break;
                    }
                    unexpected(t);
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
            push(b);
            push(a);
            std::vector<const CType*> args;
            if (a.is(TK::TPClose) || (a.is(TK::TId) && b.is(TK::TDoubleDot))) {
                for (const FunctionArg& fa : parseFunctionArgs()) {
                    if (fa.value)
                        error(ErrorKind::ECustom, {Dynamic("Default values not allowed in function types")}, fa.value->pmin,
                              fa.value->pmax);
                    const CType* at = fa.t;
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
            if (!t.isOp(Op::Lambda)) unexpected(t);
            CType* fn = arena_->newType();
            fn->kind = CTypeKind::CTFun;
            fn->params = arena_->list(args);
            fn->t = parseType();
            return fn;
        }
        case TK::TBrOpen: {
            // Fields hold the metadata list in force when they were read; later entries of
            // the same list reach them too, so lists are copied out at the end.
            struct Pending {
                AnonField f;
                int meta;
            };
            std::vector<Pending> fields;
            std::vector<std::vector<MetaEntry>> metas;
            int meta = -1;
            for (bool going = true; going;) {
                t = token();
                if (t.isId(names().var)) {
                    Symbol name = getIdent();
                    t = token();
                    if (!t.is(TK::TDoubleDot)) unexpected(t);
                    Pending p;
                    p.f.name = name;
                    p.f.t = parseType();
                    p.meta = meta;
                    fields.push_back(p);
                    meta = -1;
                    t = token();
                    if (!t.is(TK::TStatement)) unexpected(t);
                } else if (t.is(TK::TId)) {
                    Symbol name = t.id;
                    t = token();
                    if (!t.is(TK::TDoubleDot)) unexpected(t);
                    Pending p;
                    p.f.name = name;
                    p.f.t = parseType();
                    p.meta = meta;
                    fields.push_back(p);
                    t = token();
                    if (t.is(TK::TBrClose)) going = false;
                    else if (!t.is(TK::TComma)) unexpected(t);
                } else if (t.is(TK::TMeta)) {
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

const CType* Parser::parseTypeNext(const CType* t) {
    Token tk = token();
    if (!tk.isOp(Op::Lambda)) {
        push(tk);
        return t;
    }
    const CType* r = parseType();
    CType* fn = arena_->newType();
    fn->kind = CTypeKind::CTFun;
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

LUMEN_CLASS(hscriptBase::Parser, "hscriptBase.Parser", void) {
    using hscriptBase::Parser;
    b.constructor(+[](runtime::Args) -> runtime::Ref<runtime::Object> { return runtime::make<Parser>(); }, 0, 0);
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
    b.method<&Parser::parseStringValue>("parseString", {std::string()});
    hscriptBase::ParserSteps::describe(b);
}
