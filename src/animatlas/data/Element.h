#pragma once
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace animatlas::data {

// One item of a key frame: a symbol instance (SI, read as StageInstance) or, when that is absent, one sprite of the pages.
class Element : public runtime::Object {
    LUMEN_OBJECT(Element)

    static runtime::Dynamic get_ASI(const runtime::Dynamic& record);  // "ASI", "ATLAS_SPRITE_instance"
    static runtime::Dynamic get_SI(const runtime::Dynamic& record);  // as StageInstance
};

}  // namespace animatlas::data
