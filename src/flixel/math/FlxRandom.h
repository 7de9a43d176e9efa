#pragma once
// The framework's seedable random generator (a Park-Miller generator, so one seed gives
// the same sequence on every platform).
#include <vector>

#include "runtime/ClassBuilder.h"

namespace flixel::math {

class FlxRandom : public runtime::Object {
    LUMEN_OBJECT(FlxRandom)
    explicit FlxRandom(runtime::Dynamic initialSeed = nullptr);

    int32_t get_initialSeed() const { return initialSeed_; }
    int32_t set_initialSeed(int32_t seed);
    int32_t get_currentSeed() const { return static_cast<int32_t>(state_); }
    int32_t set_currentSeed(int32_t seed);
    int32_t resetInitialSeed();

    // A whole number in [min, max], both included, not in `excludes`.
    int32_t intRange(int32_t min, int32_t max, const std::vector<int32_t>& excludes);
    // A number in [min, max).
    double floatRange(double min, double max, const std::vector<double>& excludes);
    bool boolChance(double chance);
    int32_t sign(double chance);
    runtime::Dynamic getObject(const runtime::Dynamic& array, const runtime::Dynamic& weights, int32_t start, runtime::Dynamic end);
    void shuffle(const runtime::Dynamic& array);
    double floatNormal(double mean, double stdDev);

private:
    double next();  // [0, 1)
    int32_t initialSeed_ = 1;
    uint32_t state_ = 1;
};

}  // namespace flixel::math
