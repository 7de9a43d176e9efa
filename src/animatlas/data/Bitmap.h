#pragma once
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace animatlas::data {

// A sprite of the pages by name, with a position that nothing places by.
class Bitmap : public runtime::Object {
    LUMEN_OBJECT(Bitmap)

    static std::optional<std::string> get_N(const runtime::Dynamic& record);  // "N", "name"
    static runtime::Dynamic get_POS(const runtime::Dynamic& record);  // "POS", "Position"
};

}  // namespace animatlas::data
