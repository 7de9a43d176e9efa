/*
 * Drives the tokenizer of Parser directly and compares what it yields with written-out token
 * lists, error texts and positions. One helper flattens a whole text into a single string, and the
 * other runs the same path but turns a thrown ScriptException into its message and start offset,
 * so both tables compare plain strings. The last test calls the parser by hand, because token
 * bounds, line counts and pushed-back tokens do not show in those strings. Each parser gets its
 * text through beginText before the first token is read.
 */
#include "ParserFixture.h"

using namespace fixture;
using hscriptBase::TokenKind;

namespace {
// The tokens of a text, as "Kind" or "Kind(text)", up to the end.
std::string lex(const std::string& src, bool allowJSON = false) {
    hscriptBase::Parser p;
    p.allowJSON = allowJSON;
    p.beginText(src);
    std::string out;
    // The cap keeps a tokenizer that never reaches the end from hanging the test. The result would
    // then lack the closing TEof and fail the comparison.
    for (int i = 0; i < 100; ++i) {
        hscriptBase::Token t = p.token();
        if (!out.empty()) out += ' ';
        out += hscriptBase::tokenKindName(t.kind);
        if (t.kind == TokenKind::TConst)
            out += std::string("(") + hscriptBase::constKindName(t.constKind) + " " + hscriptBase::tokenString(t) + ")";
        else if (t.kind == TokenKind::TId || t.kind == TokenKind::TOp || t.kind == TokenKind::TMeta)
            out += "(" + hscriptBase::tokenString(t) + ")";
        if (t.kind == TokenKind::TEof) break;
    }
    return out;
}
// The token string is discarded. Text that lexes cleanly gives "no error", so a case that wrongly
// passes shows up as a mismatch.
std::string lexError(const std::string& src, bool allowJSON = false) {
    try {
        lex(src, allowJSON);
    } catch (const runtime::ScriptException& ex) {
        hscriptBase::Error* e = hscriptBase::errorOf(ex.value());
        return e->toString() + " @" + std::to_string(e->pmin);
    }
    return "no error";
}
}  // namespace

// Operators take the longest known match, so === splits into == and =, while >>>= stays whole.
// Integers past 2147483647 become floats, but hex wraps to 32 bits, which makes 0xFFFFFFFF equal
// -1. The split literals keep the three characters of the ?-?-= case from being read as a trigraph
// in language modes that still have them.
TEST(Lexer, Tokens) {
    struct Case {
        const char* src;
        const char* tokens;
    } cases[] = {
        {"==", "TOp(==) TEof"},
        {"===", "TOp(==) TOp(=) TEof"},
        {"=>", "TOp(=>) TEof"},
        {"=-1", "TOp(=) TOp(-) TConst(CInt 1) TEof"},
        {"?.", "TQDot TEof"},
        {"?" "?", "TQDouble TEof"},
        {"?" "?=", "TQDoubleAssign TEof"},
        {"?a", "TQuestion TId(a) TEof"},
        {"?.5", "TQDot TConst(CInt 5) TEof"},
        {"<<= >>>=", "TOp(<<=) TOp(>>>=) TEof"},
        {"+-", "TOp(+) TOp(-) TEof"},
        {"!!", "TOp(!) TOp(!) TEof"},
        {"!==", "TOp(!=) TOp(=) TEof"},
        {"&&=", "TOp(&&) TOp(=) TEof"},
        {"-->", "TOp(--) TOp(>) TEof"},
        {"is isnt", "TOp(is) TId(isnt) TEof"},
        {"1...5", "TConst(CInt 1) TOp(...) TConst(CInt 5) TEof"},
        {"1.5", "TConst(CFloat 1.5) TEof"},
        {"1.", "TConst(CFloat 1) TEof"},
        {".5", "TConst(CFloat 0.5) TEof"},
        {"1.5abc", "TConst(CFloat 1.5) TId(abc) TEof"},
        {"2147483647", "TConst(CInt 2147483647) TEof"},
        {"2147483648", "TConst(CFloat 2147483648) TEof"},
        {"007", "TConst(CInt 7) TEof"},
        {"0x1F", "TConst(CInt 31) TEof"},
        {"0xFFFFFFFF", "TConst(CInt -1) TEof"},
        {"00x10", "TConst(CInt 16) TEof"},
        {"0x", "TConst(CInt 0) TEof"},
        {"0X1", "TConst(CInt 0) TId(X1) TEof"},
        {"1e3", "TConst(CFloat 1000) TEof"},
        {"2.5e-2", "TConst(CFloat 0.025) TEof"},
        {"1e 3", "TConst(CFloat 1000) TEof"},
        {"'it\\'s' \"a'b\"", "TConst(CString it's) TConst(CString a'b) TEof"},
        {"'$x'", "TConst(CString $x) TEof"},
        {"@:keep @keep @:", "TMeta(@keep) TMeta(@keep) TMeta(@) TEof"},
        {"/*/a", "TId(a) TEof"},
        {"/**/b", "TId(b) TEof"},
        {"a // rest", "TId(a) TEof"},
        {"a /* x\ny */ b", "TId(a) TId(b) TEof"},
        {"( ) { } [ ] , ; : .", "TPOpen TPClose TBrOpen TBrClose TBkOpen TBkClose TComma TStatement TDoubleDot TDot TEof"},
    };
    for (const Case& c : cases) EXPECT_EQ(lex(c.src), c.tokens) << c.src;
    // The explicit length carries the NUL into the string, where a plain literal would stop at it.
    // The tokenizer treats it as the end, so b is not produced.
    EXPECT_EQ(lex(std::string("a\0b", 3)), "TId(a) TEof");
    EXPECT_EQ(lex("'\\u0041\\/'", true), "TConst(CString A/) TEof");
}

