#pragma once
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace animatlas::data {

// One key frame of a layer: where it starts, how long it lasts, its label, elements, colour effect and filters.
class Frame : public runtime::Object {
    LUMEN_OBJECT(Frame)

    static int32_t get_I(const runtime::Dynamic& record);  // "I", "index"
    static int32_t get_DU(const runtime::Dynamic& record);  // "DU", "duration"
    static std::optional<std::string> get_N(const runtime::Dynamic& record);  // "N", "name"
    static runtime::Dynamic get_E(const runtime::Dynamic& record);  // "E", "elements"
    static runtime::Dynamic get_C(const runtime::Dynamic& record);  // "C", "color"
    static runtime::Dynamic set_C(const runtime::Dynamic& record, const runtime::Dynamic& value);  // writes C
    static runtime::Dynamic get_F(const runtime::Dynamic& record);  // "F", "filters"
};

}  // namespace animatlas::data
