// The lexer: tokens one at a time on demand (`token`, `push`), with numbers, strings,
// operators, identifiers and comments read from the UTF-16 text; also the text back as UTF-8.
#include "hscriptBase/Parser.h"

#include <cmath>
#include <cstring>
#include <unordered_map>

#include "hscriptBase/Error.h"
#include "hscriptBase/ParserShared.h"
#include "runtime/Utf8.h"
#include "runtime/Values.h"

namespace hscriptBase {

using namespace parsing;
using runtime::Dynamic;

namespace {

// These characters go through the longest-match loop in rawToken. Dots, colons and question marks
// are missing on purpose, as rawToken has cases of its own for them.
bool isOpChar(int c) {
    switch (c) {
        case '+': case '*': case '/': case '-': case '=': case '!': case '>': case '<': case '&': case '|': case '^':
        case '%': case '~': return true;
        default: return false;
    }
}
// Just ASCII counts as part of a name, which is why internRange can narrow each UTF-16 unit to a
// char without loss. Digits are included, but rawToken tests for a number first, so no name starts
// with one.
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
    // The length goes into the top byte, above the characters, which leaves room for seven of
    // them. For example `+=` packs to 0x0200000000002B3D.
    return v | (uint64_t(n) << 56);
}

// UTF-16 to UTF-8; a lone surrogate keeps its code (as a three-byte sequence).
std::string toUtf8(const std::u16string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        uint32_t c = s[i];
        // A high half followed by a low half forms one code point: D83D DE00 gives 0x10000 + (0x3D
        // << 10) + 0x200 = 0x1F600. The second half is then skipped so that it is not written
        // again.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        }
        runtime::appendUtf8(out, c);
    }
    return out;
}

}  // namespace

// Pushed-back tokens come first, the latest first, and bring back their own positions. Otherwise a
// token is lexed and the range of the one before it is kept in oldTokenMin and oldTokenMax for
// push to restore.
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

// Returns a token to the stack with its range, which is read from tokenMin and tokenMax, so it
// must be called while these still describe t. The current range goes back to the previous token,
// so a node finished after a lookahead does not extend over the token that was put back.
void Parser::push(const Token& t) {
    tokens_.push_back({t, tokenMin, tokenMax});
    tokenMin = oldTokenMin;
    tokenMax = oldTokenMax;
}

// pending_ holds one character read too far, or -1 for none; 0 is a real value, the end of the
// text. A pending character has already moved readPos past itself, so the next token starts one
// position earlier.
void Parser::setTokenStart() { tokenMin = pending_ >= 0 ? readPos - 1 : readPos; }

