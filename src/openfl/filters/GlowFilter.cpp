#include "openfl/filters/GlowFilter.h"

LUMEN_CLASS(openfl::filters::GlowFilter, "openfl.filters.GlowFilter", openfl::filters::BitmapFilter) {
    using openfl::filters::GlowFilter;
    b.constructor<int32_t, double, double, double, double, int32_t, bool, bool>({0xFF0000, 1.0, 6.0, 6.0, 2.0, 1, false, false});
    b.var<&GlowFilter::color>("color");
    b.var<&GlowFilter::alpha>("alpha");
    b.var<&GlowFilter::blurX>("blurX");
    b.var<&GlowFilter::blurY>("blurY");
    b.var<&GlowFilter::strength>("strength");
    b.var<&GlowFilter::quality>("quality");
    b.var<&GlowFilter::inner>("inner");
    b.var<&GlowFilter::knockout>("knockout");
}
