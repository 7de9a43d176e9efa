#include "animatlas/filters/BevelFilter.h"

namespace {

using animatlas::filters::BevelFilter;
using runtime::Dynamic;

// A null argument takes its default, as a left-out one does.
template <class T>
T orDefault(const Dynamic& v, T fallback) {
    return v.isNull() ? fallback : runtime::fromDynamic<T>(v);
}

runtime::Ref<runtime::Object> construct(runtime::Args a) {
    return runtime::make<BevelFilter>(orDefault(a[0], 4.0), orDefault(a[1], 45.0), orDefault<int32_t>(a[2], 0xFFFFFF), orDefault(a[3], 1.0),
                                      orDefault<int32_t>(a[4], 0), orDefault(a[5], 1.0), orDefault(a[6], 4.0), orDefault(a[7], 4.0),
                                      orDefault(a[8], 1.0), orDefault<int32_t>(a[9], 1), orDefault<std::string>(a[10], "inner"),
                                      orDefault(a[11], false));
}

}  // namespace

LUMEN_CLASS(animatlas::filters::BevelFilter, "animatlas.filters.BevelFilter", openfl::filters::BitmapFilter) {
    b.constructor(&construct, 0, 12, std::vector<Dynamic>(12));
    b.var<&BevelFilter::__angle>("__angle");
    b.var<&BevelFilter::__blurX>("__blurX");
    b.var<&BevelFilter::__blurY>("__blurY");
    b.var<&BevelFilter::__distance>("__distance");
    b.var<&BevelFilter::__highlightAlpha>("__highlightAlpha");
    b.var<&BevelFilter::__highlightColor>("__highlightColor");
    b.var<&BevelFilter::__knockout>("__knockout");
    b.var<&BevelFilter::__quality>("__quality");
    b.var<&BevelFilter::__shadowAlpha>("__shadowAlpha");
    b.var<&BevelFilter::__shadowColor>("__shadowColor");
    b.var<&BevelFilter::__strength>("__strength");
    b.var<&BevelFilter::__type>("__type");
    b.property<&BevelFilter::get_angle>("angle");
    b.property<&BevelFilter::get_blurX>("blurX");
    b.property<&BevelFilter::get_blurY>("blurY");
    b.property<&BevelFilter::get_distance>("distance");
    b.property<&BevelFilter::get_highlightAlpha>("highlightAlpha");
    b.property<&BevelFilter::get_highlightColor>("highlightColor");
    b.property<&BevelFilter::get_knockout>("knockout");
    b.property<&BevelFilter::get_quality>("quality");
    b.property<&BevelFilter::get_shadowAlpha>("shadowAlpha");
    b.property<&BevelFilter::get_shadowColor>("shadowColor");
    b.property<&BevelFilter::get_strength>("strength");
    b.property<&BevelFilter::get_type>("type");
}