// Returns the next token that is not a directive and not in a skipped branch. token() calls it
// with tokens_ empty, so whatever the stack holds here was pushed during this call.
Token Parser::lexToken() {
    for (;;) {
        setTokenStart();
        overrideMax_ = -1;
        Token t = rawToken();
        if (t.kind == TK::TId && t.id == names().is) t = Token::oper(Op::Is);
        // tokenMax is the index of the last character, inclusive. For `ab+` the plus has been read
        // and is pending with readPos at 3, so the name ends at 3 - 2 = 1. overrideMax_ is for
        // readNumber, which may read several characters too far.
        tokenMax = overrideMax_ >= 0 ? overrideMax_ : pending_ >= 0 ? readPos - 2 : readPos - 1;
        if (t.kind == TK::TPrepro) {
            preprocess(t.id);
        } else if (!skipping()) {
            return t;
        } else {
            // While a branch is skipped, its tokens are still lexed so that strings and comments
            // are passed over correctly, and then thrown away. That includes an interval operator
            // that readNumber pushed.
            tokens_.clear();
            if (t.kind == TK::TEof) {
                int32_t from = 0;
                // The text ended inside a skipped branch. The search runs from the newest entry
                // back, and the error is placed where that entry's skipping began.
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

// Reads the rest of a name after `@` or `#` and leaves the character that ends it pending. from is
// the index of the name's first character, which the caller has already read or is about to have
// read here.
Token Parser::nameFrom(TokenKind kind, int32_t from) {
    int c;
    do c = readChar();
    while (isIdentChar(c));
    pending_ = c;
    Token t(kind);
    t.id = internRange(from, readPos - 1);
    return t;
}

// Names repeat a lot in a script, so a small cache in front of the global table saves most
// of the hashing.
Symbol Parser::internRange(int32_t from, int32_t to) {
    uint32_t h = 2166136261u;
    for (int32_t i = from; i < to; ++i) h = (h ^ input_[i]) * 16777619u;
    // The mask picks a slot properly just when kNameSlots is a power of two. Each hash has a
    // single slot, and a new name simply replaces the old one, so a clash costs a lookup in the
    // global table but never gives a wrong symbol.
    NameSlot& slot = names_[h & (kNameSlots - 1)];
    if (slot.hash == h && slot.sym.id() != 0) {
        // Equal hashes do not prove equal names, so the text is compared too, the length first. A
        // slot whose symbol has id 0 counts as empty.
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
            // The end stays pending, so each further call returns TEof again. Parser loops depend
            // on this when they consume a TEof and then ask for another token.
            case 0: pending_ = 0; return Token(TK::TEof);
            case ' ':
            case '\t':
            case '\r':
                // setTokenStart ran before the blanks were read. Moving tokenMin along with each
                // one puts it on the first character of the token itself.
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
                        // The scale grows before the digit test, so the character that ends the
                        // number completes it. For `.25`, v becomes 25 and scale 100, which gives
                        // 0.25.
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
                // The colon is optional and left out of the name, so `@:a` and `@a` give the same
                // token.
                if (c == ':') {
                    from = readPos;
                } else if (!isIdentChar(c)) {
                    invalidChar(c);
                    from = readPos;
                }
                return nameFrom(TK::TMeta, from);
            }
            case '#': {
                int32_t from = readPos;
                c = readChar();
                if (!isIdentChar(c)) {
                    invalidChar(c);
                    from = readPos;
                }
                return nameFrom(TK::TPrepro, from);
            }
            default: break;
        }
        // Takes the longest operator the table knows. The text grows while the longer form is an
        // operator too; the first character that does not fit stays pending. In `a*-b`, `*-` is
        // not in the table, so `*` is returned and the minus starts the next token.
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
            // c now holds the first character after the comment, and readPos is one past it. The
            // token starts there, and the loop examines c without reading again.
            tokenMin = readPos - 1;
            continue;
        }
        if (isIdentChar(c)) {
            // Scans the buffer directly for speed, then reads the ending character through
            // readChar so that pending_ and readPos agree as they do after other tokens.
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

// On success c holds the first character after the comment. For a line comment that is the line
// break itself, left for rawToken to count.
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
            // The error is reported on the line where the comment opened, not at the end of the
            // text. The same is done for strings that never close.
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

// n collects all digits as if there were no point, and s is the scale: 0 before a point, 1 right
// after it, then ten times more for each character read. Plain numbers, floats, exponents, hex
// values and the start of an interval are all told apart in the one loop.
Token Parser::readNumber(int c) {
    double n = c - '0';
    double s = 0;
    auto number = [&](bool point) {
        Token t(TK::TConst);
        if (point) {
            t.constKind = ConstKind::CFloat;
            // s has been multiplied once too often, by the character that ended the number, and
            // the factor 10 makes up for it. For `1.25`, n is 125 and s is 1000, so the value is
            // 1250 / 1000 = 1.25.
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
                // s is 10 just when this second point directly follows the first. In `0...3` the
                // first dot is at index 1, so the operator is pushed with the range 1 to 3,
                // overrideMax_ ends the number at 0, and the number stays an integer.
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
            // The exponent is read with token(), which overwrites the position fields. They are
            // put back afterwards so that the entire literal counts as one token with its original
            // start.
            int32_t saveMin = tokenMin, saveOldMin = oldTokenMin, saveOldMax = oldTokenMax;
            // The same correction as in number, since the `e` has scaled s as well. `2.5e3` has n
            // = 25 and s = 100, so m is 2.5 and the result 2500. The result is a float even
            // without a point.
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
            // The hex prefix is valid just after zero and before any point.
            if (n != 0 || s != 0) {
                invalidChar(c);
                continue;
            }
            uint32_t v = 0;
            for (;;) {
                c = readChar();
                int h = hexValue(c);
                if (h < 0) break;
                // Arithmetic is modulo 2^32, so 0xFFFFFFFF becomes -1 and of more than eight
                // digits the last eight count.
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
            // If error returns, the text read so far still becomes a string token, and the pending
            // 0 makes the next token TEof.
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
                    // Without allowJSON the escape was reported above. Its digits are still
                    // consumed, so they do not end up in the string.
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


Op parsing::lookupOpSlow(const char* s, size_t n) {
    // Built once, on the first call, from the operator texts, so it follows opText without a
    // second list. Index 0 is left out. If two operators had the same text, emplace would keep the
    // one with the lower index.
    static const std::unordered_map<uint64_t, Op> table = [] {
        std::unordered_map<uint64_t, Op> t;
        for (int i = 1; i < kOpCount; ++i) {
            const char* text = opText(static_cast<Op>(i));
            t.emplace(packOp(text, std::strlen(text)), static_cast<Op>(i));
        }
        return t;
    }();
    // An eighth character would overlap the length byte in packOp and could match the wrong key,
    // so longer texts are refused before packing.
    if (n > 7) return Op::None;
    auto it = table.find(packOp(s, n));
    return it == table.end() ? Op::None : it->second;
}

// Converts the whole text on each call. Token positions count UTF-16 units, so they match byte
// offsets in this string just as long as the text before them is ASCII.
std::string Parser::inputText() const { return toUtf8(input_); }

}  // namespace hscriptBase
