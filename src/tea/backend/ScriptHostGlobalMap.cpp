/*
 * Keeps the shared script variables in step with the running script hosts. A write goes through
 * ScriptHostTypedGlobalMap::set, which changes the map and then walks the host registry, while
 * reads and the remaining operations work on the map alone. Script calls arrive with the map as
 * their first argument, and mapOf turns it into a MapObj or raises the null-object error before
 * anything is touched.
 */
#include "tea/backend/ScriptHostGlobalMap.h"

#include "runtime/FunctionObj.h"
#include "runtime/ScriptException.h"
#include "runtime/ArrayObj.h"
#include "runtime/Values.h"
#include "tea/ScriptHost.h"

namespace tea::backend {

using runtime::Args;
using runtime::Dynamic;
using runtime::MapObj;

// The map is written with the key as given, while hosts get its text form: key 5 becomes the
// variable name "5", and a null key stays null. Storing comes first, so an error during the walk
// leaves the pair in the map and in the hosts already visited.
void ScriptHostTypedGlobalMap::set(MapObj& map, const Dynamic& key, const Dynamic& value) {
    map.set(key, value);
    const Dynamic name = key.isNull() ? Dynamic() : Dynamic(runtime::toString(key));
    // A copy: a host that a set creates or destroys must not disturb the walk.
    for (const Dynamic& entry : ScriptHost::global->values()) {
        // The copied list can still name a host destroyed by an earlier turn of this loop, so the
        // flag is tested at each host's own turn and not once beforehand.
        auto* host = entry.as<ScriptHost>();
        if (!host) runtime::throwError("Null Object Reference");
        if (!host->_destroyed) host->setVariable(name, value);
    }
}

// Two entries give "[a => 1, b => 2]", and an empty map gives "[]".
std::string ScriptHostTypedGlobalMap::toString(const MapObj& map) {
    std::string out = "[";
    bool first = true;
    for (const Dynamic& key : map.keys()) {
        if (!first) out += ", ";
        first = false;
        out += runtime::toString(key) + " => " + runtime::toString(map.get(key));
    }
    return out + "]";
}

namespace {

MapObj& mapOf(const Dynamic& v) {
    MapObj* m = v.mapPtr();
    if (!m) runtime::throwError("Null Object Reference");
    return *m;
}

// Returns the same map, not a copy, when the flavor matches; another flavor or a value that is no
// map gives null.
Dynamic viewIf(const Dynamic& v, MapObj::Flavor flavor) {
    MapObj* m = v.mapPtr();
    return m && m->flavor == flavor ? v : Dynamic();
}

Dynamic freshMap(MapObj::Flavor flavor) { return Dynamic(runtime::makeMap(flavor)); }

}  // namespace

}  // namespace tea::backend

LUMEN_CLASS(tea::backend::ScriptHostTypedGlobalMap, "tea.backend._ScriptHostGlobalMap.ScriptHostTypedGlobalMap_Impl_", void) {
    using runtime::Args;
    using runtime::Dynamic;
    using runtime::MapObj;
    using namespace tea::backend;
    b.staticMethod("set", +[](runtime::Object*, Args a) {
        ScriptHostTypedGlobalMap::set(mapOf(a[0]), a[1], a[2]);
        return Dynamic();
    }, 3, 3);
    // Same write as "set", but it hands the value back, so the assignment can itself be used as an
    // expression.
    b.staticMethod("arrayWrite", +[](runtime::Object*, Args a) {
        ScriptHostTypedGlobalMap::set(mapOf(a[0]), a[1], a[2]);
        return a[2];
    }, 3, 3);
    b.staticMethod("get", +[](runtime::Object*, Args a) { return mapOf(a[0]).get(a[1]); }, 2, 2);
    b.staticMethod("exists", +[](runtime::Object*, Args a) { return Dynamic(mapOf(a[0]).exists(a[1])); }, 2, 2);
    // Takes the key out of the map without visiting the hosts, unlike a set; "clear" below works
    // the same way.
    b.staticMethod("remove", +[](runtime::Object*, Args a) { return Dynamic(mapOf(a[0]).remove(a[1])); }, 2, 2);
    b.staticMethod("keys", +[](runtime::Object*, Args a) { return Dynamic(runtime::makeArray(mapOf(a[0]).keys())); }, 1, 1);
    b.staticMethod("iterator", +[](runtime::Object*, Args a) { return Dynamic(runtime::makeArray(mapOf(a[0]).values())); }, 1, 1);
    b.staticMethod("keyValueIterator", +[](runtime::Object*, Args a) { return Dynamic(runtime::makeArray(mapOf(a[0]).pairs())); }, 1, 1);
    b.staticMethod("copy", +[](runtime::Object*, Args a) { return Dynamic(mapOf(a[0]).copy()); }, 1, 1);
    b.staticMethod("toString", +[](runtime::Object*, Args a) { return Dynamic(ScriptHostTypedGlobalMap::toString(mapOf(a[0]))); }, 1, 1);
    b.staticMethod("clear", +[](runtime::Object*, Args a) {
        mapOf(a[0]).clear();
        return Dynamic();
    }, 1, 1);
    // The four "to" operations ignore their argument and differ just in the flavor of the new map
    // they return.
    b.staticMethod("toStringMap", +[](runtime::Object*, Args) { return freshMap(MapObj::Flavor::String); }, 0, 1);
    b.staticMethod("toIntMap", +[](runtime::Object*, Args) { return freshMap(MapObj::Flavor::Int); }, 0, 1);
    b.staticMethod("toObjectMap", +[](runtime::Object*, Args) { return freshMap(MapObj::Flavor::Object); }, 0, 1);
    b.staticMethod("toEnumValueMapMap", +[](runtime::Object*, Args) { return freshMap(MapObj::Flavor::EnumValue); }, 0, 1);
    b.staticMethod("fromStringMap", +[](runtime::Object*, Args a) { return viewIf(a[0], MapObj::Flavor::String); }, 1, 1);
    b.staticMethod("fromIntMap", +[](runtime::Object*, Args a) { return viewIf(a[0], MapObj::Flavor::Int); }, 1, 1);
    b.staticMethod("fromObjectMap", +[](runtime::Object*, Args a) { return viewIf(a[0], MapObj::Flavor::Object); }, 1, 1);
}
