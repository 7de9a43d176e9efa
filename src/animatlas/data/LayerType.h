#pragma once
#include <cstdint>
#include <string>

#include "runtime/EnumInfo.h"

namespace animatlas::data {

// What a layer is: ordinary, a clipping mask, clipped by the named mask layer, or a folder.
// Scripts see the enum "animatlas.data.LayerType".
struct LayerType {
    enum class Kind : int32_t { Normal, Clipper, Clipped, Folder };

    Kind kind = Kind::Normal;
    std::string clippedBy;  // Clipped: the name of the clipping layer

    static const runtime::EnumInfo& enumInfo();
    // The type of a layer record: LT present makes a mask, else Clpb a clipped layer.
    static LayerType of(const runtime::Dynamic& layer);
    runtime::Dynamic toDynamic() const;
};

}  // namespace animatlas::data
