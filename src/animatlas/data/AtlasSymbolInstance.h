#pragma once
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace animatlas::data {

// One sprite of the pages placed on a key frame: its transform, and its name and position (read as Bitmap).
class AtlasSymbolInstance : public runtime::Object {
    LUMEN_OBJECT(AtlasSymbolInstance)

    static runtime::Dynamic get_M3D(const runtime::Dynamic& record);  // "M3D", "Matrix3D"
    static std::optional<std::string> get_N(const runtime::Dynamic& record);  // as Bitmap
    static runtime::Dynamic get_POS(const runtime::Dynamic& record);  // as Bitmap
};

}  // namespace animatlas::data
