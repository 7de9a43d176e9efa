#pragma once
// What the parser's files share (Parser*.cpp, ParserSteps.cpp): the keywords and names it
// compares against, interned once, the operator lookups by text and the span helpers.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "hscriptBase/Expr.h"
#include "hscriptBase/Token.h"
#include "runtime/Symbol.h"

namespace hscriptBase::parsing {

using runtime::Symbol;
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
    // Sorted by symbol id, not indexed by it: a name first met as a passing one keeps a number
    // past 2^31 (Symbol.h), so the tables hold one entry per name whatever the order of interning.
    std::vector<std::pair<uint32_t, Kw>> keywords;
    std::vector<uint32_t> notAllowed;

    Names();
    Kw keyword(Symbol s) const {
        const auto at = std::lower_bound(keywords.begin(), keywords.end(), s.id(), [](const auto& e, uint32_t id) { return e.first < id; });
        return at != keywords.end() && at->first == s.id() ? at->second : Kw::None;
    }
    bool reserved(Symbol s) const { return std::binary_search(notAllowed.begin(), notAllowed.end(), s.id()); }
};
const Names& names();

// The interned text of each operator, for the nodes' `name`.
Symbol opSymbol(Op op);

// The operators of one character, by that character.
inline constexpr std::array<Op, 128> kOneCharOps = [] {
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
// The operator spelled by the text, Op::None for none.
Op lookupOpSlow(const char* s, size_t n);
inline Op lookupOp(const char* s, size_t n) {
    if (n == 1) return static_cast<unsigned char>(s[0]) < kOneCharOps.size() ? kOneCharOps[static_cast<unsigned char>(s[0])] : Op::None;
    return lookupOpSlow(s, n);
}

inline int32_t pminOf(const Expr* e) { return e ? e->pmin : 0; }
inline int32_t pmaxOf(const Expr* e) { return e ? e->pmax : 0; }

}  // namespace hscriptBase::parsing
