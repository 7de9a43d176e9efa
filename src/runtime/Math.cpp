/*
 * Gives scripts their numeric functions and constants, in two ways. Most functions are plain
 * double-to-double code passed as a template argument to unary or binary, which convert the
 * script's arguments with toFloat and wrap the result with Dynamic::fromNumber. The int32_t
 * versions of floor, ceil and round are bound directly by their own signatures, and ffloor, fceil
 * and fround are their counterparts on the first route.
 */
#include "runtime/Math.h"

#include <cmath>
#include <limits>
#include <random>

namespace runtime {

const double Math::PI = 3.141592653589793;
const double Math::NaN = std::numeric_limits<double>::quiet_NaN();
const double Math::POSITIVE_INFINITY = std::numeric_limits<double>::infinity();
const double Math::NEGATIVE_INFINITY = -std::numeric_limits<double>::infinity();

double Math::random() {
    // Seeded once, on the first call; later calls advance the same engine, so every caller draws
    // from one sequence.
    static std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

// Flooring comes before the Int conversion because truncation alone would turn -1.5 into -1, not
// -2.
int32_t Math::floor(double v) { return toInt(Dynamic(std::floor(v))); }
int32_t Math::ceil(double v) { return toInt(Dynamic(std::ceil(v))); }
int32_t Math::round(double v) { return toInt(Dynamic(std::floor(v + 0.5))); }

namespace {

// Reads a[0] without looking at the argument count, so the registration has to require that
// argument.
template <double (*F)(double)>
Dynamic unary(Object*, Args a) {
    return Dynamic::fromNumber(F(toFloat(a[0])));
}
template <double (*F)(double, double)>
Dynamic binary(Object*, Args a) {
    return Dynamic::fromNumber(F(toFloat(a[0]), toFloat(a[1])));
}

// Comparisons with NaN are false, so without the test min(NaN, 3) would give 3 while min(3, NaN)
// gave NaN.
double minOf(double a, double b) { return std::isnan(a) || std::isnan(b) ? NAN : a < b ? a : b; }
double maxOf(double a, double b) { return std::isnan(a) || std::isnan(b) ? NAN : a > b ? a : b; }
// Stays a double throughout, unlike Math::round, so 3000000000.5 becomes 3000000001 without
// passing through int32_t.
double roundHalfUp(double v) { return std::floor(v + 0.5); }
double abs(double v) { return std::fabs(v); }
double sqrt(double v) { return std::sqrt(v); }
double sin(double v) { return std::sin(v); }
double cos(double v) { return std::cos(v); }
double tan(double v) { return std::tan(v); }
double asin(double v) { return std::asin(v); }
double acos(double v) { return std::acos(v); }
double atan(double v) { return std::atan(v); }
double exp(double v) { return std::exp(v); }
double log(double v) { return std::log(v); }
double ffloor(double v) { return std::floor(v); }
double fceil(double v) { return std::ceil(v); }
double atan2(double a, double b) { return std::atan2(a, b); }
double pow(double a, double b) { return std::pow(a, b); }

}  // namespace
}  // namespace runtime

LUMEN_CLASS(runtime::Math, "Math", void) {
    using runtime::Math;
    using namespace runtime;
    b.staticVar<&Math::PI>("PI");
    b.staticVar<&Math::NaN>("NaN");
    b.staticVar<&Math::POSITIVE_INFINITY>("POSITIVE_INFINITY");
    b.staticVar<&Math::NEGATIVE_INFINITY>("NEGATIVE_INFINITY");
    // Qualified because the C library may declare a global function of the same name, which would
    // make the bare name ambiguous here.
    b.staticMethod("abs", unary<runtime::abs>, 1, 1);
    b.staticMethod("min", binary<minOf>, 2, 2);
    b.staticMethod("max", binary<maxOf>, 2, 2);
    b.staticMethod<&Math::floor>("floor");
    b.staticMethod<&Math::ceil>("ceil");
    b.staticMethod<&Math::round>("round");
    b.staticMethod("ffloor", unary<ffloor>, 1, 1);
    b.staticMethod("fceil", unary<fceil>, 1, 1);
    b.staticMethod("fround", unary<roundHalfUp>, 1, 1);
    b.staticMethod("sqrt", unary<runtime::sqrt>, 1, 1);
    b.staticMethod("pow", binary<runtime::pow>, 2, 2);
    b.staticMethod("exp", unary<runtime::exp>, 1, 1);
    b.staticMethod("log", unary<runtime::log>, 1, 1);
    b.staticMethod("sin", unary<runtime::sin>, 1, 1);
    b.staticMethod("cos", unary<runtime::cos>, 1, 1);
    b.staticMethod("tan", unary<runtime::tan>, 1, 1);
    b.staticMethod("asin", unary<runtime::asin>, 1, 1);
    b.staticMethod("acos", unary<runtime::acos>, 1, 1);
    b.staticMethod("atan", unary<runtime::atan>, 1, 1);
    b.staticMethod("atan2", binary<runtime::atan2>, 2, 2);
    b.staticMethod("random", +[](Object*, Args) -> Dynamic { return Dynamic(Math::random()); }, 0, 0);
    b.staticMethod("isNaN", +[](Object*, Args a) -> Dynamic { return Dynamic(std::isnan(toFloat(a[0]))); }, 1, 1);
    // False for NaN as well as for both infinities.
    b.staticMethod("isFinite", +[](Object*, Args a) -> Dynamic { return Dynamic(std::isfinite(toFloat(a[0]))); }, 1, 1);
}
