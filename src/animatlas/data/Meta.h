#pragma once
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace animatlas::data {

// The meta object of a sprite-map page.
class Meta : public runtime::Object {
    LUMEN_OBJECT(Meta)

    static std::optional<std::string> get_resolution(const runtime::Dynamic& record);  // "resolution", "scale"
};

}  // namespace animatlas::data
