#pragma once
// The value rules of the arithmetic, bitwise and comparison operators: whole results from -1 to 255 are Int and every other number Float,
// bitwise operators work on 32 bits, and `+` joins text when either side is no number.
#include <cmath>
#include <cstdint>
#include <new>

#include "hscriptBase/Expr.h"
#include "runtime/Dynamic.h"
#include "runtime/Values.h"

namespace hscriptBase {

using runtime::Dynamic;

[[gnu::always_inline]] inline Dynamic number(double d) { return Dynamic::fromNumber(d); }
// The exact result of whole operands, made as number() would make it, without the round trip
// through double that the small-integer test needs.
[[gnu::always_inline]] inline Dynamic wholeNumber(int64_t r) {
    return static_cast<uint64_t>(r + 1) <= 256 ? Dynamic(static_cast<int32_t>(r)) : Dynamic(static_cast<double>(r));
}
inline double num(const Dynamic& v) { return v.isNumber() ? v.number() : runtime::toFloat(v); }
inline int32_t i32(const Dynamic& v) { return v.isInt() ? v.intValue() : runtime::toInt(v); }

// The value routines of the arithmetic and compound operators.
template <Op op>
[[gnu::always_inline]] inline Dynamic combine(const Dynamic& a, const Dynamic& b) {
    if constexpr (op == Op::Add || op == Op::AddAssign) {
        if (a.isInt() && b.isInt()) return wholeNumber(static_cast<int64_t>(a.intValue()) + b.intValue());
        if (a.isNumber() && b.isNumber()) return number(a.number() + b.number());
        return runtime::add(a, b);
    } else if constexpr (op == Op::Sub || op == Op::SubAssign) {
        if (a.isInt() && b.isInt()) return wholeNumber(static_cast<int64_t>(a.intValue()) - b.intValue());
        return number(num(a) - num(b));
    } else if constexpr (op == Op::Mul || op == Op::MulAssign) {
        if (a.isInt() && b.isInt()) return wholeNumber(static_cast<int64_t>(a.intValue()) * b.intValue());
        return number(num(a) * num(b));
    } else if constexpr (op == Op::Div || op == Op::DivAssign) {
        return number(num(a) / num(b));
    } else if constexpr (op == Op::Mod || op == Op::ModAssign) {
        // Whole operands: the integer remainder is fmod's result, without the library call.
        if (a.isInt() && b.isInt() && b.intValue() != 0) return wholeNumber(b.intValue() == -1 ? 0 : a.intValue() % b.intValue());
        return number(std::fmod(num(a), num(b)));
    } else if constexpr (op == Op::And || op == Op::AndAssign) {
        return Dynamic(i32(a) & i32(b));
    } else if constexpr (op == Op::Or || op == Op::OrAssign) {
        return Dynamic(i32(a) | i32(b));
    } else if constexpr (op == Op::Xor || op == Op::XorAssign) {
        return Dynamic(i32(a) ^ i32(b));
    } else if constexpr (op == Op::Shl || op == Op::ShlAssign) {
        return Dynamic(static_cast<int32_t>(static_cast<uint32_t>(i32(a)) << (i32(b) & 31)));
    } else if constexpr (op == Op::Shr || op == Op::ShrAssign) {
        return Dynamic(i32(a) >> (i32(b) & 31));
    } else {
        static_assert(op == Op::UShr || op == Op::UShrAssign);
        return Dynamic(static_cast<int32_t>(static_cast<uint32_t>(i32(a)) >> (i32(b) & 31)));
    }
}

// The number operators on two numbers, made straight over `out` (which holds no counted value,
// so nothing is destroyed): no temporary lies between the operator and the register, and one
// test of the two kinds picks the path. False, with `out` as it was, unless both are numbers
// (and, for `%`, the divisor of two whole numbers is not 0): combine() then has the case.
template <Op op>
[[gnu::always_inline]] inline bool combineNumbers(Dynamic& out, const Dynamic& a, const Dynamic& b) {
    static_assert(op == Op::Add || op == Op::Sub || op == Op::Mul || op == Op::Div || op == Op::Mod);
    if (a.isInt() && b.isInt() && op != Op::Div) {
        const int64_t x = a.intValue(), y = b.intValue();
        int64_t r;
        if constexpr (op == Op::Add) r = x + y;
        else if constexpr (op == Op::Sub) r = x - y;
        else if constexpr (op == Op::Mul) r = x * y;
        else {
            if (y == 0) [[unlikely]]
                return false;
            r = y == -1 ? 0 : x % y;
        }
        ::new (static_cast<void*>(&out)) Dynamic(wholeNumber(r));
        return true;
    }
    if (!a.isNumber() || !b.isNumber()) [[unlikely]]
        return false;
    const double x = a.isInt() ? a.intValue() : a.floatValue(), y = b.isInt() ? b.intValue() : b.floatValue();
    double r;
    if constexpr (op == Op::Add) r = x + y;
    else if constexpr (op == Op::Sub) r = x - y;
    else if constexpr (op == Op::Mul) r = x * y;
    else if constexpr (op == Op::Div) r = x / y;
    else r = std::fmod(x, y);
    ::new (static_cast<void*>(&out)) Dynamic(number(r));
    return true;
}

constexpr bool isComparison(Op op) {
    return op == Op::Eq || op == Op::NotEq || op == Op::Lt || op == Op::Gt || op == Op::LtEq || op == Op::GtEq;
}

// The comparison operators on two evaluated operands.
template <Op op>
[[gnu::always_inline]] inline bool compare(const Dynamic& a, const Dynamic& b) {
    if constexpr (op == Op::Eq || op == Op::NotEq) {
        bool eq = a.isInt() && b.isInt() ? a.intValue() == b.intValue() : runtime::equals(a, b);
        return op == Op::Eq ? eq : !eq;
    } else {
        static_assert(op == Op::Lt || op == Op::Gt || op == Op::LtEq || op == Op::GtEq);
        const Dynamic& x = (op == Op::Lt || op == Op::LtEq) ? a : b;
        const Dynamic& y = (op == Op::Lt || op == Op::LtEq) ? b : a;
        if (x.isInt() && y.isInt()) return (op == Op::Lt || op == Op::Gt) ? x.intValue() < y.intValue() : x.intValue() <= y.intValue();
        if (x.isNumber() && y.isNumber()) {
            double p = x.number(), q = y.number();
            return (op == Op::Lt || op == Op::Gt) ? p < q : p <= q;
        }
        return (op == Op::Lt || op == Op::Gt) ? runtime::lessThan(x, y) : runtime::lessEqual(x, y);
    }
}

}  // namespace hscriptBase
