#pragma once
#include "runtime/ClassBuilder.h"

namespace llua {

// The Lua binding's build-time helper, kept as a class scripts can find by name. It has no
// members: nothing at run time needs it.
class Macro final : public runtime::Object {
    LUMEN_OBJECT(Macro)
};

}  // namespace llua
