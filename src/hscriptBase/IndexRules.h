#pragma once
// What `c[i]` reads and `c[i] = v` writes: an array's item (i as a 32-bit whole number), a
// map's value, an error on null, nothing on any other value.
#include "hscriptBase/Arithmetic.h"
#include "hscriptBase/Interp.h"
#include "runtime/ArrayObj.h"

namespace hscriptBase {

[[gnu::always_inline]] inline Dynamic readIndex(Interp& in, const Dynamic& c, const Dynamic& i) {
    if (c.isArray()) return static_cast<runtime::ArrayObj*>(c.objectPtr())->get(i32(i));
    if (Interp::isMap(c)) return in.getMapValue(c, i);
    if (c.isNull()) runtime::throwError("Null Object Reference");
    return Dynamic();
}

[[gnu::always_inline]] inline void writeIndex(Interp& in, const Dynamic& c, const Dynamic& i, const Dynamic& v) {
    if (c.isArray())
        static_cast<runtime::ArrayObj*>(c.objectPtr())->set(i32(i), v);
    else if (Interp::isMap(c))
        in.setMapValue(c, i, v);
    else if (c.isNull())
        runtime::throwError("Null Object Reference");
}

}  // namespace hscriptBase
