#pragma once
// Every operator of the language, once. The code enum `Op`, the operator texts, the lexer's
// one-character operators, the parser's binding levels and the interpreter's operator table
// are all made from this list.
//
//   X(code, text, level, kind)
//
// level: how a binary operator binds, 0 tightest; level 10 is right-associative. For the
//        unary ones -1 marks "++"/"--" (prefix or postfix) and -2 the prefix-only "!"/"~".
// kind:  Table     a binary operator that runs through the interpreter's operator table
//        Compound  the same, an assignment that combines the target with the value
//        Syntax    the parser turns it into other nodes ("=>" of map literals, "->" of
//                  arrow functions)
//        Unary
//
// The Table and Compound rows come first, in the order the operator table lists them (a
// script that walks `binops` sees that order).
#define LUMEN_HSCRIPT_OPERATORS(X)       \
    X(Add, "+", 3, Table)                \
    X(Sub, "-", 3, Table)                \
    X(Mul, "*", 2, Table)                \
    X(Div, "/", 2, Table)                \
    X(Mod, "%", 1, Table)                \
    X(And, "&", 5, Table)                \
    X(Or, "|", 5, Table)                 \
    X(Xor, "^", 5, Table)                \
    X(Shl, "<<", 4, Table)               \
    X(Shr, ">>", 4, Table)               \
    X(UShr, ">>>", 4, Table)             \
    X(Eq, "==", 6, Table)                \
    X(NotEq, "!=", 6, Table)             \
    X(GtEq, ">=", 6, Table)              \
    X(LtEq, "<=", 6, Table)              \
    X(Gt, ">", 6, Table)                 \
    X(Lt, "<", 6, Table)                 \
    X(BoolOr, "||", 9, Table)            \
    X(BoolAnd, "&&", 8, Table)           \
    X(Assign, "=", 10, Table)            \
    X(Is, "is", 0, Table)                \
    X(Interval, "...", 7, Table)         \
    X(AddAssign, "+=", 10, Compound)     \
    X(SubAssign, "-=", 10, Compound)     \
    X(MulAssign, "*=", 10, Compound)     \
    X(DivAssign, "/=", 10, Compound)     \
    X(ModAssign, "%=", 10, Compound)     \
    X(AndAssign, "&=", 10, Compound)     \
    X(OrAssign, "|=", 10, Compound)      \
    X(XorAssign, "^=", 10, Compound)     \
    X(ShlAssign, "<<=", 10, Compound)    \
    X(ShrAssign, ">>=", 10, Compound)    \
    X(UShrAssign, ">>>=", 10, Compound)  \
    X(Arrow, "=>", 10, Syntax)           \
    X(Lambda, "->", 11, Syntax)          \
    X(Not, "!", -2, Unary)               \
    X(Incr, "++", -1, Unary)             \
    X(Decr, "--", -1, Unary)             \
    X(BitNot, "~", -2, Unary)
