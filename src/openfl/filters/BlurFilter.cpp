#include "openfl/filters/BlurFilter.h"

LUMEN_CLASS(openfl::filters::BlurFilter, "openfl.filters.BlurFilter", openfl::filters::BitmapFilter) {
    using openfl::filters::BlurFilter;
    b.constructor<double, double, int32_t>({4.0, 4.0, 1});
    b.var<&BlurFilter::blurX>("blurX");
    b.var<&BlurFilter::blurY>("blurY");
    b.var<&BlurFilter::quality>("quality");
}
