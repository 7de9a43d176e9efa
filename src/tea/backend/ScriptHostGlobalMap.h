#pragma once
// The variables every HScript script shares: a plain string map seen through static
// operations. A value set here goes into the map and at once into every live script host;
// scripts made later copy the map when they are built.
#include "runtime/ClassBuilder.h"
#include "runtime/MapObj.h"

namespace tea::backend {

class ScriptHostTypedGlobalMap : public runtime::Object {
    LUMEN_OBJECT(ScriptHostTypedGlobalMap)
    // Stores the pair, then sets it in every registered host that is not destroyed.
    static void set(runtime::MapObj& map, const runtime::Dynamic& key, const runtime::Dynamic& value);
    static std::string toString(const runtime::MapObj& map);
};

}  // namespace tea::backend
