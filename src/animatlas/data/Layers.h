#pragma once
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace animatlas::data {

// One layer of a timeline: name, mask settings and key frames.
class Layers : public runtime::Object {
    LUMEN_OBJECT(Layers)

    static std::optional<std::string> get_LN(const runtime::Dynamic& record);  // "LN", "Layer_name"
    static std::optional<std::string> get_LT(const runtime::Dynamic& record);  // "LT", "Layer_type"
    static std::optional<std::string> get_Clpb(const runtime::Dynamic& record);  // "Clpb", "Clipped_by"
    static runtime::Dynamic get_FR(const runtime::Dynamic& record);  // "FR", "Frames"
    static runtime::Dynamic set_FR(const runtime::Dynamic& record, const runtime::Dynamic& value);  // writes FR
};

}  // namespace animatlas::data
