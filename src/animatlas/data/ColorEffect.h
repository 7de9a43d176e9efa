#pragma once
#include <cstdint>

#include "runtime/EnumInfo.h"

namespace animatlas::data {

// The colour effect of a key frame or symbol instance, as read from the file. Scripts see
// the enum "animatlas.data.ColorEffect": None, Brightness(v), Tint(colour, amount),
// Alpha(v), Advanced(colour transform).
struct ColorEffect {
    enum class Kind : int32_t { None, Brightness, Tint, Alpha, Advanced };

    static const runtime::EnumInfo& enumInfo();
    static runtime::Dynamic none() { return enumInfo().create(static_cast<int>(Kind::None)); }
    static runtime::Dynamic brightness(double v) { return enumInfo().create(static_cast<int>(Kind::Brightness), {runtime::Dynamic(v)}); }
    static runtime::Dynamic tint(int32_t color, double amount) {
        return enumInfo().create(static_cast<int>(Kind::Tint), {runtime::Dynamic(color), runtime::Dynamic(amount)});
    }
    static runtime::Dynamic alpha(double v) { return enumInfo().create(static_cast<int>(Kind::Alpha), {runtime::Dynamic(v)}); }
    static runtime::Dynamic advanced(runtime::Dynamic transform) {
        return enumInfo().create(static_cast<int>(Kind::Advanced), {std::move(transform)});
    }
};

}  // namespace animatlas::data
