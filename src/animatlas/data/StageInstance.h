#pragma once
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace animatlas::data {

// How the main symbol is placed on the stage.
class StageInstance : public runtime::Object {
    LUMEN_OBJECT(StageInstance)

    static runtime::Dynamic get_SI(const runtime::Dynamic& record);  // "SI", "SYMBOL_Instance"
};

}  // namespace animatlas::data
