#include "openfl/filters/ColorMatrixFilter.h"

namespace openfl::filters {

ColorMatrixFilter::ColorMatrixFilter(std::vector<double> values)
    : matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0} {
    for (size_t i = 0; i < matrix.size() && i < values.size(); ++i) matrix[i] = values[i];
}

}  // namespace openfl::filters

LUMEN_CLASS(openfl::filters::ColorMatrixFilter, "openfl.filters.ColorMatrixFilter", openfl::filters::BitmapFilter) {
    using openfl::filters::ColorMatrixFilter;
    b.constructor<std::vector<double>>({runtime::Dynamic()});
    b.var<&ColorMatrixFilter::matrix>("matrix");
}
