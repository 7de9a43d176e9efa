/*
 * Draws numbers from one 32-bit state that next() multiplies and reduces on each call; the ranges,
 * chances, picks, shuffles and normal values are all built on next(), so the number and order of
 * calls decide what later calls return. The seed setters put a seed through normalSeed() before it
 * becomes the state. initialSeed_ remembers where the sequence began, while state_ moves on with
 * each draw.
 */
#include "flixel/math/FlxRandom.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "runtime/ArrayObj.h"

namespace flixel::math {

namespace {
constexpr uint32_t kModulus = 2147483647u;
constexpr uint64_t kMultiplier = 48271u;

// Folds a seed into the range the generator works in. Seed 0 becomes 2147483646, because a state
// of 0 would multiply to 0 on every draw; -1 becomes 2147483645, and 5 stays 5.
uint32_t normalSeed(int64_t seed) {
    int64_t s = seed % static_cast<int64_t>(kModulus);
    if (s <= 0) s += kModulus - 1;
    return static_cast<uint32_t>(s);
}
}  // namespace

FlxRandom::FlxRandom(runtime::Dynamic initialSeed) {
    if (initialSeed.isNumber()) set_initialSeed(runtime::toInt(initialSeed));
    else resetInitialSeed();
}

// Restarts the sequence. What is kept and returned is the folded seed, so assigning -1 reads back
// as 2147483645.
int32_t FlxRandom::set_initialSeed(int32_t seed) {
    state_ = normalSeed(seed);
    initialSeed_ = static_cast<int32_t>(state_);
    return initialSeed_;
}

// Moves the sequence without touching initialSeed_. Saving currentSeed and assigning it later
// replays the draws from that point.
int32_t FlxRandom::set_currentSeed(int32_t seed) {
    state_ = normalSeed(seed);
    return static_cast<int32_t>(state_);
}

int32_t FlxRandom::resetInitialSeed() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return set_initialSeed(static_cast<int32_t>(now % kModulus));
}

double FlxRandom::next() {
    // The 64-bit multiplier widens the product, which needs up to 47 bits and would overflow 32.
    state_ = static_cast<uint32_t>((state_ * kMultiplier) % kModulus);
    // The state starts at 1, not 0, so 1 is taken off to let the result reach 0. From state 1 the
    // next state is 48271 and the result 48270 / 2147483646, about 0.0000225.
    return (state_ - 1) / static_cast<double>(kModulus - 1);
}

int32_t FlxRandom::intRange(int32_t min, int32_t max, const std::vector<int32_t>& excludes) {
    // A single-value range returns without a draw, so it leaves the sequence where it was.
    if (min == max) return min;
    if (min > max) std::swap(min, max);
    // Needs 64 bits: the range 0 to 2147483647 holds 2147483648 values. For 1 to 6 the span is 6,
    // and a draw of 0.5 gives 1 + floor(3.0) = 4.
    const int64_t span = static_cast<int64_t>(max) - min + 1;
    if (excludes.empty()) return static_cast<int32_t>(min + static_cast<int64_t>(std::floor(next() * span)));
    std::vector<int32_t> out(excludes);
    std::sort(out.begin(), out.end());
    // Duplicates must go before the count below: for 1 to 3 with excludes 2, 2, 2 the count would
    // reach the span although 1 and 3 are free.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    const auto isOut = [&](int64_t v) { return std::binary_search(out.begin(), out.end(), static_cast<int32_t>(v)); };
    const auto inRange = std::count_if(out.begin(), out.end(), [&](int32_t v) { return v >= min && v <= max; });
    if (inRange >= span) return min;  // every value excluded
    // Each value left has the same chance: draw again while the value is excluded, and after
    // many misses take the next value left from the last draw on.
    int64_t v = min + static_cast<int64_t>(std::floor(next() * span));
    // The step loop after this one wraps from max to min and is sure to end, because the count
    // above left at least one value free.
    for (int tries = 0; tries < 1000 && isOut(v); ++tries) v = min + static_cast<int64_t>(std::floor(next() * span));
    while (isOut(v)) v = v == max ? min : v + 1;
    return static_cast<int32_t>(v);
}

double FlxRandom::floatRange(double min, double max, const std::vector<double>& excludes) {
    if (min == max) return min;
    for (int tries = 0; tries < 100; ++tries) {
        const double v = min + next() * (max - min);
        // Excludes match by exact equality, so only that very double is refused, not its
        // neighbours.
        if (std::find(excludes.begin(), excludes.end(), v) == excludes.end()) return v;
    }
    return min;
}

// The chance is a percentage. The strict comparison keeps a chance of 0 false even when the draw
// is 0.
bool FlxRandom::boolChance(double chance) { return next() * 100 < chance; }

int32_t FlxRandom::sign(double chance) { return boolChance(chance) ? 1 : -1; }

runtime::Dynamic FlxRandom::getObject(const runtime::Dynamic& array, const runtime::Dynamic&, int32_t start, runtime::Dynamic end) {
    auto* a = array.arrayPtr();
    if (!a || a->items.empty()) return nullptr;
    // An end past the array is cut to the last index: with 4 items and end 10 the pick is from 0
    // to 3.
    const int32_t last = end.isNumber() ? std::min<int32_t>(runtime::toInt(end), a->length() - 1) : a->length() - 1;
    if (start > last) return nullptr;
    return a->items[intRange(std::max(0, start), last, {})];
}

void FlxRandom::shuffle(const runtime::Dynamic& array) {
    auto* a = array.arrayPtr();
    if (!a) return;
    // Walks from the back and swaps each item with one at or before it, itself included, so an
    // item can stay in place. An array of n items uses n - 1 draws.
    for (int32_t i = a->length() - 1; i > 0; --i) std::swap(a->items[i], a->items[intRange(0, i, {})]);
}

double FlxRandom::floatNormal(double mean, double stdDev) {
    // The floor on u1 keeps a draw of 0 out of the logarithm, which would be infinite. Each call
    // uses two draws, which the Box-Muller formula turns into one value.
    const double u1 = std::max(next(), 1e-12), u2 = next();
    return mean + stdDev * std::sqrt(-2 * std::log(u1)) * std::cos(2 * 3.14159265358979323846 * u2);
}

}  // namespace flixel::math

// The native intRange, floatRange and boolChance are registered as int, float and bool, names C++
// reserves for itself.
LUMEN_CLASS(flixel::math::FlxRandom, "flixel.math.FlxRandom", void) {
    using flixel::math::FlxRandom;
    b.constructor<runtime::Dynamic>({nullptr});
    b.property<&FlxRandom::get_initialSeed, &FlxRandom::set_initialSeed>("initialSeed");
    b.property<&FlxRandom::get_currentSeed, &FlxRandom::set_currentSeed>("currentSeed");
    b.method<&FlxRandom::resetInitialSeed>("resetInitialSeed");
    b.method<&FlxRandom::intRange>("int", {0, 2147483647, nullptr});
    b.method<&FlxRandom::floatRange>("float", {0.0, 1.0, nullptr});
    b.method<&FlxRandom::boolChance>("bool", {50.0});
    b.method<&FlxRandom::sign>("sign", {50.0});
    b.method<&FlxRandom::getObject>("getObject", {nullptr, 0, nullptr});
    b.method<&FlxRandom::shuffle>("shuffle");
    b.method<&FlxRandom::floatNormal>("floatNormal", {0.0, 1.0});
}
