/*
 * Converts countdown ticks to and from the values scripts hold, both ways through one enum
 * definition made on first use. A file-level constant calls that definition during static
 * initialization, so the name is registered even if no tick is ever converted.
 */
#include "backend/Countdown.h"

#include "runtime/EnumInfo.h"
#include "runtime/EnumValueObj.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace backend {

const runtime::EnumInfo& countdownEnum() {
    static const runtime::EnumInfo& e = runtime::Registry::defineEnum(
        "backend.Countdown", {{runtime::Symbol("THREE"), 0},
                              {runtime::Symbol("TWO"), 0},
                              {runtime::Symbol("ONE"), 0},
                              {runtime::Symbol("GO"), 0},
                              {runtime::Symbol("START"), 0}});
    return e;
}

namespace {
[[maybe_unused]] const bool registered = (countdownEnum(), true);
}

runtime::Dynamic countdownValue(Countdown tick) { return countdownEnum().create(static_cast<int>(tick)); }

Countdown countdownFrom(const runtime::Dynamic& v) {
    // The enum is matched by the identity of its definition, so an equal index from another enum
    // is not accepted here.
    if (auto* e = v.enumValuePtr(); e && e->enumInfo == &countdownEnum()) return static_cast<Countdown>(e->index);
    // 3 gives GO, while 5 or -1 falls through to the throw.
    if (v.isInt() && v.intValue() >= 0 && v.intValue() <= 4) return static_cast<Countdown>(v.intValue());
    if (v.isString())
        if (const auto name = runtime::Symbol::interned(v.stringValue()))
            if (int i = countdownEnum().indexOf(*name); i >= 0) return static_cast<Countdown>(i);
    runtime::throwError("Invalid Cast");
}

}  // namespace backend
