#include "openfl/filters/BitmapFilter.h"

LUMEN_CLASS(openfl::filters::BitmapFilter, "openfl.filters.BitmapFilter", void) {
    using openfl::filters::BitmapFilter;
    b.var<&BitmapFilter::leftExtension>("leftExtension");
    b.var<&BitmapFilter::rightExtension>("rightExtension");
    b.var<&BitmapFilter::topExtension>("topExtension");
    b.var<&BitmapFilter::bottomExtension>("bottomExtension");
}
