/*
 * Defines the script-visible enum once and recognises its values by the address of their enum
 * info.
 */
#include "hscriptBase/_Interp/Stop.h"

#include "runtime/EnumValueObj.h"
#include "runtime/Registry.h"

namespace hscriptBase::_Interp {

const runtime::EnumInfo& stopEnum() {
    static const runtime::EnumInfo& e =
        runtime::Registry::defineEnum("hscriptBase._Interp.Stop", {{"SBreak", 0}, {"SContinue", 0}, {"SReturn", 0}});
    return e;
}

bool stopOf(const runtime::Dynamic& v, Stop& out) {
    runtime::EnumValueObj* e = v.enumValuePtr();
    if (!e || e->enumInfo != &stopEnum()) return false;
    // The index casts straight to Stop, so both lists must keep one order: index 2 is SReturn.
    out = static_cast<Stop>(e->index);
    return true;
}

namespace {
[[maybe_unused]] const bool registered = (stopEnum(), true);
}

}  // namespace hscriptBase::_Interp
