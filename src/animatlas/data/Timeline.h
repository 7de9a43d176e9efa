#pragma once
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace animatlas::data {

// A symbol's timeline: its layers in file order.
class Timeline : public runtime::Object {
    LUMEN_OBJECT(Timeline)

    static runtime::Dynamic get_L(const runtime::Dynamic& record);  // "L", "LAYERS"
    static runtime::Dynamic set_L(const runtime::Dynamic& record, const runtime::Dynamic& value);  // writes L
};

}  // namespace animatlas::data
