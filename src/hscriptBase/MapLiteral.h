#pragma once
// The map a literal `[k => v, ...]` makes: its kind chosen by its keys (all Int: an IntMap,
// all text: a StringMap, all enum values, all objects, else a StringMap).
#include <span>

#include "runtime/MapObj.h"

namespace hscriptBase {

inline runtime::Dynamic mapLiteral(std::span<runtime::Dynamic> keys, std::span<runtime::Dynamic> values) {
    using runtime::MapObj;
    bool texts = true, ints = true, objects = true, enums = true;
    for (const runtime::Dynamic& key : keys) {
        texts = texts && key.isString();
        ints = ints && key.isInt();
        objects = objects && (key.isString() || key.isArray() || key.isMap() || key.isAnon() || key.isClass() || key.isEnum() || key.isObject());
        enums = enums && key.isEnumValue();
    }
    MapObj::Flavor flavor = ints      ? MapObj::Flavor::Int
                            : texts   ? MapObj::Flavor::String
                            : enums   ? MapObj::Flavor::EnumValue
                            : objects ? MapObj::Flavor::Object
                                      : MapObj::Flavor::String;
    auto m = runtime::makeMap(flavor);
    for (size_t i = 0; i < keys.size(); ++i) m->set(keys[i], std::move(values[i]));
    return runtime::Dynamic(m);
}

}  // namespace hscriptBase
