#pragma once
// The lexer's tokens (scripts see them as the enum "hscriptBase.Token", in this order).
#include <string>

#include "hscriptBase/Expr.h"

namespace hscriptBase {

enum class TokenKind : uint8_t {
    TEof,
    TConst,
    TId,
    TOp,
    TPOpen,
    TPClose,
    TBrOpen,
    TBrClose,
    TDot,
    TComma,
    TStatement,
    TEol,
    TBkOpen,
    TBkClose,
    TQDot,
    TQDouble,
    TQDoubleAssign,
    TQuestion,
    TDoubleDot,
    TMeta,
    TPrepro,
};

struct Token {
    TokenKind kind = TokenKind::TEof;
    Op op = Op::None;                     // TOp
    ConstKind constKind = ConstKind::CInt;  // TConst
    runtime::Symbol id;                   // TId, TMeta, TPrepro: the name
    runtime::Dynamic value;               // TConst: Int, Float or String

    Token() = default;
    explicit Token(TokenKind k) : kind(k) {}
    static Token ident(runtime::Symbol s) {
        Token t(TokenKind::TId);
        t.id = s;
        return t;
    }
    static Token oper(Op op) {
        Token t(TokenKind::TOp);
        t.op = op;
        return t;
    }
    bool is(TokenKind k) const { return kind == k; }
    bool isOp(Op o) const { return kind == TokenKind::TOp && op == o; }
    bool isId(runtime::Symbol s) const { return kind == TokenKind::TId && id == s; }
    // Same kind and same payload.
    bool operator==(const Token& o) const;
};

// The text of a token in messages ("<eof>", "(", the name, the operator, ...); TEol has none
// and gives "null".
std::string tokenString(const Token& t);
// A constant's text: the integer, the number's standard text, or the string without quotes.
std::string constString(ConstKind k, const runtime::Dynamic& v);
const char* tokenKindName(TokenKind k);
const runtime::EnumInfo& tokenEnum();
// A token as the enum value scripts see (a constant's payload is a "hscriptBase.Const"
// value, an operator's its text), and back; a value of another shape is an "Invalid Cast".
runtime::Dynamic tokenToValue(const Token& t);
Token tokenFromValue(const runtime::Dynamic& v);

}  // namespace hscriptBase