TEST(Lexer, InvalidCharacters) {
    struct Case {
        const char* src;
        const char* error;
    } cases[] = {
        {"1..2", "ScriptHost:1: Invalid character: '.' (46) @2"},
        {"1.2.3", "ScriptHost:1: Invalid character: '.' (46) @3"},
        {"1x2", "ScriptHost:1: Invalid character: 'x' (120) @1"},
        {"1.5x", "ScriptHost:1: Invalid character: 'x' (120) @3"},
        {"1e+3", "ScriptHost:1: Invalid character: 'e' (101) @1"},
        {"'\\q'", "ScriptHost:1: Invalid character: 'q' (113) @2"},
        {"'\\u0041'", "ScriptHost:1: Invalid character: 'u' (117) @2"},
        {"'\\/'", "ScriptHost:1: Invalid character: '/' (47) @2"},
        {"a # b", "ScriptHost:1: Invalid character: ' ' (32) @3"},
        {"@ x", "ScriptHost:1: Invalid character: ' ' (32) @1"},
        {"\xEF\xBB\xBF" "1", "ScriptHost:1: Invalid character: '\xEF\xBB\xBF' (65279) @0"},
        {"a\fb", "ScriptHost:1: Invalid character: '\f' (12) @1"},
        {"x = \xC3\xA9", "ScriptHost:1: Invalid character: '\xC3\xA9' (233) @4"},
        {"$", "ScriptHost:1: Invalid character: '$' (36) @0"},
        {"a;\nx = 'ab\ncd", "ScriptHost:2: Unterminated string @7"},
        {"a; /* x\n y", "ScriptHost:1: Unterminated comment @3"},
    };
    for (const Case& c : cases) EXPECT_EQ(lexError(c.src), c.error) << c.src;
    EXPECT_EQ(lexError("'\\u00G1'", true), "ScriptHost:1: Invalid character: 'G' (71) @5");
}

TEST(Lexer, PositionsLinesAndPushBack) {
    hscriptBase::Parser p;
    // Positions are UTF-16 code units: the emoji takes two.
    p.beginText("'\xC3\xA9\xF0\x9F\x98\x80' + x");
    p.token();
    EXPECT_EQ(p.tokenMin, 0);
    // tokenMax is the index of the last unit, not one past it: quote 0, accented letter 1, emoji 2
    // and 3, closing quote 4.
    EXPECT_EQ(p.tokenMax, 4);
    p.token();
    hscriptBase::Token x = p.token();
    EXPECT_EQ(p.tokenMin, 8);
    EXPECT_EQ(x.id.str(), "x");
    EXPECT_TRUE(p.token().is(TokenKind::TEof));
    // Reading past the end keeps returning TEof.
    EXPECT_TRUE(p.token().is(TokenKind::TEof));

    p.beginText("a b");
    hscriptBase::Token a = p.token();
    hscriptBase::Token b = p.token();
    // Pushed tokens come back last in, first out, so a caller must push them in reverse to restore
    // the source order.
    p.push(a);
    p.push(b);
    EXPECT_EQ(p.token().id.str(), "b");
    EXPECT_EQ(p.token().id.str(), "a");

    hscriptBase::Parser lines;
    lines.beginText("a\n'x\ny'\n/*\n*/ b");
    lines.token();
    lines.token();
    EXPECT_EQ(lines.line, 3);
    lines.token();
    EXPECT_EQ(lines.line, 5);
}
