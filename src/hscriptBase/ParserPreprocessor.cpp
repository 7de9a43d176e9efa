// The preprocessor: "#if", "#elseif", "#else" and "#end" chains, their conditions and the
// comparison of defined values, deciding which tokens of the text reach the parser.
#include "hscriptBase/Parser.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "hscriptBase/Error.h"
#include "hscriptBase/ParserShared.h"
#include "runtime/Values.h"

namespace hscriptBase {

using namespace parsing;
using runtime::Dynamic;

// A chain is counted in `falseChains_` exactly while its `r` is false, and every branch below
// keeps that count in step. For `#if a`, `#elseif b`, `#else`, `#end` with only `b` defined, the
// count goes 1, 0, 1, 0.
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
            // `taken` stays true, so once a branch has been live no later `#else` or `#elseif` of
            // this chain can become live.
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
            // The old chain leaves the count before its replacement is opened, because openChain()
            // counts the new one itself when its condition is false.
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
        tooDeep(tokenMin, tokenMax);
        // `taken` is set although nothing was read, so every later branch is skipped too, and the
        // matching `#end` still has an entry to pop instead of closing an outer chain.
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
    // Pushed after the condition was read, so the recorded position lies behind it. A condition
    // that came back null counts as false, and a later `#else` can still take over.
    chains_.push_back({v, v, readPos});
    if (!v) ++falseChains_;
}

// Takes one name, a `!` with its operand, or a parenthesised expression. `#if a && b` therefore
// consumes only `a`; a compound condition needs parentheses.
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
                    tooDeep(tokenMin, tokenMax);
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
        // Only the presence of the name counts: a name defined as "0" is still true here.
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
    // Reached by kinds with no truth value here, such as a bare constant. An operand cut off by
    // `&&` or `||` is not evaluated and so not reported.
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
    // Only the left side is replaced by its defined value. A name on the right, or an undefined
    // one on the left, stands for its own text.
    if (defines != nullptr)
        if (auto it = defines->find(L); it != defines->end()) L = it->second;
    auto versionLike = [](const std::string& s) { return s.find_first_of(".-") != std::string::npos; };
    // Versions are compared as digit strings padded to one length: "4.3" against "4.3.1" becomes
    // "430" against "431", so the first is the smaller.
    if (hasR && versionLike(L) && versionLike(R)) {
        auto strip = [](std::string& s) { s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '.' || c == '-'; }), s.end()); };
        strip(L);
        strip(R);
        if (L.size() < R.size()) L.append(R.size() - L.size(), '0');
        if (R.size() < L.size()) R.append(L.size() - R.size(), '0');
    }
    double fL = runtime::parseFloat(L);
    // Without a right text the NaN makes every numeric comparison false, which leaves `!=` as the
    // one operator that yields true.
    double fR = hasR ? runtime::parseFloat(R) : std::nan("");
    std::optional<int32_t> pL = runtime::parseInt(L);
    std::optional<int32_t> pR = hasR ? runtime::parseInt(R) : std::nullopt;
    bool ints = pL.has_value() && pR.has_value();
    // The zeros are mere fillers, since each use of these numbers is guarded by `ints`.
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

}  // namespace hscriptBase
