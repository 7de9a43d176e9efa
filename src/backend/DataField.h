#pragma once
// Reading the dynamic records parsed from data files, which may hold any kind of value.
#include "runtime/Access.h"
#include "runtime/Dynamic.h"

namespace backend {

// A field of a record by name; null when it is absent or the record is no object.
inline runtime::Dynamic dataField(const runtime::Dynamic& record, runtime::Symbol name) {
    runtime::Dynamic out;
    if (record.isAnon() || record.isObject()) runtime::tryGetField(record, name, out);
    return out;
}

// A flag of a record: true, or a number whose whole part is not 0.
inline bool dataFlag(const runtime::Dynamic& v) {
    return (v.isBool() && v.boolValue()) || (v.isNumber() && static_cast<int64_t>(v.number()) != 0);
}

}  // namespace backend
