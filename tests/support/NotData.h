#pragma once
// An object a script may hold that is no data of any kind (an engine handle, say): it has no
// class the registry knows, so a save cannot keep it.
#include "runtime/Object.h"

namespace support {

class NotData : public runtime::Object {};

}  // namespace support
