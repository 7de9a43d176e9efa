#pragma once
// The markers of break, continue and return. The bytecode compiles them to jumps and returns
// rather than thrown values; this enum is what scripts see of them, and a Stop value that a
// script throws acts as the marker it names.
#include "runtime/EnumInfo.h"

namespace hscriptBase::_Interp {

enum class Stop : uint8_t { SBreak, SContinue, SReturn };

// The reflective enum "hscriptBase._Interp.Stop".
const runtime::EnumInfo& stopEnum();
// The marker a value stands for, when it is one of the enum's values.
bool stopOf(const runtime::Dynamic& v, Stop& out);

}  // namespace hscriptBase::_Interp
